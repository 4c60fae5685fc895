/*
 * Prepares the stage for the current level when it is enabled, then reads the pull frame by frame.
 * `sticked` arms the pull: the ring and trap setups set it at once, the other tools only when
 * their glide ends. `levelComplete` stops it, set here by the trap or from outside once the pulled
 * object is out. The wound area and the exit trigger reach this stage through `instance`, so it
 * must have been enabled before either fires.
 */
#include "rescue/treatment/level_two.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/graphics.h"
#include "shell/analaytics.h"
#include "shell/level_leadger.h"
#include "shell/theme_handler.h"

namespace tolvo::rescue {
namespace {

using shell::LevelLeadger;

constexpr float kPullThreshold = 100;  // Pixels.
constexpr float kPullSpeed = 0.8f;
constexpr float kTrapHapticPeriod = 0.1f;
constexpr float kPawDelay = 1;
constexpr float kTrapFallDelay = 2;
constexpr float kTrapTickDelay = 2.3f;
constexpr float kCloseUpShadows = 10;
constexpr float kOpenShadows = 130;

constexpr std::array kPlainRingLevels{0, 46, 54};
constexpr std::array kRingLevels{0, 46, 54, 5};
constexpr std::array kThornLevels{1, 64, 15, 18, 37, 47};
constexpr std::array kTrapLevels{2, 22};
constexpr std::array kGlassLevels{29, 48, 67};
constexpr std::array kElephantLevels{3, 48, 67};
constexpr std::array kLevelsWithoutWoundArea{4, 8, 10, 11, 30, 32};
constexpr int kStickLevel = 3;
constexpr int kInjectionLevel = 4;
constexpr int kSplinterLevel = 6;
constexpr int kSuctionLevel = 8;
constexpr int kGiraffeLevel = 10;
constexpr int kHookLevel = 44;

struct LevelShadows {
    int level;
    float distance;
};
// Replace the close-up distance of 10 on these levels; level 30, for one, ends at 1.5.
constexpr LevelShadows kNearerShadows[] = {{4, 5},  {8, 3},  {32, 5}, {30, 1.5f}, {11, 4},
                                           {52, 4}, {55, 4}, {62, 2}, {41, 6}};

// The default argument is evaluated at each call, so a call without a level asks about the one
// that is current then.
bool LevelIsOneOf(std::span<const int> levels, int level = LevelLeadger::Level()) {
    return std::ranges::find(levels, level) != levels.end();
}

void SetActive(bool shown, std::initializer_list<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) object->SetActive(shown);
}

}  // namespace

// Level 5 also gets the ring props but is not plain: there the hint shows, and a tap ends the
// cutting.
bool IsPlainRingLevel(int level) {
    return LevelIsOneOf(kPlainRingLevels, level);
}

// Unit vectors, so that their dot product with a drag is its length in pixels along the pull. In
// variant 0 every level pulls along -x; in the others level 2, for example, pulls along -y and
// level 3 along +y.
Vec2 PullDirection() {
    if (LevelLeadger::ControlVariant() != 0) {
        if (LevelIsOneOf(kTrapLevels)) return {0, -1};
        if (LevelIsOneOf(kElephantLevels)) return {0, 1};
    }
    return {-1, 0};
}

void LevelTwo::OnEnable() {
    // Must come before `SetObjs`, which lowers the distance further on some levels.
    Lighting::Current().shadowDistance = kCloseUpShadows;
    SetOnBoardingShown(true);
    instance = this;
    if (shell::Analaytics::instance) shell::Analaytics::instance->HealingAnalytics();
    SetObjs();
}

void LevelTwo::OnDisable() {
    Lighting::Current().shadowDistance = kOpenShadows;
}

void LevelTwo::SetOnBoardingShown(bool shown) {
    const int levelNo = shell::ThemeHandler::instance->staticSceneFlow->CurrentRow().arrIndex;
    // A row without a panel, whether out of range or an empty slot, shows nothing. `std::ssize` is
    // signed, which keeps the comparison with an `int` sound.
    if (levelNo >= 0 && levelNo < std::ssize(onBoarding) && onBoarding[levelNo]) onBoarding[levelNo]->SetActive(shown);
}

// No level is in two of the setup lists, so at most one of the ring, trap and pull setups runs.
// Keep it so when adding a level: the setups switch some of the same objects in opposite
// directions, such as `tuser`. Levels 4, 8 and 10 show a panel of their own instead and lose the
// wound area.
void LevelTwo::SetObjs() {
    const int level = LevelLeadger::Level();
    if (LevelIsOneOf(kRingLevels)) SetUpRing();
    if (LevelIsOneOf(kTrapLevels)) SetUpTrap();
    if (LevelIsOneOf(kThornLevels)) SetUpPull({});
    if (level == kSplinterLevel || level == kStickLevel) SetUpPull(wood);
    if (LevelIsOneOf(kGlassLevels)) SetUpPull(glass);
    if (level == kHookLevel) SetUpPull(hook);
    if (level == kStickLevel) {
        tutorial->Child(1)->GetInChildren<ui::Text>(Include::Hidden)->text = "Drag to \n Remove the Stick";
    }
    if (level == kInjectionLevel) injectionObj->Show();
    if (level == kSuctionLevel) sucktionPipeObj->Show();
    if (level == kGiraffeLevel) giraffePanelObj->Show();
    if (LevelIsOneOf(kLevelsWithoutWoundArea)) triggerObj->Hide();
    for (const LevelShadows& shadows : kNearerShadows) {
        if (shadows.level == level) Lighting::Current().shadowDistance = shadows.distance;
    }
}

