/*
 * Advances the board through flags and timers instead of blocking calls. Events set `executeFlag`,
 * `dropFlag` or `cascadeFlag`, and `Update` lets `Resolve` spend them in a fixed order, clearing a
 * flag before acting on it. `MapController` does the falling and matching and returns durations,
 * which become the wait in `executionDelay`. When a cascade finds nothing, `MapController` either
 * asks for another one or closes the phase by clearing `isProcessing`. `OnCreate` has to run
 * before anything calls `Driver()`, which reads the static pointer set there.
 */
#include "turns/game_play_controller.h"

#include "board/contance.h"
#include "board/grid.h"
#include "board/music_controller.h"
#include "board/tile_behaviour.h"
#include "board/touch_input_handler.h"
#include "board/zelq_debug.h"
#include "levels/game_manager.h"
#include "levels/map_building.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/graphics.h"
#include "turns/boss_script.h"
#include "turns/effect_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;

constexpr float kFloorPause = 0.15f;
// Only a broken level, such as one with a single colour, takes this long to settle.
constexpr float kEndlessPhase = 120;
constexpr double kReferenceAspect = 0.5625;
constexpr float kShrinkPerAspect = 1.2f;
constexpr float kSugarEffectLifetime = 3;
constexpr std::string_view kEffectClip = "animation";

bool IsPlaying() {
    return GameManager::gameState == GameManager::GameState::PLAYING;
}

// Scales the vertical offset alone. Returns null for an empty slot or an object without a UI
// element, so the caller can skip it.
Ref<ui::Element> PullIn(Ref<Object> block, float scale) {
    const Ref<ui::Element> element = block ? block->Get<ui::Element>() : nullptr;
    if (element) element->SetAnchoredPosition(element->AnchoredPosition() * Vec2(1, scale));
    return element;
}

}  // namespace

void GamePlayController::OnCreate() {
    gamePlayController = this;
    Yogurt::convertedThisTurn = false;
}

void GamePlayController::Start() {
    MusicController::music->isRunOne = MusicController::music->isRunOneLose = false;
    MusicController::music->PlayOnGamePlay();
    FitLayout();
    isReceivingInput = cascadeFlag = true;
    helpDelay = TIME_DELAY_BEFORE_SHOWING_HELP;
    GameManager::MOVE = Contance::LIMIT;
    UpdateMoveDisplay();
}

// The reference shape gives 1, wider screens less and narrower ones more, rounded to hundredths.
// An aspect of 0.6625 is 0.1 over the reference, so the result is 1 - 0.12 = 0.88.
float GamePlayController::LayoutScale(float aspect) {
    return std::round((1 - (aspect - kReferenceAspect) * kShrinkPerAspect) * 100) / 100;
}

void GamePlayController::FitLayout() {
    const float scale = LayoutScale(Camera::Main()->Aspect());
    for (const Ref<Object>& popup : {winPanle, losePanel, pausePanel, coinPanel, bg2}) {
        if (popup) popup->SetLocalScale(Vec3(scale));
    }
    for (const Ref<Object>& block : {_moves, _goal, boss_health, _score}) {
        // Multiplies the scale that the block already has, whereas the popups above are set
        // outright. A second call would therefore shrink or grow the blocks again.
        if (block) block->SetLocalScale(block->LocalScale() * scale);
        PullIn(block, scale);
    }
    for (const Ref<Object>& bar : {background, top, bottom}) {
        if (const auto element = PullIn(bar, scale)) element->SetSize(element->Size() * Vec2(1, scale));
    }
}

void GamePlayController::Update() {
    if (!IsPlaying() || gameInterceptorCount > 0) return;
    // Touches are read before `isProcessing` is tested, so a phase that a touch opens starts
    // resolving in the same frame.
    if (TakesTouches()) mapController->touchInputHandler->UpdateUserInput();
    if (mapController->isProcessing) {
        Resolve();
    } else {
        // Rest resets the clock, except after it has reached the limit. From then on any new phase
        // is abandoned on its first frame.
        if (phaseSeconds < kEndlessPhase) phaseSeconds = 0;
        CountDownToHint();
    }
}

