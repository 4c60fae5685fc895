// The level map's winding road with its buttons, and the popup that a button opens.
#include "art/puzzle/floors.h"
#include "art/puzzle/pieces.h"
#include "frontend/all_panel.h"
#include "frontend/click_item.h"
#include "frontend/leader_board_controller.h"
#include "frontend/size_scroll.h"
#include "levels/custom_level_manager.h"
#include "platform/storage/assets.h"
#include "platform/ui/layout.h"
#include "scenes/board/board_parts.h"
#include "scenes/frontend/kit.h"
#include "shell/loading_screen.h"

namespace tolvo::scenes::front {
namespace {

using namespace art::puzzle;
using namespace frontend;

// These follow the road of the picture "map/land".
constexpr Vec2 kGroupArea{481, 900};
constexpr float kRoadSwing = 135;
// Half the height of a group, so each holds two whole bends. The road crosses the middle at both
// ends, and one group joins the next without a step.
constexpr float kRoadBendLength = 450;
constexpr Vec2 kButtonSize{88, 88};

// Indexed by mode, like the emblems in Stone and the pictures in ModePictures; a new mode needs an
// entry in each.
constexpr std::array kModePalettes{kOrange, kPurple, kRed, kBlue};
constexpr Palette kUnplayed{0xeef2f8, 0xb4c0d4, 0x8794b0, 0x4a5478};

// In the order of `kModes`.
std::array<Sprite, 4> ModePictures() {
    return {Drawing("fruit/yellow"), Portrait("cat"), Cracker(1), Drawing("piece/popsicle")};
}

// Draws the button's stone with a small token at its lower right that carries the mode's emblem.
// `mode` must be 0 to 3, as `at` throws beyond that.
Sprite Stone(int mode, Palette palette, bool gilded = false) {
    constexpr std::array kEmblems{"fruit/yellow", "cast/cat", "cell/cracker", "piece/popsicle"};
    constexpr std::array kEmblemScales{0.26f, 0.24f, 0.21f, 0.28f};
    constexpr Vec2 kCorner{31, -31};
    Collage stone;
    // Added first, so that the rosette lies beneath the stone.
    if (gilded) stone.Add("map/rosette");
    return stone.Add("map/node", {.palette = palette})
        .Add("map/token", {.palette = palette, .at = kCorner, .scale = Vec2(0.38f)})
        .Add(kEmblems.at(mode), {.palette = kBiscuit, .at = kCorner, .scale = Vec2(kEmblemScales.at(mode))});
}

void AddLevelButton(Node group, int slot) {
    // A little above the middle of its stretch of road, so that the first level clears the bottom of the screen.
    const float along = (slot + 0.75f) * kGroupArea.y / SizeScroll::kGroupSize;
    // `along` is measured from the bottom of the group, but places from its middle. At 112.5, a
    // quarter of a bend, the button lies at 135 to the right and at 112.5 - 450 = -337.5.
    const Vec2 place{kRoadSwing * std::sin(kTau * along / kRoadBendLength), along - kGroupArea.y / 2};
    const auto button = art::TouchArea(group, "Level").At(place).Sized(kButtonSize);
    const auto item = button.Add<ClickItem>();
    button.OnClick(item, &ClickItem::Click);

    item->badge = art::Picture(button, {}, kButtonSize * 2.4f).Tinted(kWhite).Named("Badge");
    item->effect = Sprite("ui/rays");
    item->animEff = [](Ref<Object> badge) { return tween::Spin(badge, {0, 0, -360}, 8).Looped(); };
    // Both pictures begin as the unplayed stone of mode 0, whichever level the button will stand
    // for.
    item->modeIcon = art::Picture(button, Stone(0, kUnplayed), kButtonSize).Named("Mode");
    const auto plate = art::Picture(button, Stone(0, kUnplayed), kButtonSize).Named("Plate");
    item->plate = plate;
    // A child of the plate, so the number goes wherever the plate does and is hidden with it.
    item->solevel = art::Label(plate, "", 32).At({0, 4}).Sized({64, 44});
    item->star1 = art::Icon(button, "star", 30).At({-27, 37}).Tilted(18);
    item->star2 = art::Icon(button, "star", 34).At({0, 45});
    item->star3 = art::Icon(button, "star", 30).At({27, 37}).Tilted(-18);
    // tuple_cat turns the array into a tuple, which is what `tie` can take apart. The fields must
    // keep the order of the modes.
    std::tie(item->order_fulfillment, item->boss_battle, item->clear_juice, item->popsicle) =
        std::tuple_cat(ModePictures());
}

Sprite FruitTree(int color) {
    Collage tree = Collage({140, 160}).Add("map/tree");
    for (const Vec2& place : {Vec2(-34, -2), Vec2(8, 34), Vec2(32, -6)}) {
        // The remainder lets a caller pass any crop from 0 up: with crop 2 the trees of a group
        // get 6, 4 and 7, which are blue, red and green.
        tree.Add("fruit/" + std::string(std::array{"blue", "green", "orange", "purple", "red", "yellow"}.at(color % 6)),
                 {.at = place, .scale = Vec2(0.32f)});
    }
    return tree;
}

// The groups differ in what grows in the bends of their road.
Template Group(int crop) {
    // Nothing is built yet. The template keeps its own copy of `crop` and makes a complete group,
    // buttons included, each time it is called.
    return [crop](Place place) {
        const Node group = art::Picture(place, Drawing("map/land"), kGroupArea).Pin(ui::kTop).Named("Group");
        for (int slot = 0; slot < SizeScroll::kGroupSize; ++slot) AddLevelButton(group, slot);
        const Node decoration = art::Layer(group, "Decoration");
        art::Picture(decoration, FruitTree(crop + 4), {126, 144}).At({-150, -322});
        art::Picture(decoration, Drawing("map/pond"), {170, 110}).At({120, -112});
        art::Picture(decoration, FruitTree(crop + 2), {126, 144}).At({-140, 122});
        art::Picture(decoration, FruitTree(crop + 5), {119, 136}).At({130, 345});
        for (const Vec2& spot : {Vec2(-20, -330), Vec2(205, -225), Vec2(-10, 108), Vec2(-205, 232), Vec2(15, 340)}) {
            art::Picture(decoration, Drawing("map/bush", kFruitPalettes[(crop + 4) % 6]), {70, 49}).At(spot);
        }
        return group;
    };
}

// The road goes on into the clouds.
Node Goal(Node canvas) {
    // Hidden here and handed to the map, which has the road's end to place it at.
    const Node goal = art::Holder(canvas, "Goal").Hidden();
    // As wide as the land, so that the clouds cover the road from side to side.
    art::Picture(goal, Drawing("map/clouds"), {kGroupArea.x, 440}).At({0, 231});
    art::Sunburst(goal, 330).At({0, 150});
    art::Pulses(art::Icon(goal, "trophy", 150).At({0, 160}));
    art::Ribbon(goal, "Finish", theme::kRed, 270).At({0, 46});
    return goal;
}

Node LeaderRow(Place place) {
    const Node row = art::Plate(place, {350, 42}, theme::kSand, 16).Named("Leader");
    const auto view = row.Add<LeaderboardObjCtr>();
    // The rank comes from the row's place among its siblings: the first has index 0 and shows 1.
    // Nothing but rows may therefore be put into their parent.
    art::Writing(row, std::to_string(row->SiblingIndex() + 1), 22).Pin(ui::kLeft, {22, 0}).Sized({30, 34});
    view->icon = art::Picture(row, Portrait("girl"), {42, 42}).Pin(ui::kLeft, {62, 1});
    // The margins leave the name the stretch from 92 to 244 and the score that from 246 to 336, so
    // the two do not meet.
    view->name = art::Writing(row, "", 22).Stretched({92, 4, 106, 4}).Aligned(Align::Start);
    // A long name stays on its one line, as the row has no height for a second.
    view->name->style.wrap = false;
    view->score = art::Writing(row, "", 22).Stretched({246, 4, 14, 4}).Aligned(Align::End);
    return row;
}

// Stands in the table's place until its rows arrive, which over a slow network takes a while.
class AwaitsRows : public Component {
public:
    Ref<Object> rows, placeholder;

private:
    // Checked in each frame, so the placeholder also returns if the table is emptied. The
    // component must sit outside the placeholder, or hiding that would stop it.
    void LateUpdate() override { placeholder->SetActive(rows->ChildCount() == 0); }
};

Node EmptyTable(Node panel, Vec2 size) {
    constexpr float kRowHeight = 42, kGap = 4;
    const Node table = art::Holder(panel, "Awaited", size).At({0, -72});
    for (int row = 0; row < LeaderBoardController::numberLb; ++row) {
        // Counts down from the top: in a table 226 high the rows lie at 92, 46, 0, -46 and -92,
        // just where the real ones will come.
        const float y = (size.y - kRowHeight) / 2 - row * (kRowHeight + kGap);
        art::Plate(table, {size.x, kRowHeight}, theme::kSand.WithAlpha(0.45f), 16).At({0, y});
    }
    const auto spinner = art::Picture(table, Sprite("ui/spinner"), {56, 56}).Tinted(theme::kOrange);
    tween::Spin(spinner, {0, 0, -360}, 1).Looped();
    return table;
}

// The placeholder and the true table have the same size and place, so nothing shifts when the rows
// arrive. They are separate holders because AwaitsRows counts the children of the true one.
void AddLeaderboard(Node popup, Node panel) {
    const auto leaders = popup.Add<LeaderBoardController>();
    const Vec2 size{350, 226};
    const auto awaits = panel.Add<AwaitsRows>();
    awaits->placeholder = EmptyTable(panel, size);
    const Node rows = art::Holder(panel, "Leaders", size).At({0, -72});
    awaits->rows = rows;
    // The gap of 4 is the same as kGap in EmptyTable: five rows of 42 and four gaps make 226.
    rows.Add<ui::LayoutGroup>(ui::LayoutGroup::kColumn, Vec2(4));
    leaders->parentObj = rows;
    // The controller gets the function itself, to make rows with when it has something to show.
    leaders->obj = LeaderRow;
    leaders->defaultName = {"Banana", "Bamboo", "Clover", "Ginger", "Pip"};
    leaders->defaultImage = {Portrait("monkey"), Portrait("panda"), Portrait("bunny"), Portrait("fox"),
                             Portrait("mouse")};
}

}  // namespace

Ref<SizeScroll> LevelTrail(Node canvas) {
    const auto view = art::ScrollView(canvas, board::kCanvasSize).Stretched();
    const Ref<ui::Element> content = view.part->content;
    // With the pivot at the top the list grows downwards, and its upper edge stays put as groups
    // are added.
    content->SetPivot(ui::kTop);
    content->Pin(ui::kTop, {}, kGroupArea);
    // The spacing of -1 laps each group over its neighbour by a unit, so no seam shows: two groups
    // measure 1799. The content grows with them, which lets the view scroll over them all.
    content->object->Add<ui::LayoutGroup>(ui::LayoutGroup::kColumn, Vec2(0, -1))->fitToContent = true;

    const auto map = content->object->Add<SizeScroll>();
    map->scrollRect = view;
    map->json = Assets::Read("_New/LevelList.json");
    map->maxLevel = match3::CustomLevelManager::kLevelCount;
    map->itemBG1 = Group(0);
    // The index is also the crop, so neighbouring groups bear different fruit. `itemBG1` has the
    // same crop as the first of these.
    for (int i = 0; i < std::ssize(map->itemBG); ++i) map->itemBG[i] = Group(i);
    // Translates modes into the map's field names: mode 0 uses `it4` unplayed and `it3` played,
    // mode 1 `it6` and `it5`, mode 2 `it2` and `it1`, mode 3 `it8` and `it7`.
    const std::array unplayed{&map->it4, &map->it6, &map->it2, &map->it8};
    const std::array played{&map->it3, &map->it5, &map->it1, &map->it7};
    for (int mode = 0; mode < std::ssize(kModes); ++mode) {
        *unplayed[mode] = Stone(mode, kUnplayed);
        *played[mode] = Stone(mode, kModePalettes[mode]);
        map->badge[mode] = Stone(mode, kModePalettes[mode], true);
    }
    // The scale is set first, so that the button swings between 1.08 and 1.2 and does not shrink
    // to its plain size in between.
    map->animButton = [](Ref<Object> button) {
        button->SetLocalScale(Vec3(1.08f));
        return tween::ScaleTo(button, Vec3(1.2f), 0.55f).Eased(Ease::InOutSine).PingPong();
    };
    // Belongs to the canvas and not to the scrolled content, where the layout would line it up as
    // one more group.
    map->goal = Goal(canvas);
    map->loadingEffect = canvas.Add<shell::LoadingEffect>();
    map->loadingEffect->texture = Sprite("ui/spinner");
    map->loadingEffect->loading = true;  // The map stops it once it has stood for a second.
    return map;
}

// The root covers the canvas and carries the controllers; the panel within it is what moves. Both
// are handed to the map, which also answers the play and close buttons.
void AddLevelPopup(Node canvas, Ref<SizeScroll> map) {
    const Node root = art::Layer(canvas, "LevelPopup").Hidden();
    const Node panel = art::Panel(root, {420, 640}, "", theme::kPurple).At(kOutOfSight);
    root.Add<PrePlayBg>();
    const auto popup = root.Add<LevelPopup>();
    popup->panel = map->forground = panel;
    map->PopupLevel = root;

    const auto ribbon = art::Ribbon(panel, "Level", theme::kOrange, 340).Pin(ui::kTop, {0, -6});
    // Moves the word "Level" to the left part of the ribbon, to leave room for the number beside
    // it.
    ribbon.part->object->Get<ui::Element>()->Stretch({70, 26, 128, 8});
    popup->number = art::Label(ribbon, "", 42).At({62, 9}).Sized({70, 56}).Tinted(theme::kYellow);
    for (int star = 0; star < 3; ++star) {
        // The stars stand at -84, 0 and 84 with the middle one 12 higher, and the outer two lean
        // by 12 degrees.
        const Vec2 place{(star - 1) * 84, star == 1 ? 226 : 214};
        art::Icon(panel, "star_empty", 78).At(place).Tilted((1 - star) * 12);
        // Lies exactly over its empty outline and starts hidden, so an unearned star shows as the
        // outline alone.
        popup->stars[star] = art::Icon(panel, "star", 78).At(place).Tilted((1 - star) * 12).Hidden();
    }
    // Must follow the loop, which fills the array. The map and the popup then refer to the same
    // three stars.
    std::tie(map->P_star1, map->P_star2, map->P_star3) = std::tuple_cat(popup->stars);
    popup->modeIcon = art::Picture(art::Disc(panel, 96, theme::kSand).At({-127, 110}), {}, {78, 78});
    popup->goal = art::Writing(panel, "", 30).At({54, 110}).Sized({240, 90});

    AddLeaderboard(root, panel);
    art::Button(panel, "Play", theme::kGreen, {250, 78}).At({0, -242}).OnClick(map, &SizeScroll::Btn_Play);
    CloseButton(panel).OnClick(map, &SizeScroll::Btn_Exit);
}

}  // namespace tolvo::scenes::front
