/*
 * Drives the engine frame by frame on behalf of a script. Input is queued first and a frame is
 * then run to take it in, so gestures are built from presses, moves, waits and releases. Nearly
 * all frames pass through one step function, which boots the game if needed and enforces the
 * deadline, and then through one that times the engine and tells the listeners. Looking at the
 * game, by contrast, runs no frame once it has booted.
 */
#include "playtest/player.h"

#include <chrono>

#include "app/scene_list.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"

namespace tolvo::playtest {
namespace {

constexpr float kTapSeconds = 0.06f;
constexpr float kBootSeconds = 10;
constexpr Rect kScreen{{0, 0}, kScreenSize};

std::string CaptionOf(const Ref<Object>& button) {
    for (const Ref<ui::Text>& label : button->GetAllInChildren<ui::Text>()) {
        if (!label->text.empty()) return label->text;
    }
    return "";
}

}  // namespace

// The journal's listener holds this object's address, which is one reason why a player cannot be
// copied. It is set once the engine exists, so entries made while the engine was being built are
// not collected.
Player::Player(EngineOptions options, glm::ivec2 windowSize) : engine(std::move(options)), size(windowSize) {
    RegisterScenes();
    Journal::Listen([this](const Journal::Entry& entry) { perceived.push_back(entry); });
}

Player::~Player() {
    Journal::Listen({});
}

void Player::Mark(const std::string& name) {
    Journal::Note(Journal::Kind::Flow, "test", name);
}

void Player::Boot() {
    // The flag is set before any work because the wait below steps, and each step calls this
    // again; set later, it would recurse without end.
    if (std::exchange(booted, true) || Scenes::Names().empty()) return;
    Scenes::Load(kStartScene);
    // The start-up scene is the first load and the level it hands over to is the second.
    WaitFor([] { return Scenes::LoadCount() > 1; }, kBootSeconds);
}

void Player::Load(std::string_view scene) {
    Boot();
    // Counting loads instead of comparing names makes it work for reloading the current scene. The
    // count is taken after the boot, whose own loads must not pass for this one.
    const int before = Scenes::LoadCount();
    Scenes::Load(scene);
    Await(scene, [&] { return Scenes::LoadCount() > before; });
}

void Player::StartIn(std::string_view scene) {
    // Makes the boot inside the load return at once.
    booted = true;
    Load(scene);
}

void Player::Step() {
    Boot();
    if (deadline && Time::UnscaledNow() > *deadline) Fail("out of time in \"{}\"", Scenes::Current());
    RunFrame();
}

void Player::RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    engine.Step();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The time was taken before the listeners run, so a screenshot made by one of them does not
    // count as game logic.
    logicMilliseconds += milliseconds;
    ++framesMeasured;
    onFrame(milliseconds);
}

void Player::Wait(float seconds) {
    Boot();
    // The small allowance absorbs rounding: 60 frames of 1/60 s may add up to slightly less than 1
    // s and would otherwise cost a 61st frame. Even a wait of 0 runs one frame.
    const double end = Time::UnscaledNow() + seconds - 1e-5;
    do {
        Step();
    } while (Time::UnscaledNow() < end);
}

bool Player::WaitFor(const std::function<bool()>& condition, float seconds) {
    Boot();
    // The condition is tested before the first frame and again before giving up, so one that
    // already holds costs no frame, and one that comes true on the last frame still counts.
    for (const double end = Time::UnscaledNow() + seconds; !condition(); Step()) {
        if (Time::UnscaledNow() >= end) return false;
    }
    return true;
}

void Player::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!WaitFor(condition, seconds)) Fail("waited {} s in \"{}\" for {}", seconds, Scenes::Current(), what);
}

void Player::Press(Vec2 point, int finger) {
    Boot();
    if (!kScreen.Contains(point)) Fail("a press at ({}, {}) is off the screen", point.x, point.y);
    Input::QueuePress(point, finger);
    Step();
}

void Player::Move(Vec2 point, int finger) {
    // A press off the screen throws, but a move is held at the edge, so a drag may aim beyond it.
    Input::QueueMove(glm::clamp(point, kScreen.min, kScreen.max), finger);
    Step();
}

void Player::Release(int finger) {
    Input::QueueRelease(finger);
    Step();
}

void Player::Back() {
    Boot();
    Input::QueueBack();
    Step();
}

void Player::Type(const std::string& text) {
    Input::QueueText(text + "\n");
    Step();
}

void Player::Tap(Vec2 point) {
    Hold(point, kTapSeconds);
}

