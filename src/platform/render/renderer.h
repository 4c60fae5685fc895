// The base of everything that is drawn. Solid meshes go first. Blended things follow by sorting layer, then by
// sorting order, then from far to near; they hide behind solid meshes but never behind each other.
#pragma once

#include <string>

#include "platform/scene/object.h"

namespace tolvo {

class Camera;
class Painter;

class Renderer : public Component {
public:
    // Back to front: "Background", "Default", "Grid", "Tile", "Effect", "UI", "Forground". Any other is "Default".
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool throughSolids = false;  // Also drawn where a solid mesh is in front.

    // The painter starts out in the object's own space.
    virtual void Paint(Painter&) const {}
    virtual bool IsSeenBy(const Camera& camera) const;
    // An overlay is painted after all cameras, in virtual pixels, by sorting order.
    virtual bool IsOverlay() const { return false; }

    int SortingLayerRank() const;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo
