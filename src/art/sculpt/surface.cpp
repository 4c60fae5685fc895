/*
 * Turns a field into triangles in two passes that share one list of net vertices. Net samples
 * distances on a grid, puts a vertex in each cell that the skin crosses and joins the vertices of
 * neighbouring cells into quads, all within its constructor. InkCutter then takes over those
 * vertices and is fed the triangles one at a time, splitting the ones whose corners differ in ink.
 * Both look points up by index or key, so neighbouring triangles share them.
 */
#include "art/sculpt/surface.h"

#include <unordered_map>

namespace tolvo::art::sculpt {
namespace {

using Index = std::uint32_t;
using Cell = glm::ivec3;

constexpr int kBlock = 6;  // Cells along the side of a block, which is sampled only if the skin comes near it.
constexpr int kBorderSearchSteps = 5;

template <class Visit>
void ForEachCell(Cell count, Visit visit) {
    for (int z = 0; z < count.z; ++z) {
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) visit(Cell{x, y, z});
        }
    }
}

// One vertex in every cell that the skin passes through, one quad across every edge that it cuts.
class Net {
public:
    Net(const Field& field, float cellSize) : cellSize(cellSize) {
        const Bounds bounds = field.ComputeBounds();
        // The grid overshoots the bounds by more than two blocks per axis: a length of 4.7 blocks
        // rounds down to 4 and becomes 7. The margin is needed because AddQuads steps back to cell
        // - 1 and AddVertex skips the last layer.
        blocks = Cell(bounds.Size() / (cellSize * kBlock)) + 3;
        size = blocks * kBlock;
        origin = bounds.Center() - Vec3(size - 1) * cellSize / 2.f;
        distances.resize(static_cast<std::size_t>(size.x) * size.y * size.z);
        vertexOf.resize(distances.size());
        ForEachCell(blocks, [&](Cell block) { Sample(field, block * kBlock); });
        // Has to wait until every block is sampled, because cells on the far side of a block read
        // corners that belong to the next one.
        for (const auto& [corner, near] : band) {
            ForEachCell(Cell(kBlock), [&, &near = near, corner = corner](Cell c) { AddVertex(near, corner + c); });
        }
        for (const Cell& cell : crossed) AddQuads(cell);
    }

    std::vector<Vec3> positions;
    std::vector<Index> indices;

private:
    std::size_t At(Cell c) const { return c.x + size.x * (c.y + static_cast<std::size_t>(size.y) * c.z); }
    Vec3 Position(Vec3 cell) const { return origin + cell * cellSize; }

    void Sample(const Field& field, Cell corner) {
        // From the middle of a block its farthest corner is 3 * sqrt(3), about 5.2 cells, away,
        // and this ball reaches 6. When the skin is more than 7.5 cells off, the block is filled
        // with a single distance, which keeps the sign that later steps test.
        const Ball around{Position(Vec3(corner) + kBlock / 2.f), kBlock * cellSize};
        const float distance = field.Distance(around.center);
        if (std::abs(distance) > 1.25f * around.radius) {
            return ForEachCell(Cell(kBlock), [&](Cell c) { distances[At(corner + c)] = distance; });
        }
        const Field& near = band.emplace_back(corner, field.Within(around)).second;
        ForEachCell(Cell(kBlock), [&](Cell c) { distances[At(corner + c)] = near.Distance(Position(corner + c)); });
    }

    void AddVertex(const Field& field, Cell cell) {
        if (glm::any(glm::greaterThanEqual(cell + 1, size))) return;
        const auto offset = [](int corner) { return Cell{corner & 1, corner >> 1 & 1, corner >> 2}; };
        std::array<float, 8> at;
        for (int i = 0; i < 8; ++i) at[i] = distances[At(cell + offset(i))];
        // Zero counts as outside. Both 0 and 8 negative corners mean that no skin passes through.
        if (std::ranges::count_if(at, [](float distance) { return distance < 0; }) % 8 == 0) return;
        Vec4 sum{0};
        for (int a = 0; a < 8; ++a) {
            // Each edge is met once, from the end whose bit is clear; where the bit is set, b
            // equals a and the sign test skips it. Distances of -1 and 3 put the crossing at -1 /
            // (-1 - 3) = 0.25 of the way from a to b.
            for (const int b : {a | 1, a | 2, a | 4}) {
                if ((at[a] < 0) == (at[b] < 0)) continue;
                sum += Vec4(glm::mix(Vec3(offset(a)), Vec3(offset(b)), at[a] / (at[a] - at[b])), 1);
            }
        }
        const Vec3 point = Position(Vec3(cell) + Vec3(sum) / sum.w);
        // The mean of the crossings only lies near the skin, so one step along the normal corrects
        // it, held to a third of a cell.
        const float error = Clamp(field.Distance(point), -cellSize / 3, cellSize / 3);
        vertexOf[At(cell)] = static_cast<Index>(positions.size());
        positions.push_back(point - field.Normal(point, cellSize / 2) * error);
        crossed.push_back(cell);
    }

