/*
 * Opens each park scene with one saved number at a time forced to INT_MIN or INT_MAX, taps that
 * scene's main buttons, and expects Back to be there and Failures() to stay empty.
 */
#include <climits>

#include "parks/park_visit.h"

namespace tolvo::parks {
namespace {

using DamagedSave = ParkVisit;

TEST_F(DamagedSave, EveryParkOpensAndTakesItsMainButtons) {
    const struct {
        const char* scene;
        std::vector<const char*> keys, buttons;
    } parks[] = {
        {"SafariPark", {"AnimalsUnlocked", "AnimalHeartGame", "AnimalHeart0", "AnimalSlot0", "HeartLevel"}, {"Play"}},
        {"SafariIslands", {"UnlockedAnimal", "selectedindex", "islandLevel0", "LevelIsland", "coins"}, {"Upgrade"}},
        {"FeedingPark", {"AnimalsUnlocked", "islandLevel0", "coins"}, {"Animal0", "Upgrade"}},
        {"FeedingLevel", {"FeedingLevel"}, {}},
    };
    for (const auto& park : parks) {
        for (const char* key : park.keys) {
            for (const int value : {INT_MIN, INT_MAX}) {
                SCOPED_TRACE(fmt::format("{}: {} = {}", park.scene, key, value));
                Prefs::DeleteAll();
                // Open writes the pairs in order, so the damaged one comes last: for
                // AnimalsUnlocked or coins it replaces the ordinary 1 or 500 written just before.
                Open(park.scene, {{"AnimalsUnlocked", 1}, {"isOccupiedAnimal0", 1}, {"coins", 500}, {key, value}});
                EXPECT_TRUE(Reaches("Back"));
                for (const char* name : park.buttons) {
                    // A button that a damaged save keeps off the screen is skipped, not failed.
                    if (const auto button = player->FindButton(name)) player->Tap(button->position);
                    player->Wait(0.4f);
                }
                player->Wait(2.5f);
                ASSERT_THAT(Failures(), testing::IsEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace tolvo::parks
