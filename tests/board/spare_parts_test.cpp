// What the board offers to scenes and tools, though none of its levels calls on it.
#include "board/board_fixture.h"
#include "board/tile_spawner.h"
#include "board/tile_spawner_gravity.h"
#include "turns/booster.h"
#include "turns/effect_milk_and_muffin.h"
#include "turns/map_utilities.h"
#include "turns/test_effect_bomb.h"

namespace tolvo::match3 {
namespace {

// Runs three independent tests, each on its own TestBoard drawn from a picture string. They call
// spawner, row and booster code directly, then compare the resulting state, in the later two after
// letting the player's clock run for a set time.
TEST(SpareParts, TheGravitySpawnerOrdersEveryCellAndShufflesMatchesAway) {
    TestBoard board("r . . r / r . b r / b . . b / b r . b");
    TileSpawnerGravity gravity(Driver().mapController);
    const auto& upwards = gravity.IDs[static_cast<int>(Direction::TOP_RIGHT)];
    EXPECT_THAT(upwards, testing::UnorderedElementsAreArray(MapUtilities::GetIndexList(9, 8)));
    // Order matters only for these first two: 71 is the highest of the 72 indices, and 63 lies 8
    // below it.
    EXPECT_THAT(std::vector(upwards.begin(), upwards.begin() + 2), testing::ElementsAre(71, 63));
    EXPECT_THAT(gravity.groupStartIDs[static_cast<int>(Direction::RIGHT)],
                testing::ElementsAre(64, 65, 66, 67, 68, 69, 70, 71));

    // Three reds side by side in row 0 guarantee a match, so the false result after ResetBoard
    // can't come from a board that had none.
    for (int column = 0; column < 3; ++column) TestBoard::Piece({column, 0})->SetTileColor("red");
    ASSERT_TRUE(gravity.CheckInitialMatch());
    gravity.ResetBoard(Board().gridList);
    EXPECT_FALSE(gravity.CheckInitialMatch());
}

TEST(SpareParts, ALateRowStrikesAfterASecondAndARefillCanGrowInPlace) {
    TestBoard board("_ # # # / . . . . / b b . b", R"({"layers": {"18": {"0_2": {"type": "spawner"}}}})");
    Board().StartRoutine(Board().Row(TestBoard::Cell({0, 1})));
    board.player.Wait(1.05f);
    // The three other cells of the row are struck, but not 0_1, where it started.
    EXPECT_EQ(TestBoard::Clearing(), ".... / .XXX / ....");
    board.Settle();

    const Ref<Grid> spawner = TestBoard::Cell({0, 2});
    spawner->tile->Displace(0);
    // The spawner's cell has to be empty again, or the refill would have no place to fill.
    spawner->SetTile(nullptr);
    EXPECT_FLOAT_EQ(Board().tileSpawner->SpawnTiles(Direction::CENTER), 0.6f);
    board.player.Wait(0.45f);
    // At 0.45 s of the 0.6 s returned above, the piece is still growing: any scale from 0.4 to 0.6
    // passes.
    EXPECT_NEAR(spawner->tile->object->LocalScale().x, 0.5f, 0.1f);
}

TEST(SpareParts, ThePreviewsAndTheBoostersHandPlayOut) {
    TestBoard board(". . . . / b b . b");
    Ref<TestEffectBomb> bomb;
    Build([&] {
        Create({}, "Muffin").Add<EffectMilkAndMuffin>()->effect_vo = [](Place place) {
            return Create(place, "Crumbs");
        };
        bomb = Create({}, "Bomb").Add<TestEffectBomb>();
        for (Ref<Object>& spark : bomb->effects) spark = Create({}, "Spark");
    });
    const auto hammer = FindObject("Hammer")->Get<Booster>();
    hammer->ShowTutorialCombo(TestBoard::Cell({0, 0}));
    EXPECT_TRUE(hammer->hand->IsActive());
    // One wait outlasts the hand and the muffin alike, so the hand's active state has to be
    // checked before it.
    board.player.Wait(1.1f);
    EXPECT_FALSE(hammer->hand->IsActive());
    EXPECT_FALSE(FindObject("Muffin"));
    EXPECT_NEAR(FindObject("Crumbs")->Position().y, 3, 0.01f);
    EXPECT_EQ(bomb->effects[1]->Position(), Vec3(0, 2, 0));
}

}  // namespace
}  // namespace tolvo::match3
