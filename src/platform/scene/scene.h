// Scenes: named builder functions, of which one stands at a time. A change happens at the end of a frame; it
// destroys every object that is not kept, resets the lighting and runs the next builder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace tolvo {

// What a builder is handed. Pass it wherever a `Place` is wanted.
class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    // The scene's own screen canvas, named "Canvas" and made on first use.
    Node Hud();

    const std::string name;

private:
    Node hud;
};

using SceneBuilder = std::function<void(Scene&)>;

// A load in the background. It outlives whoever asked for it; any other load discards it.
class SceneLoad {
public:
    struct State;
    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> loadState) : state(std::move(loadState)) {}

    explicit operator bool() const { return state != nullptr; }
    // Rises to 0.9 over a few frames, rests there while held, and is 1 once the scene stands.
    float Progress() const;
    bool IsDone() const;
    // Lets a held load go on.
    void Activate() const;

private:
    std::shared_ptr<State> state;
};

namespace Scenes {

void Register(std::string name, SceneBuilder builder, int buildIndex = -1);
std::vector<std::string> Names();

// By name, by path ("Scenes/Level3") or by build index. An unknown scene throws.
void Load(std::string_view name);
void Load(int buildIndex);
void Reload();
SceneLoad LoadInBackground(std::string_view name);
SceneLoad LoadInBackground(int buildIndex);
// A background load that waits for `Activate`.
SceneLoad Preload(std::string_view name);

const std::string& Current();
// -1 for a scene that has none.
int CurrentBuildIndex();
// Counts the scenes built so far, which tells a reload from the scene it replaced.
int LoadCount();

// For the frame loop.
void ApplyChange();
void Reset();

}  // namespace Scenes

}  // namespace tolvo
