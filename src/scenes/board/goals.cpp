// The four goals, which stand behind the stall's counter. Only that of the level's mode is ever shown.
#include "art/puzzle/cast.h"
#include "art/puzzle/floors.h"
#include "art/puzzle/pieces.h"
#include "art/puzzle/sparks.h"
#include "art/puzzle/tableware.h"
#include "art/widgets/widgets.h"
#include "board/contance.h"
#include "board/grid.h"
#include "board/popsicle.h"
#include "levels/character_script.h"
#include "levels/clear_juice_script.h"
#include "levels/goal_items.h"
#include "levels/goal_motion.h"
#include "levels/heart_fill.h"
#include "levels/load_mode_game.h"
#include "levels/map_building.h"
#include "levels/popsicle_controller.h"
#include "scenes/board/board_parts.h"
#include "turns/boss_script.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::scenes::board {
namespace {

using namespace art::puzzle;
using namespace match3;
namespace theme = art::theme;

// A little below the counter's top, so that the counter hides where the figures end.
constexpr float kFloor = kCounterTop - 0.14f;
// The customers' places, 1.5 apart. `SetTheTable` reads one entry for each of
// `LoadModeGame::kCounterSpots`, so there must be at least that many.
constexpr std::array kSpotsX{-1.25f, 0.25f, 1.75f};
// Well to the right of the last spot, where customers come in.
constexpr float kEntryX = 3.7f;
// How far to the right of its customer a glass stands, in world units.
constexpr float kGlassOffset = 0.64f;
constexpr float kGlassScale = 1.45f;
constexpr float kSoloScale = 1.32f;
constexpr int kBossIcons = 4;
constexpr int kMarkerOrder = 4;  // On the layer "Tile": over fruit, cages and portals.

// The parts of a bubble that its owner has to reach later: the whole to show or hide, the icon and
// the number to change.
struct Bubble {
    Node node;
    Ref<SpriteRenderer> icon;
    Ref<TextRenderer> count;
};

Bubble SpeechBubble(Place place, const char* picture, Vec3 position, Sprite wanted = {}) {
    const Node node = Cutout(place, "Bubble", Drawing(picture), "Default", 0, position)->object;
    // Icon and number stand left and right of the middle. Within the layer "Default" the bubble
    // uses orders 0 to 2, which `kBubbleDepth` and the canvases at order 3 rely on.
    const auto icon = Cutout(node, "Icon", std::move(wanted), "Default", 1, {-0.28f, 0.08f, 0});
    icon->object->SetLocalScale(Vec3(0.52f));
    const auto count = node.Child("Count").At({0.28f, 0.08f, 0}).Add<TextRenderer>();
    count->style = theme::Plain(0.42f);
    count->color = theme::kCocoa;
    count->box = {0.6f, 0.6f};
    count->sortingOrder = 2;
    return {node, icon, count};
}

Clip Jiggle(std::string name, Node target, float from) {
    // Goes from the given scale to full size in 0.35 seconds, overshooting a little at the end.
    // Starting from 0 the target grows out of nothing; from 1.25 it starts too large and settles.
    // The clip writes the target's own scale, so any lasting scale belongs on a parent.
    return Clip(std::move(name), 0.35f).Scale(target, {{0, Vec3(from)}, {0.35f, kOne, Ease::OutBack}});
}

std::vector<Template> FruitFlyers() {
    return ForEachFruit([](int color) { return Flyer(Fruit(color), kFruitPalettes[color]); });
}

Template ItemFlyer(std::string_view item) {
    // The icon is found by the item's place in the list of names, so `kObjectItems` and
    // `ItemIcons()` must keep the same order.
    return Flyer(SpriteNamed(item, kObjectItems, ItemIcons()), kYellow);
}

// A served customer keeps its place and its ticked bubble, and whoever takes the spot next stands in front of it.
class StandsBackWhenServed : public Component {
    void Update() override {
        if (!customer->finish) return;
        // Orders 0, 1 and 2 become -3, -2 and -1, all below the 0 at which the next customer's
        // bubble starts.
        for (const auto& part : customer->Bg_item->GetAllInChildren<Renderer>()) part->sortingOrder -= kBubbleDepth;
        // Must happen once only; otherwise the orders would sink by 3 in every frame.
        SetEnabled(false);
    }

public:
    static constexpr int kBubbleDepth = 3;  // The bubble's own layers.
    Ref<CharacterScript> customer;
};

Node Customer(Place place, Role role) {
    const Node node = Create(place, "Customer").OnLayer(kPuzzleLayer);
    const auto customer = node.Add<CharacterScript>();
    const Bubble bubble = SpeechBubble(node, "counter/bubble", {0, 2.06f, 0});
    customer->skeAnimation = Character(node, role, "Background");
    // Hidden at first, and its icon is still empty: the wish is filled in through the fields set
    // here.
    customer->Bg_item = bubble.node.Hidden();
    customer->sprite = bubble.icon;
    customer->txtvalue = bubble.count;
    customer->textnumber = bubble.count->object;
    // The tick has the same place and order as the number, so the number has to go when the tick
    // is shown. That is why its object is kept in `textnumber`.
    customer->itemFinish =
        Cutout(bubble.node, "Tick", Drawing("counter/tick"), "Default", 2, {0.28f, 0.08f, 0})->object;
    customer->itemFinish->Hide();
    customer->spriteColor = FruitIcons();
    customer->spriteObject = ItemIcons();
    art::PopsIn(bubble.node);
    node.Add<StandsBackWhenServed>()->customer = customer;
    return node;
}

// The monkey always comes first: the tutorial calls him Banana.
Template Customers() {
    // The count is behind a shared pointer, so copies of this template go on with the same round
    // instead of each starting anew. Each call of `Customers` starts a new count.
    return [served = std::make_shared<int>(0)](Place place) {
        constexpr std::array kRegulars{Role::Monkey, Role::Bunny, Role::Panda, Role::Fox, Role::Mouse, Role::PolarBear};
        // The count is used before it is raised: the first customer gets index 0, the monkey, and
        // the seventh gets 6 % 6 = 0, the monkey again.
        return Customer(place, kRegulars[(*served)++ % kRegulars.size()]);
    };
}

Node Glass(const Wiring& board, Node holder, float x) {
    // Turns world units into canvas units and divides by the holder's scale, which would otherwise
    // push the glasses apart. The first one, at -1.25 + 0.64 = -0.61 in the world, thus really
    // appears there.
    const Node glass = art::Holder(holder, "Glass", {45, 45}).At({x * kCanvasUnits / kGlassScale, 0}).Hidden();
    art::Picture(glass, EmptyGlass(), {45, 45}).Named("Vessel");
    art::Picture(glass, MuffinStages().front(), {50, 50}).At({0, 24}).Named("Muffins");
    board.goals->SetTranfromGlass(glass);
    const auto player = glass.Add<ClipPlayer>();
    // Both clips are played by name. The first lets a new glass grow from nothing, the second
    // gives one already there a short bounce.
    player->AddClip(Jiggle("StartAnimation", glass, 0));
    player->AddClip(Jiggle("Glass_animation", glass, 1.25f));
    return glass;
}

void SetTheTable(const Wiring& board, Node canvas) {
    const auto goals = board.goals;
    const Node holder =
        art::Holder(canvas, "Glasses").At({0, (kCounterTop - 0.03f) * kCanvasUnits + 105 * kGlassScale});
    // The size is set here and not on the glasses, whose own scale is driven by their clips and
    // would return to 1.
    holder.Scaled(kGlassScale);
    for (int spot = 0; spot < LoadModeGame::kCounterSpots; ++spot) {
        goals->Glasses[spot] = Glass(board, holder, kSpotsX[spot] + kGlassOffset);
    }
    goals->originGlass = EmptyGlass();
    goals->muffinPlate = EmptyPlate();
    goals->yogurtCup = EmptyCup(kPink);
    goals->honeyCup = EmptyCup(kHoney);
    goals->glass_blue = GlassStages(kBlue);
    goals->glass_green = GlassStages(kGreen);
    goals->glass_orange = GlassStages(kOrange);
    goals->glass_purple = GlassStages(kPurple);
    goals->glass_red = GlassStages(kRed);
    goals->glass_yellow = GlassStages(kYellow);
    // Both kinds of goal fill a glass of milk, so they share one series of pictures.
    goals->cow_obj = goals->coconut_2 = GlassStages(kMilk);
    goals->yogurt_obj = CupStages(kPink);
    goals->honey_obj = CupStages(kHoney);
    goals->muffin_obj = MuffinStages();
}

void AddHeartMeter(const Wiring& board, Node mode) {
    constexpr Vec2 kSize{62, 62};
    // The winning heart flies to 500 above this holder, which is then over the counter.
    const Node canvas = BoardCanvas(board, mode, "HeartCanvas", "UI", kHudOrder);
    const Node holder = art::Holder(canvas, "HeartHolder").At({0, -250});
    // The meter sits at -250 + 562 = 312 above the canvas's middle. Move the holder and both the
    // meter and the end of the heart's flight move with it.
    const Node meter = art::Picture(holder, Drawing("hud/heart", kMilk), kSize).At({-200, 562}).Named("HeartMeter");
    const auto heart = meter.Add<HeartFill>();
    // A full heart of the same size over the pale one. It starts at fill 0, so only the pale heart
    // shows until the amount rises.
    heart->fillImage = art::Picture(meter, Drawing("hud/heart"), kSize);
    heart->fillImage->fill = ui::Image::Fill::Vertical;
    heart->fillImage->fillAmount = 0;
    heart->waveImage = art::Picture(meter, Drawing("hud/wave"), {18, 5});
    heart->wavePos = {-19, 14};
    // A separate heart for the flight, so the meter itself can stay where it is.
    heart->animatingHeart = art::Picture(meter, Drawing("hud/heart"), kSize).Hidden();
}

// A character alone at the counter, with what it wants in a bubble beside its head.
std::pair<Node, Bubble> Regular(Node mode, Role role, Sprite wanted) {
    const Node figure = Character(mode, role, "Background")->object;
    figure.At({-0.7f, kFloor - 0.05f, 0}).Scaled(kSoloScale);
    // The bubble hangs on the mode and not on the figure, so it has a scale of its own and does
    // not follow the figure's movements.
    const Node holder = mode.Child("Wish").At({1.15f, 3.2f, 0}).Scaled(1.3f);
    return {figure, SpeechBubble(holder, "counter/bubble_side", kZero, std::move(wanted))};
}

// Shows over the fruit where the popsicle on its object lies, until that is freed.
class PopsicleMarker : public Component {
    // The band is made here and not in the template because it needs the popsicle's cells, which
    // are filled in after the template has run. There must be at least one cell by now.
    void Start() override {
        const Cells& cells = object->Get<Popsicle>()->gridList;
        const Vec3 span = cells.back()->Coordinates() - cells.front()->Coordinates();
        // The span runs between cell centres, so one is added to cover whole cells. From (3, 4) to
        // (4, 5) it is (1, 1): the band is 2 by 2 and its middle lies 0.5 right and up. A single
        // cell gives a span of 0 and a band of 1 by 1. The first cell has to be the lower left
        // one, or the size comes out wrong.
        marker = Cutout(object, "Band", PopsicleBand(Vec2(span) + 1.f), "Tile", kMarkerOrder, span / 2.f)->object;
        // Between two fruits, or on the corner of a single one.
        const Vec3 gap = cells.size() > 1 ? kZero : Vec3(0.38f, 0.38f, 0);
        Cutout(marker, "Badge", PopsicleBadge(), "Tile", kMarkerOrder + 1, gap)->object->SetLocalScale(Vec3(0.8f));
    }
    // Hides only the marker. Hiding the object would take the popsicle's picture with it.
    void Update() override { marker->SetActive(!object->Get<Popsicle>()->collected); }

