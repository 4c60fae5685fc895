// The cells and pieces, the factories that make them, the blender that shuffles them, and their effects.
#include "art/puzzle/cast.h"
#include "art/puzzle/floors.h"
#include "art/puzzle/pieces.h"
#include "art/puzzle/sparks.h"
#include "board/border_painter.h"
#include "board/contance.h"
#include "board/conveyor_belt_controller.h"
#include "board/game_constants.h"
#include "board/grid.h"
#include "board/grid_spawner.h"
#include "board/pooling_manager.h"
#include "board/portal.h"
#include "board/sugar_color.h"
#include "board/tile_spawner.h"
#include "board/touch_input_handler.h"
#include "levels/goal_items.h"
#include "levels/map_building.h"
#include "platform/physics/collider.h"
#include "scenes/board/board_parts.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"
#include "turns/no_more_move_bottle.h"

namespace tolvo::scenes::board {
namespace {

using namespace art::puzzle;
using namespace match3;

// In world units. It keeps a level with few cells from being blown up to fill the whole area.
constexpr float kLargestCell = 0.74f;
// How far to the side things wait out of sight: the field to the right, the blender to the left.
constexpr float kOffScreenX = 7;

// Sorting orders on the layer "Grid". Popsicles lie at 3, and the frame at 19 and 20.
enum CellOrder { kSquare, kBelt, kFloor, kLayer = 4 };

// Makes the cells as large as the room between counter and shelf allows. It starts after the builder.
class FitsLevel : public Component {
    void Start() override {
        // The smaller of the two quotients wins, so cells stay square and the whole level fits. In
        // an area of 6 by 6, a level of 9 columns and 6 rows would get min(0.67, 1, 0.74) = 0.67.
        // Width and height must already be those of the level, and not zero.
        const Vec2 cell = kFieldArea.Size() / Vec2(Contance::width, Contance::height);
        object->SetLocalScale(Vec3(std::min({cell.x, cell.y, kLargestCell})));
    }
};

// Pieces come and go a cell beyond spawners, portals and the ends of belts. This fades them over that last cell, so
// that none pops up on the stall's wall.
class FadesPiecesOffTheCells : public Component {
    // Runs after the frame's updates, so it sees where the moving pieces have got to. It first
    // undoes its own fading of the last frame and then fades afresh, so a piece that has stopped
    // or changed cells does not stay pale.
    void LateUpdate() override {
        for (const Ref<Tile>& piece : std::exchange(faded, {})) {
            // A piece may have been destroyed since the last frame, hence the test.
            if (piece) piece->mainRender->color.a = 1;
        }
        for (const Ref<Grid>& cell : Board().gridList) {
            // Resting pieces are skipped, which leaves their alpha to other code.
            if (!cell->tile || !cell->tile->isMoving) continue;
            // The offset is taken in the cell's own space, where one unit is one cell whatever
            // scale `FitsLevel` has set. Added to the cell's coordinates, it gives a place in
            // fractions of columns and rows.
            const float cover = Cover(cell->Coordinates() + cell->object->ToLocal(cell->tile->object->Position()));
            // A fully covered piece is neither changed nor remembered, so its alpha is not
            // overwritten in the next frame either.
            if (cover >= 1) continue;
            cell->tile->mainRender->color.a = cover;
            faded.push_back(cell->tile);
        }
    }

    // The share of a piece at this column and row that is over playable cells.
    static float Cover(Vec2 place) {
        // `floor` and `fract` go together for negative places too: -0.25 gives column -1 and a
        // fraction of 0.75, which is right for a piece coming in from the left.
        const glm::ivec2 corner = glm::floor(place);
        const Vec2 past = glm::fract(place);
        const auto solid = [&](int right, int up) {
            return IsPlayable(Board().CellAt(corner.x + right, corner.y + up)) ? 1.f : 0.f;
        };
        // Blends the four cells that the piece overlaps, weighted by area. At (2.25, 4), with
        // column 2 playable and column 3 not, the lower row gives 0.75; the fraction upward is 0,
        // so the result is 0.75.
        return Lerp(Lerp(solid(0, 0), solid(1, 0), past.x), Lerp(solid(0, 1), solid(1, 1), past.x), past.y);
    }

