// The overlays of the two first-play tutorials: a text box, a sheet that takes the taps, and a shade with a hole in it
// over the cells of the match to make.
#include "board/contance.h"
#include "board/grid.h"
#include "frontend/level_list.h"
#include "frontend/lv1_introduce.h"
#include "levels/custom_level_manager.h"
#include "levels/load_mode_game.h"
#include "platform/tween/tween.h"
#include "scenes/board/board_parts.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/kit.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::scenes {
namespace front {
namespace {

using frontend::Lv1Introduce;
using match3::Board;
using match3::Driver;

constexpr int kOrderLevel = 1, kBossLevel = 4;

// Holds what differs between the two tutorials, so that one builder serves both. The index picks
// the slot in the tutorial's arrays of shades, touch sheets and prompts, and the member pointer is
// the step that a tap runs.
struct Script {
    int index;
    const char* greeting;
    void (Lv1Introduce::*advance)();
};
constexpr Script kOrderScript{Lv1Introduce::kOrderTutorial,
                              "Welcome to the juice stall! Let's serve your first customer.", &Lv1Introduce::Click};
constexpr Script kBossScript{Lv1Introduce::kBossTutorial,
                             "That cat wants to wreck the stall! Match the fruit he hates.", &Lv1Introduce::Click_3};

// The tutorial reads where cells and customers are, so it waits for them to arrive.
class OpensWhenReady : public Component {
    void Update() override {
        const match3::LoadModeGame& goals = *Driver().loadModeGame;
        const bool boss = goals.Boss->IsActive();
        // On a boss level an idle board is enough. Otherwise the goal list must also have been
        // filled, so an idle board with no goals yet keeps waiting.
        if (!Driver().IsIdle() || (!boss && goals.listGoalCurrent.empty())) return;
        Driver().introduce->Show();
        if (boss) tween::ScaleBy(goals.Goal_Boss, Vec3(1.15f), 0.35f).PingPong();
        // Removing itself makes this a one-time trigger; otherwise Show would run again on the
        // next frame.
        Destroy();
    }
};

// Four dim sheets around the cells that the tutorial has picked out.
class Spotlight : public Component {
public:
    // In the order below, above, left and right of the hole, which LateUpdate relies on.
    std::array<Ref<ui::Element>, 4> sheets;

private:
    // Runs after the frame's updates, so the hole follows cells that have just moved or changed
    // layer. The hole is one rectangle around the marked cells: two cells at opposite corners of a
    // block also uncover the cells between them.
    void LateUpdate() override {
        Bounds hole;
        for (const Ref<match3::Grid>& cell : Board().gridList) {
            if (cell->object->layer != Lv1Introduce::kPromptLayer) continue;
            // Two opposite corners of a unit cell are enough to span it. They go through world
            // space into the overlay's own space, where the sheets are placed.
            for (const float corner : {-0.5f, 0.5f})
                hole.Include(object->ToLocal(cell->object->ToWorld({corner, corner, 0})));
        }
        const Rect all = object->Get<ui::Element>()->Area();
        // With no cell marked, the gap is the whole area. Every sheet then has zero width or
        // height, so nothing is dimmed.
        const Rect gap = hole.IsEmpty() ? all : Rect{hole.min, hole.max};
        // The lower and upper sheets take the full width and the side sheets fill just the height
        // of the gap, so none overlap and the shade stays even. In an area 720 wide, a gap from
        // -50 to 50 leaves side sheets 310 wide.
        const std::array<Rect, 4> areas{{{all.min, {all.max.x, gap.min.y}},
                                         {{all.min.x, gap.max.y}, all.max},
                                         {{all.min.x, gap.min.y}, {gap.min.x, gap.max.y}},
                                         {{gap.max.x, gap.min.y}, {all.max.x, gap.max.y}}}};
        for (int i = 0; i < 4; ++i) sheets[i]->Pin(ui::kCenter, areas[i].Center(), areas[i].Size());
    }
};

// Fills in the sheets as soon as the component exists, because its LateUpdate uses all four
// without a check.
Node Shading(Node overlay) {
    const Node shade = art::Layer(overlay, "Shade");
    for (Ref<ui::Element>& sheet : shade.Add<Spotlight>()->sheets) sheet = art::Dim(shade).Tinted(theme::kSmoke);
    return shade;
}

void AddTextBox(Node overlay, Ref<Lv1Introduce> tutorial, const Script& script) {
    const Node box = art::Plate(overlay, {440, 136}, theme::kInk, 28).Named("TextBox");
    art::Plate(box, {432, 128}, theme::kCream, 24);
    art::Picture(box, Portrait("girl"), {104, 104}).Pin(ui::kLeft, {58, 4});
    // The portrait is 104 wide and centred 58 from the left edge, so it ends at 110; the inset of
    // 114 keeps the text clear of it.
    tutorial->content = art::Writing(box, script.greeting, 22).Stretched({114, 10, 16, 10});
    const Node prompt = art::Plate(box, {220, 42}, theme::kInk, 21).Pin(ui::kBottom, {0, -14});
    art::Label(prompt, "Tap to continue", 24).Stretched().Tinted(theme::kYellow);
    // Replaces the empty holder that the caller has put in this slot.
    art::Pulses(tutorial->_play[script.index] = prompt);
    art::PopsIn(box);
}

}  // namespace
}  // namespace front

// Builds nothing on hosted or finished levels, or on levels other than 1 and 4; the driver's
// introduce field is then left as it was.
void AddFirstPlayTutorial(const board::Wiring& board) {
    using namespace front;
    const int level = match3::Contance::NUMBER_LEVEL;
    if (match3::CustomLevelManager::IsHosted() || frontend::IsFinished(level)) return;
    if (level != kOrderLevel && level != kBossLevel) return;
    const Script& script = level == kOrderLevel ? kOrderScript : kBossScript;

    const Node overlay = art::Layer(board.hud, "Tutorial").Hidden();
    board::Lift(overlay, board::kOverlayOrder);
    const auto tutorial = overlay.Add<Lv1Introduce>();
    const Node unused = art::Holder(overlay, "Unused");
    // Gives every slot an empty node before the real ones are set, so the slots of the other
    // tutorial are not null. Filling later would wipe out the prompt stored by AddTextBox.
    tutorial->panel.fill(unused);
    tutorial->_play.fill(unused);
    tutorial->ShadeOf(script.index) = Shading(overlay);
    tutorial->SheetOf(script.index) = art::TouchArea(overlay, "Continue").OnClick(tutorial, script.advance);
    // The hand is a child of the frame, so moving the frame over a cell brings the hand along.
    tutorial->square = art::Picture(overlay, art::puzzle::Drawing("map/frame"), {62, 62});
    art::Picture(tutorial->square, Sprite("ui/hand"), {76, 76}).At({22, -40});
    AddTextBox(overlay, tutorial, script);

    // OpensWhenReady reaches the tutorial through this field, so it must be set before that
    // component's first update.
    board.driver->introduce = overlay;
    board.driver->isTurnHelp = false;
    // This tutorial teaches the swap itself.
    board.levels->tutorialPanel = unused;
    // It sits on the board's root because the overlay itself is hidden until Show is called.
    board.root.Add<OpensWhenReady>();
}

}  // namespace tolvo::scenes
