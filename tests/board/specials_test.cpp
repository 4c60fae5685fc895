// What the specials clear, alone and in pairs.
#include "board/board_films.h"
#include "board/board_fixture.h"
#include "board/sugar_color.h"
#include "platform/audio/audio.h"
#include "platform/time/time.h"
#include "turns/special_pieces.h"

namespace tolvo::match3 {
namespace {

using namespace films;

// Seven by seven, with the two words side by side at 3_3 and 4_3, and four reds far from them and from each other.
std::string Field(const std::string& left, const std::string& right) {
    return "r . . . . . . / . . . . . r . / . . . . . . . / . . . " + left + " " + right +
           " . . / . . . . . . . / . r . . . . . / . . . . . . r";
}

TEST(Specials, EachBlastHasItsShape) {
    // From the middle of seven cells every ray reaches three, so a beam is four cells long and grows for 0.28 s:
    // to 0.3 a cell along a row, 0.35 a cell when turned.
    const Sign row = Tween("Effects/Beam", "scale", 4 * 0.07f, {4 * 0.3f, 1, 1});
    const Sign turned = Tween("Effects/Beam", "scale", 4 * 0.07f, {4 * 0.35f, 1, 1});
    const std::tuple<const char*, const char*, const char*, std::vector<Sign>> blasts[] = {
        {"-b", "....... / ....... / ....... / XXXXXXX / ....... / ....... / .......", "puzzle_line", {Times(row, 2)}},
        {"|b",
         "...X... / ...X... / ...X... / ...X... / ...X... / ...X... / ...X...",
         "puzzle_line",
         {Times(turned, 2)}},
        {"*b",
         "....... / ...X... / ..XXX.. / .XXXXX. / ..XXX.. / ...X... / .......",
         "puzzle_bomb",
         {Played("Effects/Blast")}},
        {"xb",
         "X.....X / .X...X. / ..X.X.. / ...X... / ..X.X.. / .X...X. / X.....X",
         "puzzle_line",
         {Times(turned, 4)}},
    };
    for (const auto& [special, cleared, sound, shown] : blasts) {
        TestBoard board(Field(special, "@"));
        Audio::TakeStarted();
        board.player.ForgetPerceived();
        board.Hammer({3, 3});
        EXPECT_EQ(board.Clearing(), cleared) << special;
        EXPECT_THAT(Audio::TakeStarted(), testing::Contains(sound)) << special;
        EXPECT_EQ(Contance::SCORE, 115 + 15 * std::ranges::count(std::string(cleared), 'X'));
        board.player.Wait(0.1f);
        std::vector<Sign> blast = shown;
        blast.push_back(Heard(sound));
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), {{"the blast", Anytime(), blast}}), "") << special;
    }
}

// The board's first settle looks for matches as a cascade does: the special goes to the first cell of the shape
// unless another makes more of it, never to a special that is already there, and a breaker lies across its line.
TEST(Specials, ACascadeMakesItsSpecialWhereTheShapeIsBestButNeverOnAnOldOne) {
    struct Case {
        const char* picture;
        At cell;
        const char* word;
    };
    const Case cases[] = {
        {"r . . . / r . . . / r . . . / r . . .", {0, 0}, "-r"},
        {". . . . / r r r r", {0, 0}, "|r"},
        {"r r r r r", {0, 0}, "@"},
        // The corner of the L is a row breaker, so the bomb is made at the foot of its upright.
        {"r r -r . / . . r . / . . r .", {2, 0}, "*r"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.picture);
        TestBoard board(test.picture);
        EXPECT_EQ(board.Word(test.cell), test.word);
    }
    // A bomb, once drawn, breathes: out to 1.05 in half a second and back, for as long as it lies there.
    const Storyboard film = {
        {"the bomb breathes", Anytime(), {Tween(kPicture, "scale", 0.5f, {1.05f, 1.05f, 1})}},
        {"in", Then(0.5), {Leg(kPicture, "scale")}},
        {"and out", Then(0.5), {Leg(kPicture, "scale")}},
    };
    TestBoard board(cases[3].picture);
    board.player.Wait(1.2f);
    EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
}

