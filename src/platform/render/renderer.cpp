/*
 * Enters renderers in a roster while they are enabled, and tells which cameras see one by its
 * object's layer and how its sorting layer ranks.
 */
#include "platform/render/renderer.h"

#include "platform/journal.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"

namespace tolvo {

bool Renderer::IsSeenBy(const Camera& camera) const {
    return (camera.mask & LayerBit(object->layer)) != 0;
}

int Renderer::SortingLayerRank() const {
    static constexpr std::array<std::string_view, 7> kLayers{"Background", "Default", "Grid",     "Tile",
                                                             "Effect",     "UI",      "Forground"};
    const auto found = std::ranges::find(kLayers, sortingLayer);
    // Names must match exactly: "Tile" ranks 3, while an unlisted name gets 1, the place of
    // "Default".
    return found == kLayers.end() ? 1 : static_cast<int>(found - kLayers.begin());
}

void Renderer::OnEnable() {
    Roster<Renderer>::Join(this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(this);
    Journal::Forget(this);
}

}  // namespace tolvo
