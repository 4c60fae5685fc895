/*
 * Keeps popups in a stack and hands the screen from one to the next. Showing and hiding overlap:
 * the incoming popup starts once half of the outgoing one's hide time has passed. Delayed steps
 * look at the stack again when they run, because it may have changed meanwhile.
 */
#include "frontend/popup_manager.h"

#include "platform/tween/tween.h"

namespace tolvo::frontend {
namespace {

// The next popup comes in when the last is this far gone.
constexpr float kOverlap = 0.5f;

}  // namespace

void PopupManager::OnCreate() {
    // A later scene's copy removes itself, so the first instance keeps its stack.
    if (poupManager) return object->DestroyNow();
    poupManager = this;
    object->KeepAcrossScenes();
}

float PopupManager::ShowPopup(Ref<IPopupController> popup, bool replacing) {
    SetBlur(true);
    if (std::ranges::count(popupStack, popup) > 0) return 0;
    if (popupStack.empty()) {
        popup->OnShow();
    } else {
        tween::After(object, popupStack.back()->OnHide() * kOverlap, [popup] { popup->OnShow(); }).While(&*popup);
        // A replaced popup leaves the stack and won't return when the new one closes; otherwise it
        // stays beneath and is shown again. A hide of 0.4 seconds brings the new one in after 0.2.
        if (replacing) popupStack.pop_back();
    }
    popupStack.push_back(popup);
    return 0;
}

float PopupManager::HideTopPopup() {
    if (popupStack.empty()) return 0;
    const float seconds = popupStack.back()->OnHide();
    popupStack.pop_back();
    if (popupStack.empty()) {
        SetBlur(false);
    } else {
        tween::After(object, seconds * kOverlap, [this] {
            if (IsShowingPopup()) popupStack.back()->OnShow();
        });
    }
    return seconds;
}

float PopupManager::HideAllPopup() {
    if (popupStack.empty()) return 0;
    // Only the top popup is told to hide, since those beneath were hidden when they were covered.
    const float seconds = popupStack.back()->OnHide();
    popupStack.clear();
    // The backdrop waits for the animation, and stays if another popup has been opened by then.
    tween::After(object, seconds, [this] { SetBlur(IsShowingPopup()); });
    return seconds;
}

bool PopupManager::BackKeyHandler() {
    return popupStack.empty() ? isAnimating : popupStack.back()->OnBack();
}

void PopupManager::SendMessageToPopup(const std::string& message, const std::string& data) {
    if (IsShowingPopup()) popupStack.back()->OnMessage(message, data);
}

}  // namespace tolvo::frontend
