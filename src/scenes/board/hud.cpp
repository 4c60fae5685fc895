// What frames the play: moves and score on the awning, the boosters on the shelf, the first tutorial and the
// celebration.
#include "art/puzzle/cast.h"
#include "art/puzzle/pieces.h"
#include "art/puzzle/sparks.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "board/grid.h"
#include "levels/count_star_level.h"
#include "levels/custom_level_manager.h"
#include "levels/game_manager.h"
#include "platform/input/input.h"
#include "scenes/board/board_parts.h"
#include "turns/booster.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::scenes::board {
namespace {

using namespace art::puzzle;
using namespace match3;
namespace theme = art::theme;

constexpr Vec2 kScoreBarSize{300, 28};
constexpr float kShelfHeight = -4.42f;
constexpr float kBoosterScale = 0.47f;

// Says in one line what the level's mode asks for.
class GoalLine : public Component {
    // The mode's numeric value picks the line, so the four texts must stand in the order of the
    // mode's values. A value outside 0 to 3 fails in at() instead of reading past the array.
    void Start() override {
        constexpr std::array kLines{"Match what your customers order", "Match what the cat hates to splat him",
                                    "Melt the ice to free the popsicles", "Match on the crackers to collect them"};
        object->Get<ui::Text>()->text = kLines.at(static_cast<int>(GameManager::gameMode));
    }
};

class HidesOnPress : public Component {
    void Update() override {
        if (Input::Pressed()) object->Hide();
    }
};

// Keeps the two ends of the tutorial's gesture on a move that the board has.
class PointsAtHint : public Component {
public:
    Ref<MapController> map;
    Ref<Object> from, to;

private:
    // The check runs again on each update, so the gesture follows a new hint. While either tile is
    // missing, both ends stay where they last were. The drag goes from the second tile to the
    // first.
    void Update() override {
        if (!map->helpTile1 || !map->helpTile2) return;
        from->SetPosition(map->helpTile2->object->Position());
        to->SetPosition(map->helpTile1->object->Position());
    }
};

// Takes a share of the bar from 0 to 1 and returns the filled star, hidden, for the caller to hand
// on. The empty star stays visible beneath it at the same place. With a bar 300 wide, a share of
// 0.5 gives x = 0 and a share of 1 gives 142, which is 8 short of the end.
Node ScoreMarker(Node bar, float share) {
    const Vec2 place{(share - 0.5f) * (kScoreBarSize.x - 16), 2};
    art::Icon(bar, "star_empty", 40).At(place);
    const Node star = art::Icon(bar, "star", 46).At(place).Hidden();
    art::PopsIn(star);
    return star;
}

void AddScoreBar(const Wiring& board) {
    const auto bar = art::Bar(board.hud, kScoreBarSize, theme::kYellow).At({52, 392}).Named("Score");
    const auto score = bar.Add<CountStarLevel>();
    score->ProgressStar = bar;
    score->star1 = ScoreMarker(bar, CountStarLevel::kFirstBand);
    // The bands are widths, not positions, so the second star stands at their sum. The third
    // closes the bar at a share of 1.
    score->star2 = ScoreMarker(bar, CountStarLevel::kFirstBand + CountStarLevel::kSecondBand);
    score->star3 = ScoreMarker(bar, 1);
    // The map gets the component that counts, while the driver gets the bar it sits on.
    board.map->countStar = score;
    board.driver->_score = bar;
}

struct BoosterLook {
    const char* name;
    Booster::BoosterType type;
    Tool tool;
    float seconds;
    float x;
    Sprite reach;  // A badge that shows which cells it strikes.
};

void AddBooster(const Wiring& board, const BoosterLook& look) {
    const auto button = art::Button(board.hud, "", theme::kYellow, {86, 86}).Named(look.name);
    // The look's x and the shelf height are in world units, and the button needs canvas units. The
    // slot below uses the same x unconverted, so the character lines up with its button.
    button.At(Vec2(look.x, kShelfHeight) * kCanvasUnits);
    const auto booster = button.Add<Booster>();
    booster->type = look.type;
    booster->touchInputMask = LayerBit(kGridLayer);

    const Node badges = art::Layer(button, "Badges");
    // The character is drawn at kBoosterOrder, so the badges go one higher to keep the number
    // readable over it.
    Lift(badges, kBoosterOrder + 1);
    art::Picture(art::Disc(badges, 32, theme::kInk).At({-36, 32}), look.reach, {28, 28});
    booster->txtNumber = art::Label(art::Disc(badges, 32, theme::kRed).At({36, -30}), "0", 22).Sized({30, 30});

    const Node slot = board.root.Child("BoosterSlot").At({look.x, kShelfHeight + 0.04f, 0});
    // The look is only a reference to the caller's temporary, so the tool and seconds are copied
    // into the function, which the booster keeps after this call ends.
    booster->tutorialSprite = [tool = look.tool, seconds = look.seconds](Place place) {
        const Node sprite = Create(place, "Sprite");
        BoosterCharacter(sprite, tool, seconds, "UI", kBoosterOrder)->object->SetLocalScale(Vec3(kBoosterScale));
        return sprite;
    };
    // The shelf's own character comes from the same function the booster keeps, so both look
    // alike. It has to be assigned first, and the skeleton is then looked up in the result.
    booster->itemSprite = booster->tutorialSprite(slot);
    booster->skeleton = booster->itemSprite->GetInChildren<Skeleton2D>(Include::Hidden);
    booster->hand = Cutout(slot, "Hand", Sprite("ui/hand"), "UI", kOverlayOrder)->object;
    booster->hand->Hide();
}

// Draws the arrows along the row at a turn of 0 and along the column at 90. Streaks and arrows
// take the same turn so that they stay aligned.
Sprite Arrows(float turn) {
    return Collage().Add("special/streaks", {.turn = turn}).Add("special/arrows", {.palette = kYellow, .turn = turn});
}

}  // namespace