    Ref<Object> marker;
};

Node PopsicleTemplate(Place place) {
    const Node node = Create(place, "Popsicle").OnLayer(kPuzzleLayer);
    const auto popsicle = node.Add<Popsicle>();
    // Moved by half a cell to the corner of its first cell. Order 3 puts it above the floor and
    // below the cell's layer at 4, so a cracker or ice covers it.
    popsicle->render = Cutout(node, "Picture", SquarePopsicle(), "Grid", 3, {-0.5f, -0.5f, 0});
    popsicle->stars = Blast(kIce);
    node.Add<PopsicleMarker>();
    return node;
}

}  // namespace

void AddCustomers(const Wiring& board) {
    const auto goals = board.goals;
    // Each goal is built under a hidden node of its own, which is handed to `LoadModeGame` so that
    // the one needed can be shown.
    const Node mode = board.root.Child("Orders").Hidden();
    goals->Order_Mode = mode;
    goals->itemGoal = {Customers()};
    goals->tempGoal = mode.Child("Queue");

    const Node spots = mode.Child("Spots");
    // The new spot is already counted when its depth is worked out, so the depths are 0.1, 0.2 and
    // 0.3, and customers next to each other never share one. The entry, at 0.5, comes last:
    // children 0 to 2 are spots and 3 is the entry.
    for (const float x : kSpotsX) spots.Child("Spot").At({x, kFloor, 0.1f * spots->ChildCount()});
    spots.Child("Entry").At({kEntryX, kFloor, 0.5f});
    goals->pos = spots;

    goals->effect_Move_Color = FruitFlyers();
    // The items follow the fruits in this order, so the muffin is at `kFruitCount` and the coconut
    // at `kFruitCount + 3`.
    for (const auto item : {Contance::MUFFIN, Contance::HONEY, Contance::COW, Contance::COCONUT}) {
        goals->effect_Move_Color.push_back(ItemFlyer(item));
    }

    // Order 3 places the glasses just above the bubbles, which use 0 to 2.
    const Node canvas = BoardCanvas(board, mode, "Counter", "Default", 3);
    SetTheTable(board, canvas);
    const Node queue = art::Plate(canvas, {66, 34}, theme::kSmoke, 17).At({-200, 256}).Named("GoalsToCome");
    art::Icon(queue, "paw", 26).At({-14, 0});
    // The "0" only holds the place until the number of customers still to come is written.
    goals->txtgoal = art::Label(queue, "0", 22).At({14, 0}).Sized({30, 30});
    AddHeartMeter(board, mode);
}

