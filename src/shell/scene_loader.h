// The life of the level canvas. `SceneLoader`, in a level's first scene, makes it; `DontReload`, on its root, carries
// it through the level's later scenes until the level ends or restarts.
#pragma once

#include "platform/scene/node.h"

namespace tolvo::shell {

class SceneLoader : public Component {
public:
    void Restart();

    Template dontDestroy;  // The level canvas.
    bool shadowSetFlag = false;
    float shadowValue = 0;

private:
    void OnCreate() override;
    void Start() override;
};

class DontReload : public Component {
public:
    void Remove();

private:
    void OnCreate() override;
    void Start() override;
};

// Hides its object once the level is won or lost: a restart button, or anything else that must not cut into the ending.
class HideAtLevelEnd : public Component {
    void Update() override;
};

}  // namespace tolvo::shell
