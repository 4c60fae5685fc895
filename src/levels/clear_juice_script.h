// The goal of a cracker level: a character with a plate, to which every cracker layer that peels off the board flies.
// The level is won when the last one arrives. In other modes the goal is hidden and lets crackers be.
#pragma once

#include <vector>

#include "levels/goal_motion.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"

namespace tolvo::match3 {

class Grid;

class Clear_JuiceScript : public Component {
public:
    void MoveCrackFinish(Ref<Grid> grid);
    void CollectCracker(Ref<Object> obj, Vec3 start, Vec3 end);
    // One cracker arrives.
    void ScaleItem(Ref<Object> obj);
    void UpgradePlate(int currentCookie);
    void Clear_Juice_Lose();
    static constexpr auto AnimationWinOrLose = PlayClip;
    static constexpr auto AnimationStatePopsicle = PlayClipThenIdle;
    // Peels one layer off a cell without collecting it.
    void UpdateGraphic(Ref<Grid> grid);

    static inline int crackToCollect = 0;
    int cookieOrigin = 0;

    Ref<TextRenderer> countCrack;
    Ref<Object> Bg_item;
    Ref<Object> plate;
    std::vector<Sprite> plateImg;
    Template crackerSpaw;

private:
    void Start() override;

    Routine OutPutObj();
};

}  // namespace tolvo::match3