    // The pieces dimmed in the last frame, which are to get their full alpha back in the next.
    std::vector<Ref<Tile>> faded;
};

// Switches a renderer off until there is something for it to show, and hands it back so that it
// can be assigned in one expression.
Ref<SpriteRenderer> Unlit(Ref<SpriteRenderer> renderer) {
    renderer->SetEnabled(false);
    return renderer;
}

Node CellTemplate(Place place) {
    const Node node = Create(place, "Cell");
    const auto cell = node.Add<Grid>();
    node.Add<Collider2D>();
    cell->mainRender = Cutout(node, "Square", {}, "Grid", kSquare);
    // The fixed floor and the changing layer each get a parent of their own, so either can be
    // handled without touching the square beneath.
    cell->staticComponents = node.Child("Static");
    cell->staticRender = Unlit(Cutout(cell->staticComponents, "Floor", {}, "Grid", kFloor));
    cell->dynamicComponents = node.Child("Dynamic");
    cell->dynamicRender = Unlit(Cutout(cell->dynamicComponents, "Layer", {}, "Grid", kLayer));
    cell->borders = node.Child("Borders");
    // Touches are looked for on this layer: `AddField` gives the touch handler a mask of just
    // `kGridLayer`, which finds the collider added above. Pieces are on another layer.
    return node.OnLayer(kGridLayer);
}

Node PieceTemplate(Place place) {
    const Node node = Create(place, "Piece").OnLayer(kPuzzleLayer);
    const auto piece = node.Add<Tile>();
    piece->mainRender = Cutout(node, "Main", {}, "Tile", 0);
    // Sorted one above the main picture, so that an enhancement covers the piece.
    piece->enhanceRender = Unlit(Cutout(node, "Enhance", {}, "Tile", 1));
    return node;
}

// A conveyor, a portal or a piece of the frame: a component with its picture on a child.
template <class Part>
Template Furniture(const char* name, const char* sortingLayer, int order) {
    // The template runs long after this call and keeps only the pointers `name` and
    // `sortingLayer`, so pass string literals. `Part` needs a `render` field that takes a sprite
    // renderer.
    return [=](Place place) {
        const Node node = Create(place, name).OnLayer(kPuzzleLayer);
        node.Add<Part>()->render = Cutout(node, "Picture", {}, sortingLayer, order);
        return node;
    };
}

Template ColorSugar(std::initializer_list<const char*> names) {
    // The names are turned into fruit numbers at once and kept in a vector, because the array
    // behind an initializer list does not outlive the call while the template does.
    std::vector<int> colors;
    for (const char* name : names) colors.push_back(FruitNamed(name));
    return [colors](Place place) {
        const Node pie = Cutout(place, "ColorSugar", FruitPie(colors), "Tile", 0)->object;
        const auto sugar = pie.Add<sugarColor>();
        for (int i = 0; i < std::ssize(colors); ++i) {
            const std::string name(kColorItems[colors[i]]);
            // The slices are added in the order of the names, so `piece_sugar[i]` belongs to
            // `colors[i]`. They are sorted above the pie they lie on.
            sugar->piece_sugar.push_back(Cutout(pie, name, PieFruit(colors, i), "Tile", 1));
        }
        return pie;
    };
}

Node CowTemplate(Place place) {
    const Node stall = Create(place, "CowStall").OnLayer(kPuzzleLayer);
    Cow(stall);
    return stall;
}

void StockCells(GridSpawner& cells) {
    cells.gridPrefab = CellTemplate;
    cells.conveyorPrefab = Furniture<Conveyor>("Conveyor", "Grid", kBelt);
    cells.portalPrefab = Furniture<Portal>("Portal", "Tile", 3);
    // The sprite lists in this function are picked from by position, so their order is part of the
    // contract with the cells: insert nothing in the middle.
    cells.mainSpriteGrid = {Drawing("cell/light"), Drawing("cell/dark")};
    cells.staticSpriteGrid = {Drawing("cell/belt_corner"), Drawing("cell/belt_line"), Drawing("cell/portal", kPink),
                              Drawing("cell/portal", kMint)};
    // The empty sprite takes index 0, which moves the colours up by one: red is 1 and purple is 6.
    cells.colorSpriteGrid = {{}};
    for (const char* color : {"red", "green", "blue", "orange", "yellow", "purple"}) {
        cells.colorSpriteGrid.push_back(ColorFloor(FruitNamed(color)));
    }
    // Crackers take 0 to 2, honey 3 and ice 4 to 6.
    cells.dynamicSpriteGrid = {Cracker(1), Cracker(2), Cracker(3), Drawing("cell/honey"), Ice(1), Ice(2), Ice(3)};
}

void StockFruit(TileSpawner& pieces) {
    // These five lists hold one sprite per fruit in the same order, so one colour number finds the
    // matching picture in each.
    pieces.matchObjectSprite = ForEachFruit(Fruit);
    pieces.rowBreakerSprite = ForEachFruit(RowBreaker);
    pieces.columnBreakerSprite = ForEachFruit(ColumnBreaker);
    pieces.bombBreakerSprite = ForEachFruit(Bomb);
    pieces.xBreakerSprite = ForEachFruit(XBreaker);
    pieces.rainbowSprite = Drawing("special/rainbow");
    pieces.magnetSprite = Drawing("special/magnet");
    pieces.xRainbowSprite = XRainbow();
    pieces.bombRainbowSprite = BombRainbow();
}

void StockBlockers(TileSpawner& pieces) {
    pieces.sugarSprite = Series(1, 4, Sugar);
    pieces.muffinSprite = Series(1, 4, Muffin);
    pieces.waterMelon = Series(1, 4, Watermelon);
    constexpr int kStages = GameConstants::numberStateFountain;
    // A flat list of `kFruitCount + 1` groups with `kStages` pictures each; the picture for a
    // group and a stage counted from 1 is at `group * kStages + stage - 1`. With three stages,
    // index 7 would be group 2, stage 2.
    pieces.fountainSprite =
        Series(0, kStages * (kFruitCount + 1), [](int i) { return Bush(i / kStages, i % kStages + 1); });
    pieces.coconutSprite = {Drawing("piece/coconut_whole"), Drawing("piece/coconut_half")};
    pieces.cowSprite = {Drawing("piece/hay")};
    pieces.beeSprite = Drawing("piece/bee");
    pieces.iceCubeSprite = Drawing("piece/ice_cube");
    pieces.yogurtCupSprite = Drawing("piece/yogurt_cup");
    pieces.yogurtSprite = Drawing("piece/yogurt");
    pieces.iceCageSprite = Drawing("piece/cage");
    // The two pies differ only in orange, which the five-part one lacks. The order of names sets
    // the order of slices.
    pieces.sugar_C5 = ColorSugar({"blue", "green", "yellow", "red", "purple"});
    pieces.sugar_C6 = ColorSugar({"blue", "green", "yellow", "orange", "red", "purple"});
    pieces.cowPrefab = CowTemplate;
}

Ref<NoMoreMoveBottle> Blender(Node root) {
    const Node holder = root.Child("Blender");
    const auto bottle = holder.Add<NoMoreMoveBottle>();
    const float height = kFieldArea.Center().y;
    // The wings and the stand mark where the blender waits and where it shows up. They are
    // siblings of the base, not children, so they stay put when it moves.
    bottle->originPoint = holder.Child("Wings").At({-kOffScreenX, height, 0});
    bottle->showupPoint = holder.Child("Stand").At({0, height, 0});

    // Starts at the wings, out of sight. The parts and the two points below are its children and
    // travel with it.
    const Node base = holder.Child("Base").At({-kOffScreenX, height, 0});
    bottle->bottleBase = base;
    // Sorted beneath the jug, so the contents appear to be inside it.
    bottle->midleBottle = Cutout(base, "Inside", Drawing("bottle/inside"), "Effect", 1)->object;
    bottle->bottleRest = Cutout(base, "Jug", Drawing("bottle/jug"), "Effect", 2)->object;
    Cutout(base, "Motor", Drawing("bottle/motor"), "Effect", 3);
    bottle->bottleCap = Cutout(base, "Lid", Drawing("bottle/lid"), "Effect", 3, {0, 1.33f, 0})->object;
    bottle->topPoint = base.Child("Mouth").At({0, 1.7f, 0});
    bottle->bottomPoint = base.Child("Blades").At({0, -0.25f, 0});
    return bottle;
}

}  // namespace

void AddField(const Wiring& board) {
    const auto map = board.map;
    const auto builder = board.builder;
    // The map's object stands off screen to the right, so the level can be put together unseen.
    // Everything below hangs on it and comes into view when it is moved.
    const Node slider = Node(map->object).At({kOffScreenX, 0, 0});
    const Node field = slider.Child("Field").At(Vec3(kFieldArea.Center(), 0));
    // The scale is set on the field, so cells, effects and parked objects all share it.
    field.Add<FitsLevel>();
    field.Add<FadesPiecesOffTheCells>();
    builder->gridContainer = field.Child("Cells");
    board.effects->effects = field.Child("Effects");

    const auto pools = slider.Add<PoolingManager>();
    // Parents for objects not in use: whatever is put under a hidden node is not drawn.
    pools->tilePooling = field.Child("ParkedPieces").Hidden();
    pools->effectPooling = field.Child("ParkedEffects").Hidden();

    // Map and builder share one spawner, as they do the tile spawner and the belts below; a second
    // one would need its own stock of templates.
    map->gridSpawner = builder->gridSpawner = slider.Add<GridSpawner>();
    StockCells(*map->gridSpawner);
    map->tileSpawner = builder->tileSpawner = slider.Add<TileSpawner>();
    map->tileSpawner->mapController = map;
    map->tileSpawner->tilePrefab = PieceTemplate;
    StockFruit(*map->tileSpawner);
    StockBlockers(*map->tileSpawner);

    builder->borderPainter = slider.Add<BorderPainter>();
    builder->borderPainter->borderPrefab = Furniture<Border>("Border", "Grid", 0);
    builder->borderPainter->borderSprite = FramePieces();
    builder->portalController = slider.Add<PortalController>();
    map->conveyorBeltController = builder->conveyorBeltController = slider.Add<ConveyorBeltController>();
    map->touchInputHandler = slider.Add<TouchInputHandler>();
    map->touchInputHandler->touchInputMask = LayerBit(kGridLayer);
    // Hung on the root and not on the slider, so the blender does not move along with the field.
    map->noMoreMoveBottle = Blender(board.root);
}

void AddEffects(const Wiring& board) {
    // Turns a maker that takes a palette into a list with one effect per fruit, in the same order
    // as the fruit sprites, so a piece's colour number also finds its effect.
    const auto inEachColor = [](auto make) {
        return ForEachFruit([&](int color) { return make(kFruitPalettes[color]); });
    };
    EffectController& effects = *board.effects;
    effects.effect_Color = inEachColor(Splash);
    // The flag tells the left beam from the right one; the two lists are otherwise made alike.
    effects.effectBreakerLeft = inEachColor([](Palette light) { return Beam(light, true); });
    effects.effectBreakerRight = inEachColor([](Palette light) { return Beam(light, false); });
    effects.effectBombBreak = inEachColor(Blast);
    effects.rocket = inEachColor(Rocket);
    effects.effect_Sugar = {Splash(kMilk), Shards(kPink), Shards(kChocolate)};
    effects.effect_ice = Shards(kIce);
    effects.effect_ice_cube = PassingShards(kIce);
    effects.xRainbow = RainbowBlast();
    effects.smoke = Smoke();
    effects.bonusStar = RainbowBlast();

    // The tile spawner is created by `AddField`, so that has to run first, or there is nothing
    // here to dereference.
    TileSpawner& pieces = *board.map->tileSpawner;
    pieces.redeffect = Shards(kRed, 18);
    pieces.colorCircle = Shockwave();
    pieces.starseffect = Twinkle();

    board.driver->muffinEff = Crumble(kMilk);
    board.driver->_lock = Crumble(kIce);
    board.driver->leavesEff3 = LeafTrail();
    board.driver->leavesEff = BushLeaves();
}

}  // namespace tolvo::scenes::board
