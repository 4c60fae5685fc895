/*
 * Show fills in the page and starts Open, which clears the stage, slides the book in and then
 * starts Demonstrate, a loop that runs until StopAllRoutines. Next moves the static CaseNumber on
 * and shows the book again, or closes it after the last page. Each way in or out stops the
 * routines before the stage is cleared, or a running demonstration could put props back.
 */
#include "frontend/tip_controller.h"

#include "board/grid.h"
#include "board/touch_input_handler.h"
#include "frontend/panels.h"
#include "frontend/tip_pages.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::frontend {
namespace {

constexpr Vec3 kShelved{0, 915, 0};
constexpr float kBookSeconds = 0.55f;
// Longer than the book's slide, so the props are placed once it has come to rest.
constexpr float kDemoDelay = 0.65f;

void LetBoardTouch(int layer) {
    match3::Board().touchInputHandler->touchInputMask = LayerBit(layer);
}

}  // namespace

void TipController::Show() {
    TitleAndText(CaseNumber);
    object->Show();
    contents->Show();
    StopAllRoutines();
    StartRoutine(Open());
}

Routine TipController::Open() {
    Reset();
    panel->Show();
    LetBoardTouch(kUiLayer);
    Slide(contents, kZero, kBookSeconds);
    co_await Seconds(kDemoDelay);
    ShowAnm();
}

void TipController::Next() {
    // On a book that is on its way out, this brings it back at the second page.
    if (++CaseNumber > kPages) return Hide();
    PlayClick();
    contents->SetLocalPosition(kShelved);
    Show();
}

void TipController::Hide() {
    PlayClick();
    StopAllRoutines();
    Reset();
    panel->Hide();
    // The book leaves downwards but enters from above, so it is put back on its upper shelf once
    // it is out of sight.
    Slide(contents, contents->Parent()->ToWorld(-kShelved), kBookSeconds, Ease::InBack).OnComplete([this] {
        object->Hide();
        contents->SetLocalPosition(kShelved);
    });
    CaseNumber = 1;
    LetBoardTouch(match3::kGridLayer);
}

void TipController::TitleAndText(int page) {
    if (page < 1 || page > kPages) return;
    title->sprite = titles[page - 1];
    texts->text = PageOfTips(page).text;
}

void TipController::ShowAnm() {
    StartRoutine(Demonstrate());
}

// The page is looked up once, and its lead-in is waited for before the first round only.
Routine TipController::Demonstrate() {
    const TipPage& page = PageOfTips(CaseNumber);
    if (page.leadIn > 0) co_await Seconds(page.leadIn);
    for (;;) {
        Reset();
        co_await page.play(*this);
    }
}

void TipController::Reset() {
    const auto putAway = [](const Ref<Object>& prop) {
        tween::Cancel(prop);
        prop->Hide();
    };
    for (const Ref<ui::Image>& item : items) {
        putAway(item->object);
        item->object->SetLocalRotation(kNoRotation);
    }
    for (const Ref<Skeleton2D>& grazer : cow) putAway(grazer->object);
    for (const Ref<Object>& prop : {ice_cream, sugar, rocket_red, row, column, sugarColorEff, transformColor}) {
        putAway(prop);
    }
    // The pulse is a looped tween on the child itself, so it is cancelled there as well as on the
    // rocket.
    tween::Cancel(rocket_red->Child(0));
}

}  // namespace tolvo::frontend