bool GamePlayController::TakesTouches() const {
    return IsPlaying() && isReceivingInput && !Contance::GAME_PAUSE && GameManager::MOVE > 0;
}

// An empty cell counts as settled; one piece that is not idle is enough to fail the test.
bool GamePlayController::IsSettled() const {
    const MapController& map = *mapController;
    return gameInterceptorCount <= 0 && !map.isProcessing && !map.isSwapping &&
           std::ranges::all_of(map.gridList, [](Ref<Grid> cell) { return !cell->tile || cell->tile->IsIdle(); });
}

bool GamePlayController::IsIdle() const {
    return TakesTouches() && IsSettled();
}

// The hint shows on the frame in which the delay crosses zero. After that the first test stops the
// countdown until `Resolve` restores `helpDelay`.
void GamePlayController::CountDownToHint() {
    if (helpDelay <= 0 || !isTurnHelp) return;
    helpDelay -= Time::Delta();
    if (helpDelay <= 0) mapController->ShowHelp();
}

// A chain of gates: an early return leaves the later steps, and their flags, for another frame.
void GamePlayController::Resolve() {
    phaseSeconds += Time::Delta();
    if (phaseSeconds >= kEndlessPhase) return AbandonPhase();

    if (std::exchange(executeFlag, false)) {
        mapController->HideHelp();
        helpDelay = TIME_DELAY_BEFORE_SHOWING_HELP;
        SetExecutionDelay(TIME_BREAK_ANIMATION);
        dropFlag = true;
    }
    // The resting value is below zero, so a wait of exactly 0 still costs one frame.
    if (executionDelay >= 0) {
        executionDelay -= Time::Delta();
        return;
    }
    if (RunDrops() || !mapController->processingGrids.empty()) return;
    ApplyColorFloors();
    // This second wait starts when the first has run out, so they add up: a delay of 0.5 sets this
    // one to 0.65, about 1.15 seconds in all. A drop requested meanwhile still goes first, because
    // `RunDrops` is asked again on the next frame.
    if (!mapController->mapBuilding->listColorGrid.empty() && executionDelayTime >= 0) {
        executionDelayTime -= Time::Delta();
        return;
    }
    // Cleared before the call, since `FinishProcessingPhase` may set it again for another pass.
    // Clearing it afterwards would lose that request and leave the phase open with nothing to do.
    if (std::exchange(cascadeFlag, false)) RunCascade();
}

// True if there is a fall to wait for. The diagonal slides follow it, and their landing asks for the next drop.
bool GamePlayController::RunDrops() {
    if (std::exchange(dropFlag, false)) {
        dropDiagonalFlag = true;
        // If something falls, `dropDiagonalFlag` stays set and the slide runs on a later call,
        // after the wait. If nothing falls, the slide follows at once.
        if (const float fall = mapController->Drop(); fall > 0) {
            SetExecutionDelay(fall);
            return true;
        }
    }
    if (std::exchange(dropDiagonalFlag, false)) {
        mapController->DropDiagonal();
        cascadeFlag = true;
    }
    return false;
}

// At most once for each touch, and not while the board first settles.
void GamePlayController::ApplyColorFloors() {
    // On the first call the left side is false, so the right side is not evaluated and
    // `isCheckColorGrid` keeps its value for the next one.
    if (std::exchange(isPassFirstTime, true) && !std::exchange(isCheckColorGrid, true)) mapController->CheckColorGrid();
}

void GamePlayController::RunCascade() {
    // A match sends the loop round again: wait, drop, slide, cascade.
    if (mapController->Cascade()) {
        dropFlag = true;
        SetExecutionDelay(TIME_BREAK_ANIMATION);
    } else {
        mapController->FinishProcessingPhase(true);
    }
}

void GamePlayController::AbandonPhase() {
    // `noAnyMove` is raised here and logged just on the change, so repeated abandoned phases do
    // not fill the log. `EndTurn` also reads it, to decide against a reshuffle.
    if (!std::exchange(noAnyMove, true)) ZelqDebug::LogError("The board never settles");
    mapController->isProcessing = dropFlag = dropDiagonalFlag = false;
    StartRoutine(CheckStateGame());
}

