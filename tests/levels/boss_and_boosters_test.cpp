/*
 * Plays small drawn boards to check the boss battle and the boosters, both by their results and by
 * how they look over time. A board is written as rows of words from the top down, while cells are
 * addressed as column and row counted from the bottom. Tests swap pieces or drop boosters, let the
 * board settle, and read back its words, the saved stock and the texts on screen. Where timing
 * matters, the player's recorded events are held against a storyboard of ordered beats. Moves
 * left, the won flag and the saved stock are global, so tests set them directly, after the board
 * is made.
 */
#include "board/board_films.h"
#include "levels/popup_game.h"
#include "levels/six_moves.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "playtest/storyboard.h"
#include "scenes/stagecraft.h"
#include "turns/booster.h"
#include "turns/boss_script.h"

namespace tolvo::match3 {
namespace {

// The listed cells are the blocker cells the boss may aim at: two in the corner of the board and
// one far outside these small boards. The interval counts swaps, and the damage is the health that
// one red takes, as the value of the red goal.
std::string Boss(int health, const char* obstacle, int interval, int quantity = 1, int damage = 1) {
    Json level = Json::parse(R"({"mode": "boss_battle", "layers": {"16": {"0_0": 0, "1_0": 0, "40_40": 0}}})");
    level["goals"].push_back({{"object_type", "match_object"}, {"color", "red"}, {"value", damage}});
    level["bossMaxHealth"] = health;
    level["bossScripts"].push_back(
        {{"object_type", obstacle}, {"quantity", quantity}, {"data", 2}, {"spawn_time", interval}});
    return level.dump();
}

// Slack for comparing times, since an event is noticed only when a frame has passed.
constexpr double kFrame = 0.035;

using namespace playtest;

// A tween's entry carries its target in `vector` and its length in `value`. Both must fit, so a
// swelling of the right size but the wrong speed does not count.
Sign Scaled(const std::string& object, float to, float seconds) {
    return Tweened(object, "scale")
        .Where(
            [=](const Entry& entry) {
                return Approximately(entry.vector, Vec3(to)) && std::abs(entry.value - seconds) < 1e-3f;
            },
            fmt::format("to {} in {} s", to, seconds));
}

// The boss's film, from its rules: the goal icons dressed by colour, each item flying for a second into the box above
// the boss, the icon swelling to 1.3 and back as it lands, the hit; at the death the bar goes a second later and
// the boss falls over from the third second.
Storyboard BossFilm(const BossScript& boss) {
    const Vec3 at = boss.object->Position();
    // The boss is held by reference and its box is read only when the film is checked, so it must
    // still exist then. The position, however, is the one from when the storyboard was made.
    const auto aboveTheBoss = [=, &boss](const Entry& entry) {
        const Vec3 goal = entry.vector;
        return entry.value == 1 && goal.y > at.y && goal.y >= at.y + boss.miny && goal.y <= at.y + boss.maxy &&
               goal.x >= at.x + boss.minx && goal.x <= at.x + boss.maxx;
    };
    // Named because it is used twice: forbidden while the bar goes, then required two seconds
    // later. A fall that comes too early is caught that way.
    const Sign fallen =
        Tweened("BossBattle/Boss", "rotate")
            .Where([](const Entry& entry) { return Approximately(entry.vector, Vec3(0, 0, -115)) && entry.value == 3; },
                   "to -115 degrees in 3 s");
    // Each window is counted from the beat before it. The texts are compared whole because "50%"
    // also ends in "0%". The first hit leaves 7 of 8, so the bar is filled to 0.875 while the text
    // says 88%.
    return {
        {"the icons",
         Anytime(),
         {Shown("Goals/red"), Pictured("Goals/red", "fruit/red"), Shown("Goals/yellow"),
          Pictured("Goals/yellow", "fruit/yellow")}},
        {"a red flies", Anytime(), {Tweened("Effects/Flyer", "path").Where(aboveTheBoss, "for 1 s, above the boss")}},
        {"it lands",
         playtest::At(1),
         {Scaled("Goals/red", 1.3f, 0.1f), Animated("BossBattle/Boss", "hit"),
          Texted("Bar/Text", "88%").Where([](const Entry& entry) { return entry.detail == "88%"; }, "exactly"),
          Filled("BossCanvas/Bar", 0.875f)},
         {Animated("BossBattle/Boss", "die")}},
        {"the icon shrinks back", playtest::At(0.1), {Scaled("Goals/red", 1, 0.1f)}},
        {"the boss idles again", Within(0, 1), {Looping(Animated("BossBattle/Boss", "idle"))}},
        {"the last hit",
         Anytime(),
         {Texted("Bar/Text", "0%").Where([](const Entry& entry) { return entry.detail == "0%"; }, "exactly"),
          Animated("BossBattle/Boss", "die")}},
        {"the bar goes", playtest::At(1), {Hidden("BossCanvas/Bar")}, {fallen}},
        {"the boss falls", playtest::At(2), {fallen}},
    };
}

TEST(Boss, EachRedHammeredAwayShowsInItsHealthUntilTheLastWins) {
    // Every red is the top of its column, or is once the red above it has gone, so nothing falls into line.
    Json level = Json::parse(Boss(8, "sugar", 9));
    // No yellow is drawn on the board. The second goal is there for its icon, and the boss must
    // fall without it.
    level["goals"].push_back({{"object_type", "match_object"}, {"color", "yellow"}, {"value", 1}});
    TestBoard board("r r . r r . r r . / r . . r . . . . . / b b . b . . . . .", level.dump());
    // The six reds of the top row come first, then the two that lay beneath them.
    const At reds[] = {{0, 2}, {1, 2}, {3, 2}, {4, 2}, {6, 2}, {7, 2}, {0, 1}, {3, 1}};
    // Eighths often end in a half percent, and the halves go to the even number: 87.5 becomes 88
    // and 62.5 becomes 62, then 37.5 becomes 38 and 12.5 becomes 12.
    const char* shown[] = {"88%", "75%", "62%", "50%", "38%", "25%", "12%"};
    std::optional<double> splashed, dried;
    // The splash is over within a fraction of a second, so it is looked for in every frame instead
    // of after the waits. The two times are kept from its first frame and from the first frame
    // without it.
    Create({}, "Watcher").Add<scenes::EachFrame>([&] {
        // Over the boss, where the missiles land; the pieces' own splashes are on the board below it.
        const Vec3 boss = Driver().bossScript->object->Position();
        const bool splash = std::ranges::any_of(FindAll<SpriteRenderer>(), [&](const Ref<SpriteRenderer>& drawn) {
            return drawn->object->name == "Splash" && drawn->object->Position().y > boss.y;
        });
        if (!splashed && splash) splashed = Time::Now();
        if (splashed && !dried && !splash) dried = Time::Now();
    });
    // The eighth hit is left out, because it ends the level instead of letting the board go on.
    for (int hit = 0; hit < 7; ++hit) {
        board.Hammer(reds[hit]);
        const double struck = Time::Now();
        board.player.Await(shown[hit], [&] { return board.player.SeesText(shown[hit]); });
        // The red flies to the boss for a second.
        EXPECT_NEAR(Time::Now() - struck, 1, kFrame);
        EXPECT_FALSE(Contance::GAME_WIN);
        board.Settle();
        if (hit == 0) {
            // The splash should last 0.3 s from the landing, so after this wait both times must be
            // known.
            board.player.Wait(0.4f);
            ASSERT_TRUE(splashed && dried);
            EXPECT_NEAR(*splashed - struck, 1, kFrame) << "the red splashes on the boss";
            EXPECT_NEAR(*dried - *splashed, 0.3, kFrame);
        }
    }
    board.Hammer(reds[7]);
    board.player.Await("the boss to fall", [] { return Contance::GAME_WIN; });
    EXPECT_TRUE(board.player.SeesText("0%"));
    // The bar goes one second after the last hit and the fall begins two seconds after that. The
    // wait gives both time to be recorded before the film is checked.
    board.player.Wait(4.5f);
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), BossFilm(*Driver().bossScript)), "");
}

