// The goal of a popsicle level. Popsicles lie under rectangles of cells; one that has no ice left above it flies to
// the collector, and the level is won when the last is eaten. In other modes they are freed but count for nothing.
#pragma once

#include <vector>

#include "board/contance.h"
#include "levels/goal_motion.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"

namespace tolvo::match3 {

class MapController;
class Popsicle;

class PopsicleController : public Component {
public:
    enum class PopsicleSpriteIndex { SQUARE, RECTANGLE };

    // The record names the popsicle's top left cell.
    Ref<Popsicle> CreateNewPopsicle(const P_Popsicle& p);
    // Leaves alone what it cannot read from a name such as "set_2x4".
    static void GetPopsicleSize(std::string_view data, int& width, int& height);
    // Collects every popsicle that is free of ice.
    void HandlePopsicle();
    void Popsicle_Lose();
    static constexpr auto AnimationWinOrLose = PlayClip;
    static constexpr auto AnimationStatePopsicle = PlayClipThenIdle;

    Template popsiclePrefab;
    Ref<MapController> mapController;
    std::vector<Sprite> popsicleSprites;
    Ref<TextRenderer> countPopsicle;
    Ref<Object> item;            // The bubble that they fly to.
    Ref<Object> ObjectPopsicle;  // The collector.

    std::vector<Ref<Popsicle>> popsicleList;  // Those still frozen.
    int posicleCollect = 0;

private:
    void Start() override;

    void Collect(Ref<Popsicle> popsicle);
    void MoveObjectCollected(Ref<Object> obj);
    void ScaleItem();
    void CountEaten();
    Routine OutPutObj();
};

}  // namespace tolvo::match3
