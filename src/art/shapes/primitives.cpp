/*
 * Builds the basic solids and surfaces as meshes with a normal at each vertex. Round shapes
 * describe a flat profile of knots, which Spin turns into rings and Loft skins; Box, Extrude and
 * TaperedTube make their own rings and close the ends with AddCap or AddFace. Sharp edges come
 * from repeating a position with a different normal. Triangles from these helpers pass through
 * AddTriangle, which takes the winding from the normals, so a normal that points inwards turns its
 * faces inside out.
 */
#include <numeric>

#include "art/shapes/shape.h"

namespace tolvo::art {
namespace {

// A corner that turns further than this stays sharp. A hexagon turns 60 degrees at each corner
// (cosine 0.5) and keeps its edges, while an octagon turns 45 (0.71) and is shaded as if round.
constexpr float kCreaseCosine = 0.64f;  // 50 degrees.

using Ring = std::vector<Vertex>;

// A point of a flat profile, with the direction that the surface faces there.
struct Knot {
    Vec2 position;
    Vec2 normal;
};

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Winds the triangle to agree with its vertices' normals, and leaves it out if it has no area.
void AddTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c) {
    const Vertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
    const Vec3 first = q.position - p.position, second = r.position - p.position;
    const Vec3 area = glm::cross(first, second);
    // Comparing with the squared edge lengths makes the test independent of scale. It removes the
    // collapsed halves of quads at a pole, and the quads between two rings that share a position
    // at a crease.
    if (Length(area) <= 1e-5f * (glm::dot(first, first) + glm::dot(second, second))) return;
    if (glm::dot(area, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
    for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

// Stretches a skin over closed rings of equally many vertices.
Mesh Loft(const std::vector<Ring>& rings) {
    Mesh mesh;
    for (const Ring& ring : rings) mesh.vertices.insert(mesh.vertices.end(), ring.begin(), ring.end());
    // The first ring's size is the stride for all of them, so a ring of another length would shift
    // every later index. Quads wrap around within a ring, but the last ring is not joined to the
    // first.
    const std::size_t count = rings.front().size();
    for (std::size_t row = 0; row + count < mesh.vertices.size(); row += count) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t a = row + i, b = row + (i + 1) % count;
            AddTriangle(mesh, a, b, b + count);
            AddTriangle(mesh, a, b + count, a + count);
        }
    }
    return mesh;
}

// Closes a convex ring with a flat face.
void AddCap(Mesh& mesh, const Ring& ring, Vec3 normal) {
    // The ring is copied because the cap needs its own normal; sharing the vertices would shade
    // the edge as round. The triangles fan out from the first vertex, which is why the ring must
    // be convex.
    const std::size_t first = mesh.vertices.size();
    for (const Vertex& vertex : ring) mesh.vertices.push_back({vertex.position, normal});
    for (std::size_t i = 2; i < ring.size(); ++i) AddTriangle(mesh, first, first + i - 1, first + i);
}

// Takes x as the distance from the vertical axis and y as the height. No caps are added: a profile
// closes itself by reaching x = 0, where the ring shrinks to a point, or by ending where it began.
Shape Spin(const std::vector<Knot>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Knot& knot : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i) {
            const Vec2 out = OnCircle(kTau * i / sides);
            ring.push_back({{out.x * knot.position.x, knot.position.y, out.y * knot.position.x},
                            {out.x * knot.normal.x, knot.normal.y, out.y * knot.normal.x}});
        }
    }
    return Shape(Loft(rings));
}

// Adds steps + 1 knots, both ends included. With a radius of 0 they share one position while the
// normals still turn, which Box relies on.
void AddArc(std::vector<Knot>& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 out = OnCircle(Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps)));
        profile.push_back({center + out * radius, out});
    }
}

// The direction to the right of an edge: outwards, for a counter-clockwise outline.
Vec2 Outwards(Vec2 from, Vec2 to) {
    // An edge that runs up, (0, 1), faces (1, 0), and one that runs right, (1, 0), faces (0, -1).
    return Normalized(Vec2(to.y - from.y, from.x - to.x) * 1000.f);
}