TEST(Boss, LaughsAtTheOfferOfMovesAndAtTheLoss) {
    TestBoard board("b b . b . / . . . . . / . . r . .", Boss(99, "sugar", 9));
    // The swap below spends the only move on three blues, which do the boss no harm, so the level
    // ends in the offer.
    GameManager::MOVE = 1;
    board.Play({3, 2}, {2, 2});
    board.player.Await("the offer", [] { return Driver().popupGame->dialogBuyMove->IsActive(); });
    const Ref<Skeleton2D> boss = Driver().bossScript->object->Get<Skeleton2D>();
    EXPECT_EQ(boss->AnimationName(), "win");
    // Takes the boss out of its laugh, so that finding "win" again can only be the work of the
    // loss.
    boss->SetAnimation(0, "idle", true);
    board.player.TapButton("Close");
    board.player.Await("the loss", [] { return Driver().popupGame->dialogLose->IsActive(); });
    EXPECT_EQ(boss->AnimationName(), "win");
}

TEST(Boss, NoneThrowsOnABoardOfAnotherMode) {
    // An interval of 1 would bring a throw after the very first swap, so the two blues can only
    // stay if the mode holds the boss back.
    Json level = Json::parse(Boss(99, "sugar", 1));
    level["mode"] = "order_fulfillment";
    TestBoard board("r r . r . / b b . b .", level.dump());
    board.Play({3, 1}, {2, 1});
    board.Settle();
    EXPECT_EQ(TestBoard::Word({0, 0}), "b");
    EXPECT_EQ(TestBoard::Word({1, 0}), "b");
}

