// Each demonstration is a storyboard: its numbers are cells, pieces in the order they were put down, and seconds.
#include "frontend/tip_pages.h"

#include "board/grid_spawner.h"
#include "board/tile_spawner.h"
#include "frontend/tip_stage.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::frontend {
namespace {

using Layer = match3::GridSpawner::DynamicSpriteIndex;
// The values index the sprite tables, so their order has to match those tables.
enum Fruit { kBlue, kGreen, kOrange, kPurple, kRed, kYellow };

constexpr float kLook = 1;        // At the layout, before anything moves.
constexpr float kSettle = 0.45f;  // From the start of a slide to what it brings about.
constexpr int kBushStages = 4;

const match3::TileSpawner& Pieces() {
    return *match3::Board().tileSpawner;
}

const Sprite& Plain(Fruit fruit) {
    return Pieces().matchObjectSprite.at(fruit);
}

const Sprite& Floor(Layer layer) {
    return match3::Board().gridSpawner->dynamicSpriteGrid.at(static_cast<int>(layer));
}

// Each fruit has four bush sprites in a row. Red is 4, so stages 1 to 4 are entries 16 to 19.
const Sprite& RedBush(int stage) {
    return Pieces().fountainSprite.at(kRed * kBushStages + stage - 1);
}

// Piece 2 drops from (1, 3) to (1, 2) and completes a square with 0, 1 and 3. The rocket appears
// on that cell and flies to piece 4, the lone red at (5, 3).
Routine Rocket(TipController& book) {
    TipStage stage(book);
    stage.Put(Plain(kRed), {{1, 1}, {2, 1}, {1, 3}, {2, 2}, {5, 3}});
    co_await Seconds(kLook);
    stage.Slide(2, {1, 2});
    co_await Seconds(kSettle);
    stage.BurstRange(0, 3);
    co_await Seconds(0.25f);
    const Ref<Object> flame = book.rocket_red->Child(0);
    flame->SetLocalScale({0.3f, 0.3f, 0});
    stage.Place(book.rocket_red, {1, 2});
    co_await Seconds(0.35f);
    // This loop has no end of its own; the Reset before the next round stops it.
    tween::ScaleTo(flame, {0.4f, 0.5f, 0}, 0.15f).Looped();
    tween::MoveTo(book.rocket_red, stage[4]->Position(), 0.55f);
    co_await Seconds(0.55f);
    book.rocket_red->Hide();
    stage.Turn(4, Pieces().rowBreakerSprite.at(kRed));
    tween::Spin(stage[4], {0, 0, -360}, 0.45f);
    co_await Seconds(0.95f);
}

// Crackers are pieces 0 to 8 from the top row down, and fruits 9 to 14 lie over the lower two
// rows. They are put down first so that the fruits are drawn above them.
Routine Crackers(TipController& book) {
    TipStage stage(book);
    stage.Put(Floor(Layer::CRACKER_1X), {{1, 2}, {2, 2}, {3, 2}, {1, 1}, {2, 1}, {3, 1}, {1, 0}, {2, 0}, {3, 0}});
    for (int i = 0; i < 6; ++i) stage.Put(Plain(i % 2 == 0 ? kRed : kPurple), {{1 + i % 3, i / 3}});
    co_await Seconds(kLook);
    // Purple 10 at (2, 0) and red 13 at (2, 1) trade places, which makes row 0 all red and row 1
    // all purple. The burst from 3 to 14 then takes both rows with their crackers and leaves the
    // top crackers, 0 to 2.
    stage.Swap(10, 13);
    co_await Seconds(TipStage::kSlide);
    stage.BurstRange(3, 14);
    co_await Seconds(1.5f);
}

// The row breaker slides onto the column breaker, and both give way to two beams that stretch out
// from the shared cell (3, 1).
Routine Combination(TipController& book) {
    TipStage stage(book);
    stage.Put(Pieces().rowBreakerSprite.at(kRed), {{2, 1}});
    stage.Put(Pieces().columnBreakerSprite.at(kGreen), {{3, 1}});
    co_await Seconds(kLook);
    stage.Slide(0, {3, 1});
    co_await Seconds(TipStage::kSlide);
    stage[0]->Hide();
    stage[1]->Hide();
    for (const Ref<Object>& beam : std::array{book.row, book.column}) {
        stage.Place(beam, {3, 1});
        tween::ScaleTo(beam, {15, 1, 1}, 0.55f).OnComplete([beam] { beam->Hide(); });
    }
    co_await Seconds(1.5f);
}

// Ice is 0 to 8 from row 1 up, reds are 9 to 11 and greens 12 to 14. The popsicle is centred
// between rows 1 and 2, so both rows must be cleared before it is freed.
Routine Popsicles(TipController& book) {
    TipStage stage(book);
    stage.Put(Floor(Layer::ICE_1X), {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}});
    stage.Put(Plain(kRed), {{1, 2}, {2, 2}, {3, 3}});
    // Hidden at first because red 11 still stands at (3, 3); Slide shows them when they fall.
    stage.PutHidden(Plain(kGreen), {{1, 3}, {2, 3}, {3, 3}});
    stage.Place(book.ice_cream, {2, 1.5f}, Vec3(0.45f));
    co_await Seconds(kLook);
    stage.Slide(11, {3, 2}, 0.45f);
    co_await Seconds(0.45f);
    stage.Burst({3, 4, 5, 9, 10, 11});
    // The greens fall two rows, from row 3 to row 1, through the gap the reds left, and match over
    // the remaining ice under the popsicle.
    for (int i = 0; i < 3; ++i) stage.Slide(12 + i, {1 + i, 1}, 0.55f);
    co_await Seconds(0.55f);
    stage.Burst({0, 1, 2, 12, 13, 14});
    tween::ScaleTo(book.ice_cream, Vec3(0.55f), 0.25f);
    co_await Seconds(0.25f);
    book.ice_cream->Hide();
    co_await Seconds(0.75f);
}

