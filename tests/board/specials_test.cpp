// What the specials clear, alone and in pairs.
#include "board/board_fixture.h"
#include "board/sugar_color.h"
#include "platform/audio/audio.h"
#include "platform/time/time.h"
#include "turns/special_pieces.h"

namespace tolvo::match3 {
namespace {

// Seven by seven, with the two words side by side at 3_3 and 4_3, and four reds far from them and from each other.
std::string Field(const std::string& left, const std::string& right) {
    return "r . . . . . . / . . . . . r . / . . . . . . . / . . . " + left + " " + right +
           " . . / . . . . . . . / . r . . . . . / . . . . . . r";
}

TEST(Specials, EachBlastHasItsShape) {
    const std::tuple<const char*, const char*, const char*> blasts[] = {
        {"-b", "....... / ....... / ....... / XXXXXXX / ....... / ....... / .......", "puzzle_line"},
        {"|b", "...X... / ...X... / ...X... / ...X... / ...X... / ...X... / ...X...", "puzzle_line"},
        {"*b", "....... / ...X... / ..XXX.. / .XXXXX. / ..XXX.. / ...X... / .......", "puzzle_bomb"},
        {"xb", "X.....X / .X...X. / ..X.X.. / ...X... / ..X.X.. / .X...X. / X.....X", "puzzle_line"},
    };
    for (const auto& [special, cleared, sound] : blasts) {
        TestBoard board(Field(special, "@"));
        Audio::TakeStarted();
        board.Hammer({3, 3});
        EXPECT_EQ(board.Clearing(), cleared) << special;
        EXPECT_THAT(Audio::TakeStarted(), testing::Contains(sound)) << special;
        EXPECT_EQ(Contance::SCORE, 115 + 15 * std::ranges::count(std::string(cleared), 'X'));
    }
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
    }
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