    // Looks at the three edges that leave the cell's lowest corner, so a cut edge is handled by
    // just one of the four cells around it. All four have a vertex, since they share the change of
    // sign. The swap reverses the winding, so that faces look from negative distances towards
    // positive ones.
    void AddQuads(Cell cell) {
        const bool inside = distances[At(cell)] < 0;
        for (int axis = 0; axis < 3; ++axis) {
            Cell along{0}, u{0}, v{0};
            along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            if (inside == (distances[At(cell + along)] < 0)) continue;
            if (!inside) std::swap(u, v);
            for (const Cell& corner : {cell, cell - u, cell - u - v, cell, cell - u - v, cell - v}) {
                indices.push_back(vertexOf[At(corner)]);
            }
        }
    }

    float cellSize;
    Cell blocks;
    Cell size;
    Vec3 origin;
    std::vector<float> distances;
    std::vector<Index> vertexOf;
    std::vector<std::pair<Cell, Field>> band;
    std::vector<Cell> crossed;
};

// `inks` covers only the net's own points, while `points` also grows by border points, so Cut and
// Border must be given net indices. The field is held by reference and has to outlive the cutter.
class InkCutter {
public:
    InkCutter(const Field& field, std::vector<Vec3> netPoints) : field(field), points(std::move(netPoints)) {
        for (const Vec3& point : points) inks.push_back(field.InkAt(point));
    }

    void Cut(Index a, Index b, Index c) {
        if (inks[a] == inks[b] && inks[b] == inks[c]) return Emit(inks[a], {a, b, c});
        // The corners are rotated, never reordered, which preserves the winding.
        if (inks[a] == inks[b]) return CutCorner(c, a, b);
        if (inks[b] == inks[c]) return CutCorner(a, b, c);
        if (inks[c] == inks[a]) return CutCorner(b, c, a);
        const Index ab = Border(a, b), bc = Border(b, c), ca = Border(c, a);
        Emit(inks[a], {a, ab, ca, ab, bc, ca});
        Emit(inks[b], {b, bc, ab});
        Emit(inks[c], {c, ca, bc});
    }

    Surface surface;

private:
    static std::uint64_t Pair(std::uint64_t high, std::uint64_t low) { return high << 32 | low; }

    void CutCorner(Index odd, Index b, Index c) {
        const Index nearB = Border(odd, b), nearC = Border(odd, c);
        Emit(inks[odd], {odd, nearB, nearC});
        Emit(inks[b], {nearB, b, c, nearB, c, nearC});
    }

    Index Border(Index a, Index b) {
        // Ordering the ends gives both triangles on an edge the same key and so the same point,
        // which leaves no crack.
        if (a > b) std::swap(a, b);
        const auto [found, isNew] = borders.try_emplace(Pair(a, b), points.size());
        if (!isNew) return found->second;
        Vec3 from = points[a], to = points[b];
        // Five halvings leave 1/32 of the edge, whose middle is at most 1/64 from the border. Any
        // ink other than a's counts as the far side.
        for (int i = 0; i < kBorderSearchSteps; ++i) {
            const Vec3 middle = (from + to) / 2.f;
            (field.InkAt(middle) == inks[a] ? from : to) = middle;
        }
        points.push_back((from + to) / 2.f);
        return found->second;
    }

    void Emit(Ink ink, std::initializer_list<Index> corners) {
        for (const Index corner : corners) {
            const auto [found, isNew] =
                vertices.try_emplace(Pair(static_cast<Index>(ink), corner), surface.positions.size());
            if (isNew) {
                surface.positions.push_back(points[corner]);
                surface.inks.push_back(ink);
            }
            surface.indices.push_back(found->second);
        }
    }

    const Field& field;
    std::vector<Vec3> points;
    std::vector<Ink> inks;
    std::unordered_map<std::uint64_t, Index> borders;
    std::unordered_map<std::uint64_t, Index> vertices;
};

}  // namespace

Surface MeshField(const Field& field, float cellSize) {
    Net net(field, cellSize);
    InkCutter cutter(field, std::move(net.positions));
    for (std::size_t i = 0; i < net.indices.size(); i += 3) {
        cutter.Cut(net.indices[i], net.indices[i + 1], net.indices[i + 2]);
    }
    // A member is not moved implicitly on return, so without std::move the arrays would be copied.
    return std::move(cutter.surface);
}

}  // namespace tolvo::art::sculpt