TEST(Boss, FallsWhenLessThanOnePercentIsLeft) {
    // Two hits of 57 leave 1 of 115.
    TestBoard board("r . r . . / . . . . . / b b . b .", Boss(115, "sugar", 9, 1, 57));
    board.Hammer({0, 2});
    // 58 of 115 is 50.4 percent. After the second hit 1 of 115 is left, about 0.9 percent, which
    // has to count as dead and show as 0 rather than 1.
    board.player.Await("50%", [&] { return board.player.SeesText("50%"); });
    board.Settle();
    board.Hammer({2, 2});
    board.player.Await("the boss to fall", [] { return Contance::GAME_WIN; });
    EXPECT_TRUE(board.player.SeesText("0%"));
}

TEST(Boss, ThrowsAsManyAsItMayButOnlyAtPlainPiecesWithNothingOnThem) {
    // Of the three blocker cells, the first holds a caged blue.
    Json level = Json::parse(Boss(99, "sugar", 1, 3));
    level["layers"]["16"]["2_0"] = 0;
    TestBoard board(". . r r . r . . / [b b y . b b . b", level.dump());
    // Three throws are due after this one swap, but only two cells qualify, so the third must come
    // to nothing instead of breaking the cage.
    board.Play({5, 1}, {4, 1});
    board.Settle();
    EXPECT_EQ(TestBoard::Word({0, 0}), "[b");
    EXPECT_EQ(TestBoard::Word({1, 0}), "S2");
    EXPECT_EQ(TestBoard::Word({2, 0}), "S2");
}

TEST(Boss, ThrowsAfterEveryThirdSwapAtAPlainPieceOnABlockerCell) {
    TestBoard board(kSixMoves, Boss(99, "muffin", 3));
    std::vector<int> muffins;
    for (int move = 0; move < 6; ++move) {
        PlayMove(board, move);
        muffins.push_back((TestBoard::Word({0, 0}) == "M2") + (TestBoard::Word({1, 0}) == "M2"));
    }
    // One new muffin after the third swap and one after the sixth, each on a cell the other has
    // not taken.
    EXPECT_THAT(muffins, testing::ElementsAre(0, 0, 1, 1, 1, 2));
}

