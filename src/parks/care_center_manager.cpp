/*
 * Runs the care centre's queue, in which the patient at the front earns hearts by winning boards
 * and then leaves. `Match3Game` opens a board, and `Match3GameComplete` saves a heart through
 * `AddStar`. The last heart leads to `ReleasePatient`, which sends the model walking; its
 * `AnimalIndex` starts `showJungleDialogue` at the jungle, and that turns to the next patient.
 * Hearts, slots and the place in the queue are saved values, while `match3Complete` and
 * `animalremoved` just steer the play button during a visit.
 */
#include "parks/care_center_manager.h"

#include "parks/animal_index.h"
#include "parks/lazy_model.h"
#include "platform/animation/animator.h"
#include "platform/input/drag_camera.h"
#include "platform/physics/navigation.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "rescue/common/feedback.h"
#include "shell/adds_manager.h"
#include "shell/level_leadger.h"
#include "shell/pelmora_game_constants.h"

namespace tolvo::parks {
namespace {

using namespace shell;
using Saved = Pelmora::GameConstants;

constexpr Vec3 kStandingOffset{0, 0, 0.4f};
// Whoever is further down the queue gets a slot on a later visit, so that no count can stall the set-up.
constexpr int kLongestPlacedQueue = 200;
constexpr int kAnimalsOfFirstExit = 10;
constexpr int kVideoHeartLevel = 2;

constexpr float kPanTime = 1;
constexpr float kBoardDelay = 2;
constexpr float kHeartDelay = 1;
constexpr float kPlayDelay = 1.4f;
constexpr float kReleaseDelay = 1.5f;
constexpr float kFollowTime = 7;
constexpr float kThanksDelay = 0.1f;
constexpr float kThanksTime = 4;
constexpr float kLeavingTime = 3;

enum PanelChild { kHeartRow = 1, kExplanation = 2 };
constexpr int kEffectsInRow = 3;

bool HealsByPuzzle() {
    return LevelLeadger::CancleMatch3Variant() != 1;
}

// Limits the saved number, so that a value out of range can't count as more hearts than heal an
// animal.
int HeartsOf(int animal) {
    return std::clamp(Saved::GetAnimalHeart(animal), 0, CareCenterManager::kHeartsToHeal);
}

bool IsVideoAvailable() {
    return AddsManager::instance->rewardedVideoAvailability;
}

}  // namespace

// The saved number of healed animals is also the index of the one in care, since they are healed
// in order. A negative number counts as 0.
int CareCenterManager::Patient() {
    return std::max(Saved::AnimalHeartGame(), 0);
}

// With five animals unlocked, patient 4 is the last; once it is released the number is 5 and
// nobody waits.
bool CareCenterManager::IsAnyoneWaiting() {
    return Patient() < Saved::AnimalsUnlocked();
}

// A saved slot that the scene doesn't have falls back to slot 0, so the result can index `slot` as
// long as that list isn't empty.
int CareCenterManager::SlotOf(int animal) const {
    const int stored = Saved::GetAnimalSlot(animal);
    return stored >= 0 && stored < std::ssize(slot) ? stored : 0;
}

void CareCenterManager::OnCreate() {
    if (!instance) instance = this;
}

void CareCenterManager::Start() {
    SetButtonState();
    if (HealsByPuzzle() && !Prefs::Has("onboardingSafari")) {
        onboarding->Show();
        Prefs::SetInt("onboardingSafari", 1);
    }
    DestroyLevelCanvas();
    // Has to come before the hearts and the models, because both find their place through the
    // animal's slot.
    AnimalAdded();
    // The last visit ended between a third heart and the release.
    const bool overdue = IsAnyoneWaiting() && HeartsOf(Patient()) == kHeartsToHeal;
    // An overdue patient skips this, as its release shows the hearts of whoever comes next.
    if (!overdue) ShowAnimalHeart();
    SpawnAnimals();
    StartRoutine(level.Begin());
    if (HeartsOf(0) < kHeartsToHeal) firstHeart->Get<ui::Image>()->sprite = filledHeart;
    // Comes after the spawning, because the release looks for the patient's model to send it away.
    if (overdue) ReleasePatient();
}

// Starts at the patient, as those before it have left. Each slot is marked as taken before the
// next search, or two newcomers would be given the same one.
void CareCenterManager::AnimalAdded() {
    const int first = Patient();
    for (int animal = first; animal < Saved::AnimalsUnlocked() && animal - first < kLongestPlacedQueue; ++animal) {
        if (Saved::GetAnimalOccupiedStatus(animal)) continue;
        const int free = CheckForSlot();
        Saved::SetAnimalSlot(animal, free);
        Saved::SetOccupiedStatus(free, true);
        Saved::SetAnimalLockedStatus(animal, true);
    }
}

int CareCenterManager::CheckForSlot() const {
    for (int candidate = 0; candidate < std::ssize(slot); ++candidate) {
        if (!Saved::GetOccupiedStatus(candidate)) return candidate;
    }
    // In a full centre the newcomer shares slot 0.
    return 0;
}

void CareCenterManager::SpawnAnimals() {
    for (int animal = 0; animal < Saved::AnimalsUnlocked(); ++animal) {
        // More animals may be unlocked than there are models for, and the rest of the queue is
        // then not shown.
        if (animal >= std::ssize(safariAnimals->animals)) return;
        if (!Saved::GetAnimalOccupiedStatus(animal)) continue;
        const Vec3 place = slot[SlotOf(animal)]->Position() + kStandingOffset;
        Instantiate(safariAnimals->animals[animal].animalPrefab, place, kNoRotation, animalParent);
    }
    Saved::NewAnimalUnlock = false;
    if (const auto patient = ModelOf(Patient())) StartRoutine(CameraTan(patient, kPanTime));
}

// Searches by the stored index, since a child's position shifts once a healed animal is destroyed.
// The result is empty for an animal without a model, and callers test for that.
Ref<Object> CareCenterManager::ModelOf(int animal) const {
    for (const Ref<Object>& model : animalParent->Children()) {
        if (model->Get<AnimalIndex>()->index == animal) return model;
    }
    return {};
}

Ref<Object> CareCenterManager::HeartPanelOf(int animal) const {
    return slotParent->Child(SlotOf(animal))->Child(0);
}

void CareCenterManager::ShowAnimalHeart() {
    if (!HealsByPuzzle()) return;
    if (!IsAnyoneWaiting()) return rescueBtn->Show();
    // After the last heart `animalremoved` is set at once, and `Delay` gets here a second later,
    // before the release at 1.5 seconds. This branch keeps the play button hidden for the healed
    // animal. The next call, for the new patient, finds the flag cleared and brings the button
    // back after a pause.
    if (animalremoved) {
        animalremoved = false;
    } else if (match3Complete) {
        StartRoutine(UiDelay());
    } else {
        play->Show();
    }
    const Ref<Object> heartCanvas = HeartPanelOf(Patient());
    heartCanvas->Show();
    // In a full centre two animals share a panel, so hearts go out as well as on.
    for (int heart = 0; heart < kHeartsToHeal; ++heart) {
        const auto image = heartCanvas->Child(kHeartRow)->Child(heart)->Get<ui::Image>();
        image->sprite = heart < HeartsOf(Patient()) ? filledHeart : emptyHeart;
    }
}

void CareCenterManager::SetButtonState() {
    AddsManager::HeartLevel() == kVideoHeartLevel ? VideoMode() : HealthMode();
}

void CareCenterManager::VideoMode() {
    StylePlay(true, IsVideoAvailable());
}

// `video` chooses the picture and the icon, and `usable` whether the button reacts. The text,
// badge and icons share one colour so that they grey out together.
void CareCenterManager::StylePlay(bool video, bool usable) {
    mainBtnImage->overrideSprite = video ? videoBtn : simpleBtn;
    hertObj->SetActive(!video);
    videoObj->SetActive(video);
    playBtn->interactable = usable;
    txt->color = notificationImg->color = usable ? enableColor : disableColor;
    hertObj->Get<ui::Image>()->color = videoObj->Get<ui::Image>()->color = txt->color;
}

void CareCenterManager::Match3Game() {
    if (AddsManager::HeartLevel() == kVideoHeartLevel) {
        // Leaves before anything has changed, so the button can simply be pressed again later.
        if (!IsVideoAvailable()) return;
        LogError("Add Shown");
        AddsManager::instance->ShowRewardedAdd("Third_Heart");
    }
    PlayClick();
    Report(&Analaytics::Match3GameStarted);
    // The board opens even for a patient without a model; it just goes without the camera move and
    // the animal beside it.
    if (ModelOf(Patient())) {
        const Ref<Object> bed = slot[SlotOf(Patient())];
        StartRoutine(CameraTan(bed, kPanTime));
        Instantiate(newAnimalParticle, slotParent)->SetPosition(bed->Position());
        AnimalViewForMatch3(Patient());
    }
    AllowDragging(false);
    play->Hide();
    onboarding->Hide();
    StartRoutine(delayMatch());
}

void CareCenterManager::AnimalViewForMatch3(int animalIndex) {
    const Template& model = safariAnimals->animals.at(animalIndex).animalPrefab;
    match3AnimalTemp = Instantiate(model, AnimalParentMatch3->Position(), kNoRotation, AnimalParentMatch3);
}

Routine CareCenterManager::delayMatch() {
    // Two seconds leave time for the one-second camera move to end before the board appears.
    co_await Seconds(kBoardDelay);
    match3Temp = Instantiate(match3Prefab);
    back->Hide();
}

void CareCenterManager::Match3GameComplete() {
    const int heartLevel = AddsManager::HeartLevel();
    // The level goes 0, 1, 2 and back to 0, so every third board is the one behind a video. A
    // saved value outside that range also returns to 0.
    AddsManager::SetHeartLevel(heartLevel >= 0 && heartLevel < kVideoHeartLevel ? heartLevel + 1 : 0);
    SetButtonState();
    rescue::PlaySound(&SoundManager::Match3Complete);
    Report(&Analaytics::Match3Completed);
    AddStar();
    if (match3AnimalTemp) match3AnimalTemp->Destroy();
    back->Show();
    // Setting this after `AddStar` is early enough, because the routine that reads it waits a
    // second first.
    match3Complete = true;
}

// Saves the heart before any effect is shown, so closing the game during the animation doesn't
// lose it. The effects count from zero: the second heart shows child 1. Dragging comes back here
// unless this was the last heart; then it stays off until the next patient's turn.
void CareCenterManager::AddStar() {
    const int hearts = HeartsOf(Patient()) + 1;
    if (Patient() > Saved::AnimalsUnlocked() || hearts > kHeartsToHeal) return;
    Saved::SetAnimalHeart(Patient(), hearts);
    StartRoutine(Delay());

    const Ref<Object> panel = HeartPanelOf(Patient());
    if (Saved::GetOccupiedStatus(SlotOf(Patient()))) panel->Show();
    panel->Child(kHeartRow)->Child(kEffectsInRow)->Child(hearts - 1)->Show();
    tempExplanation = panel->Child(kExplanation);
    tempExplanation->Hide();
    if (hearts == kHeartsToHeal) {
        StartRoutine(ShowNextUi());
    } else {
        AllowDragging(true);
    }
}

Routine CareCenterManager::Delay() {
    co_await Seconds(kHeartDelay);
    ShowAnimalHeart();
}

Routine CareCenterManager::UiDelay() {
    co_await Seconds(kPlayDelay);
    play->Show();
    if (tempExplanation) tempExplanation->Show();
}

Routine CareCenterManager::ShowNextUi() {
    animalremoved = true;
    co_await Seconds(kReleaseDelay);
    ReleasePatient();
}

void CareCenterManager::ReleasePatient() {
    // Kept in a local because `Patient()` moves on as soon as the new number is saved below. Slot,
    // panel and model all have to be those of the healed animal.
    const int healed = Patient();
    AllowDragging(false);
    AnimalRemoved(healed);
    HeartPanelOf(healed)->Hide();
    play->Hide();
    Saved::SetAnimalHeartGame(healed + 1);
    // Nobody will reach the jungle.
    if (!ModelOf(healed)) TurnToNextPatient();
}

void CareCenterManager::AnimalRemoved(int index) {
    Report(&Analaytics::Match3AnimalUnlocked);
    // Saved before the model is looked for, so an animal that was never spawned still gives up its
    // slot.
    Saved::SetAnimalLockedStatus(index, false);
    Saved::SetOccupiedStatus(SlotOf(index), false);
    const Ref<Object> animal = ModelOf(index);
    if (!animal) return;
    // Animals 0 to 9 leave by the first way out, and those from 10 on by the second.
    animal->Get<NavAgent>()->SetDestination(outWayPath.at(index < kAnimalsOfFirstExit ? 0 : 1)->Position());
    animal->Get<LazyModel>()->Model()->Get<Animator>()->SetTrigger("walk");
    Instantiate(smileParticls, animal).At(kZero);
    StartRoutine(CameraTan(animal, kFollowTime));
}

// The dialogue stands where the animal was when it was placed and doesn't follow it. The next
// patient's turn begins when it closes, while the model has three more seconds to walk off.
Routine CareCenterManager::showJungleDialogue(Ref<Object> animalDialogue) {
    co_await Seconds(kThanksDelay);
    ThanksDialogue->SetPosition(animalDialogue->Position());
    ThanksDialogue->Show();
    co_await Seconds(kThanksTime);
    ThanksDialogue->Hide();
    TurnToNextPatient();
    animalDialogue->Destroy(kLeavingTime);
}

// Relies on `ReleasePatient` having saved the new number, so that `Patient()` is already the next
// animal. With the queue empty, the camera stays and `ShowAnimalHeart` offers the rescue button.
void CareCenterManager::TurnToNextPatient() {
    if (IsAnyoneWaiting()) StartRoutine(CameraTan(slot[SlotOf(Patient())], kPanTime));
    ShowAnimalHeart();
    AllowDragging(true);
}

void CareCenterManager::AllowDragging(bool allowed) const {
    _cam->Get<DragCamera>()->SetEnabled(allowed);
}

// Moves along x alone. The target's position is read again each frame, so a walking animal is
// followed, and `t` serves as both the time and the weight, which makes the pull grow stronger.
// The loop also ends when the target is gone, which can happen before the time is up.
Routine CareCenterManager::CameraTan(Ref<Object> animalTrans, float maxDuration) {
    for (float t = 0; t <= maxDuration && animalTrans; t += Time::Delta()) {
        Vec3 position = _cam->Position();
        position.x = Lerp(position.x, animalTrans->Position().x, t);
        _cam->SetPosition(position);
        co_await NextFrame();
    }
}

void CareCenterManager::BackToGame() {
    PlayClick();
    Report(&Analaytics::Match3Back);
    level.Enter();
}

void CareCenterManager::BackToJungle() {
    PlayClick();
    Report(&Analaytics::BackToJungle);
    level.Enter();
}

}  // namespace tolvo::parks
