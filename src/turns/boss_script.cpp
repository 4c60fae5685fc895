/*
 * Turns matched goals into damage. `Start` copies the goals and names each icon after what it asks
 * for, and `HandleEffectGoal` later finds a goal by that name, sends an item flying and takes the
 * health off when it lands. `HandleHealth` keeps the health, the percentage and the bar in step
 * and calls `Die` at the end. `Die` sets `Contance::GAME_WIN`, which turns later deliveries away,
 * and zeroes `currentPercent`, which stops the obstacle drops.
 */
#include "turns/boss_script.h"

#include <fmt/core.h>

#include "board/game_constants.h"
#include "board/pooling_manager.h"
#include "board/tile.h"
#include "levels/game_manager.h"
#include "levels/goal_items.h"
#include "platform/base/random.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"

namespace tolvo::match3 {
namespace {

// One length for the tween, the splat and the wait before the damage, so that all three coincide.
constexpr float kFlightTime = 1;
constexpr float kSplatTime = 0.3f;
constexpr float kIconSwell = 1.3f;
constexpr float kIconSwellTime = 0.1f;
constexpr float kLastPercent = 1;
constexpr float kBarLinger = 1;
constexpr float kFallDelay = 3;
constexpr float kFallTime = 3;
constexpr Vec3 kFallen{0, 0, -115};

using Pool = PoolingManager;
using PoolList = Pool::EffectList Pool::*;

// How an item flies, and how it bursts on the boss.
struct Missile {
    std::string_view item;
    // Says which of the boss's template lists `flyer` indexes.
    std::vector<Template> BossScript::*flyers;
    int flyer;
    PoolList flyerPool;
    int splat = 0;
    // Null for an item that lands without a burst, such as the muffin.
    PoolList splatPool = nullptr;
};

constexpr auto kFruit = &BossScript::effect_Move_Color;
constexpr auto kFood = &BossScript::effectHitBossType;
// Some items borrow another's look: honey flies and bursts as orange, yogurt as purple, and both
// cow and coconut end in the white burst at index 6.
constexpr Missile kMissiles[]{
    {"blue", kFruit, 0, &Pool::List_Effect_Order_Blue, 0, &Pool::List_Effect_Boss_Blue},
    {"green", kFruit, 1, &Pool::List_Effect_Order_Green, 1, &Pool::List_Effect_Boss_Green},
    {"orange", kFruit, 2, &Pool::List_Effect_Order_Orange, 2, &Pool::List_Effect_Boss_Orange},
    {"purple", kFruit, 3, &Pool::List_Effect_Order_Purple, 3, &Pool::List_Effect_Boss_Purple},
    {"red", kFruit, 4, &Pool::List_Effect_Order_Red, 4, &Pool::List_Effect_Boss_Red},
    {"yellow", kFruit, 5, &Pool::List_Effect_Order_Yellow, 5, &Pool::List_Effect_Boss_Yellow},
    {"honey", kFruit, 2, &Pool::List_Effect_Order_Orange, 2, &Pool::List_Effect_Boss_Orange},
    {"yogurt", kFruit, 3, &Pool::List_Effect_Order_Purple, 3, &Pool::List_Effect_Boss_Purple},
    {"muffin", kFood, 0, &Pool::List_Effect_Order_Muffin},
    {"cow", kFood, 1, &Pool::List_Effect_Boss_Cow, 6, &Pool::List_Effect_Boss_White},
    {"coconut_2", kFood, 2, &Pool::List_Effect_Order_White, 6, &Pool::List_Effect_Boss_White},
};

}  // namespace

void BossScript::Start() {
    listGoal = Contance::LIST_GOAL_OBJECT;
    // Each goal needs an icon. With five goals and three icons, the first three are kept, and the
    // lookups by index below stay within the children.
    if (std::ssize(listGoal) > Goal_Boss->ChildCount()) listGoal.resize(Goal_Boss->ChildCount());
    healthBar->Show();
    Goal_Boss->Show();
    maxHealth = currentHealth = Contance::bossMaxHealth;
    GameManager::SPAW_TIME = 0;
    GetModeBossItem();
}

void BossScript::GetModeBossItem() {
    for (int i = 0; const P_Goal_Object& goal : listGoal) {
        const Ref<Object> icon = Goal_Boss->Child(i++);
        const bool fruit = goal.object_type_Goal_Object == GameConstants::match_object_tile_type;
        // The name is a key as well as a label: `HandleEffectGoal` searches for it.
        icon->name = fruit ? goal.color_Goal_Object : goal.object_type_Goal_Object;
        icon->Get<ui::Image>()->sprite = fruit ? GetSpriteColor(icon->name) : GetSpriteObject(icon->name);
        icon->Show();
    }
}

Sprite BossScript::GetSpriteColor(std::string_view colorGoal) const {
    return SpriteNamed(colorGoal, kIconColors, spriteColor);
}

Sprite BossScript::GetSpriteObject(std::string_view objectGoal) const {
    return SpriteNamed(objectGoal, kObjectItems, spriteObject);
}

Routine BossScript::HandleEffectGoal(std::string type, Ref<Tile> tile) {
    int goal = 0;
    while (goal < std::ssize(listGoal) && Goal_Boss->Child(goal)->name.find(type) == std::string::npos) ++goal;
    // Reaching the list's size means that no icon's name contains `type`.
    if (goal == std::ssize(listGoal) || Contance::GAME_WIN) co_return;

    // These two fly under the name passed in, whatever the tile's own type and colour are.
    if (type == Contance::HONEY || type == Contance::YOGURT) {
        Launch(type, tile->object->Position());
    } else {
        CreateEffectColor(tile);
    }
    Effects().ExpectGoalItem(kFlightTime);
    // The damage waits for the landing. `goal` still fits afterwards because the list is only
    // changed in `Start`.
    co_await Seconds(kFlightTime);
    ScaleItem(Goal_Boss->Child(goal));
    HandleHealth(listGoal[goal].value_Goal_Object);
}

// Obstacles go by the name of their type and pieces by their colour. A honey-coloured piece
// launches nothing here, as honey has its own path.
void BossScript::CreateEffectColor(Ref<Tile> tile) {
    const TileData& data = tile->tileData;
    if (!tile->Is(TileType::match_object)) return Launch(NameOf(data.tileType), tile->object->Position());
    if (data.tileColor != TileColor::honey) Launch(NameOf(data.tileColor), tile->object->Position());
}

void BossScript::Launch(std::string_view item, Vec3 start) {
    const Missile* missile = std::ranges::find(kMissiles, item, &Missile::item);
    // An item without a row has no visible flight, but its damage still follows in
    // `HandleEffectGoal`.
    if (missile == std::end(kMissiles)) return;
    Pool& pool = *Pool::poolingManager;
    const Ref<Object> flyer =
        Effects().Spawn((this->*missile->flyers).at(missile->flyer), start, pool.*missile->flyerPool);
    const Vec3 boss = object->Position();
    // With the default offsets and the boss at (0, 1), items land between -0.5 and 0.5 across and
    // between 3 and 4 up.
    CollectFood(flyer, start, {boss.x + Random().Range(minx, maxx), boss.y + Random().Range(miny, maxy), 0});

    After(kFlightTime, [this, missile, flyer, &pool] {
        if (missile->splatPool) {
            // The burst takes its place from the flyer, so it has to come before the flyer goes
            // back to its pool.
            Effects().Burst(effectHitBossColor.at(missile->splat), flyer->Position(), pool.*missile->splatPool,
                            kSplatTime);
        }
        pool.AddOrderColorToPool(flyer, pool.*missile->flyerPool);
    });
}

void BossScript::CollectFood(Ref<Object> obj, Vec3 start, Vec3 end) {
    // The first point is halfway, which keeps an item that sets out from `start` on a straight
    // line.
    tween::MoveAlong(obj, {(start + end) / 2.f, end}, kFlightTime);
}

void BossScript::ScaleItem(Ref<Object> obj) {
    tween::ScaleTo(obj, Vec3(kIconSwell), kIconSwellTime);
    // Delayed by the length of the swelling, so the two tweens run one after the other.
    tween::ScaleTo(obj, kOne, kIconSwellTime).Delayed(kIconSwellTime);
}

void BossScript::HandleHealth(int value) {
    if (currentHealth < 0) return;
    // A boss without health falls to the first hit.
    const float share = maxHealth > 0 ? value / maxHealth : 1;
    // A hit of 20 on a maximum of 400 is a share of 0.05: health falls to 380, the percentage to
    // 95 and the bar by a twentieth.
    currentHealth -= value;
    currentPercent -= share * 100;
    forground_healthBar->fillAmount = Clamp01(forground_healthBar->fillAmount - share);
    // Checked before the text is written, so 0.9 ends the fight while 1.4 still reads "1%".
    if (currentPercent < kLastPercent) return Die();
    textPercent->text = fmt::format("{}%", RoundToInt(currentPercent));
    AnimationHitBoss(object, Contance::TRUNG_NUOC_QUA, false);
}

void BossScript::Die() {
    currentPercent = 0;
    textPercent->text = "0%";
    After(kBarLinger, [this] { healthBar->Hide(); });
    AnimationWinOrLose(object, Contance::THUA_Boss, true);
    // Counted from the start of the losing animation; the boss then takes another 3 seconds to
    // topple.
    After(kFallDelay, &BossScript::BossDown);
    Contance::GAME_WIN = true;
}

void BossScript::BossDown() {
    tween::RotateTo(object, kFallen, kFallTime);
}

}  // namespace tolvo::match3
