// The puzzle's home screen, and the front end's start-up chores.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::frontend {

class HomeController : public Component {
public:
    static constexpr Vec2 BASE_SCREEN_SIZE{480, 854};

    void HandlePlay();
    // What the backgrounds are scaled by on a screen of this width to height.
    static float BackgroundScale(float aspect);

    Ref<Object> loading;
    Ref<Object> bg, bg3;

private:
    void Start() override;
};

class LoginFB : public Component {
public:
    void LoginFacebook() {}

    Ref<Object> loginfbbt;

private:
    void OnCreate() override;
};

// Shows `loading` and loads the scene behind the progress bar, as a routine of `caller`.
void LoadBehindScreen(Component& caller, Ref<Object> loading, std::string scene);
// Ends the puzzle's music, which would otherwise play on, and returns to the campaign.
void LeaveForCampaign();

}  // namespace tolvo::frontend