// A gentle corner gets one knot; a sharp one gets a knot for each of its sides.
void AddCorner(std::vector<Knot>& knots, Vec2 position, Vec2 before, Vec2 after) {
    // A zero direction marks the end of an open profile, where the only edge there is decides the
    // normal.
    if (before == Vec2() || after == Vec2() || glm::dot(before, after) > kCreaseCosine) {
        knots.push_back({position, Normalized(before + after)});
        return;
    }
    knots.push_back({position, before});
    knots.push_back({position, after});
}

bool IsEar(const std::vector<Vec2>& points, const std::vector<std::size_t>& left, std::array<std::size_t, 3> corner) {
    const Vec2 a = points[corner[0]], b = points[corner[1]], c = points[corner[2]];
    // A negative turn is a notch in the outline. A straight corner passes and is clipped, and
    // AddTriangle then drops its empty triangle.
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(left, [&](std::size_t index) {
        const Vec2 p = points[index];
        // Points on the triangle's border count as inside. Copies of its own corners must be
        // excluded, or an outline that touches itself would block its ears.
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

// Fills a counter-clockwise outline by clipping ears off it.
void AddFace(Mesh& mesh, const std::vector<Vec2>& outline, float z, Vec3 normal) {
    const std::size_t first = mesh.vertices.size();
    for (const Vec2& point : outline) mesh.vertices.push_back({Vec3(point, z), normal});
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // `left` holds the indices not yet clipped. After a full round without an ear the next corner
    // is clipped regardless, so the loop always ends.
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const std::size_t tip = (i + 1) % left.size();
        const std::array corner{left[i], left[tip], left[(i + 2) % left.size()]};
        // A bevel wider than a thin part folds the outline, which may then have no true ear.
        if (!IsEar(outline, left, corner) && ++misses <= left.size()) continue;
        AddTriangle(mesh, first + corner[0], first + corner[1], first + corner[2]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
}

void MakeCounterClockwise(std::vector<Vec2>& outline) {
    float area = 0;
    // Sums twice the signed area, which is negative for a clockwise outline. Outwards and IsEar
    // depend on the order this sets.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

}  // namespace

Shape Box(Vec3 size, float bevel, int steps) {
    const Vec3 half = size / 2.f;
    if (bevel <= 0)
        return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z);

    // A sphere whose eight octants are pulled apart to the corners.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // What remains of the half size inside the bevel: a 2 x 2 x 2 box with a bevel of 0.25 has a
    // core of 0.75. With the bevel at its limit on all axes the core is zero and the box becomes a
    // sphere.
    const Vec3 core = half - bevel;
    std::vector<Knot> profile;
    AddArc(profile, {0, -core.y}, bevel, -90, 0, steps);
    AddArc(profile, {0, core.y}, bevel, 0, 90, steps);
    std::vector<Knot> plan;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The signs pick a corner of the core, (1, 1) for the first quarter and (-1, 1) for the
        // second. The knots stay on that corner and only their normals sweep through 90 degrees.
        const Vec2 corner = glm::sign(OnCircle(Radians(45 + 90.f * quarter))) * Vec2(core.x, core.z);
        AddArc(plan, corner, 0, 90.f * quarter, 90.f * (quarter + 1), steps);
    }
    std::vector<Ring> rings;
    for (const Knot& level : profile) {
        Ring& ring = rings.emplace_back();
        for (const Knot& knot : plan) {
            // Moves out from the core's corner by the width of the bevel at this level. That width
            // is zero at the top and bottom, leaving flat rectangles for the caps.
            const Vec2 at = knot.position + knot.normal * level.position.x, out = knot.normal * level.normal.x;
            ring.push_back({{at.x, level.position.y, at.y}, {out.x, level.normal.y, out.y}});
        }
    }
    Mesh mesh = Loft(rings);
    AddCap(mesh, rings.front(), -kUp);
    AddCap(mesh, rings.back(), kUp);
    return Shape(std::move(mesh));
}

Shape Sphere(float radius, int sides) {
    std::vector<Knot> profile;
    // Half as many steps as sides makes the facets about as tall as they are wide at the equator:
    // 16 sides give 22.5 degrees both ways.
    AddArc(profile, {}, radius, -90, 90, std::max(2, (sides + 1) / 2));
    return Spin(profile, sides);
}

Shape Ellipsoid(Vec3 radii, int sides) {
    return Sphere(1, sides).Scaled(radii);
}

Shape Dome(float radius, int sides) {
    std::vector<Knot> profile;
    AddArc(profile, {}, radius, 0, 90, std::max(2, (sides + 2) / 4));
    // A Disc faces up, so the base is mirrored in y to face down.
    return Spin(profile, sides) + Disc(radius, sides).Scaled(1, -1, 1);
}

Shape Capsule(float radius, float height, int sides) {
    // The height includes the round ends: radius 0.5 and height 2 leave a reach of 0.5 and tips at
    // 1 and -1. A height below twice the radius gives a plain sphere.
    const float reach = std::max(0.f, height / 2 - radius);
    const int steps = std::max(2, sides / 4);
    std::vector<Knot> profile;
    AddArc(profile, {0, -reach}, radius, -90, 0, steps);
    AddArc(profile, {0, reach}, radius, 0, 90, steps);
    return Spin(profile, sides);
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    if (bevel <= 0) return Cone(radius, radius, height, sides);
    bevel = std::min({bevel, radius, height / 2});
    const int steps = bevel > radius / 4 ? 2 : 1;
    // The first and last knots lie on the axis with vertical normals, so the spun profile closes
    // its own flat ends and needs no caps. The wall is the single span between the two arcs.
    std::vector<Knot> profile{{{0, -height / 2}, {0, -1}}};
    AddArc(profile, {radius - bevel, bevel - height / 2}, bevel, -90, 0, steps);
    AddArc(profile, {radius - bevel, height / 2 - bevel}, bevel, 0, 90, steps);
    profile.push_back({{0, height / 2}, {0, 1}});
    return Spin(profile, sides);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, sides) +
           Disc(topRadius, sides).At(0, height / 2, 0) +
           Disc(bottomRadius, sides).At(0, height / 2, 0).Scaled(1, -1, 1);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<Knot> profile;
    // The last ring repeats the first one's place, which closes the tube, as Loft does not join
    // its ends.
    AddArc(profile, {radius, 0}, thickness, 0, 360, tubeSides);
    return Spin(profile, sides);
}

Shape Disc(float radius, int sides) {
    Mesh mesh;
    if (radius <= 0) return {};
    Ring rim;
    for (int i = 0; i < sides; ++i) {
        const Vec2 out = OnCircle(kTau * i / sides) * radius;
        rim.push_back({{out.x, 0, out.y}});
    }
    AddCap(mesh, rim, kUp);
    return Shape(std::move(mesh));
}

Shape Panel(Vec2 size) {
    Mesh mesh;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        mesh.vertices.push_back({Vec3((uv - 0.5f) * size, 0), -kForward, uv});
    }
    // These indices bypass AddTriangle, so their order alone decides the side that shows: 0, 2, 1
    // runs clockwise in x-y and faces -z.
    mesh.indices = {0, 2, 1, 0, 3, 2};
    return Shape(std::move(mesh));
}

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    if (profile.size() < 2) return {};
    std::vector<Knot> knots;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // The profile has to run from bottom to top for its normals to point away from the axis.
        // The missing edge at either end is passed on as zero.
        const Vec2 before = i > 0 ? Outwards(profile[i - 1], profile[i]) : Vec2();
        const Vec2 after = i + 1 < profile.size() ? Outwards(profile[i], profile[i + 1]) : Vec2();
        AddCorner(knots, profile[i], before, after);
    }
    // A blunt end on the axis is a smooth crown, not the tip of a cone.
    for (Knot* end : {&knots.front(), &knots.back()}) {
        // Applies where the surface is within about 37 degrees of level. The vertices gathered at
        // that point then share one vertical normal instead of fanning out.
        if (end->position.x == 0 && std::abs(end->normal.y) > 0.8f) end->normal = {0, glm::sign(end->normal.y)};
    }
    return Spin(knots, sides);
}

