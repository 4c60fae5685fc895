/*
 * Turns a group of branches into physics objects; each piece must already have a MeshRenderer,
 * whose mesh its collider reuses.
 */
#include "rescue/axe/axe.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace tolvo::rescue {

void Branches::CutAll() {
    for (const Ref<Object>& piece : pieces) {
        piece->Add<Body>();
        piece->Add<MeshCollider>(piece->Get<MeshRenderer>()->mesh, true);
    }
}

}  // namespace tolvo::rescue