TEST(Specials, ABlastCrossesHolesAndSetsOffWhatItStrikes) {
    TestBoard board(". . . . . / -r r . # |b / . . r . .");
    board.Swap({2, 0}, {2, 1});
    EXPECT_EQ(board.Clearing(), "....X / XXX.X / ....X");
}

struct Pair {
    const char *left, *right;
    float seconds;  // From the match to the blast.
    const char* cleared;
};

// The left piece is dragged to the right.
TEST(Specials, EveryPairHasItsCombination) {
    constexpr char kAll[] = "XXXXXXX / XXXXXXX / XXXXXXX / XXXXXXX / XXXXXXX / XXXXXXX / XXXXXXX";
    constexpr char kWideCross[] = "..XXX.. / ..XXX.. / XXXXXXX / XXXXXXX / XXXXXXX / ..XXX.. / ..XXX..";
    constexpr char kStar[] = "X..X..X / .X.X.X. / ..XXX.. / XXXXXXX / ..XXX.. / .X.X.X. / X..X..X";
    const Pair pairs[] = {
        {"-b", "-r", 0, "....X.. / ....X.. / ....X.. / XXXXXXX / ....X.. / ....X.. / ....X.."},
        {"|b", "|r", 0, "...X... / ...X... / ...X... / XXXXXXX / ...X... / ...X... / ...X..."},
        {"-b", "|r", 0, "...X... / ...X... / ...X... / XXXXXXX / ...X... / ...X... / ...X..."},
        {"*b", "*r", 0, "....... / ...XX.. / ..XXXX. / .XXXXXX / ..XXXX. / ...XX.. / ......."},
        {"*b", "-r", 0, kWideCross},
        {"*b", "|r", 0, kWideCross},
        {"-b", "xr", 0, kStar},
        {"*b", "xr", 0, "X..X..X / .X.XXX. / ..XXXX. / XXXXXXX / ..XXXX. / .X.XXX. / X..X..X"},
        {"xb", "xr", 0, "XX.X..X / .XXX.XX / ..XXXX. / XXXXXXX / ..XXXX. / .XXX.XX / XX.X..X"},
        {"@", "@", 0.5f, kAll},
        {"@", "U", 0.5f, kAll},
        {"U", "U", 0.5f, kAll},
        {"@", "r", 0.5f, "X...... / .....X. / ....... / ...XX.. / ....... / .X..... / ......X"},
        {"@", "*r", 0.8f, "XX...X. / X...XXX / ...X.X. / ..XXX.. / .X.X... / XXX...X / .X...XX"},
        {"@", "xr", 0.8f, "X...X.X / .X...X. / ..X.X.X / ...XX.. / X.X.X.. / .X...X. / X.X...X"},
        // A magnet first draws the four reds into the cells around itself, where the last ousts a plain partner.
        {"U", "r", 0.8f, "....... / ....... / ....... / ...XX.. / ...XXX. / ....... / ......."},
        {"U", "*r", 1.1f, "....... / ....... / ...X.X. / ..XXXXX / ..XXXXX / ...XXX. / ......."},
        {"U", "xr", 1.1f, "....... / ....... / ..X.X.X / ..XXXXX / ..XXXXX / ..XXXXX / ......."},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(fmt::format("{} with {}", pair.left, pair.right));
        TestBoard board(Field(pair.left, pair.right));
        board.Swap({3, 3}, {4, 3});
        if (pair.seconds > 0) {
            board.player.Wait(pair.seconds - 0.05f);
            EXPECT_EQ(Contance::SCORE, 0);
            EXPECT_GT(Driver().gameInterceptorCount, 0);
            board.player.Wait(0.1f);
        }
        EXPECT_EQ(board.Clearing(), pair.cleared);
        EXPECT_EQ(Driver().gameInterceptorCount, 0);
        EXPECT_EQ(GameManager::MOVE, 9);
        if (pair.seconds > 0) {
            // The pieces it takes turn round in half a second before they go, and the magic shrinks away as it
            // turns until it fires itself.
            const Storyboard film = {{"the combination",
                                      Anytime(),
                                      {Tween(kPiece, "spin", 0.5f), Tween(kPiece, "spin", pair.seconds),
                                       Tween(kPiece, "scale", pair.seconds, Vec3(0))}}};
            EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
        }
    }
}