Shape Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    if (outline.size() < 3) return {};
    MakeCounterClockwise(outline);
    bevel = std::min(bevel, depth / 2);
    std::vector<Vec2> inset;
    std::vector<Ring> rings(4);
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Outwards(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = Outwards(outline[i], outline[(i + 1) % count]);
        // Moves both adjoining edges in by exactly `bevel`: at a right angle the normals sum to
        // (1, -1), a shift of one bevel on each axis. The floor of 0.3 stops a very sharp corner
        // from shooting far inwards.
        inset.push_back(outline[i] - (before + after) * bevel / std::max(0.3f, 1 + glm::dot(before, after)));
        std::vector<Knot> corner;
        AddCorner(corner, outline[i], before, after);
        // A sharp corner yields two knots, so the inset point is repeated as well. Loft needs all
        // four rings to be equally long.
        for (const Knot& knot : corner) {
            rings[0].push_back({Vec3(inset.back(), -depth / 2), -kForward});
            rings[1].push_back({Vec3(knot.position, bevel - depth / 2), Vec3(knot.normal, 0)});
            rings[2].push_back({Vec3(knot.position, depth / 2 - bevel), Vec3(knot.normal, 0)});
            rings[3].push_back({Vec3(inset.back(), depth / 2), kForward});
        }
    }
    Mesh mesh = bevel > 0 ? Loft(rings) : Loft({rings[1], rings[2]});
    AddFace(mesh, inset, -depth / 2, -kForward);
    AddFace(mesh, inset, depth / 2, kForward);
    return Shape(std::move(mesh));
}

