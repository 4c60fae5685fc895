/*
 * Checks the target cell, then plays the character's clip and schedules the blow as a delayed call
 * on the cell. The three boosters share this path and differ in clip length and in the beam that
 * follows the hit; the row booster also moves the character's parent. The hold time is handed back
 * at once, before the blow has landed.
 */
#include "turns/combo_controller.h"

#include "board/grid.h"
#include "platform/animation/clip_player.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"
#include "turns/special_pieces.h"

namespace tolvo::match3::ComboController {
namespace {

constexpr float kAftermath = 0.3f;
constexpr float kSweepEndX = 2.55f, kSweepLead = 0.1f;

using Beam = void (*)(Ref<Grid>, bool, int);

// When the character is at rest again, after an animation of `seconds`.
float RestTime(float seconds) {
    // A clip of 0.5 s gives 0.25 + 0.5 + 0.3 = 1.05 s, later than the 0.8 s hold that Strike
    // reports for it.
    return seconds / 2 + seconds + kAftermath;
}

bool Strike(Ref<Grid> grid, Ref<Skeleton2D> skeleton, float seconds, Beam beam, float& time) {
    if (!TileOn(grid) || !grid->tile->IsAtRest()) return false;
    if (skeleton) {
        skeleton->SetAnimation(0, animationName, false);
        // Drops a reset still pending from an earlier strike, which would cut this clip short.
        skeleton->CancelDelayedCalls();
        skeleton->After(RestTime(seconds), &Skeleton2D::Reset);
    } else {
        // With no character to wait for, the blow is due after 0 s and the hold is the aftermath
        // alone, 0.3 s.
        seconds = 0;
    }
    grid->After(seconds / 2, [=] {
        Board().ExecuteTile(grid->tile, grid, false, false);
        if (beam) beam(grid, true, 1);
    });
    time = seconds + kAftermath;
    return true;
}

}  // namespace

bool ActiveCombo(BoosterType type, Ref<Grid> grid, Ref<Skeleton2D> skeleton, float& time) {
    switch (type) {
        case BoosterType::BREAKER: return ActiveBreakerCombo(grid, skeleton, time);
        case BoosterType::COLUMN_BREAKER: return ActiveColumnBreakerCombo(grid, skeleton, time);
        case BoosterType::ROW_BREAKER: return ActiveRowBreakerCombo(grid, skeleton, time);
    }
    return false;
}

bool ActiveBreakerCombo(Ref<Grid> grid, Ref<Skeleton2D> skeleton, float& time) {
    return Strike(grid, skeleton, breakerAniamationTime, nullptr, time);
}

bool ActiveColumnBreakerCombo(Ref<Grid> grid, Ref<Skeleton2D> skeleton, float& time) {
    return Strike(grid, skeleton, columnBreakerAniamationTime, ColumnBreaker::Activate, time);
}

bool ActiveRowBreakerCombo(Ref<Grid> grid, Ref<Skeleton2D> skeleton, float& time) {
    if (!Strike(grid, skeleton, rowBreakerlAniamationTime, RowBreaker::Activate, time)) return false;
    if (skeleton) {
        const Ref<Object> rider = skeleton->object->Parent();
        tween::MoveTo(rider, {kSweepEndX, rider->Position().y, 0}, rowBreakerlAniamationTime - kSweepLead)
            .Eased(Ease::InBack);
    }
    return true;
}

}  // namespace tolvo::match3::ComboController