Routine Muffins(TipController& book) {
    TipStage stage(book);
    stage.Put(Pieces().muffinSprite.at(0), {{1, 0}, {1, 1}, {2, 2}});
    stage.Put(Plain(kRed), {{2, 0}, {2, 1}, {3, 2}});
    co_await Seconds(kLook);
    // Red 5 completes column 2 while muffin 2 moves to (3, 2), so each of the three muffins has a
    // red beside it. The muffin's time is set to kSettle so that it has arrived when the burst
    // comes.
    stage.Swap(5, 2, kSettle);
    co_await Seconds(kSettle);
    stage.BurstRange(0, 5);
    co_await Seconds(1.5f);
}

// Red 2 completes column 3, next to the hidden bottles 3 to 5 in column 2. Each bottle then slides
// left to column 1 and hides itself on arrival.
Routine Cows(TipController& book) {
    TipStage stage(book);
    stage.Put(Plain(kRed), {{3, 0}, {3, 1}, {4, 2}});
    stage.PutHidden(book.milk1, {{2, 0}, {2, 1}, {2, 2}});
    for (const Ref<Skeleton2D>& cow : book.cow) cow->object->Show();
    co_await Seconds(kLook);
    stage.Slide(2, {3, 2});
    co_await Seconds(TipStage::kSlide);
    stage.BurstRange(0, 2);
    for (int i = 0; i < 3; ++i) {
        book.cow[i]->SetAnimation(1, "smile", false);
        stage.Slide(3 + i, {1, i + 1}).OnComplete([bottle = stage[3 + i]] { bottle->Hide(); });
    }
    co_await Seconds(2.5f);
}

// Three matches in column 2, beside the bush at (1, 1), take it from stage 1 to stage 4. Pieces 9
// to 11 and 12 to 14 wait hidden above the column for the second and third match, and 15 to 17
// wait inside the bush.
Routine Bush(TipController& book) {
    TipStage stage(book);
    stage.Put(RedBush(1), {{1, 1}});
    stage.Put(Plain(kYellow), {{1, 2}, {1, 3}, {3, 3}});
    stage.Put(Plain(kPurple), {{2, 1}});
    stage.Put(Plain(kGreen), {{2, 2}});
    stage.Put(Plain(kPurple), {{2, 3}, {3, 2}});
    stage.Put(Plain(kRed), {{3, 1}});
    stage.PutHidden(Plain(kRed), {{2, 4}, {2, 5}, {2, 6}});
    stage.PutHidden(Plain(kGreen), {{2, 4}, {2, 5}, {2, 6}});
    stage.PutHidden(Plain(kRed), {{1, 1}, {1, 1}, {1, 1}});
    co_await Seconds(kLook);
    // Purple 7 moves to (2, 2) between purples 4 and 6, and green 5 takes its place at (3, 2).
    stage.Swap(5, 7);
    co_await Seconds(kSettle);
    stage.Burst({4, 6, 7});
    stage.Turn(0, RedBush(2));
    for (int round = 0; round < 2; ++round) {
        co_await Seconds(round == 0 ? 0.65f : 0.35f);
        // Round 0 drops reds 9 to 11 and leaves the bush at stage 3; round 1 drops greens 12 to 14
        // and leaves it at stage 4.
        stage.Drop(9 + 3 * round, 2);
        co_await Seconds(kSettle);
        stage.BurstRange(9 + 3 * round, 11 + 3 * round);
        stage.Turn(0, RedBush(3 + round));
    }
    stage.Slide(15, {1, 3});
    stage.Slide(16, {3, 3});
    stage.Slide(17, {3, 1});
    // These stood at (1, 3), (3, 3) and (3, 1), the cells where the new reds land.
    for (const int replaced : std::array{2, 3, 8}) stage[replaced]->Hide();
    co_await Seconds(1);
}

