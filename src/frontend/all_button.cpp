/*
 * Answers the back key by closing each open panel through its own controller and then bringing in
 * the quit popup over a dimmed screen.
 */
#include "frontend/all_button.h"

#include "frontend/all_panel.h"
#include "frontend/bg2_controller.h"
#include "frontend/coin_controller.h"
#include "frontend/panels.h"
#include "frontend/size_scroll.h"
#include "platform/input/input.h"
#include "platform/services/outside.h"

namespace tolvo::frontend {

void AllButton::Update() {
    if (!Input::BackPressed()) return;
    if (IsShown(coinPanle)) coinController->MoveUp();
    if (IsShown(bg_2)) bg2Controller->CloseButton(true);
    if (IsShown(playPopup)) sizeScroll->Btn_Exit();
    if (allPanel->isShow) allPanel->CloseButton(false);
    // Has to follow CloseButton(false), which lifts the same dim layer; the other way round, the
    // popup would stand over an undimmed map.
    SetDim(allPanel->firstPanel, true);
    Popup_Quit->Show();
    MoveIn_Popup(Popup_Quit);
}

void AllButton::MoveIn_Popup(Ref<Object> obj) {
    Slide(obj, kZero);
}

void AllButton::MoveOut_Popup(Ref<Object> obj) {
    SetDim(allPanel->firstPanel, false);
    SlideAway(obj, kAbove);
}

void AllButton::Quit_Yes() {
    Device::Quit();
}

}  // namespace tolvo::frontend
