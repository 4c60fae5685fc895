// A stand-in for a person at the real game, with no window: it lets time pass, looks, and touches.
// Every action runs the frames that it takes, so a walkthrough or a test reads as plain steps. Points are the game's
// virtual pixels, from the bottom left. Whatever cannot be done throws.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/journal.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace tolvo::playtest {

struct ButtonSighting {
    std::string name;
    std::string text;
    Vec2 position;
};

class Player {
public:
    // Preferences may be written between this and the boot.
    explicit Player(EngineOptions options = {}, glm::ivec2 windowSize = {540, 960});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Runs the start-up scene until it has handed over to the first level, whose first frame has not run yet.
    // Any action boots the game if need be.
    void Boot();
    // Returns with the scene built and its first frame not yet run.
    void Load(std::string_view scene);
    // The same without the boot, for a scene that needs nothing of the campaign.
    void StartIn(std::string_view scene);

    void Step();
    void Wait(float seconds);
    // False if the condition has not come true in time.
    bool WaitFor(const std::function<bool()>& condition, float seconds = 30);
    // The same, but giving up throws, saying what was awaited.
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 30);

    // Each of these takes one frame.
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Back();
    void Type(const std::string& text);

    void Tap(Vec2 point);
    void Hold(Vec2 point, float seconds);
    // Moves a finger that is down.
    void Glide(Vec2 to, float seconds, int finger = 0);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);
    Vec2 FingerPosition(int finger = 0) const;

    // The buttons and toggles that a tap would reach now.
    std::vector<ButtonSighting> Buttons() const;
    std::optional<ButtonSighting> FindButton(std::string_view name) const;
    // Waits for it to come within reach and to stand still.
    void TapButton(std::string_view name, float patience = 10);
    bool SeesText(std::string_view text) const;

    // Where an object, in the world or on a canvas, shows on the screen. It throws for one that does not.
    Vec2 Locate(Ref<Object> object) const;
    Vec2 Locate(Vec3 worldPoint) const;
    std::optional<Vec2> TryLocate(Ref<Object> object) const;
    std::optional<Vec2> TryLocate(Vec3 worldPoint, int layer = 0) const;

    // These open an offscreen window at first use.
    Bitmap Screenshot();
    FrameStats Draw();
    glm::ivec2 WindowSize() const { return size; }
    // The mean cost of the frames since the last call.
    double TakeLogicMilliseconds();

    // What a player would have perceived since the boot, or since the last `ForgetPerceived`.
    const std::vector<Journal::Entry>& Perceived() const { return perceived; }
    void ForgetPerceived() { perceived.clear(); }
    // Writes a flow entry of the test's own, to measure beats from: subject "test", what `name`.
    static void Mark(const std::string& name);

    // Marks a moment worth a picture ("opening", "action", "ending") for whoever listens.
    void Moment(const std::string& name) { onMoment(name); }
    Event<std::string> onMoment;
    // After every frame, with the milliseconds that it took.
    Event<double> onFrame;
    // Game time after which `Step` throws.
    std::optional<double> deadline;

private:
    void RunFrame();

    std::unique_ptr<Window> window;
    Engine engine;
    glm::ivec2 size;
    bool booted = false;
    std::vector<Journal::Entry> perceived;
    double logicMilliseconds = 0;
    int framesMeasured = 0;
};

}  // namespace tolvo::playtest