// Honey is 0 to 2, put down first so that it lies under whatever stands on row 0. It stays hidden
// until the bees have matched.
Routine Bees(TipController& book) {
    TipStage stage(book);
    stage.PutHidden(Floor(Layer::HONEY), {{1, 0}, {2, 0}, {3, 0}});
    stage.Put(Plain(kPurple), {{1, 1}, {2, 1}});
    stage.Put(Pieces().beeSprite, {{3, 1}});
    stage.Put(Plain(kPurple), {{3, 2}});
    stage.Put(Pieces().beeSprite, {{1, 0}, {2, 0}});
    stage.Put(Plain(kRed), {{3, 0}});
    co_await Seconds(kLook);
    // Bee 5 comes down to (3, 0) beside bees 7 and 8, and red 9 goes up to (3, 1).
    stage.Swap(5, 9);
    co_await Seconds(kSettle);
    stage.Burst({7, 8, 5});
    for (int honey = 0; honey < 3; ++honey) stage[honey]->Show();
    co_await Seconds(0.1f);
    // Everything above the burst row falls by one cell: purples 3 and 4 to row 0, red 9 to (3, 0)
    // and purple 6 to (3, 1).
    stage.Slide(3, {1, 0});
    stage.Slide(4, {2, 0});
    stage.Slide(6, {3, 1});
    stage.Slide(9, {3, 0});
    co_await Seconds(0.55f);
    // Purple 6 joins 3 and 4 on the honey, and red 9 goes back up. After the burst the red falls
    // once more into the emptied cell.
    stage.Swap(9, 6);
    co_await Seconds(kSettle);
    stage.BurstRange(0, 4);
    stage[6]->Hide();
    co_await Seconds(0.15f);
    stage.Slide(9, {3, 0});
    co_await Seconds(1);
}

// The cage, piece 3, lies over red 1. The match takes reds 0 and 2 and the cage, and leaves red 1
// in its cell, now free.
Routine Cage(TipController& book) {
    TipStage stage(book);
    stage.Put(Plain(kRed), {{1, 1}, {2, 1}, {3, 2}});
    stage.Put(Pieces().iceCageSprite, {{2, 1}});
    co_await Seconds(kLook);
    stage.Slide(2, {3, 1});
    co_await Seconds(kSettle);
    stage.Burst({0, 2, 3});
    co_await Seconds(1);
}

// Sprite 0 is the coconut and sprite 1 the drink. Coconut 3 slides between 2 and 4 to fill column
// 2, and after the burst the same piece comes back as a drink.
Routine Coconuts(TipController& book) {
    TipStage stage(book);
    stage.Put(Pieces().coconutSprite.at(1), {{1, 1}, {3, 1}});
    stage.Put(Pieces().coconutSprite.at(0), {{2, 1}, {3, 2}, {2, 3}});
    co_await Seconds(kLook);
    stage.Slide(3, {2, 2});
    co_await Seconds(kSettle);
    stage.BurstRange(2, 4);
    stage.Turn(3, Pieces().coconutSprite.at(1));
    // The burst has hidden piece 3, so it must be shown again after its sprite is changed.
    stage[3]->Show();
    co_await Seconds(0.15f);
    stage.Slide(3, {2, 1});
    co_await Seconds(kSettle);
    // Drinks 0, 3 and 1 now fill row 1. Piece 2 is already hidden at (2, 1), so its part of the
    // range only adds a second effect there.
    stage.BurstRange(0, 3);
    co_await Seconds(1);
}

// Purple 5 completes row 2 above the cubes. The cubes take on the purple sprite in place, which
// makes row 1 a match that bursts in its turn.
Routine IceCubes(TipController& book) {
    TipStage stage(book);
    stage.Put(Pieces().iceCubeSprite, {{1, 1}, {2, 1}, {3, 1}});
    stage.Put(Plain(kPurple), {{1, 2}, {2, 2}, {3, 3}});
    co_await Seconds(kLook);
    stage.Slide(5, {3, 2});
    co_await Seconds(kSettle);
    stage.BurstRange(3, 5);
    co_await Seconds(0.1f);
    for (int cube = 0; cube < 3; ++cube) stage.Turn(cube, Plain(kPurple));
    co_await Seconds(0.35f);
    stage.BurstRange(0, 2);
    co_await Seconds(1);
}