void AddHud(const Wiring& board) {
    const Node moves = art::Plate(board.hud, {108, 72}, theme::kInk, 22).At({-178, 386}).Named("Moves");
    // This plate is 8 smaller each way than the dark one behind it, which leaves a rim of 4.
    art::Plate(moves, {100, 64}, theme::kCream, 18);
    art::Writing(moves, "Moves", 17).At({0, 20}).Sized({96, 22});
    board.driver->moves = art::Label(moves, "0", 38).At({0, -9}).Sized({96, 46}).Tinted(theme::kYellow);
    board.driver->_moves = moves;
    AddScoreBar(board);

    const Node goal = art::Plate(board.hud, {370, 27}, theme::kInk.WithAlpha(0.85f), 13).At({0, 126}).Named("GoalLine");
    // The text is empty here because GoalLine fills it in when it starts.
    art::Writing(goal, "", 18).Tinted(kWhite).Sized({356, 26}).Add<GoalLine>();
    board.driver->textWin = goal;
}

void AddBoosters(const Wiring& board) {
    using Type = Booster::BoosterType;
    using namespace ComboController;
    // The durations come from ComboController, so a character's action is timed by the same
    // constants. The three places are 1.18 apart.
    AddBooster(board, {"Hammer", Type::BREAKER, Tool::Mallet, breakerAniamationTime, -1.12f,
                       Drawing("effect/blast", kYellow)});
    AddBooster(board,
               {"ColumnBooster", Type::COLUMN_BREAKER, Tool::Rocket, columnBreakerAniamationTime, 0.06f, Arrows(90)});
    AddBooster(board, {"RowBooster", Type::ROW_BREAKER, Tool::Skateboard, rowBreakerlAniamationTime, 1.24f, Arrows(0)});
}

void AddCelebration(const Wiring& board) {
    const Node confetti = Confetti(board.root).Hidden();
    const Node canvas = BoardCanvas(board, confetti, "Cheer", "UI", kOverlayOrder);
    art::PopsIn(art::Ribbon(canvas, "Well done!", theme::kPink, 340).At({0, 110}));
    board.driver->_confetti = confetti;
    // At 280 wide and centred on -480 it spans -620 to -340, well to the left of the moves plate,
    // and it waits there hidden.
    board.driver->scoreRibbon = art::Ribbon(board.hud, "Bonus points!", theme::kPurple, 280).At({-480, 40}).Hidden();

    const auto girl = Character(board.root, Role::Girl, "UI", kOverlayOrder);
    Node(girl->object).Named("Girl").At({1.9f, -3.8f, 0}).Scaled(1.15f).Hidden();
    board.driver->littleGirlske = girl;
}

// It lets the finger through, so that the very swap it shows can be made.
void AddSwapTutorial(const Wiring& board) {
    const Node panel = art::Layer(board.hud, "SwapTutorial").Hidden();
    const auto pointer = panel.Add<PointsAtHint>();
    pointer->map = board.map;
    // The two ends hang on the board's root, not on the panel, because PointsAtHint gives them the
    // tiles' positions in the world.
    pointer->from = board.root.Child("SwapFrom");
    pointer->to = board.root.Child("SwapTo");
    const auto hint = art::DragHint(panel, "Swap two fruits to line up three", pointer->from, pointer->to);
    hint.part->style.size = 24;
    const auto line = hint->FindChild("Line")->Get<ui::Element>();
    // Pinning needs a size as well, so the line's own size is passed back and only its place
    // changes.
    line->Pin(ui::kCenter, {0, 132}, line->Size());
    line->object->Get<ui::Image>()->color = theme::kInk;
    panel.Add<HidesOnPress>();
    Lift(panel, kOverlayOrder);
    board.levels->tutorialPanel = panel;
}

}  // namespace tolvo::scenes::board