Shape TaperedTube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
    if (path.size() < 2) return {};
    const std::size_t last = path.size() - 1;
    // Averages the directions into and out of a point, so a ring halves the bend there. At an end
    // the point stands in for its missing neighbour, and only the other direction counts.
    const auto heading = [&](std::size_t i) {
        return Normalized(Normalized(path[i] - path[i > 0 ? i - 1 : 0]) +
                          Normalized(path[std::min(i + 1, last)] - path[i]));
    };
    std::vector<Ring> rings;
    Quat frame = kNoRotation;  // Carried along the path, so that the tube never twists.
    for (std::size_t i = 0; i <= last; ++i) {
        // Applies the smallest turn from the old heading to the new one. Where the path doubles
        // straight back the headings cancel out, and the previous frame is kept.
        if (heading(i) != kZero) frame = FromToRotation(frame * kForward, heading(i)) * frame;
        // The taper goes by point number, not by distance: on five points each step covers a
        // quarter of it, however unevenly they are spaced.
        const float radius = Lerp(startRadius, endRadius, static_cast<float>(i) / last);
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = frame * Vec3(OnCircle(kTau * side / sides), 0);
            ring.push_back({path[i] + out * radius, out});
        }
    }
    Mesh mesh = Loft(rings);
    AddCap(mesh, rings.front(), -heading(0));
    AddCap(mesh, rings.back(), heading(last));
    return Shape(std::move(mesh));
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return TaperedTube(path, radius, radius, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube({from, to}, radius, sides);
}

Shape Beam(Vec3 from, Vec3 to, float width, float bevel) {
    // The box is centred with its length along z, so it is turned first and then moved to the
    // midpoint.
    return Box({width, width, Distance(from, to)}, bevel).Turned(LookRotation(to - from)).At((from + to) / 2.f);
}

}  // namespace tolvo::art