void AddBoss(const Wiring& board) {
    const Node mode = board.root.Child("BossBattle").Hidden();
    const Node cat = Character(mode, Role::Cat, "Background")->object;
    const auto boss = cat.Named("Boss").At({-1.35f, kFloor - 0.1f, 0}).Scaled(1.48f).Add<BossScript>();
    boss->miny = 0.9f;
    boss->maxy = 1.8f;

    const Node canvas = BoardCanvas(board, mode, "BossCanvas", "Default", 3);
    const auto health = art::Bar(canvas, {220, 36}, theme::kRed).At({105, 295});
    boss->healthBar = health;
    // The bar is its own filled part, so both fields point to the same object. Full at the start,
    // in step with the "100%".
    boss->forground_healthBar = health;
    boss->forground_healthBar->fillAmount = 1;
    boss->textPercent = art::Label(health, "100%", 24);
    const Node icons = art::Row(canvas, "Goals", 8).At({105, 230});
    // The four places exist from the start, empty and hidden, so a level can show as many as it
    // has goals, up to `kBossIcons`.
    for (int i = 0; i < kBossIcons; ++i) art::Picture(icons, {}, {54, 54}).Hidden();
    // Made after the bar and the icons, it would cover them; as the first child it is drawn behind
    // them.
    art::Plate(canvas, {220, 70}, theme::kSmoke, 24).At({105, 230})->SetSiblingIndex(0);

    boss->spriteObject = ItemIcons();
    // Follows the order of `kIconColors`, not that of the fruits.
    for (const auto color : BossScript::kIconColors) boss->spriteColor.push_back(Fruit(FruitNamed(color)));
    boss->effect_Move_Color = FruitFlyers();
    // The order differs from that of the customers' flyers, and there is no honey, so an index
    // into one list does not fit the other.
    boss->effectHitBossType = {ItemFlyer(Contance::MUFFIN), ItemFlyer(Contance::COW), ItemFlyer(Contance::COCONUT)};
    boss->effectHitBossColor = ForEachFruit([](int color) { return Splash(kFruitPalettes[color]); });
    // An extra splash after those of the fruits, at index `kFruitCount`, for hits that have no
    // fruit colour.
    boss->effectHitBossColor.push_back(Splash(kMilk));

    board.goals->Boss = mode;
    // Both get the same row, so what one changes in it the other sees.
    board.goals->Goal_Boss = boss->Goal_Boss = icons;
    board.driver->bossScript = board.effects->bossScript = boss;
}