TEST(Boss, ACageKeepsTheColourOfThePieceItReplaces) {
    TestBoard board("r r . r . . . . / b b . . b b . b", Boss(99, "ice_cage", 1));
    board.Play({3, 1}, {2, 1});
    // The cage flies empty and closes only as it lands.
    for (const int column : {0, 1}) {
        const Ref<Tile> tile = TestBoard::Piece({column, 0});
        if (tile->Has(TileModifierType::ice_cage)) {
            EXPECT_FALSE(tile->object->Child(0)->IsActive());
        }
    }
    board.Settle();
    // A caged piece cannot be swapped, so if the first cell still holds a swappable one, the cage
    // must be in the second.
    const Ref<Tile> caged = TestBoard::Piece({TestBoard::Piece({0, 0})->isSwappable ? 1 : 0, 0});
    EXPECT_TRUE(caged->Has(TileModifierType::ice_cage));
    EXPECT_EQ(caged->tileData.tileColor, TileColor::blue);
    EXPECT_TRUE(caged->mainRender->IsLive());
    EXPECT_EQ(caged->object->LocalPosition(), kZero);

    // Thrown from the boss, a cage flies for a second onto the piece it replaces and closes round a blue there.
    const Vec3 cells[] = {TestBoard::Cell({0, 0})->object->Position(), TestBoard::Cell({1, 0})->object->Position()};
    const auto ontoABlockerCell = [&](const Entry& entry) {
        return entry.value == 1 &&
               std::ranges::any_of(cells, [&](Vec3 cell) { return Distance(entry.vector, cell) < 1e-3f; });
    };
    const Storyboard film = {
        {"thrown", Anytime(), {Tweened("Dynamic/Piece", "path").Where(ontoABlockerCell, "in 1 s onto a blocker cell")}},
        {"landed", playtest::At(1), {Shown("Dynamic/Piece/Main"), Pictured("Dynamic/Piece/Main", "fruit/blue")}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

// The underscore leaves {3, 2} without a cell, which makes it a drop to be refused. The blues of
// the bottom row are one swap from a line, so there is a move for the hint to show.
constexpr char kBoosterBoard[] = ". . . _ / . . . . / b b . b";

Vec2 BoosterAt(TestBoard& board, const char* name) {
    return board.player.Locate(FindObject(name));
}

TEST(Boosters, EachStrikesItsCellsForOneOfItsStockAndNoMoveHalfWayThroughItsCharactersBlow) {
    using namespace films;
    // `struck` draws the board from the top down with an X for each cell being cleared. `hit` and
    // `resume` are seconds from the drop: to the blow, and to the moment the board goes on.
    struct Use {
        const char *name, *stock, *struck;
        double hit, resume;
    };
    const Use uses[]{
        {"Hammer", "numberitem3", ".... / .X.. / ....", 0.25, 0.8},
        {"ColumnBooster", "numberitem2", ".X.. / .X.. / .X..", 0.35, 1},
        {"RowBooster", "numberitem1", ".... / XXXX / ....", 0.5, 1.3},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.name);
        TestBoard board(kBoosterBoard);
        const Ref<Booster> booster = FindObject(use.name)->Get<Booster>();
        Prefs::SetInt(use.stock, 3);
        board.player.Drag(BoosterAt(board, use.name), board.Point({1, 1}));
        const double dropped = Time::Now();
        // The stock is charged at the drop, well before the blow lands.
        EXPECT_EQ(Prefs::GetInt(use.stock), 2);
        EXPECT_FALSE(Driver().IsIdle());
        board.player.Await("the blow", [] { return TestBoard::Piece({1, 1})->isOnClearingProcess; });
        EXPECT_NEAR(Time::Now() - dropped, use.hit, kFrame);
        EXPECT_EQ(TestBoard::Clearing(), use.struck);
        // The row booster's character sweeps off to the right while the board waits.
        if (use.hit == 0.5) {
            board.player.Wait(0.45f);
            EXPECT_NEAR(booster->skeleton->object->Parent()->Position().x, 2.55f, 0.01f);
        }
        board.player.Await("the board to go on", [] { return Driver().gameInterceptorCount == 0; });
        EXPECT_NEAR(Time::Now() - dropped, use.resume, kFrame);
        EXPECT_EQ(booster->itemSprite->LocalPosition(), kZero);
        // A booster costs stock but no move.
        EXPECT_EQ(GameManager::MOVE, 10);
        board.player.Wait(1);

        // The character plays its blow from the drop; half way through it the cell is struck, and the line
        // boosters' beams run along their line.
        constexpr char kCharacter[] = "BoosterSlot/Sprite/Character";
        // The blow lands half way, so its full length is twice the hit time: 0.5 s for the hammer,
        // 0.7 s for the column and 1 s for the row.
        const float blow = 2 * use.hit;
        std::vector<Sign> struck = {Heard("puzzle_eat"), Tween("Effects/Splash", "scale", 0.3f, {1.1f, 1.1f, 1})};
        // The hammer has no beam. Both line boosters have two.
        if (use.hit > 0.25) struck.push_back(Times(Tweened("Effects/Beam", "scale"), 2));
        std::vector<Sign> letGo = {Released(), Animated(kCharacter, "animation")};
        if (use.hit == 0.5) {
            letGo.push_back(
                Tween("BoosterSlot/Sprite", "move", blow - 0.1f)
                    .Where([](const Entry& entry) { return std::abs(entry.vector.x - 2.55f) < 0.01f; }, "to x 2.55"));
        }
        const Storyboard film = {
            {"the drop", Anytime(), letGo},
            {"the blow lands", Then(use.hit), struck},
        };
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
    }
}

TEST(Boosters, NoneIsTakenUpWhileTheBoardResolvesIsHeldOrIsWonButOneStillServesAfterTheLastMove) {
    // The last swap clears three of the four reds, and the hammer takes the fourth before the verdict.
    TestBoard board("r r . r # r / . . . . # . / b b . b # .", R"({"limit": [{"value": 1}],
        "goals": [{"object_type": "match_object", "color": "red", "value": 4}]})");
    Prefs::SetInt("numberitem3", 3);
    // Returns the stock after the attempt, so 3 means the hammer was refused. The target is an
    // ordinary piece, which leaves the state of the board as the only reason for a refusal.
    const auto tryHammer = [&] {
        board.player.Drag(BoosterAt(board, "Hammer"), board.Point({0, 0}), 0.1f);
        return Prefs::GetInt("numberitem3");
    };
    Driver().Hold();
    EXPECT_EQ(tryHammer(), 3) << "held";
    Driver().Release();
    Contance::GAME_WIN = true;
    EXPECT_EQ(tryHammer(), 3) << "won";
    // The flag is global and has to be taken back, or the next refusal would prove nothing about a
    // resolving board.
    Contance::GAME_WIN = false;
    board.Swap({3, 2}, {2, 2});
    EXPECT_EQ(tryHammer(), 3) << "resolving";
    board.Settle();
    EXPECT_EQ(GameManager::MOVE, 0);
    // No move is left and one red is still missing, beyond the column of # that kept it out of the
    // line. The hammer must be accepted now, and its red must turn the end into a win.
    board.Hammer({5, 2});
    board.player.Await("the end", playtest::HasBoardEnded);
    EXPECT_TRUE(Driver().popupGame->dialogWin->IsActive());
}

TEST(Boosters, ShowTheirStockAsSoonAsTheShopChangesIt) {
    TestBoard board(kBoosterBoard);
    Prefs::SetInt("numberitem1", 4);
    board.player.Step();
    EXPECT_EQ(FindObject("RowBooster")->Get<Booster>()->txtNumber->text, "4");
}

TEST(Boosters, AUseHoldsBackTheHintForTenSecondsOfIdlePlay) {
    TestBoard board(kBoosterBoard);
    board.player.Wait(8);
    // Eight seconds of idling have passed when the hammer falls. Unless the count starts anew, the
    // hint would come during the nine seconds after it; with the new start it is due at ten.
    board.Hammer({1, 1});
    board.Settle();
    board.player.Wait(9);
    EXPECT_FALSE(tween::IsTweening(Board().helpTile1->object));
    board.player.Wait(1.5f);
    EXPECT_TRUE(tween::IsTweening(Board().helpTile1->object));
}

TEST(Boosters, ARefusedDropOrAMereTapOnlyReturnsTheSprite) {
    TestBoard board(kBoosterBoard);
    Prefs::SetInt("numberitem3", 3);
    const Vec2 hammer = BoosterAt(board, "Hammer");
    // There is no cell here, so the drop must neither cost stock nor hold the board.
    board.player.Drag(hammer, board.Point({3, 2}));
    board.player.Wait(0.1f);
    EXPECT_TRUE(Driver().IsIdle());
    EXPECT_EQ(FindObject("Hammer")->Get<Booster>()->itemSprite->LocalPosition(), kZero);
    EXPECT_EQ(Prefs::GetInt("numberitem3"), 3);

    // The piece above falls into the cell of the drop, where a tap must not follow it.
    board.player.Drag(hammer, board.Point({0, 1}));
    board.Settle();
    ASSERT_TRUE(TestBoard::Piece({0, 1}));
    // Pressed and released without a move, so the only cell it could strike is one remembered from
    // the drop before.
    board.player.Press(hammer);
    board.player.Release();
    EXPECT_EQ(Prefs::GetInt("numberitem3"), 2) << "the cell of the last drop is forgotten";
}

// Let go over no cell, a full one goes back to its place at once, and nothing else happens.
TEST(Boosters, AnEmptyOneLetsATapThroughToItsButtonAndAFullOneLetGoOffTheBoardOnlyGoesBack) {
    using namespace films;
    TestBoard board(kBoosterBoard);
    int clicks = 0;
    const auto hammer = FindObject("Hammer")->Get<Booster>();
    const auto button = hammer->object->Get<ui::Button>();
    // Takes off the button's own handlers, so that a click is counted and does nothing else.
    button->onClick.Clear();
    button->onClick.Add([&] { ++clicks; });
    board.player.Tap(BoosterAt(board, "Hammer"));
    EXPECT_EQ(clicks, 1);

    Prefs::SetInt("numberitem3", 1);
    board.player.Step();
    // Puts a mark into the record for the film to start from. Otherwise what the tap above set off
    // could be matched as well.
    Player::Mark("picked up");
    board.player.Press(BoosterAt(board, "Hammer"));
    board.player.Move(BoosterAt(board, "Hammer") + Vec2(0, 60));
    EXPECT_NE(hammer->itemSprite->LocalPosition(), kZero) << "it follows the finger";
    board.player.Release();
    EXPECT_EQ(hammer->itemSprite->LocalPosition(), kZero);
    board.player.Wait(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Prefs::GetInt("numberitem3"), 1);
    EXPECT_TRUE(Driver().IsIdle());
    // The last list of a beat is what must not happen. The sprite has to be back without any move
    // being animated, and the second after the release must stay empty.
    const Storyboard film = {
        {"picked up", Anytime(), {Marked("picked up")}},
        {"let go off the board", Anytime(), {Released()}, {AnythingShown(), Tweened("", "move")}},
        {"nothing follows", Then(1), {}, {AnythingShown(), Tweened("", "move"), Tweened("", "move local")}},
    };
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");

    // Dropped where it belongs, it is spent.
    board.player.Drag(BoosterAt(board, "Hammer"), board.Point({1, 1}));
    EXPECT_EQ(Prefs::GetInt("numberitem3"), 0);
}

}  // namespace
}  // namespace tolvo::match3
