// The blockers and the other pieces with a mind of their own, and what they count for.
#include "board/board_fixture.h"
#include "board/music_controller.h"
#include "board/pooling_manager.h"
#include "board/tile_spawner.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "playtest/storyboard.h"
#include "scenes/stagecraft.h"

namespace tolvo::match3 {
namespace {

std::string Order(std::string_view item) {
    const bool isColor = ParseColor(item) && item != "honey";
    return fmt::format(R"({{"goals": [{{"object_type": "{}", "color": "{}", "value": 99}}]}})",
                       isColor ? "match_object" : item, isColor ? item : "");
}

// A line of reds is cleared above the piece.
TEST(Pieces, EachAnswersAClearBesideItInItsOwnWay) {
    struct Case {
        const char *piece, *order, *after;
        int served;
    };
    const Case cases[] = {
        {"S3", "blue", "S2", 0},  {"S1", "blue", "_", 0},   {"M2", "muffin", "M", 0}, {"M1", "muffin", "_", 1},
        {"C", "cow", "C", 1},     {"j", "yogurt", "_", 1},  {"Y", "yogurt", "Y", 0},  {"[b", "blue", "[b", 0},
        {"I", "red", "r", 3 + 1}, {"Fb", "blue", "Fb2", 0}, {"B", "honey", "B", 0},   {"D5", "blue", "D4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        TestBoard board(fmt::format("r r . r / {} # # #", c.piece), Order(c.order));
        board.Swap({3, 1}, {2, 1});
        board.player.Wait(0.31f);
        EXPECT_EQ(board.Word({0, 0}), c.after);
        EXPECT_EQ(99 - board.Wanted(), c.served);
    }
}

// A piece without a colour matches its own kind, and of the coconuts only those at the same stage.
TEST(Pieces, PiecesWithoutAColourMatchTheirOwnKind) {
    TestBoard board("B B K K k r @ b");
    const auto alike = [](int a, int b) {
        return Tile::CheckSameHit(TestBoard::Piece({a, 0}), TestBoard::Piece({b, 0}));
    };
    EXPECT_TRUE(alike(0, 1));
    EXPECT_TRUE(alike(2, 3));
    EXPECT_FALSE(alike(1, 2));
    EXPECT_FALSE(alike(3, 4));
    EXPECT_FALSE(alike(0, 5));
    EXPECT_FALSE(alike(5, 0));
}

// A special cleared beside an ice cube hits it; a plain piece turns it into one of its own colour, which serves an
// order only if it is a fruit; anything else only shakes it.
TEST(Pieces, AnIceCubeAnswersWhatClearsBesideIt) {
    struct Case {
        const char *line, *order, *after;
        int served;
    };
    const Case cases[] = {
        {"-r r . r", "blue", "_", 0},
        {"r r . r", "red", "r", 3 + 1},
        {"h h . h", "honey", ".", 0},
        {"B B . B", "red", "I", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TestBoard board(fmt::format("{} / I # # #", c.line), Order(c.order));
        board.Swap({3, 1}, {2, 1});
        board.player.Wait(0.35f);
        EXPECT_EQ(board.Word({0, 0}), c.after);
        EXPECT_EQ(99 - board.Wanted(), c.served);
    }
}

// Honey is licked off a tenth of a second after the clear on it, and a bee leaves new honey only where orders or a boss
// can take it.
TEST(Pieces, HoneyGoesATenthOfASecondAfterAClearAndBeesLeaveItOnlyForOrdersAndBosses) {
    TestBoard board("r r . r", R"({"layers": {"12": {"0_0": {"type": "honey"}}}})");
    board.Swap({3, 0}, {2, 0});
    board.player.Wait(0.08f);
    EXPECT_EQ(board.Cell({0, 0})->gridData.gridDynamicType, GridDynamicType::HONEY_GRID);
    board.player.Wait(0.04f);
    EXPECT_EQ(board.Cell({0, 0})->gridData.gridDynamicType, GridDynamicType::NORMAL_GRID);

    const std::pair<const char*, bool> modes[] = {
        {R"({"mode": "order_fulfillment"})", true},
        {R"({"mode": "clear_juice", "layers": {"10": {"3_0": {"type": "cracker", "data": 1}}}})", false},
    };
    for (const auto& [mode, honey] : modes) {
        TestBoard bees("B B . B / # # # .", mode);
        bees.Swap({3, 1}, {2, 1});
        bees.player.Wait(0.31f);
        EXPECT_EQ(bees.Cell({0, 1})->gridData.gridDynamicType == GridDynamicType::HONEY_GRID, honey) << mode;
    }
}

// A cow smiles at each hit and goes back to idling a second later, and is never cleared.
TEST(Pieces, ACowSmilesForASecond) {
    TestBoard board("C @ b", R"({"layers": {"8": {"0_0": {"type": "ice", "data": 1}}}})");
    const Ref<Skeleton2D> cow = board.Piece({0, 0})->enhanceRender->object->GetInChildren<Skeleton2D>();
    ASSERT_TRUE(cow);
    board.Piece({0, 0})->Damage();
    EXPECT_EQ(cow->AnimationName(), "smile");
    board.player.Wait(0.95f);
    EXPECT_EQ(cow->AnimationName(), "smile");
    board.player.Wait(0.1f);
    EXPECT_EQ(cow->AnimationName(), "idle");
    EXPECT_EQ(board.Word({0, 0}), "C");
    // A hit that does not clear it leaves the ice under it alone.
    board.Hammer({0, 0});
    EXPECT_EQ(board.Cell({0, 0})->gridData.gridDynamicType, GridDynamicType::ICE_GRID);
}

TEST(Pieces, ACageBreaksAtOneHitAndSparesThePieceAndItsCell) {
    TestBoard board("[r r . r # @ b", R"({"layers": {"8": {"0_0": {"type": "ice", "data": 1}}}})");
    // The crumbling cage lasts as long as its animation.
    std::optional<double> broke, gone;
    float lasts = 0;
    Create({}, "Watcher").Add<scenes::EachFrame>([&] {
        const Ref<Object> crumble = FindObject("Crumble");
        if (!broke && crumble) {
            broke = Time::Now();
            lasts = crumble->GetInChildren<Skeleton2D>()->Duration("animation");
        }
        if (broke && !gone && !crumble) gone = Time::Now();
    });
    EXPECT_TRUE(board.Piece({0, 0})->isHit);
    EXPECT_FALSE(board.Piece({0, 0})->isSwappable || board.Piece({0, 0})->isDroppable);
    board.Play({3, 0}, {2, 0});
    board.player.Wait(lasts + 0.1f);
    ASSERT_TRUE(broke && gone);
    EXPECT_GT(lasts, 0.1f);
    EXPECT_NEAR(*gone - *broke, lasts, 0.03);
    EXPECT_EQ(board.Word({0, 0}), "r");
    EXPECT_TRUE(board.Piece({0, 0})->isSwappable);
    EXPECT_EQ(board.Cell({0, 0})->gridData.gridDynamicType, GridDynamicType::ICE_GRID);
}

TEST(Pieces, CoconutsSplitBeforeTheyCanBeCollected) {
    {
        // A clear splits a whole one in its cell, and scores like any other.
        TestBoard board("K @ b");
        board.Piece({0, 0})->Clear();
        EXPECT_EQ(board.Word({0, 0}), "k");
        EXPECT_EQ(board.Piece({0, 0})->mainRender->sprite, Board().tileSpawner->coconutSprite.at(1));
        EXPECT_EQ(Contance::SCORE, 15);
        EXPECT_FALSE(board.Piece({0, 0})->isOnClearingProcess);
    }
    TestBoard board("K K . K # k k . k", Order("coconut_2"));
    board.Play({3, 0}, {2, 0});
    EXPECT_EQ(board.Picture(), "_ _ k . # k k . k");
    EXPECT_EQ(board.Wanted(), 99);
    board.Play({8, 0}, {7, 0});
    EXPECT_EQ(board.Wanted(), 99 - 3);
}

TEST(Pieces, BeesLeaveHoneyThatTheNextClearCollects) {
    TestBoard board("r r # r / B B r B / # # B #", Order("honey"));
    board.Swap({2, 0}, {2, 1});
    board.player.Wait(0.31f);
    EXPECT_EQ(board.Cell({0, 1})->gridData.gridDynamicType, GridDynamicType::HONEY_GRID);
    board.Settle();
    board.Hammer({0, 1});
    EXPECT_EQ(board.Wanted(), 98);
}

TEST(Pieces, YogurtSpreadsOnceInATurnInWhichNoneWasHit) {
    TestBoard board("r r . r # Y g o", Order("blue"));
    board.Play({3, 0}, {2, 0});
    EXPECT_EQ(board.Picture(), "_ _ _ . # Y j .");
    EXPECT_EQ(board.Wanted(), 99);
}

// A cup with nothing beside it to take over does not use up the turn's spread.
TEST(Pieces, AYogurtWithNothingToTakeLeavesTheSpreadToTheNext) {
    TestBoard board("Y # r r . r # Y g");
    board.Play({5, 0}, {4, 0});
    EXPECT_EQ(board.Picture(), "Y # _ _ _ . # Y j");
}

TEST(Pieces, AHitOnACupStopsAllYogurtForTheTurn) {
    TestBoard board("Y r r . r # Y g");
    board.Play({4, 0}, {3, 0});
    EXPECT_EQ(board.Picture(), "Y _ _ _ . # Y .");
}

TEST(Pieces, MagicServesTheColourItWasMadeFromAndNoBlue) {
    for (const auto& [order, served] : {std::pair("red", 5), std::pair("blue", 0)}) {
        TestBoard board("# # r # # / r r g r r", Order(order));
        board.Play({2, 1}, {2, 0});
        board.Settle();
        board.Hammer({2, 0});
        EXPECT_EQ(99 - board.Wanted(), served) << order;
    }
}

TEST(Pieces, AFullFountainThrowsThreePiecesThatServeNobodyYet) {
    TestBoard board("Fr3 # g # o # p # @", Order("blue"));
    board.Hammer({0, 0});
    EXPECT_FALSE(Driver().IsIdle());
    // It throws 0.4 s after the hit, and the turns wait for it 1.4 s, for the hammer less.
    board.player.Wait(0.35f);
    EXPECT_EQ(board.Picture(), "Fr # . # . # . # @");
    board.player.Wait(0.1f);
    EXPECT_EQ(board.Picture(), "Fr # r # r # r # @") << "thrown";
    board.player.Wait(0.9f);
    EXPECT_GT(Driver().gameInterceptorCount, 0);
    board.player.Wait(0.1f);
    EXPECT_EQ(Driver().gameInterceptorCount, 0);
    EXPECT_EQ(board.Picture(), "Fr # r # r # r # @");
    EXPECT_EQ(board.Wanted(), 99);
    EXPECT_EQ(board.Piece({2, 0})->object->LocalPosition(), kZero);
}

TEST(Pieces, AHoneyFountainLeavesThePiecesInPlace) {
    TestBoard board("Fh3 # b # r # @ b");
    board.Hammer({0, 0});
    // The honey flies over the pieces, and settles under them.
    board.player.Wait(0.5f);
    for (const int column : {2, 4, 7}) EXPECT_EQ(board.Cell({column, 0})->dynamicRender->sortingLayer, "Tile");
    board.Settle();
    for (const int column : {2, 4, 7}) EXPECT_EQ(board.Cell({column, 0})->dynamicRender->sortingLayer, "Grid");
    EXPECT_EQ(board.Picture(), "F # b # r # @ b");
    for (const int column : {2, 4, 7}) {
        EXPECT_EQ(board.Cell({column, 0})->gridData.gridDynamicType, GridDynamicType::HONEY_GRID);
    }
    // Unlike thrown fruit, the honey keeps its size on the way.
    const std::string honey = board.Cell({2, 0})->dynamicRender->object->Path();
    const playtest::Storyboard slide = {{"it slides back to its cell in 0.55 s as it is",
                                         playtest::Anytime(),
                                         {playtest::Tweened(honey, "move local").Valued(0.55f)},
                                         {playtest::Tweened(honey, "scale")}}};
    EXPECT_EQ(playtest::CheckStoryboard(board.player.Perceived(), slide), "");
}

TEST(Pieces, AWatermelonLosesOnePointAMatchAndGoesAsAWhole) {
    TestBoard board("r r M9 r / w3 w3 # @ / W3 w3 # b");
    board.Swap({3, 2}, {2, 2});
    EXPECT_EQ(board.Picture(), "r r r M8 / w2 w2 # @ / W2 w2 # b");
    board.Settle();
    board.Hammer({0, 0});
    EXPECT_EQ(board.Word({0, 0}), "W2");

    board.Settle();
    board.Piece({1, 0})->SetData(1);
    std::optional<double> burst, gone;
    Create({}, "Watcher").Add<scenes::EachFrame>([&] {
        const Ref<Object> shards = FindObject("Shards");
        if (!burst && shards) burst = Time::Now();
        if (burst && !gone && !shards) gone = Time::Now();
    });
    board.Hammer({1, 0});
    EXPECT_EQ(board.Clearing(), ".... / XX.. / XX..");
    board.player.Wait(1);
    ASSERT_TRUE(burst && gone);
    EXPECT_NEAR(*gone - *burst, 0.45, 0.03) << "the red shards of the whole melon";
}

TEST(Pieces, AColourSugarTakesEachColourOnceAndThenBlastsTheBoard) {
    TestBoard board("D5 # M1 @ b / # # # # #");
    const Ref<Tile> sugar = board.Piece({0, 1});
    for (const char* color : {"red", "red", "", "orange", "blue", "green", "purple"}) sugar->Damage(color);
    EXPECT_EQ(board.Word({0, 1}), "D");
    sugar->Damage("yellow");
    board.player.Wait(1);
    EXPECT_EQ(board.Picture(), "_ # _ _ _ / # # # # #");
}

TEST(Pieces, RerollingTheStartBoardDoesNotHealAColourSugar) {
    // The first roll is all but sure to hold a match.
    Json level;
    for (int cell = 0; cell < 48; ++cell) level["objects"][fmt::format("{}_{}", cell % 8, cell / 8)]["color"] = "any";
    level["colors"] = {{"red", 1}, {"blue", 1}};
    std::string picture = "D5 . . . . . . .";
    for (int row = 0; row < 5; ++row) picture += " / . . . . . . . .";
    TestBoard board(picture, level.dump());
    EXPECT_EQ(board.Word({0, 5}), "D5");
}

// What a player sees and hears of a swap. In the first film, on a popsicle level, a line clears beside an ice cube that
// stands on the last ice, and breaks a cage; in the second every red, the caged one too, turns into a line breaker;
// then a cow is hit, and a pair is refused.
TEST(Pieces, ASwapIsSeenAndHeardAsItClearsChipsFreesLandsAndRecolours) {
    using namespace playtest;
    const auto stretched = [](const Entry& entry) {
        return std::abs(entry.vector.x - 1.1f) < 1e-3f && std::abs(entry.vector.y - 0.9f) < 1e-3f;
    };
    const auto halved = [](const Entry& entry) { return std::abs(entry.vector.x - 0.5f) < 1e-3f; };
    const Beat laid{"the board is laid, the cage drawn over its piece",
                    Anytime(),
                    {Enabled("Piece/Enhance", "SpriteRenderer"), Pictured("Piece/Enhance", "piece/cage")}};
    const Beat swapped{"a piece is dragged onto its neighbour", Anytime(), {Pressed(), Heard("puzzle_swap")}};
    struct Film {
        const char *name, *picture, *level;
        match3::At from, to;
        Storyboard storyboard;
    };
    const Film films[] = {
        {"a line beside an ice cube",
         "b # r # # # / r [r . I @ b",
         R"({"mode": "popsicle", "layers": {"8": {"3_0": {"type": "ice", "data": 1}},
            "4": {"3_0": {"type": "popsicle", "data": "set_1x1"}}, "18": {"0_1": {"type": "spawner"}},
            "19": {"0_0": {"color": "red"}}}})",
         {2, 1},
         {2, 0},
         {
             laid,
             swapped,
             {"the pieces meet: the line clears, the cage breaks, a layer of ice chips under the cube",
              playtest::At(0.19),
              {Heard("puzzle_eat"), Played("Splash"), Tweened("Piece", "scale").Valued(0.3f),
               Animated("Crumble", "animation"), Disabled("Piece/Enhance", "SpriteRenderer"), Heard("puzzle_ice"),
               Played("Shards"), Tweened("Piece", "scale").Valued(0.1f).Where(halved, "to half its size")}},
             {"a fifth of a second on, the cube has become a red piece and the freed popsicle takes off",
              playtest::At(0.2),
              {Heard("puzzle_eat"), Pictured("Piece/Main", "fruit/red"), Heard("puzzle_popsicle")}},
             {"a new piece drops out of the spawner", Anytime(), {Heard("puzzle_drop")}},
             {"and lands a tenth of a second later",
              playtest::At(0.1),
              {Tweened("Piece", "scale").Where(stretched, "stretched")}},
             {"the piece that fell onto the red floor turns red, twinkling",
              Anytime(),
              {Pictured("Piece/Main", "fruit/red"), Pictured("Twinkle", "effect/sparkle"),
               Tweened("Twinkle", "scale by").Valued(0.15f)}},
         }},
        {"a rainbow and a row breaker",
         "@ -r . . / . . [r . / r . . r",
         "{}",
         {0, 2},
         {1, 2},
         {
             laid,
             swapped,
             {"the reds take their new shape, and the caged one sheds its cage",
              playtest::At(0.19 + 0.2),
              {Heard("puzzle_eat"), Pictured("Piece/Main", "special/arrows"),
               Disabled("Piece/Enhance", "SpriteRenderer")},
              {Animated("Crumble", "animation")}},
         }},
        {"a line above a cow",
         "r r . r / C # # #",
         "{}",
         {3, 1},
         {2, 1},
         {
             swapped,
             {"the cow beside the clear smiles and moos",
              playtest::At(0.19),
              {Heard("puzzle_cow"), Animated("Piece/Enhance", "smile")}},
             {"and idles again a second later", playtest::At(1), {Animated("Piece/Enhance", "idle")}},
         }},
        {"a pair that matches nothing",
         ". . r . / r r . . / . . . .",
         "{}",
         {0, 1},
         {0, 0},
         {
             {"the pieces are pushed past each other, with a grumble",
              Anytime(),
              {Pressed(), Heard("puzzle_wrong"), Tweened("Piece", "move local").Valued(0.19f)},
              {Heard("puzzle_swap")}},
             {"and come back", playtest::At(0.19), {Tweened("Piece", "move local").Valued(0.19f)}},
         }},
    };
    for (const Film& film : films) {
        SCOPED_TRACE(film.name);
        TestBoard board(film.picture, film.level);
        board.Drag(film.from, film.to);
        board.player.Wait(2);
        EXPECT_EQ(CheckStoryboard(board.player.Perceived(), film.storyboard), "");
        EXPECT_EQ(Contance::GAME_WIN, GameManager::gameMode == GameManager::GameMode::POPSICLE) << "the popsicle";
    }
}

// A change asked of a piece on its way out takes its record, and its ending never brings the piece back or counts it;
// nor does the split of a whole coconut that starts to clear, flying into another piece, before it has split.
TEST(Pieces, APieceThatClearsWhileItChangesStaysCleared) {
    struct Case {
        const char *picture, *order;
        std::function<void(Ref<Tile>)> change;
    };
    const Case cases[] = {
        {"b @ . r", "red",
         [](Ref<Tile> piece) {
             piece->Clear();
             piece->TransformInto({TileType::match_object, TileColor::red});
             EXPECT_TRUE(piece->Is(TileType::match_object) && piece->tileData.tileColor == TileColor::red);
         }},
        {"K @ . r", "blue",
         [](Ref<Tile> piece) {
             piece->OnUpgrade();
             piece->combinedTarget = TestBoard::Piece({1, 0});
             piece->Clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        TestBoard board(c.picture, Order(c.order));
        const Ref<Tile> piece = board.Piece({0, 0});
        c.change(piece);
        board.player.Wait(0.23f);
        EXPECT_TRUE(piece->isOnClearingProcess);
        board.player.Wait(0.08f);
        EXPECT_EQ(board.Word({0, 0}), "_");
        EXPECT_EQ(board.Wanted(), 99);
    }
}

// A cell refuses a negative row or column, and says so in the board's log.
TEST(Cells, ANegativeCoordinateIsRefusedAndLogged) {
    std::vector<std::string> lines;
    SetLogListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    GridPosition position(2, 3);
    position.SetRow(-1);
    position.SetColumn(-4);
    SetLogListener({});
    EXPECT_EQ(position.row, 2);
    EXPECT_EQ(position.column, 3);
    EXPECT_THAT(lines, testing::ElementsAre("Zelq Debug: Value is not valid", "Zelq Debug: Value is not valid"));
}

// An ordinary board plays one of the two board tunes, either of them; never the home's nor the boss's.
TEST(Sound, ABoardPlaysEitherOfItsTwoTunes) {
    Audio::TakeStarted();
    TestBoard board("@ b");
    std::set<std::string> heard;
    for (int start = 0; start < 20; ++start) {
        if (start > 0) MusicController::music->PlayOnGamePlay();
        for (const std::string& clip : Audio::TakeStarted()) {
            if (clip.starts_with("music_")) heard.insert(clip);
        }
    }
    EXPECT_THAT(heard, testing::ElementsAre("music_board_1", "music_board_2"));
}

TEST(Pool, APieceComesBackAsNew) {
    TestBoard board("[r @ b");
    const Ref<Tile> piece = board.Piece({0, 0});
    piece->isRocket = true;
    piece->watermelon_Org = board.Piece({2, 0});
    piece->Spin(5);
    piece->Clear();
    board.player.Wait(0.31f);

    PoolingManager& pool = *PoolingManager::poolingManager;
    ASSERT_EQ(pool.tileList.back(), piece);
    pool.AddTileToPool(piece);
    EXPECT_EQ(std::ranges::count(pool.tileList, piece), 1);
    EXPECT_TRUE(piece->Has(TileModifierType::none));
    EXPECT_FALSE(piece->isRocket || piece->watermelon_Org || piece->grid || piece->enhanceRender->IsEnabled());
    EXPECT_FALSE(tween::IsTweening(piece->object));
    EXPECT_EQ(piece->object->LocalScale(), kOne);

    // Each list of effects keeps twenty.
    PoolingManager::EffectList effects;
    std::vector<Ref<Object>> made;
    for (int i = 0; i < 21; ++i) {
        made.push_back(Create({}, "Effect"));
        pool.AddShockColorToPool(made.back(), effects);
    }
    EXPECT_EQ(effects.size(), 20u);
    board.player.Step();
    EXPECT_FALSE(made.back());
    EXPECT_FALSE(made.front()->IsActiveSelf());

    // It grows by a hundred when it runs below that, and holds two hundred pieces at most, destroying any more.
    while (pool.tileList.size() > 99) pool.GetTile()->object->DestroyNow();
    pool.InitTilePooling();
    EXPECT_EQ(pool.tileList.size(), 199u);
    pool.InitTilePooling();
    EXPECT_EQ(pool.tileList.size(), 199u);
    while (pool.tileList.size() < 200) pool.AddTileToPool(Board().tileSpawner->CreateNewTile());
    const Ref<Tile> extra = Board().tileSpawner->CreateNewTile();
    pool.AddTileToPool(extra);
    EXPECT_EQ(pool.tileList.size(), 200u);
    EXPECT_FALSE(extra);
}

}  // namespace
}  // namespace tolvo::match3
