/*
 * Turns a triangle mesh into walkable polygons and answers questions about points and ways on
 * them. The constructor works in two stages: WalkableCells makes a grid of walkable cells from the
 * world-space triangles, and Polygons traces that grid into a Detour mesh of one tile. A failed
 * check in either stage throws. Later questions go through the query object, after Locate has
 * pulled their points onto the mesh.
 */
#include "platform/physics/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace tolvo::physics {
namespace {

// Cells stay 0.2 wide until the longer side passes 40, then grow so that about 200 span it: a side
// of 100 gives cells of 0.5.
constexpr float kFinestCell = 0.2f;
constexpr float kMostCellsAcross = 200;
constexpr float kCellHeight = 0.02f;
// Recast sets its surface this far above the triangles it came from.
constexpr float kSurfaceLift = 2 * kCellHeight;
constexpr float kSteepestSlope = 40;
constexpr float kHeadroom = 2;
constexpr float kHighestStep = 0.4f;
constexpr int kSmallestIsland = 64;   // Cells.
constexpr float kEdgeError = 1.3f;    // Cells.
constexpr float kHeightSampling = 6;  // Cells.
constexpr float kHeightError = 0.05f;
constexpr int kLongestWay = 256;
constexpr int kSearchNodes = 2048;
constexpr Vec3 kUnderfoot{1, 2, 1};

void Require(bool done) {
    if (!done) throw std::runtime_error("The navigation area has nowhere to walk");
}

// Rounds up, so that a distance to keep does not shrink on the grid: a clearance of 0.5 over cells
// of 0.2 becomes 3 cells, or 0.6.
int Cells(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell));
}

std::shared_ptr<rcCompactHeightfield> WalkableCells(rcContext& context, const Mesh& mesh, const Mat4& toWorld,
                                                    float clearance) {
    Require(mesh.TriangleCount() > 0);
    std::vector<Vec3> points;
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices)
        bounds.Include(points.emplace_back(TransformPoint(toWorld, vertex.position)));
    bounds.max.y += kHeadroom;
    const std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
    const int pointCount = static_cast<int>(points.size());
    const int headroom = Cells(kHeadroom, kCellHeight);
    const int step = Cells(kHighestStep, kCellHeight);
    const float cell = std::max(kFinestCell, std::max(bounds.Size().x, bounds.Size().z) / kMostCellsAcross);

    const std::shared_ptr<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, Cells(bounds.Size().x, cell), Cells(bounds.Size().z, cell),
                                &bounds.min.x, &bounds.max.x, cell, kCellHeight));
    // Areas start at 0, which Recast treats as not walkable. Triangles that are too steep keep it
    // but are still rasterized, so they stand in the way.
    std::vector<unsigned char> areas(mesh.TriangleCount());
    rcMarkWalkableTriangles(&context, kSteepestSlope, &points[0].x, pointCount, indices.data(), mesh.TriangleCount(),
                            areas.data());
    Require(rcRasterizeTriangles(&context, &points[0].x, pointCount, indices.data(), areas.data(), mesh.TriangleCount(),
                                 *solid, step));
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    const std::shared_ptr<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Eroding by the clearance comes before the distance field and the regions, which are built
    // from the cells that remain. Isolated regions under 64 cells are dropped; those under 256 are
    // merged into neighbours where possible.
    Require(rcBuildCompactHeightfield(&context, headroom, step, *solid, *open) &&
            rcErodeWalkableArea(&context, Cells(clearance, cell), *open) && rcBuildDistanceField(&context, *open) &&
            rcBuildRegions(&context, *open, 0, kSmallestIsland, kSmallestIsland * 4));
    return open;
}