// `time` is compared without `extra` against what is left. With 0.5 left, 0.4 is ignored, while
// 0.6 with an extra of 0.1 sets the wait to 0.7 and the floor wait to 0.85.
void GamePlayController::SetExecutionDelay(float time, float extra) {
    if (time <= executionDelay) return;
    executionDelay = time + extra;
    executionDelayTime = executionDelay + kFloorPause;
}

void GamePlayController::Release() {
    // The count stops at zero, because a negative one would cancel out a later hold.
    if (gameInterceptorCount > 0) {
        --gameInterceptorCount;
    } else {
        ZelqDebug::LogError("The busy counter was released without being held");
    }
}

void GamePlayController::HoldFor(float seconds, std::function<void()> then) {
    Hold();
    // The hold is released before `then` runs, so `then` may take a hold of its own, as the
    // reshuffle does. `then` is captured by value because it outlives this call.
    After(seconds, [this, then] {
        Release();
        if (then) then();
    });
}

void GamePlayController::Resume() {
    // Passing false opens the phase without making it a turn. If a phase is already open, the drop
    // request simply joins it.
    if (!mapController->isProcessing) mapController->StartProcessingPhase(false);
    dropFlag = true;
}

void GamePlayController::OnTileFinishedMoving() {
    if (!mapController->isProcessing) mapController->StartProcessingPhase(false);
    if (IsPlaying()) dropFlag = true;
}

void GamePlayController::BossDropBlocker() {
    if (GameManager::gameMode != GameManager::GameMode::BOSS_BATTLE || Contance::GAME_WIN) return;
    // An interval below 1 is treated as 1, so the counter has to reach at least 1 after being
    // reset before another blocker drops.
    if (GameManager::SPAW_TIME < std::max(Contance::bossScripts.spawn_time_B, 1)) return;
    GameManager::SPAW_TIME = 0;
    bossScript->BossDropObstacle_Blocker();
}

void GamePlayController::UpdateMoveDisplay() {
    moves->text = std::to_string(GameManager::MOVE);
    if (Contance::GAME_WIN) isReceivingInput = false;
}

void GamePlayController::NoTouch() {
    mapController->touchInputHandler->touchInputMask = LayerBit(kUiLayer);
}

void GamePlayController::YesTouch() {
    mapController->touchInputHandler->touchInputMask = LayerBit(kGridLayer);
}

void GamePlayController::RePlay() {
    Scenes::Load(OBJECT_EDITOR_SCENE_NAME);
}

void GamePlayController::SugarEff(Ref<Tile> tile) {
    tile->sugarsEffet = effectControll->Spawn(muffinEff, tile->object->Position()).Hidden();
}

void GamePlayController::showSugarEff(Vec3 position, Ref<Tile> tile) {
    // Taking the effect off the piece makes it play once; a second call finds null and returns.
    const Ref<Object> effect = std::exchange(tile->sugarsEffet, nullptr);
    if (!effect) return;
    effect->SetPosition(position);
    effect->Show();
    effect->GetInChildren<Skeleton2D>()->SetAnimation(0, kEffectClip, false);
    effect->Destroy(kSugarEffectLifetime);
}

void GamePlayController::showIceCageEff(Vec3 position) {
    const Node effect = effectControll->Spawn(_lock, position);
    const Ref<Skeleton2D> skeleton = effect->GetInChildren<Skeleton2D>();
    skeleton->SetAnimation(0, kEffectClip, false);
    // Lives exactly as long as its clip, unlike the sugar effect with its fixed lifetime.
    effect->Destroy(skeleton->Duration(kEffectClip));
}

Ref<Object> GamePlayController::Leaves(Vec3 position, Ref<Tile> tile, Ref<Object> parent) {
    // The piece takes precedence: `parent` is used just when `tile` is null, and then no piece
    // remembers the leaves.
    const Node leaves = Instantiate(leavesEff3, position, kNoRotation, tile ? tile->object : parent).Scaled(1);
    if (tile) tile->leavesEffect = leaves;
    for (const auto& particles : leaves->GetAllInChildren<ParticleSystem>()) particles->Play();
    return leaves;
}

void GamePlayController::DestroyLeaves(Ref<Object> leaves) {
    if (leaves) leaves->Destroy();
}

}  // namespace tolvo::match3