void LevelTwo::SetUpRing() {
    SetActive(true, {bearCameraObj, ring, cutter, tutorialTiger});
    SetActive(false, {triggerObj, tuser, wound, thorn, tutorial});
    sticked = true;
}

void LevelTwo::SetUpTrap() {
    SetActive(true, {mainCamera, bearCameraObj, trap, tutorialBear, tutorialHand, tutorialHandBear});
    SetActive(false, {tuser, wound, thorn, tutorial, tutorialHand->Child(0), triggerObj});
    trapAnim = trap->Get<Animator>();
    trapAnim->SetTrigger("Close");
    // There is no tool to bring first, so the pull is armed straight away.
    sticked = true;
}

void LevelTwo::SetUpPull(Ref<Object> inPlaceOfThorn) {
    SetActive(true, {mainCamera, tuser, nextLevelTriggerObj, nailObj});
    if (!inPlaceOfThorn) return;
    inPlaceOfThorn->Show();
    // Only the renderer goes off. The object must stay active, because the pull moves `thorn` and
    // the tool hangs on it.
    thorn->Get<MeshRenderer>()->SetEnabled(false);
}

void LevelTwo::MoveToFixPoint(float duration, Vec3 endpos, Ref<Object> localtrans) {
    StartRoutine(StickToInfectedArea(duration, endpos, localtrans));
}

// Moves at an even pace from wherever the tool is now. The last step falls short of `duration`, so
// the end position is set exactly after the loop; a duration of 0 skips the loop, and with it the
// division, and lands at once.
Routine LevelTwo::StickToInfectedArea(float duration, Vec3 endpos, Ref<Object> localtrans) {
    const Vec3 from = localtrans->LocalPosition();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        localtrans->SetLocalPosition(Lerp(from, endpos, elapsed / duration));
        co_await NextFrame();
    }
    localtrans->SetLocalPosition(endpos);
    sticked = true;
    // The finger that brought the tool may still be down, and then no press marks the start of the pull.
    pullStart = Input::Position();
    if (!IsPlainRingLevel(LevelLeadger::Level())) ShowPullHint();
}

void LevelTwo::ShowPullHint() {
    PlaySound(&SoundManager::BtnClicked);
    tutorialHand->Show();
    tutorial->Hide();
    // On levels 3, 48 and 67 the hand's first child gives way to the elephant's hand, if there is
    // one.
    if (!LevelIsOneOf(kElephantLevels)) return;
    tutorialHand->Child(0)->Hide();
    if (tutorialHandElephant) tutorialHandElephant->Show();
}

void LevelTwo::Update() {
    if (sticked && !levelComplete) ReadPull();
    if (Input::Pressed()) SetOnBoardingShown(false);
}

void LevelTwo::ReadPull() {
    if (Input::Pressed()) {
        pullStart = Input::Position();
        SetActive(false, {tutorial, tutorialBear, tutorialTiger});
    }
    // Measured from the start of the press, so the object keeps moving while the finger rests
    // beyond the threshold. With a pull along -x from (500, 300), a finger at (380, 340) gives 120
    // and draws; at (420, 300) it gives 80 and does not. Movement across the direction counts for
    // nothing.
    if (!Input::Held() || glm::dot(Input::Position() - pullStart, PullDirection()) <= kPullThreshold) return;
    DrawThornBack();
    ContinuesHaptic();
    SetActive(false, {tutorialHand, tutorialHandBear});
    if (LevelIsOneOf(kTrapLevels)) OpenTrap();
}

void LevelTwo::DrawThornBack() {
    // Scaled by the frame time, so a pull of one second draws 0.8 units at any frame rate.
    thorn->Translate(-kForward * (kPullSpeed * Time::Delta()));
}

// The same motion without a finger: a `time` of 2 draws the object out by about 1.6 units.
Routine LevelTwo::RemoveThorn(float time) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        DrawThornBack();
        co_await NextFrame();
    }
}

void LevelTwo::OpenTrap() {
    Every(kTrapHapticPeriod, kTrapHapticPeriod, &LevelTwo::ContinuesHaptic);
    PlaySound(&SoundManager::BearTrapUnlock);
    trapAnim->SetTrigger("Open");
    // Stops `Update` from reading the pull, which would otherwise open the trap again in the next
    // frame. The rest runs on timers: the paw and the confetti after 1 second, the fall after 2,
    // and `TickAndLeave` gets the longest delay, 2.3.
    levelComplete = true;
    After(kPawDelay, &LevelTwo::PawMoveUp);
    After(kTrapFallDelay, &LevelTwo::AddRBtoTrap);
    After(kPawDelay, &LevelTwo::Levelcomplete);
    StartRoutine(LoadNextScene());
}

void LevelTwo::Levelcomplete() {
    Celebrate(confetti);
}

void LevelTwo::PawMoveUp() {
    bearPawAnim->SetTrigger("Move");
}

void LevelTwo::AddRBtoTrap() {
    // Off before gravity comes on, so that the animator cannot hold the trap's pose against the
    // fall.
    trapAnim->SetEnabled(false);
    if (const auto body = trap->Get<Body>()) body->useGravity = true;
}

Routine LevelTwo::LoadNextScene() {
    LogError("Bear Statement");
    co_await TickAndLeave(kTrapTickDelay);
}

}  // namespace tolvo::rescue