std::shared_ptr<dtNavMesh> Polygons(rcContext& context, rcCompactHeightfield& open) {
    const std::shared_ptr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const std::shared_ptr<rcPolyMesh> coarse(rcAllocPolyMesh(), rcFreePolyMesh);
    const std::shared_ptr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildContours(&context, open, kEdgeError, 0, *contours) &&
            rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *coarse) &&
            rcBuildPolyMeshDetail(&context, *coarse, open, open.cs * kHeightSampling, kHeightError, *detail));
    // Recast leaves the flags at 0, and the default query filter passes over polygons without any.
    std::fill_n(coarse->flags, coarse->npolys, 1);

    // Detour copies these arrays into its tile data, so the Recast meshes may go when this
    // returns.
    dtNavMeshCreateParams tile{};
    tile.verts = coarse->verts;
    tile.vertCount = coarse->nverts;
    tile.polys = coarse->polys;
    tile.polyAreas = coarse->areas;
    tile.polyFlags = coarse->flags;
    tile.polyCount = coarse->npolys;
    tile.nvp = coarse->nvp;
    tile.detailMeshes = detail->meshes;
    tile.detailVerts = detail->verts;
    tile.detailVertsCount = detail->nverts;
    tile.detailTris = detail->tris;
    tile.detailTriCount = detail->ntris;
    tile.walkableHeight = kHeadroom;
    tile.walkableClimb = kHighestStep;
    tile.cs = coarse->cs;
    tile.ch = coarse->ch;
    rcVcopy(tile.bmin, coarse->bmin);
    rcVcopy(tile.bmax, coarse->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    const std::shared_ptr<dtNavMesh> polygons(dtAllocNavMesh(), dtFreeNavMesh);
    // The flag hands the data to the mesh, which frees it when it is destroyed.
    Require(dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(polygons->init(data, size, DT_TILE_FREE_DATA)));
    return polygons;
}

// Looks underfoot first, and only then across the whole area.
dtPolyRef Locate(const dtNavMeshQuery& query, Vec3 span, Vec3& point) {
    const dtQueryFilter anywhere;
    // Each reach is a half size: underfoot means 1 to each side and 2 up or down. The point
    // changes only if a polygon is found.
    for (const Vec3& reach : {kUnderfoot, span}) {
        dtPolyRef polygon = 0;
        Vec3 nearest;
        query.findNearestPoly(&point.x, &reach.x, &anywhere, &polygon, &nearest.x);
        if (!polygon) continue;
        point = nearest;
        return polygon;
    }
    return 0;
}

}  // namespace

// The length of the area's diagonal fills all three parts of the span, so from inside the area the
// second search covers all of it.
NavMesh::NavMesh(const Mesh& mesh, const Mat4& toWorld, float clearance)
    : query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery), span(Length(mesh.ComputeBounds().Transformed(toWorld).Size())) {
    rcContext context(false);
    polygons = Polygons(context, *WalkableCells(context, mesh, toWorld, clearance));
    // The query keeps a plain pointer to the polygons; declared after them, it is destroyed first.
    Require(dtStatusSucceed(query->init(polygons.get(), kSearchNodes)));
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) const {
    if (!Locate(*query, span, point)) return {};
    return point - kUp * kSurfaceLift;
}

std::vector<Vec3> NavMesh::FindWay(Vec3 from, Vec3 to) const {
    const dtPolyRef first = Locate(*query, span, from);
    const dtPolyRef last = Locate(*query, span, to);
    const dtQueryFilter anywhere;
    std::array<dtPolyRef, kLongestWay> corridor;
    int length = 0;
    // An end that was not located is 0, which fails the search and leaves the length at 0.
    query->findPath(first, last, &from.x, &to.x, &anywhere, corridor.data(), &length, kLongestWay);
    if (length == 0) return {};

    Vec3 reached = to;
    // When the goal is out of reach the corridor ends short of it, so the way is led to the
    // closest point of its last polygon.
    query->closestPointOnPoly(corridor[length - 1], &to.x, &reached.x, nullptr);
    std::vector<Vec3> corners(kLongestWay);
    int count = 0;
    query->findStraightPath(&from.x, &reached.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                            kLongestWay);
    corners.resize(count);
    return corners;
}

}  // namespace tolvo::physics
