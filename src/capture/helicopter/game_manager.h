// The state of the helicopter game, which all its other components read: three darts in the chaser win it, one in
// the escaper loses it, and time stands still while a dart flies.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace tolvo::HeliShooting {

enum class GameState { Aim_Idle, Shot_Fired, Shot_Hit_Chaser, Shot_Hit_Escaper, Shot_Missed, Level_Win, GameOver };

// Makes `newcomer` the one of its kind, and removes the one before it.
template <class T>
void Supersede(Ref<T>& instance, T* newcomer) {
    if (instance) instance->object->Destroy();
    instance = newcomer;
}

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    static inline Event<GameState> GameStateChanged;

    static bool IsIn(GameState wanted) { return Instance->state == wanted; }
    static bool IsUndecided() { return !IsIn(GameState::Level_Win) && !IsIn(GameState::GameOver); }
    GameState State() const { return state; }
    // A request that the present state does not allow is dropped.
    void UpdateState(GameState requestedState);
    void LevelCompleteCall() { levelCompleteObj->Show(); }

    Ref<Object> levelCompleteObj;

private:
    void OnCreate() override { Supersede(Instance, this); }
    void Start() override;
    bool Allows(GameState next) const;

    GameState state = GameState::Aim_Idle;
};

}  // namespace tolvo::HeliShooting
