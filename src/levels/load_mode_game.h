// The board's goal layer: it dresses the stage and switches on the goal of the level's mode.
// In order levels it also runs the queue: three customers at the counter, one waiting in the wings, and the rest still
// goals on a list. It only flags the win; the turn driver acts on it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/contance.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphics.h"

namespace tolvo::match3 {

class CharacterScript;
class Tile;

class LoadModeGame : public Component {
public:
    static constexpr int kCounterSpots = 3;

    void LoadeMode(const std::string& mode);
    // Offers one cleared piece, by its item name, to the customers.
    void CheckHaveOrder(std::string_view type, Ref<Tile> postile);
    void UpdateValueOrder(Ref<CharacterScript> order);
    void CreateItemGoal();
    void CollectFood(Ref<Object> obj, Vec3 start, Ref<CharacterScript> order);
    Routine TimeWait(Ref<CharacterScript> order, float time);
    Routine HideGlass(Ref<CharacterScript> order);
    void SetGlassColor(Ref<CharacterScript> order, std::string_view color);
    void SetObjectType(Ref<CharacterScript> order, std::string_view type);
    void SetGlassFirst(Ref<Object> glass, std::string_view type);
    void SetTranfromGlass(Ref<Object> glass);
    void SetRandomBGAndScene();

    std::vector<P_Goal_Object> listGoal;                // Those that are no customers yet.
    std::vector<Ref<CharacterScript>> listGoalCurrent;  // At the counter, or on their way to it.

    Ref<Object> tempGoal;  // Its children are the waiting customers.
    Ref<Object> pos;       // Its children are the counter spots, and then the entry point.
    std::vector<Template> itemGoal;
    std::array<Ref<Object>, kCounterSpots> Glasses;
    Ref<ui::Text> txtgoal;
    // The six colours, then muffin, honey, milk and coconut.
    std::vector<Template> effect_Move_Color;

    std::vector<Sprite> glass_blue, glass_green, glass_orange, glass_purple, glass_red, glass_yellow;
    std::vector<Sprite> muffin_obj, yogurt_obj, cow_obj, honey_obj, coconut_2;
    Sprite originGlass, muffinPlate, yogurtCup, honeyCup;

    std::vector<Sprite> scene, bg;  // Paired by index.
    Ref<SpriteRenderer> iScene, iBG;
    Ref<Object> Order_Mode, Boss, clearJuice, popsicle;
    Ref<Object> Goal_Boss;

private:
    void Start() override;

    Routine GetModeOrderItem();
    Ref<CharacterScript> TakeNextGoal();
    void Serve(Ref<CharacterScript> order);
    int GoalsToCome() const;
};

}  // namespace tolvo::match3
