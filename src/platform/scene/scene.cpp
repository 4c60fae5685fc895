/*
 * Keeps a catalogue of named builders and at most one pending load. Asking for a scene goes
 * through `Request`, which only records the wish; `ApplyChange` counts the pending load down,
 * tears the old scene down and runs the new builder. `SceneLoad` and `pending` share one `State`,
 * so a release by the caller reaches the frame loop and completion reaches the caller.
 */
#include "platform/scene/scene.h"

#include <map>

#include "platform/journal.h"
#include "platform/render/lighting.h"
#include "platform/scene/world.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/element.h"

namespace tolvo {

struct SceneLoad::State {
    std::string scene;
    int framesLeft = 0;
    // A held load still counts its frames down; it stops only before the change itself, until
    // `Activate` clears this.
    bool held = false;
    bool done = false;
};

namespace {

// Building is quick and happens all at once; a background load takes these frames only so that a bar can be seen.
constexpr int kBackgroundFrames = 3;
constexpr float kHeldProgress = 0.9f;

struct Entry {
    SceneBuilder builder;
    int buildIndex = -1;
};

std::map<std::string, Entry, std::less<>> catalogue;
std::shared_ptr<SceneLoad::State> pending;
std::string current;
int loadCount = 0;

// The view points at the key inside `catalogue`, so it lasts as long as that entry. If two scenes
// share an index, the first by name wins.
std::string_view NameOf(int buildIndex) {
    for (const auto& [name, entry] : catalogue) {
        if (buildIndex >= 0 && entry.buildIndex == buildIndex) return name;
    }
    Fail("no scene has the build index {}", buildIndex);
}

SceneLoad Request(std::string_view path, int frames, bool held) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole text.
    // "Scenes/Level3" starts at 7 and gives "Level3".
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (!catalogue.contains(name)) Fail("unknown scene \"{}\"", path);
    // A change that was asked for outright is not called off by a preload that the leaving scene starts meanwhile.
    const bool leaving = held && pending && !pending->held;
    auto load = std::make_shared<SceneLoad::State>(SceneLoad::State{std::string(name), frames, held});
    // A preload refused here still gets a handle, but its frames never count down and it never
    // becomes done.
    if (!leaving) pending = load;
    return SceneLoad(std::move(load));
}

const SceneLoad::State& Checked(const std::shared_ptr<SceneLoad::State>& state) {
    if (!state) Fail("empty scene load");
    return *state;
}

}  // namespace

Node Scene::Hud() {
    if (!hud) hud = ui::CreateCanvas(*this, "Canvas");
    return hud;
}

float SceneLoad::Progress() const {
    if (IsDone()) return 1;
    // With 3, 2, 1 and 0 frames left this gives 0, 0.3, 0.6 and 0.9.
    return Lerp(kHeldProgress, 0.f, static_cast<float>(state->framesLeft) / kBackgroundFrames);
}

bool SceneLoad::IsDone() const {
    return Checked(state).done;
}

void SceneLoad::Activate() const {
    if (!IsDone()) state->held = false;
}

namespace Scenes {

void Register(std::string name, SceneBuilder builder, int buildIndex) {
    catalogue[std::move(name)] = {std::move(builder), buildIndex};
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : catalogue) names.push_back(entry.first);
    return names;
}

void Load(std::string_view name) {
    Request(name, 0, false);
}

void Load(int buildIndex) {
    Load(NameOf(buildIndex));
}

void Reload() {
    Load(current);
}

SceneLoad LoadInBackground(std::string_view name) {
    return Request(name, kBackgroundFrames, false);
}

SceneLoad LoadInBackground(int buildIndex) {
    return LoadInBackground(NameOf(buildIndex));
}

SceneLoad Preload(std::string_view name) {
    return Request(name, kBackgroundFrames, true);
}

const std::string& Current() {
    return current;
}

int CurrentBuildIndex() {
    return current.empty() ? -1 : catalogue.at(current).buildIndex;
}

int LoadCount() {
    return loadCount;
}

// A load with 3 frames spends three calls counting and changes the scene in the fourth; one with 0
// changes it in the next call.
void ApplyChange() {
    if (!pending) return;
    if (pending->framesLeft > 0) {
        --pending->framesLeft;
        return;
    }
    if (pending->held) return;

    const std::shared_ptr<SceneLoad::State> load = pending;
    // Teardown comes before the reset, so a load requested by a farewell callback is discarded.
    // One requested by the new builder comes after it and stays pending.
    World::DestroyScene(false);
    pending.reset();
    load->done = true;
    current = load->scene;
    ++loadCount;
    Journal::Note(Journal::Kind::Flow, current, "load");
    Lighting::Current() = {};
    Time::MarkSceneLoad();
    try {
        Scene scene(current);
        Build([&] { catalogue.at(current).builder(scene); });
    } catch (const std::exception& error) {
        // Nothing is rolled back: `current` and `loadCount` already stand for the new scene.
        ReportFailure(fmt::format("building \"{}\": {}", current, error.what()));
    }
}

void Reset() {
    catalogue.clear();
    pending.reset();
    current.clear();
    loadCount = 0;
    Lighting::Current() = {};
}

}  // namespace Scenes

}  // namespace tolvo
