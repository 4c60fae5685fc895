/*
 * Gates and announces the changes of state. UpdateState drops what Allows refuses, tells the
 * listeners, and then takes the follow-up steps, calling itself where a state passes at once. A
 * miss is thus announced as Shot_Missed and straight after as Aim_Idle.
 */
#include "capture/helicopter/game_manager.h"

#include "platform/time/time.h"
#include "shell/level_manager.h"

namespace tolvo::HeliShooting {
namespace {

constexpr int kFrameRate = 60;
constexpr float kCompletionDelay = 2;

}  // namespace

void GameManager::Start() {
    Time::SetTargetFrameRate(kFrameRate);
}

bool GameManager::Allows(GameState next) const {
    using enum GameState;
    switch (next) {
        case Shot_Fired: return state == Aim_Idle;
        case Shot_Hit_Chaser:
        case Shot_Missed: return state == Shot_Fired;
        case GameOver: return state == Shot_Hit_Escaper;
        // Aim_Idle, Shot_Hit_Escaper and Level_Win may follow any state but themselves.
        default: return next != state;
    }
}

void GameManager::UpdateState(GameState requestedState) {
    using enum GameState;
    if (!Allows(requestedState)) return;
    state = requestedState;
    GameStateChanged(state);
    // These tests read the request and not the state, which a listener or a nested call may have
    // changed by now.
    if (requestedState == Shot_Missed) UpdateState(Aim_Idle);
    if (requestedState == Shot_Hit_Escaper) UpdateState(GameOver);
    if (requestedState == GameOver) shell::LevelManager::instance->LevelFailed();
    if (requestedState == Level_Win) After(kCompletionDelay, &GameManager::LevelCompleteCall);
}

}  // namespace tolvo::HeliShooting