void Player::Hold(Vec2 point, float seconds) {
    Press(point);
    Wait(seconds);
    Release();
}

void Player::Glide(Vec2 to, float seconds, int finger) {
    const Vec2 from = FingerPosition(finger);
    // At 60 frames a second, 0.4 s becomes 24 moves. Each point is computed from the start, not
    // from the last point, so errors do not add up and the final move lands on the target.
    const int frames = std::max(1, RoundToInt(seconds / Time::UnscaledDelta()));
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames), finger);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    Glide(to, seconds);
    Release();
}

Vec2 Player::FingerPosition(int finger) const {
    const auto found = std::ranges::find(Input::Fingers(), finger, &Finger::id);
    if (found == Input::Fingers().end()) Fail("finger {} is not down", finger);
    return found->position;
}

std::vector<ButtonSighting> Player::Buttons() const {
    std::vector<ButtonSighting> buttons;
    for (const Ref<ui::Control>& control : FindAll<ui::Control>()) {
        if (!control->IsLive() || !control->IsInteractable() || control.As<ui::Slider>()) continue;
        const std::optional<Vec2> point = TryLocate(control->object);
        // A button hidden beneath something else is not the target at its own centre, and so is
        // left out.
        if (point && Pointer::TargetAt(*point) == control->object)
            buttons.push_back({control->object->name, CaptionOf(control->object), *point});
    }
    return buttons;
}

std::optional<ButtonSighting> Player::FindButton(std::string_view name) const {
    for (const ButtonSighting& button : Buttons()) {
        if (button.name == name) return button;
    }
    return {};
}

void Player::TapButton(std::string_view name, float patience) {
    std::optional<ButtonSighting> seen;
    const auto standsStill = [&] {
        // Each check compares this frame's sighting with the one before, so at least two are
        // needed. A button sliding from x = 100 to 104 is waited for; one going from 104 to 104.3
        // is tapped. If it vanishes, the comparison starts anew.
        const std::optional<ButtonSighting> before = std::exchange(seen, FindButton(name));
        return before && seen && Distance(before->position, seen->position) < 1;
    };
    Await(fmt::format("the button \"{}\"", name), standsStill, patience);
    Tap(seen->position);
}

bool Player::SeesText(std::string_view text) const {
    // Compares whole texts: "Play" does not find "Play again".
    return std::ranges::count(ui::VisibleTexts(), text) > 0;
}

Vec2 Player::Locate(Ref<Object> object) const {
    const std::optional<Vec2> point = TryLocate(object);
    if (!point) Fail("\"{}\" is not on the screen", object->Path());
    return *point;
}

Vec2 Player::Locate(Vec3 worldPoint) const {
    const std::optional<Vec2> point = TryLocate(worldPoint);
    if (!point) Fail("({}, {}, {}) is not on the screen", worldPoint.x, worldPoint.y, worldPoint.z);
    return *point;
}

std::optional<Vec2> Player::TryLocate(Ref<Object> object) const {
    if (!object->IsActive()) return {};
    const Ref<ui::Element> element = object->Get<ui::Element>();
    if (!element) return TryLocate(object->Position(), object->layer);
    // The centre decides, so an element that shows only in part may count as off the screen.
    const Vec2 point = element->ScreenArea().Center();
    return kScreen.Contains(point) ? std::optional(point) : std::nullopt;
}

std::optional<Vec2> Player::TryLocate(Vec3 worldPoint, int layer) const {
    const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
    // Goes from the last camera to the first; where several show the point, the last one's answer
    // is taken.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!((*camera)->mask & LayerBit(layer))) continue;
        const Vec3 point = (*camera)->WorldToScreen(worldPoint);
        // A point behind the camera can still project into its rectangle, hence the test of depth.
        if (point.z > 0 && (*camera)->PixelRect().Contains(Vec2(point))) return Vec2(point);
    }
    return {};
}

FrameStats Player::Draw() {
    Boot();
    // The window is declared before the engine in the class, so it is destroyed after it.
    if (!window) window = std::make_unique<Window>(Window::Options{.size = size, .offscreen = true});
    const FrameStats stats = window->Draw();
    window->Finish();
    return stats;
}

Bitmap Player::Screenshot() {
    Draw();
    return window->Capture();
}

double Player::TakeLogicMilliseconds() {
    // Both counters restart here. Three frames of 12 ms in all give 4; with no frames the divisor
    // is 1 and the answer 0.
    return std::exchange(logicMilliseconds, 0) / std::max(std::exchange(framesMeasured, 0), 1);
}

}  // namespace tolvo::playtest
