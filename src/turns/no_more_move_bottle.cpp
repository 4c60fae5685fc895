/*
 * Animates the reshuffle with timed tweens: a call schedules its step, and the delay passed in
 * decides when it runs. `tileList` links the two halves, since a piece joins it as its flight in
 * starts and the pour takes the whole list at once. `animating` spans the whole show, from the
 * call of `ShowBottle` until the slide of `HideBottle` ends.
 */
#include "turns/no_more_move_bottle.h"

#include "board/grid.h"
#include "board/sound_controller.h"
#include "platform/render/sprite_renderer.h"

namespace tolvo::match3 {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kCapTime = 0.2f;
constexpr Vec3 kCapOpenPosition{1.5f, 0.5f, 0};
constexpr float kCapOpenAngle = -60;
constexpr float kSecondsPerUnit = 0.2f, kFlightInShare = 0.75f;
constexpr float kShakeTime = 1, kTiltAngle = 30, kTiltTime = 0.2f, kRattleTime = 0.1f;
constexpr int kRattles = 3;
constexpr float kFlightOutTime = 1, kSettleTime = 0.1f;
constexpr float kRecoilTime = 0.1f, kRecoilShare = 1.f / 3;
constexpr int kInsideOrder = 2;
constexpr Vec2 kHeapSize{0.4f, 0.6f};

// Spreads the pieces evenly over the bottom of the jug, where one would otherwise hide all the rest.
Vec3 PlaceInHeap(int index) {
    constexpr Vec2 kIrrationalSteps{0.755f, 0.57f};
    // The fraction keeps a piece inside a box from -0.2 to 0.2 across and from 0 to 0.6 up. Index
    // 0 lands at (-0.2, 0), index 1 at (0.102, 0.342) and index 2 at (0.004, 0.084).
    return Vec3((glm::fract(kIrrationalSteps * static_cast<float>(index)) - Vec2(0.5f, 0)) * kHeapSize, 0);
}

}  // namespace

void NoMoreMoveBottle::OnCreate() {
    // Must be read while the cap is still closed, as `CloseCap` returns to it.
    capRest = bottleCap->LocalPosition();
}

float NoMoreMoveBottle::ShowBottle(float delay) {
    animating = true;
    After(delay, [this] {
        bottleBase->SetPosition(originPoint->Position());
        tween::MoveTo(bottleBase, showupPoint->Position(), kSlideTime);
    });
    SwitchLayer(delay + kSlideTime + changeLayerToTileTime, tileLayerName);
    return kSlideTime;
}

float NoMoreMoveBottle::HideBottle(float delay) {
    After(delay, [this] {
        // Puts the base on its mark first, so the slide out doesn't depend on where earlier moves
        // left it.
        bottleBase->SetPosition(showupPoint->Position());
        tween::MoveTo(bottleBase, originPoint->Position(), kSlideTime).OnComplete([this] { animating = false; });
    });
    return kSlideTime;
}

float NoMoreMoveBottle::OpenCap(float delay) {
    SwingCap(delay, kCapOpenPosition, kCapOpenAngle);
    return kCapTime;
}

float NoMoreMoveBottle::CloseCap(float delay) {
    SwingCap(delay, capRest, 0);
    return kCapTime;
}

void NoMoreMoveBottle::SwingCap(float delay, Vec3 position, float degrees) {
    tween::MoveAlong(bottleCap, {topPoint->LocalPosition(), position}, kCapTime, {.local = true}).Delayed(delay);
    // The turn fills the second half of the move: it starts at 0.1 of the 0.2 seconds, and both
    // end together.
    tween::RotateLocalTo(bottleCap, {0, 0, degrees}, kCapTime / 2).Delayed(delay + kCapTime / 2);
}

void NoMoreMoveBottle::SwitchLayer(float delay, const std::string& layer) {
    After(delay, [this, layer] { midleBottle->Get<SpriteRenderer>()->sortingLayer = layer; });
}

float NoMoreMoveBottle::PutTileInBottle(Ref<Tile> tile, float delay) {
    // The length is fixed at the call because it is returned, while the path is read when the
    // flight starts. A distance of 5 units gives 1 second, of which 0.75 are flown.
    const float flight = kFlightInShare * PreConvertingEffect(1, tile->object, bottomPoint);
    tile->After(delay, [=, this] {
        const Vec3 rest = bottomPoint->Position() + PlaceInHeap(std::ssize(tileList));
        tween::MoveAlong(tile->object, {topPoint->Position(), rest}, flight);
        tile->mainRender->sortingOrder = kInsideOrder;
        tileList.push_back(tile);
    });
    return delay + flight;
}

float NoMoreMoveBottle::ActiveSwapping(float delay) {
    After(delay, [] { SoundController::sound->BlendedSound(); });
    tween::RotateLocalTo(bottleBase, {0, 0, -kTiltAngle}, kTiltTime).Delayed(delay).OnComplete([base = bottleBase] {
        tween::RotateLocalTo(base, {0, 0, kTiltAngle}, kRattleTime).PingPong(kRattles).OnComplete([base] {
            tween::RotateLocalTo(base, kZero, kTiltTime);
        });
    });
    return kShakeTime;
}

float NoMoreMoveBottle::ReturnAllTilesToGrids(float delay) {
    After(delay, [this] {
        // Emptying the list as it is read lets the next reshuffle fill the heap from index 0
        // again.
        for (const Ref<Tile>& tile : std::exchange(tileList, {})) {
            if (!tile || !tile->grid) continue;
            const Vec3 home = tile->grid->object->Position();
            tween::MoveAlong(tile->object, {topPoint->Position(), home}, kFlightOutTime).OnComplete([tile] {
                tile->mainRender->sortingOrder = 0;
                // The cell is asked for again, since the piece may have lost it during its second
                // in the air.
                if (tile->grid) tile->grid->MoveTileToCenter(kSettleTime, Tile::MoveFinishType::NO_ACTION);
            });
        }
        tween::MoveBy(bottleBase, topPoint->Position() * kRecoilShare, kRecoilTime).PingPong(2);
    });
    SwitchLayer(delay + changeLayerToEffectTime, effectLayerName);
    return kFlightOutTime;
}

float NoMoreMoveBottle::PreConvertingEffect(float scaleRate, Ref<Object> root, Ref<Object> target) {
    return Distance(Vec2(root->Position()), Vec2(target->Position())) * scaleRate * kSecondsPerUnit;
}

}  // namespace tolvo::match3