// Blue 3 completes a row of blues next to the jam at (1, 2). The burst starts at piece 1, so the
// cup, piece 0, stays on the board.
Routine Jam(TipController& book) {
    TipStage stage(book);
    stage.Put(Pieces().yogurtCupSprite, {{0, 2}});
    stage.Put(Pieces().yogurtSprite, {{1, 2}});
    stage.Put(Plain(kBlue), {{2, 2}, {3, 3}, {4, 2}});
    co_await Seconds(kLook);
    stage.Slide(3, {3, 2});
    co_await Seconds(kSettle);
    stage.BurstRange(1, 4);
    co_await Seconds(1);
}

// Piece numbers go by threes, one fruit to a round: 0 to 2 green, 3 to 5 blue and so on to 12 to
// 14 orange. The eight fruits on the right are 15 to 22, which makes 23 of the book's 24 images.
Routine FruitPie(TipController& book) {
    constexpr std::array kFruits{kGreen, kBlue, kRed, kYellow, kOrange};
    constexpr std::array kSlices{2, 3, 4, 1, 0};
    TipStage stage(book);
    stage.Put(Plain(kFruits[0]), {{1, 1}, {0, 2}, {1, 3}});
    for (int i = 1; i < 5; ++i) stage.PutHidden(Plain(kFruits[i]), {{1, 4}, {1, 5}, {1, 6}});
    for (int y = 0; y < 4; ++y) stage.Put(Plain(y % 2 == 0 ? kRed : kYellow), {{4, y}, {5, y}});
    stage.Place(book.sugar, {2, 2});
    // Reset does not touch the slices, so those shown in the last round are hidden here.
    for (const Ref<Object>& slice : book.sugarPieces) slice->Hide();
    co_await Seconds(kLook);
    stage.Slide(1, {1, 2});
    for (int round = 0; round < 5; ++round) {
        // The greens of round 0 are already on the board and need only the slide of piece 1; later
        // fruits drop into column 1 beside the pie.
        if (round > 0) stage.Drop(3 * round, 1);
        co_await Seconds(kSettle);
        stage.BurstRange(3 * round, 3 * round + 2);
        book.sugarPieces[kSlices[round]]->Show();
        co_await Seconds(0.15f);
    }
    book.sugar->Hide();
    stage.Place(book.sugarColorEff, {2, 2}, Vec3(0.35f));
    tween::ScaleTo(book.sugarColorEff, Vec3(2), 0.25f);
    co_await Seconds(0.25f);
    book.sugarColorEff->Hide();
    stage.BurstRange(15, 22);
    co_await Seconds(1);
}

// Red 1 slides onto the yellow floor tile, piece 0, and is given the yellow sprite once it is
// there; the effect shows over it for 0.15 seconds.
Routine ColorChanger(TipController& book) {
    constexpr auto kYellowFloor = static_cast<int>(match3::GridSpawner::ColorSpriteIndex::YELLOW_GRID_INDEX);
    TipStage stage(book);
    stage.Put(match3::Board().gridSpawner->colorSpriteGrid.at(kYellowFloor), {{3, 1}});
    stage.Put(Plain(kRed), {{3, 2}});
    co_await Seconds(kLook);
    stage.Slide(1, {3, 1});
    co_await Seconds(kSettle);
    stage.Turn(1, Plain(kYellow));
    stage.Place(book.transformColor, {3, 1});
    co_await Seconds(0.15f);
    book.transformColor->Hide();
    co_await Seconds(1);
}

// In page order, as are the book's titles, so moving a page means moving its title too. A page
// that gives no lead-in starts its demonstration at once.
constexpr std::array<TipPage, TipController::kPages> kTipPages{{
    {"A square match makes a Rocket. It turns a piece of the same color into a Blaster!", Rocket},
    {"Match over the crackers to feed the Dog!", Crackers},
    {"Combine power-ups for a more powerful explosion!", Combination, 0.45f},
    {"Clear ice to find popsicles for the penguins!", Popsicles},
    {"Match fruit next to muffins to serve them!", Muffins},
    {"Match fruit next to a cow to serve milk!", Cows},
    {"Match 3 times next to a bush to grow more fruit!", Bush},
    {"Match 3 bees to create honey. Match over honey to serve it.", Bees},
    {"Make a match to unlock fruits!", Cage},
    {"Match coconuts to create a drink. Match drinks to serve!", Coconuts},
    {"ice Cubes turn into whatever pieces you match next to them!", IceCubes},
    {"Jam spreads across the board and covers pieces! Match next to jam to clear it!", Jam},
    {"Match adjacent to the Fruit Pie with all available colors!", FruitPie},
    {"Every turn, the Color Changer transform any fruit over it!", ColorChanger},
}};

}  // namespace

// Page 1 is entry 0. A page outside 1 to 14 makes at() throw, 0 included, since -1 turns into a
// huge index.
const TipPage& PageOfTips(int page) {
    return kTipPages.at(page - 1);
}

}  // namespace tolvo::frontend
