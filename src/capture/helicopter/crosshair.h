// The helicopter's crosshair: an element that the finger drags over the screen, and that remembers the last point of
// the world it lay over. Its parent is centred on a canvas with one unit to the pixel.
#pragma once

#include "capture/helicopter/game_manager.h"
#include "platform/input/pointer.h"

namespace tolvo::ui {
class Element;
}

namespace tolvo::HeliShooting {

class Crosshair : public Component {
public:
    static inline Ref<Crosshair> Instance;

    void OnGameStateChanged(GameState state) { crosshairAestheticObj->SetActive(state == GameState::Aim_Idle); }

    Ref<ui::Element> canvas;
    Ref<Object> crosshairAestheticObj;
    Vec3 hitPosition;

private:
    void OnCreate() override { Supersede(Instance, this); }
    void OnEnable() override { GameManager::GameStateChanged.Add(this, &Crosshair::OnGameStateChanged); }
    void OnDisable() override { GameManager::GameStateChanged.Remove(this); }
    void Update() override;
};

// Lets a press on `MyRect` drag it about within `ParentRT`, while the player is aiming.
class DragUI : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { mouseDown = false; }

    Ref<ui::Element> ParentRT;
    Ref<ui::Element> MyRect;

private:
    void Update() override;

    bool mouseDown = false;
    Vec2 startMousePos;
    Vec3 startPos;
};

}  // namespace tolvo::HeliShooting
