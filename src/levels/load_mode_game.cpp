/*
 * Runs an order level from the list of goals to the win. Goals leave `listGoal` one at a time and
 * become customers, who are at or bound for the counter in `listGoalCurrent`, or wait under
 * `tempGoal`. A cleared piece enters at CheckHaveOrder, which books it and launches a flyer; when
 * that lands, UpdateValueOrder redraws the order and serves it once nothing is left to bring.
 * Serve then hands the spot and its glass to a waiting customer. The game is won when all three
 * places are empty.
 */
#include "levels/load_mode_game.h"

#include "board/game_constants.h"
#include "board/sound_controller.h"
#include "board/tile.h"
#include "levels/character_script.h"
#include "levels/game_manager.h"
#include "levels/goal_items.h"
#include "levels/goal_motion.h"
#include "platform/base/random.h"
#include "platform/services/log.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"

namespace tolvo::match3 {
namespace {

constexpr float kArrivalInterval = 0.2f;
constexpr float kFlightTime = 1;
constexpr float kGlassSoundDelay = 0.9f;
constexpr float kGlassRim = 0.25f;
constexpr float kGlassLinger = 1;

// In canvas units.
constexpr float kGlassHeight = -84.3f;
constexpr Vec2 kGlassSize{45, 45};
constexpr float kPlateHeight = -100;
constexpr float kPlateScale = 0.75f;

// Ties a goal's name to its place in `effect_Move_Color` and, through a pointer to member, to the
// stage pictures of whichever LoadModeGame reads it. Effects may be shared: purple and yogurt both
// use 3.
struct Item {
    std::string_view name;
    int flyEffect;
    std::vector<Sprite> LoadModeGame::*stages;
};

constexpr Item kItems[]{
    {"blue", 0, &LoadModeGame::glass_blue},     {"green", 1, &LoadModeGame::glass_green},
    {"orange", 2, &LoadModeGame::glass_orange}, {"purple", 3, &LoadModeGame::glass_purple},
    {"red", 4, &LoadModeGame::glass_red},       {"yellow", 5, &LoadModeGame::glass_yellow},
    {"yogurt", 3, &LoadModeGame::yogurt_obj},   {"muffin", 6, &LoadModeGame::muffin_obj},
    {"honey", 7, &LoadModeGame::honey_obj},     {"cow", 8, &LoadModeGame::cow_obj},
    {"coconut_2", 9, &LoadModeGame::coconut_2},
};

const Item* FindItem(std::string_view name) {
    const auto found = std::ranges::find(kItems, name, &Item::name);
    return found == std::end(kItems) ? nullptr : found;
}

void Frame(Ref<Object> glass, float height, Vec2 size, float scale) {
    glass->SetLocalPosition({glass->LocalPosition().x, height, 0});
    glass->Child(0)->Get<ui::Element>()->SetSize(size);
    glass->Child(0)->SetLocalScale(Vec3(scale));
    // UpgradeGlass shows this second picture for muffins, so it is hidden again before the glass
    // goes to another customer.
    glass->Child(1)->Hide();
}

void ShowVessel(Ref<Object> glass, Sprite vessel) {
    glass->Child(0)->Get<ui::Image>()->sprite = std::move(vessel);
}

bool IsCoconut(const Tile& tile) {
    return tile.Is(TileType::coconut_1) || tile.Is(TileType::coconut_2);
}

}  // namespace

void LoadModeGame::Start() {
    SetRandomBGAndScene();
    listGoal = Contance::LIST_GOAL_OBJECT;
    txtgoal->text = std::to_string(listGoal.size());
    LoadeMode(Contance::MODE);
}

void LoadModeGame::SetRandomBGAndScene() {
    // One index picks both pictures, so `scene` needs an entry for every one in `bg`.
    const int pair = Random().Range(0, static_cast<int>(bg.size()));
    iScene->sprite = scene.at(pair);
    iBG->sprite = bg.at(pair);
}

void LoadModeGame::LoadeMode(const std::string& mode) {
    GameManager::SetGameMode(mode);
    if (mode == GameConstants::GAMEMODE_OREDER) {
        Order_Mode->Show();
        StartRoutine(GetModeOrderItem());
    }
    if (mode == GameConstants::GAMEMODE_BOSS) Boss->Show();
    if (mode == GameConstants::GAMEMODE_CLEAR_JUICE) clearJuice->Show();
    if (mode == GameConstants::GAMEMODE_POSICLE) popsicle->Show();
}

Routine LoadModeGame::GetModeOrderItem() {
    // The round after the last spot makes the first customer to wait. With two spots and five
    // goals, two walk in, one waits, and two goals stay in the list.
    for (int spot = 0; spot <= kCounterSpots; ++spot) {
        txtgoal->text = std::to_string(listGoal.size());
        if (listGoal.empty()) break;
        const Ref<CharacterScript> customer = TakeNextGoal();
        if (customer->color.empty()) Log("_type");
        customer->id = spot;
        if (spot < kCounterSpots) {
            customer->Glass = Glasses[spot];
            SetGlassFirst(customer->Glass, customer->type_object);
            customer->InputOrder(pos->Child(spot)->Position());
            listGoalCurrent.push_back(customer);
        } else {
            customer->object->SetParent(tempGoal);
        }
        co_await Seconds(kArrivalInterval);
    }
}

Ref<CharacterScript> LoadModeGame::TakeNextGoal() {
    const P_Goal_Object goal = listGoal.front();
    listGoal.erase(listGoal.begin());

    // The child after the counter spots marks where customers come in.
    const Vec3 entry = pos->Child(kCounterSpots)->Position();
    const auto customer = Instantiate(itemGoal.at(0), entry, kNoRotation, Order_Mode)->Get<CharacterScript>();
    customer->originValue = goal.value_Goal_Object;
    customer->SetValue(goal.value_Goal_Object);
    customer->SetSprite(goal.object_type_Goal_Object, goal.color_Goal_Object);
    if (goal.object_type_Goal_Object == GameConstants::match_object_tile_type) {
        customer->SetName(customer->color);
        SetGlassColor(customer, customer->color);
    } else {
        customer->SetName(customer->type_object);
        SetObjectType(customer, customer->type_object);
    }
    return customer;
}

void LoadModeGame::CreateItemGoal() {
    if (listGoal.empty()) return;
    const Ref<Object> waiting = TakeNextGoal()->object;
    Log("{}", waiting->name);
    waiting->SetParent(tempGoal);
}

void LoadModeGame::CheckHaveOrder(std::string_view type, Ref<Tile> postile) {
    const auto taker = std::ranges::find_if(listGoalCurrent, [type](const auto& customer) {
        // SetName put the type into the object's name, which is what is searched here. Customers
        // still walking in or already fully booked are passed over.
        return customer->object->name.find(type) != std::string::npos && customer->value > 0 && customer->actived;
    });
    const Item* item = FindItem(type);
    if (taker == listGoalCurrent.end() || !item) return;
    // A coconut's blue is only a placeholder.
    if (type == GameConstants::blue_tile_color && IsCoconut(*postile)) return;

    const Ref<CharacterScript> customer = *taker;
    // Booked at launch, not on landing: with one piece wanted and two cleared together, the second
    // no longer finds this customer. The label changes on landing.
    --customer->value;
    const Vec3 start = postile->object->Position();
    const Node flyer = Effects().Spawn(effect_Move_Color.at(item->flyEffect), start);
    customer->listEffect.push_back(flyer);
    CollectFood(flyer, start, customer);
}

void LoadModeGame::CollectFood(Ref<Object> obj, Vec3 start, Ref<CharacterScript> order) {
    const Vec3 glass = order->Glass->Child(0)->Position();
    FlyInArc(obj, start, {glass.x, glass.y + kGlassRim, 0}, kFlightTime).OnComplete([this, order] {
        UpdateValueOrder(order);
    });
    Effects().ExpectGoalItem(kFlightTime);
    // Sounds a tenth of a second before the flyer lands.
    After(kGlassSoundDelay, [] { SoundController::sound->glassSoundPlay(); });
}

void LoadModeGame::UpdateValueOrder(Ref<CharacterScript> order) {
    order->SetValue(order->value);
    order->UpgradeGlass();
    // All flyers go with the first to land, including those still in the air, which `value` has
    // already counted.
    for (const Ref<Object>& flyer : std::exchange(order->listEffect, {})) {
        if (flyer) flyer->Destroy();
    }
    // `value` may reach 0 while several pieces are flying, so `finish` keeps the order from being
    // served twice.
    if (order->value <= 0 && !order->finish) Serve(order);
    if (GoalsToCome() == 0 && listGoalCurrent.empty()) Contance::GAME_WIN = true;
}

void LoadModeGame::Serve(Ref<CharacterScript> order) {
    order->finish = true;
    // Comes first so that the next goal, if there is one, already stands under `tempGoal` when its
    // children are counted below.
    CreateItemGoal();
    order->OutPutOrder();
    StartRoutine(tempGoal->ChildCount() > 0 ? TimeWait(order, order->timeWin) : HideGlass(order));
    std::erase(listGoalCurrent, order);
}

int LoadModeGame::GoalsToCome() const {
    return static_cast<int>(listGoal.size()) + tempGoal->ChildCount();
}

Routine LoadModeGame::TimeWait(Ref<CharacterScript> order, float time) {
    const Ref<CharacterScript> next = tempGoal->Child(0)->Get<CharacterScript>();
    const Ref<Object> glass = order->Glass;
    next->id = order->id;
    next->Glass = glass;
    // Leaves `tempGoal` before the wait, so that another order served meanwhile takes a different
    // customer. It gets no pieces yet, as `actived` is still false.
    next->object->SetParent(Order_Mode);
    listGoalCurrent.push_back(next);
    co_await Seconds(time);

    glass->Hide();
    order->Glass = {};
    if (next->color.empty()) {
        SetGlassFirst(glass, next->type_object);
    } else {
        // The previous customer may have left a cup or a plate, so a colour goal puts the plain
        // glass back.
        ShowVessel(glass, originGlass);
        SetTranfromGlass(glass);
    }
    next->InputOrder(pos->Child(next->id)->Position());
    Log("sdf");
    txtgoal->text = std::to_string(GoalsToCome());
}

Routine LoadModeGame::HideGlass(Ref<CharacterScript> order) {
    co_await Seconds(kGlassLinger);
    order->Glass->Hide();
}

void LoadModeGame::SetGlassColor(Ref<CharacterScript> order, std::string_view color) {
    // FindItem returns null for an unknown name; the check keeps that from being dereferenced, as
    // long as `kItems` has every name in `kColorItems`.
    if (IndexOfItem(color, kColorItems) >= 0) order->SetGlassSprite(this->*FindItem(color)->stages);
}

void LoadModeGame::SetObjectType(Ref<CharacterScript> order, std::string_view type) {
    if (IndexOfItem(type, kObjectItems) >= 0) order->SetGlassSprite(this->*FindItem(type)->stages);
}

void LoadModeGame::SetGlassFirst(Ref<Object> glass, std::string_view type) {
    // Colour goals end here and keep the vessel and frame that the glass already has.
    if (IndexOfItem(type, kObjectItems) < 0) return;
    if (type == Contance::MUFFIN) {
        ShowVessel(glass, muffinPlate);
        return Frame(glass, kPlateHeight, muffinPlate.PixelSize(), kPlateScale);
    }
    ShowVessel(glass, type == Contance::YOGURT ? yogurtCup : type == Contance::HONEY ? honeyCup : originGlass);
    SetTranfromGlass(glass);
}

void LoadModeGame::SetTranfromGlass(Ref<Object> glass) {
    Frame(glass, kGlassHeight, kGlassSize, 1);
}

}  // namespace tolvo::match3
