// The blender that shows a reshuffle: it slides in, swallows the pieces, shakes, and pours them back out. Each step
// starts after `delay` seconds and returns its own length, so a caller chains them by adding up.
#pragma once

#include <string>

#include "board/fwd.h"
#include "platform/scene/object.h"

namespace tolvo::match3 {

class NoMoreMoveBottle : public Component {
public:
    Ref<Object> bottleBase;   // The root that is moved and tilted; it waits at `originPoint`.
    Ref<Object> midleBottle;  // Has a sprite, which drops to `tileLayerName` so that pieces, at order 2, show inside.
    Ref<Object> bottleCap;    // A sibling of `topPoint`. It opens to the local position (1.5, 0.5).
    Ref<Object> bottleRest;
    Ref<Object> bottomPoint;  // Under `bottleBase`: where the pieces gather.
    Ref<Object> topPoint;     // Under `bottleBase`: the mouth.
    Ref<Object> originPoint;  // Not under it: off the screen.
    Ref<Object> showupPoint;  // Not under it: where it stands.
    std::string tileLayerName = "Tile";
    std::string effectLayerName = "Effect";
    float changeLayerToTileTime = 0;
    float changeLayerToEffectTime = 0.5f;

    std::vector<Ref<Tile>> tileList;
    bool animating = false;

    float ShowBottle(float delay);
    float OpenCap(float delay);
    // Returns when the piece is in, `delay` included.
    float PutTileInBottle(Ref<Tile> tile, float delay);
    float CloseCap(float delay);
    float ActiveSwapping(float delay);
    float ReturnAllTilesToGrids(float delay);
    float HideBottle(float delay);
    static float PreConvertingEffect(float scaleRate, Ref<Object> root, Ref<Object> target);

private:
    void OnCreate() override;
    void SwingCap(float delay, Vec3 position, float degrees);
    void SwitchLayer(float delay, const std::string& layer);

    Vec3 capRest;
};

}  // namespace tolvo::match3
