/*
 * Plays a match-three board through the same taps and drags that a player would make, and
 * describes its state as JSON. StartBoard opens a level with a known seed; SolveBoard then
 * alternates between a short wait and one turn until a win or lose dialog shows or the board is
 * gone. A turn deals with dialogs first, then waits for the board to settle, then drags the
 * best-ranked swap that can be reached. The state is read from the game's own globals, so
 * IsBoardLive has to hold before the driver or the board is used.
 */
#include "board/contance.h"
#include "board/grid.h"
#include "board/touch_input_handler.h"
#include "levels/character_script.h"
#include "levels/custom_level_manager.h"
#include "levels/game_manager.h"
#include "levels/load_mode_game.h"
#include "levels/popup_game.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "playtest/board_player.h"
#include "playtest/game_view.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::playtest {
namespace {

using namespace match3;

constexpr float kBoardSeconds = 900;
constexpr float kThinkingTime = 0.4f;
constexpr float kDragTime = 0.12f;
constexpr float kDialogArrival = 0.6f;

Json DescribeCell(const Player& player, Ref<Grid> cell) {
    const Ref<Tile> tile = cell->tile;
    const Vec2 onScreen = Camera::Main()->WorldToScreen(cell->object->Position());
    // The camera's screen position goes through the letterbox, so x and y are window coordinates,
    // rounded to whole numbers.
    const Vec2 point = Letterbox(player.WindowSize()).ToWindow(onScreen);
    return {{"column", cell->gridPosition.column},
            {"row", cell->gridPosition.row},
            {"x", RoundToInt(point.x)},
            {"y", RoundToInt(point.y)},
            {"kind", NameOf(tile ? tile->tileData.tileType : TileType::empty)},
            {"color", tile && tile->isColored ? NameOf(tile->tileData.tileColor) : ""}};
}

// Nobody swaps while the last swap's fruit is still flying, or for a customer who has not ordered yet.
bool IsTimeToSwap() {
    return IsBoardReady() && !Contance::GAME_WIN && !Effects().HasGoalItemsInFlight() &&
           std::ranges::all_of(Driver().loadModeGame->listGoalCurrent, [](auto customer) { return customer->actived; });
}

bool IsWithinReach(const Player& player, Ref<Grid> cell) {
    // A cell is out of reach if the board's touch mask leaves out its layer or if a piece of the
    // interface lies over its centre as located.
    const bool takesTouches = Board().touchInputHandler->touchInputMask & LayerBit(cell->object->layer);
    return takesTouches && !ui::HitTest(player.Locate(cell->object));
}

// Whatever covers the board or narrows it down, such as a tutorial, has a button that leads on.
void ClearTheWay(Player& player) {
    const auto buttons = player.Buttons();
    const auto button = std::ranges::find_if(buttons, [](const ButtonSighting& seen) { return seen.name != "Pause"; });
    if (button != buttons.end()) player.Tap(button->position);
}

// At most one action is taken per call. The dialogs come first because a board under a dialog may
// not count as ready, and the check for readiness would then return before the dialog was closed.
void TakeTurn(Player& player) {
    if (Driver().popupGame->dialogBuyMove->IsActive() && player.FindButton("Close")) return player.TapButton("Close");
    if (Contance::GAME_PAUSE && player.FindButton("Continue")) return player.TapButton("Continue");
    if (!IsTimeToSwap()) return;
    for (const Swap& swap : RankSwaps()) {
        // Both ends must be reachable, or the drag could not be completed; the next swap in the
        // ranking is tried instead.
        if (!IsWithinReach(player, swap.from) || !IsWithinReach(player, swap.to)) continue;
        return DragSwap(player, swap.from, swap.to);
    }
    ClearTheWay(player);
}

}  // namespace

bool IsBoardLive() {
    return static_cast<bool>(GamePlayController::gamePlayController);
}

bool IsBoardReady() {
    return IsBoardLive() && Driver().IsIdle() && Board().pauseBT->interactable;
}

bool HasBoardEnded() {
    // A board that is gone counts as ended, and testing that first keeps Driver from being asked
    // for one that does not exist.
    return !IsBoardLive() || Driver().popupGame->dialogWin->IsActive() || Driver().popupGame->dialogLose->IsActive();
}

Json DescribeBoard(const Player& player) {
    if (!IsBoardLive()) return nullptr;
    Json cells = Json::array();
    for (const Ref<Grid>& cell : Board().gridList) cells.push_back(DescribeCell(player, cell));
    return {{"width", Contance::width},    {"height", Contance::height}, {"mode", Contance::MODE},
            {"moves", GameManager::MOVE},  {"score", Contance::SCORE},   {"won", Contance::GAME_WIN},
            {"lost", Contance::GAME_LOSE}, {"idle", Driver().IsIdle()},  {"cells", std::move(cells)}};
}

void DragSwap(Player& player, Ref<Grid> from, Ref<Grid> to) {
    player.Drag(player.Locate(from->object), player.Locate(to->object), kDragTime);
}

void StartBoard(Player& player, int levelFile, std::uint64_t seed) {
    // The level is chosen before the scene starts, and the random source is replaced after it, so
    // the draws from here on follow the seed whatever the start has used up.
    Contance::NUMBER_LEVEL = CustomLevelManager::kUnmappedLevel;
    CustomLevelManager::SetCurrentLevel(levelFile);
    player.StartIn(GameConstants::GAMEPLAY_SCENE_NAME);
    Random() = RandomSource(seed);
}

void SolveBoard(Player& player) {
    if (!IsBoardLive()) Fail("no board is being played");
    const double deadline = Time::UnscaledNow() + kBoardSeconds;
    // The wait ends as soon as the board does; otherwise each 0.4 s without an end leads to
    // another turn, up to 900 s in all.
    while (!player.WaitFor(HasBoardEnded, kThinkingTime)) {
        if (Time::UnscaledNow() > deadline) Fail("the board has not ended after {} s", kBoardSeconds);
        TakeTurn(player);
    }
    // Gives the win or lose dialog time to arrive; with the board gone there is none to wait for.
    if (IsBoardLive()) player.Wait(kDialogArrival);
}

}  // namespace tolvo::playtest
