/*
 * Spawns effects under one parent object, tweens them, and parks them in pools or destroys them by
 * timer. Most calls about a piece first turn its colour into an index, which picks the template
 * and, for shocks, the pool; a piece that yields no index gets no coloured effect. What a goal may
 * want is passed on by item name, and the game mode decides who receives it. A rocket runs on two
 * separate timers, one for the missile and one for the change of its target, and the second also
 * lowers the busy counter.
 */
#include "turns/effect_controller.h"

#include "board/grid.h"
#include "board/pooling_manager.h"
#include "board/sound_controller.h"
#include "levels/clear_juice_script.h"
#include "levels/custom_level_manager.h"
#include "levels/game_manager.h"
#include "levels/load_mode_game.h"
#include "platform/time/time.h"
#include "turns/boss_script.h"
#include "turns/game_play_controller.h"

namespace tolvo::match3 {
namespace {

constexpr float kShockTime = 0.3f;
constexpr Vec3 kShockScale{1.1f, 1.1f, 1};
constexpr float kSugarBurstTime = 0.45f;
constexpr float kIceBurstTime = 0.7f;
constexpr float kBonusStarTime = 0.5f;

// For each cell of a beam's length.
constexpr float kBeamTime = 0.07f;
constexpr float kRowBeamScale = 0.3f;
constexpr float kTurnedBeamScale = 0.35f;
constexpr float kRedLowerBeamScale = 0.33f;
constexpr float kLinkThickness = 0.35f;
constexpr float kLinkGrowTime = 0.15f;

constexpr Vec3 kRocketScale{0.8f, 0.8f, 1};
constexpr float kRocketGrowTime = 0.1f;
constexpr float kRocketPace = 0.4f;  // Seconds to a world unit.
constexpr float kRocketShrinkLead = 0.15f;
constexpr float kRocketShrinkTime = 0.2f;
constexpr float kRocketLinger = 1;
constexpr float kRocketFuse = 0.1f;
constexpr float kTargetSpinTime = 0.2f;
constexpr Vec3 kSmokeScale{0.55f, 0.55f, 1};
constexpr float kSmokeTime = 0.35f;

// An arrival may come a frame or two after its time, having been handed from one timer to the next.
constexpr float kArrivalSlack = 0.1f;

// Indexed by the numeric value of a piece's colour, so the order here must follow that enum. These
// are pointers to members, applied to whichever pooling manager is current at the call.
constexpr std::array kShockPools{&PoolingManager::List_Effect_Shock_Blue,   &PoolingManager::List_Effect_Shock_Green,
                                 &PoolingManager::List_Effect_Shock_Orange, &PoolingManager::List_Effect_Shock_Purple,
                                 &PoolingManager::List_Effect_Shock_Red,    &PoolingManager::List_Effect_Shock_Yellow};

PoolingManager& Pools() {
    return *PoolingManager::poolingManager;
}

// Nothing for no piece, and for honey.
std::optional<int> FruitOf(Ref<Tile> tile) {
    if (!tile || tile->tileData.tileColor == TileColor::honey) return {};
    return static_cast<int>(tile->tileData.tileColor);
}

}  // namespace

Node EffectController::Spawn(const Template& effect, Vec3 position) {
    // The caller's position is in the world, but the effect is placed in its parent's space, hence
    // the conversion.
    return Instantiate([&](Place place) { return effect(place).At(effects->ToLocal(position)); }, effects);
}

Node EffectController::Spawn(const Template& effect, Vec3 position, std::vector<Ref<Object>>& pool) {
    return pool.empty() ? Spawn(effect, position) : Node(Pools().GetEffectBonusFromPool(pool, position));
}

void EffectController::ExpectGoalItem(float seconds) {
    // The maximum keeps a short arrival from cutting off a longer one: with 2.1 pending, a call at
    // time 1 for 0.5 s gives max(2.1, 1.6) and leaves 2.1.
    lastArrival = std::max(lastArrival, Time::Now() + seconds + kArrivalSlack);
}

bool EffectController::HasGoalItemsInFlight() const {
    // CheckStateGame polls this and puts off its verdict while it is true and the level is not yet
    // won.
    return Time::Now() < lastArrival;
}

// Only the order and boss modes take items; in the other modes the call does nothing. A null piece
// is allowed, as a honey cell passes on whatever it holds.
void EffectController::Route(std::string_view item, Ref<Tile> piece) {
    if (!piece) return;
    switch (GameManager::gameMode) {
        case GameManager::GameMode::ORDER_FULFILLMENT: loadModeGame->CheckHaveOrder(item, piece); break;
        case GameManager::GameMode::BOSS_BATTLE:
            StartRoutine(bossScript->HandleEffectGoal(std::string(item), piece));
            break;
        default: break;
    }
}

void EffectController::Shock(const Template& effect, Ref<Tile> tile, std::vector<Ref<Object>>& pool) {
    const Ref<Object> shock = Spawn(effect, tile->object->Position(), pool);
    tween::ScaleTo(shock, kShockScale, kShockTime);
    tween::FadeTo(shock->Get<SpriteRenderer>(), 0, kShockTime);
    // The pool is held by reference until the timer fires, so it must outlive the effect. The
    // pools used here are members of the pooling manager, not locals.
    After(kShockTime, [shock, &pool] {
        // The tweens last exactly as long as this timer, so one may still have a step to go.
        // Cancelling first keeps it from changing an object that is already parked.
        tween::Cancel(shock);
        Pools().AddShockColorToPool(shock, pool);
    });
}

void EffectController::Burst(const Template& effect, Vec3 position, std::vector<Ref<Object>>& pool, float seconds) {
    const Ref<Object> burst = Spawn(effect, position, pool);
    After(seconds, [burst, &pool] { Pools().AddOrderColorToPool(burst, pool); });
}

void EffectController::CreateEffectTileColor(Ref<Tile> tile) {
    const auto fruit = FruitOf(tile);
    // A colour alone is not enough, since specials carry one too; only plain pieces go on to the
    // shock and the goal.
    if (!fruit || !tile->Is(TileType::match_object)) return;
    Shock(effect_Color.at(*fruit), tile, Pools().*kShockPools[*fruit]);
    Route(NameOf(tile->tileData.tileColor), tile);
}

void EffectController::CreateEffectTileType(Ref<Tile> tile) {
    if (!tile) return;
    const Vec3 position = tile->object->Position();
    switch (tile->tileData.tileType) {
        case TileType::sugar:
            if (!tile->Has(TileModifierType::none)) break;
            Shock(effect_Sugar.at(0), tile, Pools().List_Effect_Shock_White);
            // The hits left are capped at the last template: with four templates, 5 hits use index
            // 3. At 0 hits only the white shock above is shown, because index 0 is that shock.
            if (const int hits = std::min<int>(tile->tileData.data, effect_Sugar.size() - 1); hits >= 1) {
                Burst(effect_Sugar[hits], position, Pools().List_Effect_Sugar, kSugarBurstTime);
            }
            break;
        case TileType::ice_cube: Spawn(effect_ice_cube, position); break;
        case TileType::muffin: Route(Contance::MUFFIN, tile); break;
        case TileType::cow: Route(Contance::COW, tile); break;
        case TileType::coconut_2:
            Shock(effect_Sugar.at(0), tile, Pools().List_Effect_Shock_White);
            Route(Contance::COCONUT, tile);
            break;
        default: break;
    }
}

void EffectController::CreateEffectDynamic(Ref<Grid> posGrid) {
    switch (posGrid->gridData.gridDynamicType) {
        case GridDynamicType::CRACKER_GRID: clear_Juice->MoveCrackFinish(posGrid); break;
        case GridDynamicType::ICE_GRID:
            Burst(effect_ice, posGrid->object->Position(), Pools().List_Effect_Ice, kIceBurstTime);
            break;
        case GridDynamicType::HONEY_GRID: Route(Contance::HONEY, posGrid->tile); break;
        case GridDynamicType::NORMAL_GRID: break;
    }
}

void EffectController::CreateEffectYogurt(Ref<Tile> posTile) {
    Route(Contance::YOGURT, posTile);
}

void EffectController::Beam(Ref<Grid> cell, bool leftHalf, int length, Vec2 fullScale, float angle) {
    const auto fruit = FruitOf(TileOn(cell));
    // The colour comes from the piece on the cell at the time of the call, so a cell that is
    // already empty draws no beam.
    if (!fruit) return;
    const auto& halves = leftHalf ? effectBreakerLeft : effectBreakerRight;
    const Node beam = Spawn(halves.at(*fruit), cell->object->Position()).Turned({0, 0, angle});
    // Growth and lifetime are the same: a beam of 5 cells reaches full length after 5 × 0.07 =
    // 0.35 s and is destroyed at that moment.
    tween::ScaleTo(beam, Vec3(fullScale, 1), length * kBeamTime);
    beam->Destroy(length * kBeamTime);
}

void EffectController::CreateEffectRowBreaker(Ref<Grid> posGrid, int Xcell, int Ycell, bool left) {
    Beam(posGrid, left, Xcell, Vec2(Xcell * kRowBeamScale, Ycell), 0);
}

void EffectController::CreateEffectColumnBreaker(Ref<Grid> posGrid, int Xcell, int Ycell, bool top, float angle) {
    // The red lower half has a scale of its own: 5 cells give 1.65 instead of 1.75. A cell without
    // a coloured piece compares unequal to red, and Beam then draws nothing.
    const bool red = FruitOf(TileOn(posGrid)) == static_cast<int>(TileColor::red);
    Beam(posGrid, top, Xcell, Vec2(Xcell * (red && !top ? kRedLowerBeamScale : kTurnedBeamScale), Ycell), angle);
}

void EffectController::CreateEffectBombBreaker(Ref<Grid> posGrid, float time) {
    const auto fruit = FruitOf(TileOn(posGrid));
    if (fruit) Spawn(effectBombBreak.at(*fruit), posGrid->object->Position())->Destroy(time);
}

void EffectController::CreateEffectRainbowLink(Ref<Tile> rainbow, Ref<Tile> piece, float time) {
    const auto fruit = FruitOf(piece);
    // Angle and length come from the two cells, so both pieces must be on the board, and a shared
    // cell would give a beam with no length or direction.
    if (!fruit || !rainbow->grid || !piece->grid || rainbow->grid == piece->grid) return;
    const GridPosition from = rainbow->grid->gridPosition, to = piece->grid->gridPosition;
    // From column 2, row 1 to column 5, row 5 this is (3, 4): a length of 5, so a scale of 1.5,
    // turned by about 53 degrees.
    const Vec2 apart(to.column - from.column, to.row - from.row);
    const float angle = glm::degrees(std::atan2(apart.y, apart.x));
    const Node link = Spawn(effectBreakerRight.at(*fruit), rainbow->grid->object->Position()).Turned({0, 0, angle});
    link->SetLocalScale({0, kLinkThickness, 1});
    tween::ScaleTo(link, {glm::length(apart) * kRowBeamScale, kLinkThickness, 1}, kLinkGrowTime);
    link->Destroy(time);
}

void EffectController::CreateXRainBow(Ref<Grid> posGrid, float time) {
    CreateBombRainBow(posGrid, time, 0);
}

void EffectController::CreateBombRainBow(Ref<Grid> posGrid, float time, float angle) {
    Spawn(xRainbow, posGrid->object->Position()).Turned({0, 0, angle})->Destroy(time);
}

Ref<Object> EffectController::SetColorRocket(Ref<Tile> colorTile) {
    const auto fruit = FruitOf(colorTile);
    if (!fruit) return {};
    const Node missile = Spawn(rocket.at(*fruit), colorTile->object->Position());
    tween::ScaleTo(missile, kRocketScale, kRocketGrowTime);
    return missile;
}

void EffectController::CreateEffectRocket(Ref<Tile> posSource, Ref<Tile> posDest, TileData::TileType tileType) {
    const Vec3 target = posDest->object->Position();
    // Five units take 0.4 × 5 = 2 s, and the target changes 0.1 s after that.
    const float flightTime = kRocketPace * Distance(posSource->object->Position(), target);
    // A source without a colour gets no missile, but the timer below still runs, so the target
    // changes and the busy counter is lowered all the same.
    if (const Ref<Object> missile = SetColorRocket(posSource)) FlyRocket(missile, target, flightTime);
    SoundController::sound->rocket_Sound();
    // Looked at again on landing: a target that has lost the mark by then is left as it is.
    posDest->isRocket = true;

    // The source is back in the pool by then, so its colour is taken now.
    After(flightTime + kRocketFuse, [posDest, special = TileData(tileType, posSource->tileData.tileColor)] {
        // Comes before the checks, so that a target lost during the flight cannot leave the
        // counter raised and the board waiting.
        Driver().Release();
        if (!posDest || !posDest->grid || !posDest->isRocket) return;
        posDest->TransformInto(special);
        posDest->Spin(kTargetSpinTime);
    });
}

void EffectController::FlyRocket(Ref<Object> missile, Vec3 target, float seconds) {
    const Vec3 way = target - missile->Position();
    // The missile's art points up when unturned: a flight straight up has an angle of 90 degrees
    // and needs a turn of 0.
    missile->SetEulerAngles({0, 0, Degrees(std::atan2(way.y, way.x)) - 90});
    tween::MoveTo(missile, target, seconds);
    // For a flight of 2 s the shrinking runs from 1.85 s to 2.05 s, ending just before the target
    // changes at 2.1 s. A flight shorter than the lead starts shrinking at once.
    After(std::max(0.f, seconds - kRocketShrinkLead), [this, missile] {
        // The lifetime of 1 s is longer than the 0.2 s shrink, so the missile still exists when
        // the completion below reads its position for the puff.
        missile->Destroy(kRocketLinger);
        tween::ScaleTo(missile, kForward, kRocketShrinkTime).OnComplete([this, missile] {
            const Node puff = Spawn(smoke, missile->Position());
            tween::ScaleTo(puff, kSmokeScale, kSmokeTime);
            puff->Destroy(kSmokeTime);
        });
    });
}

void EffectController::CreateEffectStarEnd(Ref<Tile> tile) {
    if (CustomLevelManager::IsHosted()) {
        // The level is advanced before the board goes, since nothing after DestroyNow may touch
        // this object.
        CustomLevelManager::instance->IncreamentLevel();
        mainPrefab->DestroyNow();
    } else if (tile) {
        Spawn(bonusStar, tile->object->Position())->Destroy(kBonusStarTime);
        Driver().RandomTileType(tile);
    }
}

}  // namespace tolvo::match3