void AddCrackerGoal(const Wiring& board) {
    const Node mode = board.root.Child("Crackers").Hidden();
    const auto [dog, bubble] = Regular(mode, Role::Dog, Cracker(1));
    const auto goal = dog.Add<Clear_JuiceScript>();
    goal->Bg_item = bubble.node;
    goal->countCrack = bubble.count;
    goal->crackerSpaw = Flyer(Cracker(1), kYellow, 1.4f);
    goal->plateImg = CrackerPlateStages();

    // The stand carries the lasting scale of 1.25, since the plate's clip ends by setting the
    // plate's own scale to 1.
    const Node stand = mode.Child("Stand").At({0.75f, kCounterTop + 0.46f, 0}).Scaled(1.25f);
    const Node plate = Cutout(stand, "Plate", Drawing("counter/plate"), "Default")->object;
    plate.Add<ClipPlayer>()->AddClip(Jiggle("StartAnimation", plate, 1.2f));
    goal->plate = plate;

    board.goals->clearJuice = mode;
    // Driver and effects share this one goal, so both have to be there before this is called.
    board.driver->clearJuice = board.effects->clear_Juice = goal;
}

void AddPopsicleGoal(const Wiring& board) {
    const Node mode = board.root.Child("Popsicles").Hidden();
    // The pivot is moved to the middle for the bubble's icon. On the field the picture keeps its
    // own pivot, which goes with the half-cell shift in `PopsicleTemplate`.
    const auto [penguin, bubble] = Regular(mode, Role::Penguin, SquarePopsicle().WithPivot({0.5f, 0.5f}));
    const auto goal = penguin.Add<PopsicleController>();
    goal->ObjectPopsicle = penguin;
    goal->item = bubble.node;
    goal->countPopsicle = bubble.count;
    goal->mapController = board.map;
    goal->popsiclePrefab = PopsicleTemplate;
    goal->popsicleSprites = {SquarePopsicle(), TallPopsicle()};

    board.goals->popsicle = mode;
    // The builder and the driver get the same controller, so the popsicles laid out and those
    // collected are counted in one place.
    board.driver->popsicleControll = board.builder->popsicleController = goal;
}

}  // namespace tolvo::scenes::board
