// One customer of an order level: a character with a bubble that shows what it wants and how many, and a glass on the
// counter that fills in stages. `LoadModeGame` makes the customers, moves them along and feeds them.
#pragma once

#include <string>
#include <vector>

#include "levels/goal_motion.h"
#include "platform/animation/clip_player.h"
#include "platform/render/sprite_renderer.h"

namespace tolvo::match3 {

class CharacterScript : public Component {
public:
    void SetName(std::string_view type);
    void SetValue(int wanted);
    void SetSprite(const std::string& type, const std::string& colorName);
    Sprite GetSpriteColor(std::string_view name) const;
    Sprite GetSpriteObject(std::string_view name) const;
    void SetGlassSprite(const std::vector<Sprite>& stages) { SpriteGlass = stages; }
    void SetSortingOrder(int order);
    static constexpr auto AnimationWinOrLose = PlayClip;
    static constexpr auto AnimationHit = PlayClipThenIdle;

    // Walks in to a counter spot.
    void InputOrder(Vec3 spot);
    void UpgradeGlass();
    // Celebrates being served.
    void OutPutOrder();

    int id = 0;  // The counter spot.
    int value = 0;
    int originValue = 0;
    std::string type_object;  // Set for an item goal,
    std::string color;        // and this for a colour goal.
    bool finish = false;
    bool actived = false;  // At the counter and taking pieces.
    float timeWin = 0;
    Ref<Object> Glass;
    std::vector<Sprite> SpriteGlass;
    std::vector<Ref<Object>> listEffect;  // The pieces flying to it.

    Ref<Skeleton2D> skeAnimation;
    Ref<SpriteRenderer> sprite;
    Ref<TextRenderer> txtvalue;
    Ref<Object> Bg_item, itemFinish, textnumber;
    std::vector<Sprite> spriteColor, spriteObject;

private:
    void Start() override;

    Routine ShowGlass();
    void UpInput();
    void FinishInput();
    Routine FinishOrder();
    void DownOutput();
};

}  // namespace tolvo::match3