// Two magic pieces hit every other piece once, without telling its neighbours: the three-layer sugar beside a
// one-layer sugar that breaks loses one layer, not two.
TEST(Specials, TwoMagicPiecesHitEachPieceOnceWithoutTellingItsNeighbours) {
    TestBoard board("# # # r r . r / @ @ # # # # # / # S1 S3 # # # #");
    board.Swap({0, 1}, {1, 1});
    board.Settle();
    EXPECT_THAT(board.Picture(), testing::EndsWith("# _ S2 # # # #"));
}

TEST(Specials, MagicWithALineBreakerMakesBreakersOfItsColour) {
    for (const char* magic : {"@", "U"}) {
        TestBoard board(Field("-r", magic));
        board.Swap({3, 3}, {4, 3});
        board.player.Wait(0.6f);
        const auto isBreaker = [](Ref<Tile> tile) { return tile && tile->IsLineBreaker() && tile->isSpecialActivable; };
        EXPECT_EQ(std::ranges::count_if(Board().gridList, isBreaker, TileOn), 5) << magic;
        board.Settle();
        EXPECT_EQ(std::ranges::count_if(Board().gridList, isBreaker, TileOn), 0) << magic;
    }
}

TEST(Specials, ABreakersRayOffersAColourSugarTheBreakersColour) {
    TestBoard board("-r # D6 / # # #");
    const Ref<Tile> sugar = TestBoard::Piece({2, 1});
    board.Hammer({0, 1});
    const auto lit = [&](const char* color) {
        return std::ranges::any_of(sugar->sugar_scr->piece_sugar, [&](auto segment) {
            return segment->object->name == color && segment->IsEnabled();
        });
    };
    EXPECT_TRUE(lit("red"));
    EXPECT_EQ(TestBoard::Word({2, 1}), "D5");
}

TEST(Specials, ARocketFliesFourTenthsOfASecondForEachUnitOfItsWay) {
    // The same square, with its one other red two cells farther off the second time.
    std::vector<double> flights;
    std::vector<float> targets;
    for (const int column : {4, 6}) {
        std::string bottom = "r . r . . . .";
        bottom[column * 2] = 'r';
        TestBoard board("r r . . . . . / " + bottom);
        const Ref<Tile> target = TestBoard::Piece({column, 0});
        targets.push_back(target->object->Position().x);
        board.Swap({2, 0}, {1, 0});
        const double launched = Time::Now();
        board.player.Await("the new breaker", [&] { return target->IsLineBreaker(); });
        flights.push_back(Time::Now() - launched);
        // It turns once round in a fifth of a second as it becomes one.
        board.player.Wait(0.1f);
        EXPECT_NEAR(std::abs(DeltaAngle(0, target->object->LocalEulerAngles().z)), 180, 20);
        board.player.Wait(0.12f);
        EXPECT_NEAR(DeltaAngle(0, target->object->LocalEulerAngles().z), 0, 0.5f);
        board.player.Wait(1);

        // The rocket grows out of the square with its sound, flies, shrinks 0.15 s before it lands, leaves a puff
        // of smoke, and the piece it lands on turns once round 0.1 s after its arrival.
        float flight = 0;
        for (const Entry& entry : board.player.Perceived()) {
            if (entry.subject.find("Effects/Rocket") != entry.subject.npos && entry.detail == "move")
                flight = entry.value;
        }
        const Storyboard film = {
            {"the launch",
             Anytime(),
             {Heard("puzzle_rocket"), Tween("Effects/Rocket", "scale", 0.1f, {0.8f, 0.8f, 1}),
              Tweened("Effects/Rocket", "move")}},
            {"it shrinks", Then(flight - 0.15), {Tween("Effects/Rocket", "scale", 0.2f, {0, 0, 1})}},
            {"the smoke puffs", Then(0.2), {Tween("Effects/Smoke", "scale", 0.35f, {0.55f, 0.55f, 1})}},
            {"the piece turns", Then(0.15 - 0.2 + 0.1), {Tween(kPiece, "spin", 0.2f)}},
        };
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film), "");
    }
    EXPECT_NEAR(flights[1] - flights[0], 0.4 * (targets[1] - targets[0]), 0.02);
}

