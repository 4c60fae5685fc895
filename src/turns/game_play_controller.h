// The turn driver of the live puzzle board, and everybody's way into it. Each frame it reads the touch and takes the
// next step in resolving the board: wait, drop, refill, cascade, end the turn. It stands still while anything holds the
// busy counter, and it judges the level once the board has settled.
#pragma once

#include "board/fwd.h"
#include "board/game_constants.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace tolvo::ui {
class Text;
}

namespace tolvo::match3 {

class BossScript;
class Clear_JuiceScript;
class EffectController;
class LoadModeGame;
class PopsicleController;
class PopupGame;

// Its object must stay shown for as long as the board lives.
class GamePlayController : public Component {
public:
    static inline Ref<GamePlayController> gamePlayController;

    Ref<MapController> mapController;
    Ref<EffectController> effectControll;
    Ref<PopsicleController> popsicleControll;
    Ref<BossScript> bossScript;
    Ref<Clear_JuiceScript> clearJuice;
    Ref<PopupGame> popupGame;
    Ref<LoadModeGame> loadModeGame;

    Ref<ui::Text> moves;
    Ref<Object> scoreRibbon;
    Ref<Object> introduce;          // The tutorial overlay, on the boards that have one.
    Ref<Object> textWin;            // Hidden two frames into the celebration.
    Ref<Object> _confetti;          // Hidden until then.
    Ref<Skeleton2D> littleGirlske;  // On a hidden object, with the clips "jump" and "dance".
    // Fitted to the screen's shape, and any of them may be left empty: popups, HUD blocks and bars.
    Ref<Object> winPanle, losePanel, pausePanel, coinPanel, bg2;
    Ref<Object> _moves, _goal, boss_health, _score;
    Ref<Object> background, top, bottom;

    // In cell units. These two hold a `Skeleton2D` with a clip "animation": a sugar crumbling and a cage breaking.
    Template muffinEff, _lock;
    Template leavesEff3;     // Looping particles behind what a fountain throws.
    Template leavesEff;      // A fountain's leaves, which the board builder puts on it.
    bool isTurnHelp = true;  // The hint timer may run.

    // The first line match of the boss tutorial's level.
    Event<> onTutorialMatch;

    // What the resolve loop has still to do.
    bool executeFlag = false;
    bool dropFlag = false;
    bool dropDiagonalFlag = false;
    bool cascadeFlag = false;
    bool isReceivingInput = false;
    bool isCheckColorGrid = false;  // The floors have had their go since the last touch.
    bool noAnyMove = false;         // Nothing can make the board playable, which loses the level.
    bool isShowBuyMove = false;     // The one offer of extra moves has been made.
    int gameInterceptorCount = 0;   // The busy counter. Change it through `Hold` and `Release`.
    float helpDelay = 0;            // Idle seconds left until the hint.

    // Every hold needs one release, from a timer that lives as long as the board.
    void Hold() { ++gameInterceptorCount; }
    void Release();
    // Releases after `seconds`, having called `then` if there is one.
    void HoldFor(float seconds, std::function<void()> then = {});
    // Nothing is resolving, moving or holding the board.
    bool IsSettled() const;
    // It is settled and would take a swap now.
    bool IsIdle() const;
    // Opens a phase that is no turn, starting with a drop.
    void Resume();
    // Never shortens the loop's wait.
    void SetExecutionDelay(float time, float extra = GameConstants::TIME_BREAK_ANIMATION);

    // Both ask for a drop even in the middle of one, which has not seen the gap that they may have made: a slide that
    // is already due fills no cell that the piece above could fall into, and the turn would end with the gap still
    // there. A landing asks for none before play has begun: the intro's end asks for the first.
    void OnTileCleared() { Resume(); }
    void OnTileFinishedMoving();
    void BossDropBlocker();
    void UpdateMoveDisplay();
    void NoTouch();
    void YesTouch();
    void RePlay();

    void SugarEff(Ref<Tile> tile);
    void showSugarEff(Vec3 position, Ref<Tile> tile);
    void showIceCageEff(Vec3 position);
    // Hangs the leaves on the piece, or without one on `parent`.
    Ref<Object> Leaves(Vec3 position, Ref<Tile> tile, Ref<Object> parent);
    static void DestroyLeaves(Ref<Object> leaves);

    // Judges the level as soon as the board is settled and not paused. A later check supersedes it.
    Routine CheckStateGame();
    Routine WinEffect();
    Routine HideTextwin();
    // Spends the spare moves of a won level.
    Routine SetTileType();
    // Fires the specials that are left; the pass that finds none opens the win dialog.
    Routine AutoEatSpecial();
    Routine ShowLittleGirl();
    void soundWin();
    void soundLose();
    void StateLoseCharacter();
    // Turns the piece into the mode's bonus special.
    void RandomTileType(Ref<Tile> tile);

    // What the popups and the HUD are scaled by on a screen of this width to height.
    static float LayoutScale(float aspect);

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void FitLayout();
    bool TakesTouches() const;
    void CountDownToHint();
    void Resolve();
    bool RunDrops();
    void ApplyColorFloors();
    void RunCascade();
    void AbandonPhase();
    void Win();
    Routine Lose();
    void SpendMagic(Ref<Tile> magic);

    float executionDelay = -1;
    float executionDelayTime = 0;  // A second wait before a cascade, on boards with colour floors.
    float phaseSeconds = 0;
    int latestCheck = 0;
    bool isPassFirstTime = false;
    bool isWinEffect = false;
    bool isSpendingMoves = false;
    bool isWinShown = false;
};

// The live board's driver, hub and effects. They throw when there is no board.
inline GamePlayController& Driver() {
    return *GamePlayController::gamePlayController;
}
inline MapController& Board() {
    return *Driver().mapController;
}
inline EffectController& Effects() {
    return *Driver().effectControll;
}

// Carries editor data only.
class GoalBoss : public Component {
public:
    int value = 0;
    std::string type, objectType, color;
};

}  // namespace tolvo::match3
