/*
 * Draws a level button's stars and badge, and on a click fills the shared popup for that level.
 * Start shows the stars of the level; Click first publishes the level number, then starts the
 * leaderboard, fills in stars, number and mode, and only then drops the panel in. The level is
 * parsed from the button's own label each time.
 */
#include "frontend/click_item.h"

#include "board/contance.h"
#include "frontend/leader_board_controller.h"
#include "frontend/level_list.h"
#include "frontend/panels.h"
#include "platform/services/format.h"
#include "platform/storage/prefs.h"

namespace tolvo::frontend {
namespace {

constexpr float kBadgeAlpha = 0.5f;
constexpr std::array kGoalTexts{"Complete Order!", "Splat the Boss!", "Clear all the Crackers!",
                                "Find all the popsicles!"};

// With a count of 2 the first two stars light; a count above 3 lights none.
void Light(const std::array<Ref<Object>, 3>& stars, int count) {
    for (int star = 0; star < std::ssize(stars); ++star) {
        stars[star]->SetActive(star < count && count <= std::ssize(stars));
    }
}

}  // namespace

void ClickItem::OnCreate() {
    Light({star1, star2, star3}, 0);
}

void ClickItem::Start() {
    ShowStar(StarsOf(Number()));
    panel1 = FindObject("Canvas/Panel");
}

int ClickItem::Number() const {
    return ParseInt(solevel->text).value_or(0);
}

void ClickItem::ShowStar(int numberstar) {
    Light({star1, star2, star3}, numberstar);
    badge->object->Hide();
    if (isNext) showBadge();
}

void ClickItem::showBadge() {
    badge->object->Show();
    badge->sprite = effect;
    badge->color.a = kBadgeAlpha;
    if (!tween::IsTweening(badge->object)) animEff(badge->object);
}

void ClickItem::Click() {
    const int level = Number();
    if (!IsFinished(level - 1)) return;
    PlayClick();
    // numberClick must be set before ShowLeaderBoard, whose routine takes its level from it.
    match3::Contance::NUMBER_LEVEL = LeaderBoardController::numberClick = level;
    bg->Show();
    bg->Get<LeaderBoardController>()->ShowLeaderBoard();
    ShowP_Star(StarsOf(level));

    const Ref<LevelPopup> popup = bg->Get<LevelPopup>();
    popup->number->text = solevel->text;
    ChangeMode(Prefs::GetString(LevelKey("ModeLevel", level + 1)));
    SetDim(panel1, true);
    DropIn(popup->panel);
}

void ClickItem::ShowP_Star(int count) const {
    Light(bg->Get<LevelPopup>()->stars, count);
}

// A mode with no index keeps the popup's previous icon and goal, yet is still stored in MODE.
void ClickItem::ChangeMode(const std::string& mode) {
    if (const std::optional<int> index = ModeIndex(mode)) {
        const Ref<LevelPopup> popup = bg->Get<LevelPopup>();
        // The sprites and kGoalTexts share the order of ModeIndex; reordering one list alone would
        // pair a mode with the wrong picture or goal.
        popup->modeIcon->sprite = std::array{order_fulfillment, boss_battle, clear_juice, popsicle}.at(*index);
        popup->goal->text = kGoalTexts.at(*index);
    }
    match3::Contance::MODE = mode;
}

}  // namespace tolvo::frontend
