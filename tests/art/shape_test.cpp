/*
 * Measures the volume enclosed by each kind of solid and compares it with the exact formula, which
 * tests closure, winding and size in one number. Normals are checked apart from that, for unit
 * length and for following a warp.
 */
#include "art/shapes/shape.h"

#include <gtest/gtest.h>

namespace tolvo::art {
namespace {

// Right only for a closed surface that faces outwards everywhere; a hole shows once the shape is off the origin.
float Volume(const Shape& shape) {
    const Mesh mesh = shape.At(3, 2, 1).Geometry();
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // The signed volume of the tetrahedron between the origin and this triangle; parts outside
        // the solid cancel between near and far faces.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shape, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The expected volumes are worked out by hand. The cup is an outer cylinder of 8 pi less a
    // bore of pi, and the capsule's length of 4 includes its caps: 2 pi of cylinder plus 4 pi / 3
    // of ball. The ball from a box asks for a radius of 5, which must be cut to half the side, 1.
    const std::tuple<const char*, Shape, float> solids[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({1, 2, 3}, 0.05f), 5.97f},
        {"box rounded to a ball", Box({2, 2, 2}, 5, 12), 4 * kPi / 3},
        {"sphere", Sphere(1, 48), 4 * kPi / 3},
        {"dome", Dome(1, 48), 2 * kPi / 3},
        {"capsule", Capsule(1, 4, 48), 10 * kPi / 3},
        {"cylinder", Cylinder(1, 2, 0.02f, 48), 2 * kPi},
        {"cone", Cone(1, 0, 3, 48), kPi},
        {"torus", Torus(2, 0.5f, 48, 32), kPi * kPi},
        {"cup", Lathe({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 48), 7 * kPi},
        {"concave clockwise outline", Extrude(ell, 1), 3},
        {"bevelled star", Extrude(StarOutline(4, 2, 1), 1, 0.02f), 4 * std::sqrt(2.f)},
        {"bent tube", Tube(Arc(2, 0, 180, 32), 0.5f, 32), kPi * kPi / 2},
        {"upright beam", Beam(kZero, {0, 3, 0}, 1), 3},
        {"mirrored pair", Box(kOne).At(2, 0, 0).MirroredX(), 2},
    };
    for (const auto& [name, shape, volume] : solids) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.02f) << name;
        for (const Vertex& vertex : shape.Geometry().vertices) ASSERT_NEAR(Length(vertex.normal), 1, 1e-3f) << name;
    }
}

TEST(Shape, WarpingCarriesTheNormalsAlong) {
    const Mesh warped = Sphere(1).Warped([](Vec3 p) { return p * Vec3(1, 3, 1); }).Geometry();
    const Mesh scaled = Sphere(1).Scaled(1, 3, 1).Geometry();
    // Comparing by index relies on both meshes keeping the vertex order of the same sphere.
    for (std::size_t i = 0; i < warped.vertices.size(); ++i) {
        ASSERT_LT(Distance(warped.vertices[i].normal, scaled.vertices[i].normal), 0.01f);
    }
}

}  // namespace
}  // namespace tolvo::art
