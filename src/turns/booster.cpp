/*
 * Turns a drag into a cell and a cell into a combination. Holding moves the sprite and notes the
 * cell beneath it, and lifting the finger does so once more before the release is handled.
 * `Activate` spends from the stock only once the combination has started, then holds the board
 * until the sprite is back. The saved number is the authority; `counter` is a copy that is
 * refreshed whenever the two differ.
 */
#include "turns/booster.h"

#include "board/game_constants.h"
#include "board/grid.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/ui/controls.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

constexpr float timeMoveHand = 8;
// About 0.53 seconds shown and 1.6 hidden, so a round of the tutorial lasts some 2.1 seconds.
constexpr float kHandShown = timeMoveHand / 15, kHandHidden = timeMoveHand / 5;
constexpr float zGemBasePos = -0.2f;
constexpr float zGemPos = -1;
constexpr float zMoveItemPos = -3;
constexpr float zHandPos = -4;

Vec2 InWorld(Vec2 screenPoint) {
    return Camera::Main()->ScreenToWorld(Vec3(screenPoint, 0));
}

void SetPieceDepth(Ref<Grid> cell, float depth) {
    const Ref<Tile> piece = TileOn(cell);
    if (piece) piece->object->SetLocalPosition(Vec3(Vec2(piece->object->LocalPosition()), depth));
}

}  // namespace

const char* Booster::StockKey(BoosterType type) {
    constexpr std::array kKeys{"numberitem3", "numberitem2", "numberitem1"};
    // Indexed by the enum's value; `at` throws for one beyond the three keys.
    return kKeys.at(static_cast<int>(type));
}

void Booster::OnCreate() {
    // Static, and so shared by all boosters: a true left from an earlier board would otherwise
    // carry over.
    instructing = false;
    ReadStock();
    SetButtonEnabled(false);
}

void Booster::Update() {
    // The shop may have sold some meanwhile.
    if (counter != Prefs::GetInt(StockKey(type))) ReadStock();
}

void Booster::ReadStock() {
    counter = Prefs::GetInt(StockKey(type));
    UpdateDisplay();
}

void Booster::FollowFinger(Vec2 screenPoint) {
    itemSprite->SetPosition(Vec3(InWorld(screenPoint), 0));
    selectedGrid = CellUnder(screenPoint);
}

void Booster::OnPointerDown(const PointerEvent& event) {
    OnTouch();
    // A button that this very press has enabled has missed it.
    if (PointerHandler* button = object->GetInParents<ui::Button>().Get()) button->OnPointerDown(event);
}

void Booster::OnPointerHold(const PointerEvent& event) {
    if (isSelected) FollowFinger(event.position);
}

// The cell is the one under the finger as it lifts, wherever it was last held.
void Booster::OnPointerUp(const PointerEvent& event) {
    OnPointerHold(event);
    OnRelease();
}

Ref<Grid> Booster::GetCurrentGrid() const {
    return CellUnder(Input::Position());
}

Ref<Grid> Booster::CellUnder(Vec2 screenPoint) const {
    // Only colliders in `touchInputMask` count, so a point off the cells gives null.
    const auto hit = Physics::OverlapPoint(InWorld(screenPoint), touchInputMask);
    return hit ? hit->object->Get<Grid>() : nullptr;
}

void Booster::SetButtonEnabled(bool enabled) {
    if (const auto button = object->GetInParents<ui::Button>()) button->SetEnabled(enabled);
}

// Success leaves the button disabled; `OnFailedToUse` is the way back if the booster is not used
// after all.
bool Booster::IsUsable() {
    ReadStock();
    if (counter == 0) return false;
    SetButtonEnabled(false);
    return true;
}

void Booster::OnFailedToUse() {
    SetButtonEnabled(true);
}

bool Booster::Activate(Ref<Grid> grid) {
    float time = 0;
    // `time` is filled in by the call and becomes the length of the hold. On failure nothing has
    // been spent.
    if (!ComboController::ActiveCombo(type, grid, skeleton, time)) return false;
    Spend();
    Board().HideHelp();
    Driver().helpDelay = GameConstants::TIME_DELAY_BEFORE_SHOWING_HELP;
    Driver().HoldFor(time, [this] {
        // The sprite goes home before the board resumes.
        MoveSpriteBackToRoot();
        Driver().Resume();
    });
    return true;
}

void Booster::Spend() {
    if (counter > 0) {
        Log("{}", counter);
        // Lowered before it is saved, so a stock of 3 is stored and shown as 2. The check above
        // keeps it from going below 0.
        Prefs::SetInt(StockKey(type), --counter);
        if (shopCount) shopCount->text = std::to_string(counter);
    }
    if (fillerType != ItemFillerType::INSTANT) filler = 0;
    UpdateDisplay();
}

void Booster::MoveSpriteBackToRoot() {
    // A tween still running would move the sprite away again.
    tween::Cancel(itemSprite);
    itemSprite->SetLocalPosition(kZero);
}

void Booster::ShowTutorialCombo(Ref<Grid> grid) {
    const Vec2 source = itemSprite->Position();
    const Node likeness = Instantiate(tutorialSprite, Vec3(source, zMoveItemPos), kNoRotation, itemSprite->Parent());
    hand->SetPosition(Vec3(source, zHandPos));
    // Set before the routine starts, because its loop tests this flag.
    instructing = true;
    StartRoutine(HandleInstruct(likeness, itemSprite->Position(), grid));
}

Routine Booster::HandleInstruct(Ref<Object> obj, Vec3 source, Ref<Grid> grid) {
    // The flag is read once a round, so clearing it lets the current round finish before the
    // likeness is destroyed and the piece lowered.
    while (instructing) {
        obj->Show();
        hand->Show();
        SetPieceDepth(grid, zGemPos);
        co_await Seconds(kHandShown);
        obj->Hide();
        hand->Hide();
        obj->SetPosition(source);
        hand->SetPosition(Vec3(Vec2(source), zHandPos));
        co_await Seconds(kHandHidden);
    }
    obj->Destroy();
    SetPieceDepth(grid, zGemBasePos);
}

}  // namespace tolvo::match3
