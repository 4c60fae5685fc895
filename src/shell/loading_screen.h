// The loading screen of the puzzle's front end: a progress bar fed by a background load, the component that starts
// one as its scene opens, and a spinner drawn over everything.
#pragma once

#include <string>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace tolvo::ui {
class Image;
}

namespace tolvo::shell {

// It ends with its scene.
class LoadingHandler : public Component {
public:
    static inline Ref<LoadingHandler> loading;

    // The caller starts this on a component of its own. `waitTime` is not used.
    Routine HandleLoading(std::string sceneName, float waitTime = 0);

    Ref<Object> fade;
    Ref<ui::Image> processbar;  // The object two levels above it is the screen to show.

private:
    void OnCreate() override;
};

class LoadingScene : public Component {
public:
    std::string sceneLoading = "Home";

private:
    void Start() override;
};

class LoadingEffect : public Renderer {
public:
    void Paint(Painter& painter) const override;
    bool IsOverlay() const override { return true; }

    bool loading = false;
    Sprite texture;
    float size = 100;  // Pixels.
    float rotAngle = 0;
    float rotSpeed = 300;

private:
    void Update() override;
};

}  // namespace tolvo::shell
