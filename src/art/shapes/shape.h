// The modelling kit for props: primitives that are placed, painted and added up into one vertex-coloured mesh.
// Every primitive is white, centred on the origin and, if it has an axis, lies along y. Operations return a changed
// copy and apply in the order written, always about the origin, so turn a piece before moving it into place:
//
//     const Shape wheel = Cylinder(0.4f, 0.3f, 0.08f).Paint(kTyre).AlongX();
//     const Shape cart = Box({1.6f, 0.5f, 2.4f}, 0.1f).Paint(kRed).At(0, 0.7f, 0) +
//                        wheel.At(0.8f, 0.4f, 0.8f).MirroredX().MirroredZ();
#pragma once

#include <functional>
#include <vector>

#include "platform/base/mesh.h"

namespace tolvo::art {

class [[nodiscard]] Shape {
public:
    Shape() = default;
    explicit Shape(Mesh mesh) : mesh(std::move(mesh)) {}

    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    Shape Turned(Quat rotation) const;
    Shape Turned(float x, float y, float z) const { return Turned(Euler(x, y, z)); }
    // These lay what pointed up along +x or +z.
    Shape AlongX() const { return Turned(0, 0, -90); }
    Shape AlongZ() const { return Turned(90, 0, 0); }
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    // Raised or lowered until its lowest point is at y = 0.
    Shape Grounded() const;

    // The shape together with its mirror image.
    Shape MirroredX() const;
    Shape MirroredZ() const;
    // `count` copies, each `step` further than the one before.
    Shape Repeated(int count, Vec3 step) const;
    // `count` copies spread evenly around an axis through the origin.
    Shape Around(int count, Vec3 axis = kUp) const;

    Shape Paint(Color color) const;
    // Blends from the lowest point to the highest.
    Shape Paint(Color bottom, Color top) const;
    Shape PaintBy(const std::function<Color(const Vertex&)>& colorOf) const;
    // Multiplies the colours it already has.
    Shape Tinted(Color tint) const;

    // Moves every vertex; the normals follow, so smooth stays smooth and edges stay sharp.
    Shape Warped(const std::function<Vec3(Vec3)>& move) const;
    // Scales x and z, from not at all at the bottom to these factors at the top: cabs, buckets, roofs.
    Shape Tapered(float topX, float topZ) const;
    // Dents and bulges of about `depth`, about `size` apart: rocks, foliage, mud.
    Shape Lumpy(float depth, float size, int seed = 0) const;
    // Every triangle flat, like cut stone or ice.
    Shape Faceted() const;
    // Visible from behind as well: leaves, flags, open shells.
    Shape TwoSided() const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape sum, const Shape& other) { return std::move(sum += other); }

    const Mesh& Geometry() const { return mesh; }
    operator MeshPtr() const { return Share(mesh); }

private:
    Shape Transformed(const Mat4& matrix) const;

    Mesh mesh;
};

// `sides` is the number of segments around. A sphere has about sides * sides triangles, so use 6 to 8 for rivets.
inline constexpr int kDefaultSides = 14;

// A bevel rounds the edges and keeps the overall size. One step (44 triangles) already shades as round; use two or
// three where the bevel is a good part of the silhouette. Without a bevel a box has 12 triangles.
Shape Box(Vec3 size, float bevel = 0, int steps = 1);
Shape Sphere(float radius, int sides = kDefaultSides);
Shape Ellipsoid(Vec3 radii, int sides = kDefaultSides);
// The upper half of a sphere, standing on y = 0, closed below.
Shape Dome(float radius, int sides = kDefaultSides);
// `height` includes the round ends.
Shape Capsule(float radius, float height, int sides = kDefaultSides);
Shape Cylinder(float radius, float height, float bevel = 0, int sides = kDefaultSides);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = kDefaultSides);
// A ring lying flat, `radius` to the middle of a tube of radius `thickness`.
Shape Torus(float radius, float thickness, int sides = 20, int tubeSides = 8);
// A flat circle facing up.
Shape Disc(float radius, int sides = kDefaultSides);
// A flat rectangle in the xy plane that faces -z, with a whole picture mapped on it.
Shape Panel(Vec2 size);

// Spins a profile of (radius, y) points about y. List them from the bottom up the outside; start and end at radius 0
// to close the ends, or carry on down the inside for a cup. Corners sharper than 50 degrees stay sharp.
Shape Lathe(const std::vector<Vec2>& profile, int sides = kDefaultSides);
// An outline in the xy plane (either direction, may be concave, must not cross itself) given a `depth` along z.
Shape Extrude(std::vector<Vec2> outline, float depth, float bevel = 0);

// A closed pipe through the points of `path`: hoses, ropes, handles, branches.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 8);
Shape TaperedTube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides = 8);
// A round bar or a square beam from one point to another.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
Shape Beam(Vec3 from, Vec3 to, float width, float bevel = 0);

// Paths and outlines.
// A smooth curve through the points, with `steps` segments between neighbours.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps = 4);
// Part of a circle in the xy plane; 0 degrees is +x and 90 is +y.
std::vector<Vec3> Arc(float radius, float fromDegrees, float toDegrees, int steps = 10);
// A coil rising along y from the origin.
std::vector<Vec3> Helix(float radius, float height, float turns, int stepsPerTurn = 10);
// A star, or with many shallow points a gear or a saw blade.
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);
// The same closed outline with every corner rounded off.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float radius, int steps = 3);

}  // namespace tolvo::art
