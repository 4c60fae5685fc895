// How the turn driver judges the level, and what follows a win or a loss.
#include "board/contance.h"
#include "board/grid.h"
#include "board/music_controller.h"
#include "levels/clear_juice_script.h"
#include "levels/game_manager.h"
#include "levels/heart_fill.h"
#include "levels/popsicle_controller.h"
#include "levels/popup_game.h"
#include "platform/animation/clip_player.h"
#include "platform/storage/prefs.h"
#include "turns/boss_script.h"
#include "turns/combine_booster.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"
#include "turns/map_utilities.h"

namespace tolvo::match3 {
namespace {

using enum GameManager::GameMode;

constexpr float kVerdictDelay = 0.55f;
constexpr float kLoseDialogDelay = 0.5f, kWinDialogDelay = 1.5f;
constexpr float kGirlDelay = 2, kGirlJumpTime = 2.2f;
constexpr float kCelebrationTime = 5, kBonusSettleTime = 0.35f;
constexpr float kFiringInterval = 0.5f;

void RecordWin() {
    Prefs::SetString("Level" + std::to_string(Contance::NUMBER_LEVEL), "Finish");
    // The highest level only goes up: winning level 3 again with 7 stored leaves 7.
    if (Contance::NUMBER_LEVEL > Prefs::GetInt("hlevel")) Prefs::SetInt("hlevel", Contance::NUMBER_LEVEL);
}

bool IsUnfiredSpecial(Ref<Tile> tile) {
    return tile && tile->grid && tile->isSpecialActivable && !tile->isOnClearingProcess;
}

}  // namespace

Routine GamePlayController::CheckStateGame() {
    // Only the newest check may give a verdict. If a second call raises the counter to 2, the
    // first, still holding 1, drops out of the loop and returns without judging.
    const int check = ++latestCheck;
    // Input closes now, not after the delay, so no new move can start while the verdict is
    // pending.
    if (Contance::GAME_WIN || GameManager::MOVE <= 0) isReceivingInput = false;
    co_await Seconds(kVerdictDelay);
    while (check == latestCheck) {
        // An item still on its way may turn the last move into a win, so the loss has to wait for
        // it. Once the level is won there is nothing left to wait for.
        const bool undecided = !Contance::GAME_WIN && effectControll->HasGoalItemsInFlight();
        if (!undecided && !Contance::GAME_PAUSE && IsSettled()) break;
        co_await NextFrame();
    }
    if (check != latestCheck) co_return;

    // The win is tested first, so a goal met with the last move is not judged a loss.
    if (Contance::GAME_WIN) {
        Win();
    } else if (GameManager::MOVE <= 0 || noAnyMove) {
        co_await Lose();
    }
}

// Every phase that the closing fireworks open comes back here.
void GamePlayController::Win() {
    isReceivingInput = false;
    // WinEffect raises this flag, so later passes skip the recording, the music and the
    // celebration and only carry on with the fireworks.
    if (!isWinEffect) {
        RecordWin();
        soundWin();
        StartRoutine(WinEffect());
        StartRoutine(ShowLittleGirl());
    }
    // Moves left over are spent first. A pass that comes in meanwhile starts nothing, because
    // SetTileType goes on to AutoEatSpecial by itself.
    if (!isSpendingMoves) StartRoutine(GameManager::MOVE > 0 ? SetTileType() : AutoEatSpecial());
}

// The first loss opens the offer of more moves. A later one, or a board with no move to make, ends
// in the lose dialog, unless the offer is still open.
Routine GamePlayController::Lose() {
    isReceivingInput = false;
    StateLoseCharacter();
    Contance::GAME_LOSE = true;
    // More moves are no use on a board that has none to make.
    if (!isShowBuyMove && !noAnyMove) {
        isShowBuyMove = true;
        popupGame->BeforeLose();
    } else if (!popupGame->dialogBuyMove->IsActive()) {
        soundLose();
        co_await Seconds(kLoseDialogDelay);
        popupGame->Lose();
    }
}

Routine GamePlayController::WinEffect() {
    isWinEffect = true;
    _confetti->Show();
    if (const auto heart = FindFirst<HeartFill>()) heart->MoveToCenter();
    co_await NextFrame();
    co_await HideTextwin();
}

Routine GamePlayController::HideTextwin() {
    co_await NextFrame();
    if (textWin) textWin->Hide();
}

Routine GamePlayController::ShowLittleGirl() {
    co_await Seconds(kGirlDelay);
    littleGirlske->object->Show();
    littleGirlske->SetEnabled(true);
    littleGirlske->SetAnimation(0, "jump", false);
    co_await Seconds(kGirlJumpTime);
    littleGirlske->SetAnimation(1, "dance", true);
}

// After the celebration, spends one move per frame, each making one bonus special, and then has
// them fired.
Routine GamePlayController::SetTileType() {
    isSpendingMoves = true;
    co_await Seconds(kCelebrationTime);
    while (GameManager::MOVE > 0) {
        const Ref<Tile> plain = MapUtilities::GetRandomTile(mapController->gridList);
        // With no piece left to turn into a bonus, the rest go at once, however many they are.
        GameManager::MOVE = plain ? GameManager::MOVE - 1 : 0;
        UpdateMoveDisplay();
        // In the care centre this destroys the board, and the routine with it.
        effectControll->CreateEffectStarEnd(plain);
        co_await NextFrame();
    }
    co_await Seconds(kBonusSettleTime);
    // Lowered before the firing starts, so that the phases opened by the shots can start the next
    // pass through Win.
    isSpendingMoves = false;
    co_await AutoEatSpecial();
}

// One pass over the board, firing specials half a second apart. Passes repeat through Win until
// one finds nothing to fire and the board at rest; that one shows the dialog.
Routine GamePlayController::AutoEatSpecial() {
    bool fired = false;
    for (std::size_t index = 0; index < mapController->gridList.size(); ++index) {
        const Ref<Tile> special = TileOn(mapController->gridList[index]);
        if (!IsUnfiredSpecial(special)) continue;
        // One that outlasted its firing would be fired again by every pass.
        special->tileData = {special->tileData.tileType, special->tileData.tileColor};
        if (special->Is(TileType::rainbow)) {
            SpendMagic(special);
            continue;
        }
        co_await Seconds(kFiringInterval);
        // During the wait an earlier blast may have taken or set off this piece, so it is checked
        // again.
        if (!IsUnfiredSpecial(special)) continue;
        mapController->ExecuteTile(special, special->grid, false, true);
        Resume();
        fired = true;
    }
    if (fired || dropFlag || dropDiagonalFlag || !mapController->processingGrids.empty()) co_return;
    // More than one quiet pass can get this far, but the exchange lets only the first show the
    // dialog.
    if (std::exchange(isWinShown, true)) co_return;
    SetExecutionDelay(kFiringInterval);
    mapController->HideHelp();
    co_await Seconds(kWinDialogDelay);
    popupGame->Win();
}

// A rainbow needs a coloured partner, so the first plain neighbour is taken, in the order bottom,
// left, right, top. With sugar on the left and a plain red on the right, red is chosen. With no
// plain neighbour the rainbow is merely damaged.
void GamePlayController::SpendMagic(Ref<Tile> magic) {
    for (const Direction side : {Direction::BOTTOM, Direction::LEFT, Direction::RIGHT, Direction::TOP}) {
        const Ref<Tile> plain = TileOn(magic->grid->GetGridInDir(side));
        if (!plain || !plain->Is(TileType::match_object)) continue;
        CombineBooster::Active(mapController, magic, plain);
        return;
    }
    magic->Damage();
}

void GamePlayController::soundWin() {
    MusicController::music->PlayWin();
}

void GamePlayController::soundLose() {
    MusicController::music->PlayLose();
}

void GamePlayController::StateLoseCharacter() {
    switch (GameManager::gameMode) {
        case BOSS_BATTLE: bossScript->AnimationWinOrLose(bossScript->object, Contance::THANG_Boss, true); break;
        case POPSICLE: popsicleControll->Popsicle_Lose(); break;
        case CLEAR_JUICE: clearJuice->Clear_Juice_Lose(); break;
        case ORDER_FULFILLMENT: break;
    }
}

// Reached from CreateEffectStarEnd for each spare move. The new special keeps the piece's colour
// and waits on the board until AutoEatSpecial fires it.
void GamePlayController::RandomTileType(Ref<Tile> tile) {
    const TileType type = GameManager::gameMode == POPSICLE      ? TileType::bomb_rainbow
                          : GameManager::gameMode == CLEAR_JUICE ? TileType::x_rainbow
                                                                 : MapUtilities::RandomLineBreaker();
    tile->TransformInto({type, tile->tileData.tileColor});
}

}  // namespace tolvo::match3
