/*
 * Simulates a square grid of points in world space and turns it into a mesh. The first late update
 * after enabling weaves the fabric between the corners; each update then steps it, pinned to the
 * corners that still exist, and drapes the result. Disabling drops the fabric, so the next
 * enabling starts afresh.
 */
#include "platform/physics/cloth.h"

#include "platform/physics/soft_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"

namespace tolvo {

std::vector<Vec3> Cloth::Points() const {
    return fabric ? fabric->Points() : std::vector<Vec3>{};
}

void Cloth::OnDisable() {
    fabric.reset();
}

void Cloth::LateUpdate() {
    if (!fabric) Weave();
    const int side = cells + 1;
    // In the point order of Weave: with 10 cells a row has 11 points, and the corners are points
    // 0, 10, 120 and 110.
    const std::array cornerPoints{0, cells, side * side - 1, side * cells};
    std::vector<physics::SoftBody::Pin> pins;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (corners[i]) pins.push_back({cornerPoints[i], corners[i]->Position()});
    }
    fabric->Step(Time::Delta(), {pins, capsuleColliders, gravityScale, damping});
    Drape();
}

// All four corners must exist here. A thread is 2 / 10 = 0.2 long by default, however near each
// other the corners start.
void Cloth::Weave() {
    const int side = cells + 1;
    std::vector<Vec3> points;
    for (int i = 0; i < side * side; ++i) {
        const Vec2 uv = Vec2(i % side, i / side) / static_cast<float>(cells);
        points.push_back(Lerp(Lerp(corners[0]->Position(), corners[1]->Position(), uv.x),
                              Lerp(corners[3]->Position(), corners[2]->Position(), uv.x), uv.y));
    }
    fabric = std::make_shared<physics::SoftBody>(points);
    const float thread = size / static_cast<float>(cells);
    for (int i = 0; i < side * side; ++i) {
        if (i % side < cells) fabric->Link(i, i + 1, thread);
        if (i / side < cells) fabric->Link(i, i + side, thread);
    }
}

void Cloth::Drape() const {
    const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
    if (!renderer) return;
    const std::uint32_t side = cells + 1;
    Mesh mesh;
    for (std::uint32_t i = 0; const Vec3& point : fabric->Points()) {
        const Vec2 uv = Vec2(i % side, i / side) / static_cast<float>(cells);
        mesh.vertices.push_back({.position = object->ToLocal(point), .uv = uv, .color = kWhite});
        // The last column and row start no cell. With 11 points a row, point 0 gives triangles 0,
        // 11, 1 and 1, 11, 12.
        if (uv.x < 1 && uv.y < 1)
            mesh.indices.insert(mesh.indices.end(), {i, i + side, i + 1, i + 1, i + side, i + side + 1});
        ++i;
    }
    mesh.ComputeNormals();
    renderer->mesh = Share(std::move(mesh));
}

}  // namespace tolvo
