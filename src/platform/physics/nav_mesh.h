// The walkable surface of a triangle mesh, found by Recast, and the ways across it, found by Detour.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/mesh.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace tolvo::physics {

class NavMesh {
public:
    // Throws if there is nowhere to walk.
    NavMesh(const Mesh& mesh, const Mat4& toWorld, float clearance);

    std::optional<Vec3> NearestPoint(Vec3 point) const;
    // The corners of the shortest way, with both its ends.
    std::vector<Vec3> FindWay(Vec3 from, Vec3 to) const;

private:
    std::shared_ptr<dtNavMesh> polygons;
    std::shared_ptr<dtNavMeshQuery> query;
    Vec3 span;
};

}  // namespace tolvo::physics
