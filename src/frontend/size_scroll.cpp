/*
 * Builds the scrolling level map out of groups of buttons, and adds groups at either end as the
 * player pages. Start makes the whole map through SortBG and ItemInMap, then scrolls to the next
 * level. LoadMoreData and LoadPreData read the number at the edge of the map and count on from it.
 * New groups go in as the first child when they belong on top, so the lowest levels are in the
 * last child. `ItemAdd` holds the buttons of the latest build or page only.
 */
#include "frontend/size_scroll.h"

#include "board/contance.h"
#include "board/music_controller.h"
#include "board/sound_controller.h"
#include "frontend/audio_setting.h"
#include "frontend/click_item.h"
#include "frontend/home_controller.h"
#include "frontend/panels.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "shell/loading_screen.h"

namespace tolvo::frontend {
namespace {

constexpr int kAllStars = 3;
constexpr Vec3 kNextPlateScale{1.3f, 1.3f, 0};
constexpr int kFirstLevelToCentre = 9;
constexpr float kNextLevelBelowTop = 365;
constexpr float kPastTheBottom = 18391;  // The scroll view stops it at the first group.
constexpr float kExitSeconds = 0.35f;
constexpr int kGroupsPerPage = 6;
// A page above copies the content's seventh group; one below, the sixth from the end, or else the first group.
constexpr int kPagedAboveFrom = 6;
constexpr int kFirstGroupBelow = 10;
constexpr float kPageEdge = 0.0001f;
constexpr float kPageSeconds = 1;

// A group's first children are its buttons, in level order.
Ref<ClickItem> ButtonIn(Ref<Object> group, int slot) {
    return group->Child(slot)->Get<ClickItem>();
}

// Remembers what a group was made from, so that paging can make more like it.
class GroupOrigin : public Component {
public:
    Template recipe;
};

float AnchoredHeight(Ref<Object> object) {
    return object->Get<ui::Element>()->AnchoredPosition().y;
}

}  // namespace

void SizeScroll::Start() {
    match3::SoundController::sound->audioSource->Stop();
    match3::MusicController::music->PlayOnMap();
    // Before the level number is replaced: the leaderboard uploads the best of the level just played.
    PopupLevel->Show();
    match3::Contance::NUMBER_LEVEL = Prefs::GetInt("hlevel");
    // Needed before SortBG, where SetUp compares each number with it to find the button to mark.
    level = NextLevel(maxLevel);
    Log("NUMBER_LEVEL{}", level);

    levels = LevelList(json);
    isload = false;
    // Looks are saved one number back, so a paged button 1 asks about level 0, which has to count
    // as won.
    Prefs::SetString("Level0", "Finish");
    SortBG();
    // Reads `ItemAdd`, so it has to follow SortBG.
    ScrollToNextLevel();
    AudioSetting::StoreDefaults();
    StartRoutine(timeHandle());
}

void SizeScroll::SortBG() {
    Prefs::SetInt("LevelStart", 1);
    // Rounds up so that the last levels get a group: with groups of 10, 25 levels would make 3
    // groups, whose last five buttons SetUp hides. `show_Goal` is left at the topmost group.
    count = maxLevel / kGroupSize + 1;
    for (int group = 0; group < count; ++group) show_Goal = AddGroup(group, true);
    ItemInMap(1);
}

Ref<Object> SizeScroll::AddGroup(int index, bool onTop) {
    // The first group has a background of its own and the others take turns: with three in
    // `itemBG`, groups 1, 2 and 3 use entries 1, 2 and 0.
    return AddGroup(index == 0 ? itemBG1 : itemBG[index % itemBG.size()], onTop);
}

Ref<Object> SizeScroll::AddGroup(const Template& recipe, bool onTop) {
    const Node group = Instantiate(recipe, object);
    group.Add<GroupOrigin>()->recipe = recipe;
    if (onTop) group->SetSiblingIndex(0);
    return group;
}

// Another group like the content's child of that index, or like the nearest one there is.
Ref<Object> SizeScroll::CopyGroup(int child, bool onTop) {
    // The new group is made from the model's recipe and not from the model, so nothing that was
    // set on its buttons carries over.
    const Ref<Object> model = object->Child(std::clamp(child, 0, object->ChildCount() - 1));
    return AddGroup(model->Get<GroupOrigin>()->recipe, onTop);
}

void SizeScroll::ItemInMap(int start) {
    ItemAdd.clear();
    int number = start;
    // Walks from the last child to the first, which is from the bottom of the map up, so numbers
    // rise with height.
    for (int group = object->ChildCount() - 1; group >= 0; --group) {
        for (int slot = 0; slot < kGroupSize; ++slot) SetUp(ButtonIn(object->Child(group), slot), number++);
    }
    Prefs::SetInt("LevelEnd", start + count);
    Finish(show_Goal);
}

void SizeScroll::SetUp(Ref<ClickItem> button, int number) {
    const LevelList::Entry entry = levels.At(number - 1);
    // Buttons past the last level are added too, though hidden. So after a full build the button
    // of level n is `ItemAdd[n - 1]`, on which ScrollToNextLevel relies.
    ItemAdd.push_back(button);
    button->object->name = std::to_string(entry.numericId);
    button->solevel->text = std::to_string(number);
    button->bg = PopupLevel;
    ChangeMode(entry.mode, button, number);
    // Follows ChangeMode, which would otherwise put the unplayed icon back over the marked one.
    if (number == level) MarkAsNext(button, entry.mode);
    button->object->SetActive(number <= maxLevel);
}

// A paged button keeps its look, its finish and its mode under the number before its own, as the fixed map does.
void SizeScroll::SetUpPaged(Ref<ClickItem> button, int number) {
    // Numbers even a button that stays hidden, because LoadMoreData reads the top group's last
    // button to tell whether the end is reached.
    button->object->name = button->solevel->text = std::to_string(number);
    button->object->SetActive(number <= maxLevel);
    if (number > maxLevel) return;
    ItemAdd.push_back(button);
    button->bg = PopupLevel;
    // Button 58 takes its mode from entry 57 of the list, which counts from 0, shows whether level
    // 57 is finished and saves the mode under "ModeLevel58".
    ChangeMode(levels.At(number - 1).mode, button, number - 1);
}

void SizeScroll::ChangeMode(const std::string& mode, Ref<ClickItem> button, int i) {
    const std::optional<int> index = ModeIndex(mode);
    // An unknown or blank mode leaves the button as its template made it, and saves nothing.
    if (!index) return;
    button->modeIcon->sprite = Unplayed(*index);
    if (IsFinished(i)) {
        // Three stars earn the mode's badge; a win with fewer shows the ordinary played picture.
        button->plate->sprite = StarsOf(i) < kAllStars ? Played(*index) : badge.at(*index);
    } else {
        button->plate->color = kClear;
    }
    // Saved games keep each mode under the following level's number.
    Prefs::SetString(LevelKey("ModeLevel", i + 1), mode);
}

void SizeScroll::MarkAsNext(Ref<ClickItem> button, const std::string& mode) {
    if (const std::optional<int> index = ModeIndex(mode)) button->modeIcon->sprite = Played(*index);
    // The plate is enlarged and the animation started once for a button, however often it is
    // marked.
    if (std::exchange(button->isNext, true)) return;
    button->plate->object->SetLocalScale(kNextPlateScale);
    animButton(button->object);
}

void SizeScroll::Finish(Ref<Object> group) {
    goal->Show();
    goal->SetParent(group);
    goal->Get<ui::Element>()->SetAnchoredPosition({});
}

void SizeScroll::ScrollToNextLevel() {
    scrollRect->SetNormalizedPosition(ui::kCenter);
    const Ref<Object> button = ItemAdd.at(level - 1)->object;
    // The button's place is relative to its group, so the group's own is added. If they are -200
    // and -3000, the content goes to 2835.
    const float height = AnchoredHeight(button) + AnchoredHeight(button->Parent());
    const float y = level >= kFirstLevelToCentre ? -(height + kNextLevelBelowTop) : kPastTheBottom;
    object->Get<ui::Element>()->SetAnchoredPosition({0, y});
}

void SizeScroll::Btn_Exit() {
    PlayClick();
    SetDim(panel1, false);
    // The popup object goes only when its panel has slid out, since hiding it at once would cut
    // the slide short.
    Slide(PopupLevel->Get<LevelPopup>()->panel, kAbove, kExitSeconds).OnComplete(this, &SizeScroll::SetActive);
}

void SizeScroll::Btn_Play() {
    PlayClick();
    Slide(forground, kBelow, kSlideSeconds, Ease::InBack).OnComplete(this, &SizeScroll::Play);
}

void SizeScroll::SetActive() {
    for (const Ref<Object>& shown : {P_star1, P_star2, P_star3, PopupLevel}) shown->Hide();
}

void SizeScroll::Play() {
    SetActive();
    LoadBehindScreen(*this, loading, "GamePlay");
}

void SizeScroll::BeginPage(Vec2 pivot, float scrollPosition) {
    // The pivot is put on the edge away from the new groups: the bottom when they are added above,
    // the top when below.
    object->Get<ui::Element>()->SetPivot(pivot);
    // The position is just short of the end, 0.9999 or 0.0001, and not on it.
    scrollRect->SetNormalizedPosition({0, scrollPosition});
    ItemAdd.clear();
    StartRoutine(timeHandle());
}

void SizeScroll::LoadMoreData() {
    BeginPage(ui::kBottom, 1 - kPageEdge);
    for (int added = 0; added < kGroupsPerPage; ++added) {
        // Read again for each group, as the one just added is now the first child. Its last slot
        // has the highest number on the map.
        int highest = ButtonIn(object->Child(0), kGroupSize - 1)->Number();
        if (highest >= maxLevel) {
            Prefs::SetInt("LevelEnd", maxLevel);
            break;
        }
        const Ref<Object> group = CopyGroup(kPagedAboveFrom, true);
        for (int slot = 0; slot < kGroupSize; ++slot) SetUpPaged(ButtonIn(group, slot), ++highest);
        if (highest > maxLevel) Prefs::SetInt("LevelEnd", maxLevel);
    }
}

void SizeScroll::LoadPreData() {
    BeginPage(ui::kTop, kPageEdge);
    // A "LevelStart" of 1 says that the map already reaches down to level 1. Adding the first
    // group stores it, which ends the loop on the next check.
    for (int added = 0; added < kGroupsPerPage && Prefs::GetInt("LevelStart") != 1; ++added) {
        int lowest = ButtonIn(object->Child(object->ChildCount() - 1), 0)->Number();
        const bool first = lowest <= kFirstGroupBelow;
        const Ref<Object> group =
            first ? AddGroup(itemBG1, false) : CopyGroup(object->ChildCount() - kPagedAboveFrom, false);
        // Fills from the last slot backwards: below a lowest number of 10, the last slot becomes 9
        // and the one before it 8. It stops once level 1 has been given out.
        for (int slot = kGroupSize - 1; slot >= 0 && lowest > 1; --slot) SetUpPaged(ButtonIn(group, slot), --lowest);
        if (group->ChildCount() > kGroupSize) group->Child(kGroupSize)->Hide();
        if (first) Prefs::SetInt("LevelStart", 1);
    }
}

Routine SizeScroll::timeHandle() {
    // The groups are in place before this ends; the wait only holds the loading state for a
    // second, and both flags then clear together.
    co_await Seconds(kPageSeconds);
    loadingEffect->loading = false;
    isload = false;
}

}  // namespace tolvo::frontend
