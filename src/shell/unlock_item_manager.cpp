/*
 * Keeps the index of the next item in `ItemsWeapons`, shows that item with its camera and light,
 * and hides them all again on a skip or a claim.
 */
#include "shell/unlock_item_manager.h"

#include "platform/ui/controls.h"
#include "shell/adds_manager.h"
#include "shell/level_leadger.h"
#include "shell/sound_manager.h"

namespace tolvo::shell {

void UnlockItemManager::EnableItem() {
    const int next = Prefs::GetInt("ItemsWeapons");
    // With three items, indices 0 to 2 are shown and a saved 3 ends the series.
    if (LevelLeadger::WeaponsUnlockVariant() == 0 || next < 0 || next >= std::ssize(items)) return;
    for (const Ref<Object>& shown : {object, itemCamera, light, items[next]}) shown->Show();
    Prefs::SetInt("ItemsWeapons", next + 1);
    (AddsManager::instance->rewardedVideoAvailability ? ClaimBtnActionAdAva : ClaimBtnActionNoAdAva)();
}

void UnlockItemManager::Claim() {
    Skip();
    AddsManager::instance->ShowRewardedAdd("Claim_Item");
}

void UnlockItemManager::Skip() {
    PlayClick();
    // Hides every item, so it need not know which one was shown.
    for (const Ref<Object>& item : items) item->Hide();
    for (const Ref<Object>& shown : {itemCamera, light, object}) shown->Hide();
}

void UnlockItemManager::BtnEnable(Ref<ui::Button> button) {
    button->interactable = true;
}

void UnlockItemManager::BtnDisable(Ref<ui::Button> button) {
    button->interactable = false;
}

}  // namespace tolvo::shell
