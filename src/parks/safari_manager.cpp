/*
 * Runs a visit to the park: it puts the animals on their islands, presents the newest one if asked
 * to, and sells upgrades. Meanwhile `LoadScene` prepares the next level, which `Next` enters. A
 * purchase starts in `Upgrade`, which moves the camera, and is settled in `DelayUI`, which pays,
 * raises the island's level and sets `newborn` for the island to act on. Progress lives in the
 * prefs, while `firstTime` and `isNew` last only for the visit.
 */
#include "parks/safari_manager.h"

#include "parks/prefs_manager.h"
#include "platform/base/random.h"
#include "platform/input/drag_camera.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/services/format.h"
#include "platform/services/log.h"
#include "platform/tween/designed_tween.h"
#include "shell/itwana.h"
#include "shell/pelmora_game_constants.h"
#include "shell/sound_manager.h"
#include "shell/wallet.h"

namespace tolvo::parks {
namespace {

using namespace shell;

constexpr char kSelectedKey[] = "selectedindex";
constexpr char kUpgradesKey[] = "LevelIsland";
constexpr char kDisplayKey[] = "Display";
constexpr char kFirstTimeKey[] = "FirstTime";
constexpr char kMoveOnKey[] = "NewCharacterUnlockedPref";

constexpr int kFirstPrice = 100;
constexpr int kLastNumberedUpgrade = 36;
constexpr int kSeenRevealFrom = 2;
constexpr int kSeenReveal = 5;
constexpr Vec3 kConfettiOffset{0, 2, 0};

constexpr float kCameraMoveTime = 0.4f;
constexpr float kBuildDelay = 0.5f;
constexpr float kBuildTime = 1.5f;
constexpr float kCallDelay = 1.5f;
constexpr float kAdmireTime = 1.5f;
constexpr float kReturnTime = 1;
constexpr float kMoveOnDelay = 1;

float RevealFieldOfView(int animalCount) {
    return animalCount <= 4 ? 26.f : animalCount <= 8 ? 20.f : 16.f;
}

}  // namespace

// The larger count wins, up to the number of islands: 3 stored and 5 from the campaign give 4 on
// four islands.
int SafariManager::IslandsInUse(int islandCount) {
    const int stored = Prefs::GetInt(BriskConstant::UnlockedAnimal);
    return std::clamp(std::max(stored, Pelmora::GameConstants::AnimalsUnlocked()), 0, islandCount);
}

void SafariManager::OnCreate() {
    // A duplicate stops here, before it can start a preload of its own.
    if (!BecomeOnlyOne(Instance, this)) return;
    if (DestroyLevelCanvas()) LogError("Canvas destroyed");
    StartRoutine(LoadScene());
}

Routine SafariManager::LoadScene() {
    co_await level.Begin();
    for (;;) {
        if (level.IsReady() && Prefs::GetInt(kDisplayKey) == 1 && !isNew) MainUI.at(kNextButton)->Show();
        co_await NextFrame();
    }
}

void SafariManager::Start() {
    _cam = Camera::Main();
    const int count = IslandsInUse(static_cast<int>(animals.size()));
    BriskConstant::SetUnlockedAnimalCount(count);
    // `count` itself is a valid value: it means the next island, whose animal has yet to come.
    // `CanPay` refuses upgrades there.
    selectedIndex = std::clamp(Prefs::GetInt(kSelectedKey), 0, count);
    for (int i = 0; i < count; ++i) Instantiate(animals[i], spawnPositions.at(i)->Position(), kNoRotation, spawnParent);
    // The exchange clears the request even if there is no animal to show, so it cannot carry over
    // to a later visit.
    if (std::exchange(NewAnimal, false) && count > 0) RevealNewest();
    if (Prefs::GetInt(kMoveOnKey) == 1) unlockedMsg->Show();
}

void SafariManager::OnDisable() {
    Prefs::SetInt(kDisplayKey, 1);
}

void SafariManager::RevealNewest() {
    const int count = BriskConstant::UnlockedAnimalCount();
    // `Start` adds the animals in island order, so the newest is at `count - 1`, provided
    // `spawnParent` held nothing before.
    const Ref<Object> newest = spawnParent->Child(count - 1);
    for (const Ref<Object>& panel : MainUI) panel->Hide();
    _cam->object->Get<DragCamera>()->SetEnabled(false);
    _cam->object->LookAt(newest->Position());
    _cam->fieldOfView = RevealFieldOfView(count);
    PlayClip(newAnimalSound);
    confetii->SetPosition(slots.at(count - 1)->Position() + kConfettiOffset);
    confetii->Show();
    StartRoutine(ResetCam(newest));
}

Routine SafariManager::ResetCam(Ref<Object> newest) {
    // While this is set, `LoadScene` leaves the next button hidden, even if the level is ready.
    isNew = true;
    co_await Seconds(kCallDelay);
    LetCall(newest);
    co_await Seconds(kAdmireTime);
    _cam->object->Get<DragCamera>()->SetEnabled(true);
    for (const char* id : {"1", "2", "3"}) DesignedTween::PlayById(_cam->object, id);
    co_await Seconds(kReturnTime);
    isNew = false;
    EndReveal();
}

void SafariManager::EndReveal() {
    firstTime = Prefs::GetInt(kFirstTimeKey) < kSeenRevealFrom;
    if (firstTime) {
        Select(0);
        // Storing 5, which is not below 2, keeps later reveals from offering the cheap upgrade
        // again.
        Prefs::SetInt(kFirstTimeKey, kSeenReveal);
    }
    // If the player is to move on, the panels stay hidden and the park is left after a second.
    if (Prefs::GetInt(kMoveOnKey) != 0) {
        After(kMoveOnDelay, &SafariManager::Next);
        Prefs::SetInt(kMoveOnKey, 0);
        return;
    }
    MainUI.at(kMainPanel)->Show();
    if (!firstTime) MainUI.at(kNamePanel)->Show();
}

void SafariManager::Select(int island) {
    selectedIndex = island;
    Prefs::SetInt(kSelectedKey, island);
}

void SafariManager::Update() {
    const int bought = std::max(Prefs::GetInt(kUpgradesKey), 0);
    // 36 upgrades still read "Level 37"; the 37th brings "Level Max".
    const bool atMax = bought > kLastNumberedUpgrade;
    levelText->text = atMax ? "Level Max" : "UPGRADE\n Level " + std::to_string(bought + 1);
    currencyValue->SetActive(!atMax);
    currency->text = WithThousands(Coins());
    ShowPrice();
}

void SafariManager::ShowPrice() {
    ammount->text = std::to_string(firstTime ? kFirstPrice : kUpgradePrice);
    if (!firstTime && CanPay()) return;
    UpgradeBtn->sprite = firstTime ? upgradeImgOn : upgradeImgOff;
    UpgradeBtn->object->Get<itwana>()->SetEnabled(firstTime);
}

bool SafariManager::CanPay() const {
    // With three animals, islands 0 to 2 can be built. The index test also protects the lookup of
    // the spawn position in `Upgrade`.
    return selectedIndex < BriskConstant::UnlockedAnimalCount() && (firstTime || Coins() >= kUpgradePrice);
}

void SafariManager::Upgrade() {
    Report(&Analaytics::LevelSafariUpgradeButton);
    Prefs::SetInt(kDisplayKey, 1);
    if (!CanPay()) return;
    tween::MoveLocalTo(_cam->object, spawnPositions.at(selectedIndex)->Position() + kViewOffset, kCameraMoveTime);
    StartRoutine(DelayUI());
    PlayClick();
}

Routine SafariManager::DelayUI() {
    co_await Seconds(kBuildDelay);
    if (const int stages = IslandLevel(selectedIndex); stages < kIslandStages) {
        Report(&Analaytics::OnUpgradeEnv);
        // Asked again because half a second has passed since `Upgrade` checked. With 200 coins,
        // two quick taps both get past that check, but the first purchase leaves 50 and the second
        // ends here.
        if (!CanPay()) co_return;
        Pay(std::exchange(firstTime, false) ? kFirstPrice : kUpgradePrice);
        PlayClip(upgradeSound);
        SetIslandLevel(selectedIndex, stages + 1);
        newborn = true;
        Prefs::AddInt(kUpgradesKey, 1);
    }
    co_await Seconds(kBuildTime);
    const bool inUse = selectedIndex < BriskConstant::UnlockedAnimalCount();
    // A finished island hands over to the next even if that one has no animal yet. With three
    // animals, finishing island 2 selects 3, and `inUse` then stops it from going further.
    if (inUse && IslandLevel(selectedIndex) == kIslandStages) Select(selectedIndex + 1);
    for (const Ref<Object>& panel : MainUI) panel->Show();
}

void SafariManager::Next() {
    Prefs::SetInt(kDisplayKey, 1);
    PlayClick();
    level.Enter();
}

void SafariManager::OnEditting() {
    PrefsManager::Instance->SetStringPrefs(BriskConstant::AnimalNameString, selectedIndex, editName->text);
}

void SafariManager::ToDoAfterCam() {
    // `EndReveal` clears this flag when it schedules its own departure, so a later call here does
    // nothing.
    if (Prefs::GetInt(kMoveOnKey) != 1) return;
    Next();
    Prefs::SetInt(kMoveOnKey, 0);
}

Routine SafariManager::feed(float timer) {
    co_await Seconds(timer);
    // Without animals there is no child to pick.
    if (spawnParent->ChildCount() == 0) co_return;
    const Ref<Object> animal = spawnParent->Child(Random().Range(0, spawnParent->ChildCount()));
    animal->GetInChildren<ParticleSystem>()->Play();
    LetCall(animal);
}

}  // namespace tolvo::parks
