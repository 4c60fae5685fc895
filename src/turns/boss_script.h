// The boss of a boss level. Cleared pieces that match one of its goal icons fly up and hurt it, and it falls when less
// than one percent of its health is left. Every few swaps it throws obstacles onto the board (boss_drops.cpp).
#pragma once

#include <string>
#include <vector>

#include "board/contance.h"
#include "levels/goal_motion.h"
#include "platform/ui/graphics.h"

namespace tolvo::match3 {

class Grid;
class Tile;

class BossScript : public Component {
public:
    static constexpr std::array<std::string_view, 6> kIconColors{"red", "yellow", "green", "blue", "orange", "purple"};

    // Delivers one item, if a goal asks for it.
    Routine HandleEffectGoal(std::string type, Ref<Tile> tile);
    void HandleHealth(int value);
    static constexpr auto AnimationHitBoss = PlayClipThenIdle;
    static constexpr auto AnimationWinOrLose = PlayClip;
    void BossDown();
    void CreateEffectColor(Ref<Tile> tile);
    void CollectFood(Ref<Object> obj, Vec3 start, Vec3 end);
    void ScaleItem(Ref<Object> obj);
    Sprite GetSpriteColor(std::string_view colorGoal) const;
    Sprite GetSpriteObject(std::string_view objectGoal) const;
    void GetModeBossItem();

    // A dead boss throws nothing.
    void BossDropObstacle_Blocker();
    Ref<Grid> GetRandomGrid(const std::vector<Index>& list);
    void SetDataTile(Ref<Tile> tile, const std::string& objType);
    void MoveObstruction(Ref<Object> obj, Vec3 start, Vec3 end);
    void Done_Move(Ref<Object> obj);

    float maxHealth = 0;
    float currentHealth = 0;
    float currentPercent = 100;
    std::vector<P_Goal_Object> listGoal;

    Ref<ui::Text> textPercent;
    Ref<Object> healthBar;
    Ref<ui::Image> forground_healthBar;
    Ref<Object> Goal_Boss;                     // Its children are the goal icons.
    std::vector<Template> effect_Move_Color;   // By colour.
    std::vector<Template> effectHitBossType;   // Muffin, milk, coconut.
    std::vector<Template> effectHitBossColor;  // By colour, then white.
    std::vector<Sprite> spriteColor;           // By `kIconColors`.
    std::vector<Sprite> spriteObject;
    // Where items land, from the boss.
    float minx = -0.5f, maxx = 0.5f, miny = 2, maxy = 3;

private:
    void Start() override;

    void Launch(std::string_view item, Vec3 start);
    void Die();
    void Throw(Ref<Grid> cell);

    std::vector<Ref<Grid>> listGridTemp;  // The cells picked in this drop.
};

}  // namespace tolvo::match3