TEST(Specials, BlastsPassOverSpecialsThatAreStillBeingMade) {
    TestBoard board(". r . r . / @ . . . .");
    for (const int column : {1, 3}) board.Piece({column, 1})->TransformInto({TileType::row_breaker, TileColor::red});
    RowBreaker::Activate(board.Cell({0, 1}));
    EXPECT_EQ(board.Clearing(), "..X.X / .....");
    EXPECT_EQ(Contance::SCORE, 2 * 15);
}

TEST(Specials, SpecialsWithManyHitPointsDoNotFireEachOtherWithoutEnd) {
    TestBoard board("-r9 -b9 . .", R"({"objects": {"0_0": {"data": 1000000}, "1_0": {"data": 1000000}}})");
    board.Hammer({0, 0});
    EXPECT_EQ(Contance::SCORE, 2 * 115 + 2 * 15);
}

TEST(Specials, ASwapThatCombinesIntoNothingIsStillJudged) {
    TestBoard board("@ b", R"({"limit": [{"value": 1}]})");
    board.Piece({1, 0})->SetTileType(TileType::x_rainbow);
    board.Swap({0, 0}, {1, 0});
    board.player.Await("the verdict", [] { return Contance::GAME_LOSE; });
}

// However many rays go off together, a line blast sounds once, and again only three tenths of a second later.
TEST(Specials, ALineBlastSoundsAgainOnlyAfterThreeTenthsOfASecond) {
    for (const auto& [apart, times] : {std::pair(0.25f, 1), {0.35f, 2}}) {
        TestBoard board(". . . / . . . / . . .");
        Audio::TakeStarted();
        RowBreaker::Activate(TestBoard::Cell({0, 0}), false);
        ColumnBreaker::Activate(TestBoard::Cell({0, 0}), false);
        board.player.Wait(apart);
        RowBreaker::Activate(TestBoard::Cell({0, 2}), false);
        EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "puzzle_line"), times) << apart;
    }
}

// A beam grows along its line for seven hundredths of a second a cell, and is gone when grown. From a bomb and a line
// breaker swapped together it is three cells wide.
TEST(Specials, ABeamGrowsACellInSevenHundredthsAndABombMakesItThreeWide) {
    for (const auto& [special, partner, width] : {std::tuple("-b", "@", 1.f), {"*b", "-r", 3.f}}) {
        SCOPED_TRACE(fmt::format("{} with {}", special, partner));
        TestBoard board(Field(special, partner));
        std::string_view(partner) == "@" ? board.Hammer({3, 3}) : board.Swap({3, 3}, {4, 3});
        ASSERT_TRUE(FindObject("Beam"));
        const double start = Time::Now();
        Vec3 grown{};
        board.player.Await("the beam to go", [&] {
            const Ref<Object> beam = FindObject("Beam");
            if (beam) grown = beam->LocalScale();
            return !beam;
        });
        // The longest ray from the middle of seven cells reaches three, and the beam covers its own cell too.
        EXPECT_NEAR(Time::Now() - start, 4 * 0.07, 0.02);
        EXPECT_NEAR(grown.y, width, 0.15);
    }
}
}  // namespace
}  // namespace tolvo::match3
