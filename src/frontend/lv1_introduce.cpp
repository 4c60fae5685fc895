/*
 * Leads the player by taps to one match and waits until it is made. Click and Click_3 step through
 * `number` and `number_3`, and AskForMatch then limits touch to six cells and notes the move
 * count. OnFirstMatch, reached from the board's event or from Update, ends the wait. The order
 * tutorial closes there, while the boss tutorial shows one more text and closes on the next tap.
 */
#include "frontend/lv1_introduce.h"

#include "board/grid.h"
#include "board/touch_input_handler.h"
#include "frontend/panels.h"
#include "levels/character_script.h"
#include "levels/game_manager.h"
#include "levels/load_mode_game.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::frontend {

using match3::Board;
using match3::Driver;

struct Lv1Introduce::Prompt {
    int tutorial;
    const char* text;
    std::array<int, 6> cells;
    int from, to;
};

namespace {

constexpr float kBubbleSwell = 1.35f;
constexpr float kBubbleSeconds = 0.35f;
constexpr float kBlinkSeconds = 0.75f;
constexpr Vec3 kBoxUnderBossMatch{0, -76, 0};

}  // namespace

void Lv1Introduce::OnCreate() {
    for (const Ref<Object>& shown : panel) shown->Show();
    square->Hide();
    Driver().onTutorialMatch.Add(this, &Lv1Introduce::OnFirstMatch);
}

// Only a swap that matches spends a move, whatever shape the match has.
void Lv1Introduce::Update() {
    // The count is empty except while a prompt waits, so moves spent at other times do nothing
    // here.
    if (movesAtPrompt && match3::GameManager::MOVE < *movesAtPrompt) OnFirstMatch();
}

void Lv1Introduce::Click() {
    PlayClick();
    if (number == 1) {
        bubble = Driver().loadModeGame->listGoalCurrent.at(0)->Bg_item;
        bubbleScale = bubble->LocalScale();
        tween::ScaleTo(bubble, bubbleScale * kBubbleSwell, kBubbleSeconds).PingPong();
        ShadeOf(kOrderTutorial)->Hide();
        content->text = "Customer orders appear here! Banana needs 3 bananas to fill his juice order.";
        number = 2;
    } else if (number == 2) {
        tween::Cancel(bubble);
        // A cancelled swell can stop at any size, so the saved scale is put back.
        bubble->SetLocalScale(bubbleScale);
        // At seven cells a row, 2 to 4 and 9 to 11 are the same three columns in two neighbouring
        // rows. Cells 10 and 3 share a column, so the square marks a vertical swap.
        AskForMatch({kOrderTutorial, "Make this match to fill Banana's order.", {2, 3, 4, 9, 10, 11}, 10, 3});
        number = 3;
    }
}

void Lv1Introduce::Click_3() {
    PlayClick();
    if (number_3 == 1) {
        tween::Cancel(Driver().loadModeGame->Goal_Boss);
        content->object->Parent()->SetLocalPosition(kBoxUnderBossMatch);
        AskForMatch({kBossTutorial, "Make this match to start splatting that cat!", {44, 45, 46, 51, 52, 53}, 45, 52});
        number_3 = 2;
    } else if (number_3 == 2) {
        End();
        number_3 = 3;
    }
}

void Lv1Introduce::AskForMatch(const Prompt& prompt) {
    ShadeOf(prompt.tutorial)->Show();
    SheetOf(prompt.tutorial)->Hide();
    _play.at(prompt.tutorial)->Hide();
    content->text = prompt.text;
    for (const int cell : prompt.cells) {
        promptCells.push_back(Board().gridList.at(cell)->object);
        promptCells.back()->layer = kPromptLayer;
    }
    // From here touches reach the prompt's layer only, until End puts the grid's layer back into
    // the mask.
    Board().touchInputHandler->touchInputMask = LayerBit(kPromptLayer);
    movesAtPrompt = match3::GameManager::MOVE;
    StartRoutine(showSquare(prompt.from, prompt.to));
}

void Lv1Introduce::OnFirstMatch() {
    // The event and Update can both report the same match. Emptying the count lets the first
    // through and turns the second away.
    if (!std::exchange(movesAtPrompt, std::nullopt)) return;
    // A 1 here means that the boss tutorial has not asked for its match, so it was the order
    // tutorial's.
    if (number_3 == 1) return End();
    _play[kBossTutorial]->Show();
    content->text = "Keep it up! Drop his meter to zero before you're out of moves!";
    content->object->Parent()->SetLocalPosition(kZero);
    SheetOf(kBossTutorial)->Show();
    square->Hide();
}

void Lv1Introduce::End() {
    Board().touchInputHandler->touchInputMask = LayerBit(match3::kGridLayer);
    for (const Ref<Object>& cell : promptCells) cell->layer = match3::kGridLayer;
    Driver().isTurnHelp = true;
    Driver().introduce->Hide();
}

Routine Lv1Introduce::showSquare(int grid1, int grid2) {
    Vec3 here = Board().gridList.at(grid1)->object->Position();
    Vec3 there = Board().gridList.at(grid2)->object->Position();
    square->Show();
    // The loop has no end of its own; the square leaves the view when it is hidden.
    for (;; std::swap(here, there)) {
        square->SetPosition(here);
        co_await Seconds(kBlinkSeconds);
    }
}

}  // namespace tolvo::frontend
