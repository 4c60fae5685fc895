/*
 * Builds popsicles from level records, frees those whose cells have all lost their ice, and counts
 * them down to the win. Each popsicle keeps the cells it covers in `gridList`, and the thaw test
 * reads the ice from those cells. `HandlePopsicle` starts the path, which then runs on timers
 * through the dip, the flight and the gulp to `CountEaten`. A freed popsicle therefore leaves the
 * list at once but lowers the count 0.9 seconds later.
 */
#include "levels/popsicle_controller.h"

#include <fmt/core.h>

#include "board/game_constants.h"
#include "board/grid.h"
#include "board/popsicle.h"
#include "board/sound_controller.h"
#include "board/zelq_debug.h"
#include "levels/goal_items.h"
#include "platform/services/format.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::match3 {
namespace {

using namespace GameConstants;
using Type = Popsicle::PopsicleType;

// In the order of `PopsicleType`, where the squares come first.
constexpr std::array kSets{set_1x1, set_2x2, set_3x3, set_4x4, set_1x2, set_2x1, set_2x4, set_4x2};

constexpr float kStarsLife = 3;
constexpr float kShrinkTime = 0.7f;
constexpr float kSnapTime = 0.1f;
constexpr float kPopScale = 1.2f;
constexpr float kDip = 0.5f;
constexpr float kDipTime = 0.25f;
constexpr float kTakeOff = 0.2f;
constexpr float kFlightTime = 0.5f;
// Take-off at 0.2 plus a flight of 0.5 ends at 0.7, so the object is destroyed 0.1 seconds after
// it lands. A longer flight needs a later arrival, or it is cut short.
constexpr float kArrival = 0.8f;
constexpr float kGulpScale = 0.7f;
constexpr float kCheerTime = 1;

// The "2x4" of "set_2x4".
std::string_view SizePart(std::string_view data) {
    // A second underscore ends the size, so "set_2x4_a" gives "2x4" too. A name without an
    // underscore gives an empty view.
    const std::string_view name = Trimmed(data);
    const auto underscore = name.find('_');
    if (underscore == name.npos) return {};
    const std::string_view rest = name.substr(underscore + 1);
    return rest.substr(0, rest.find('_'));
}

// Row by row from the bottom left, so the first is the one that the popsicle sits on. Only those that the board has.
Cells CellsUnder(const Cells& board, const P_Popsicle& record, int width, int height) {
    Cells covered;
    for (const Ref<Grid>& cell : board) {
        // Computed in 64 bits so that an extreme number in the record cannot overflow. A 2 by 2
        // popsicle at column 2, row 5 covers columns 2 and 3 and rows 5 and 4.
        const auto across = std::int64_t{cell->gridPosition.column} - record.col_Popsicle;
        const auto down = std::int64_t{record.row_Popsicle} - cell->gridPosition.row;
        if (across >= 0 && across < width && down >= 0 && down < height) covered.push_back(cell);
    }
    return covered;
}

bool IsThawed(const Popsicle& popsicle) {
    const auto frozen = [](const auto& cell) { return cell->gridData.gridDynamicType == GridDynamicType::ICE_GRID; };
    // `none_of` is true for an empty list, so without the first test a popsicle with no cells
    // would count as thawed.
    return !popsicle.gridList.empty() && std::ranges::none_of(popsicle.gridList, frozen);
}

// The pictures of the lying ones hang from a higher corner, and they land at a depth of 1.
Vec3 LandingPlace(Vec3 item, Type type) {
    if (type == Type::SET_2x1) return {item.x, item.y - 0.5f, 1};
    if (type == Type::SET_4x2) return {item.x, item.y - 1, 1};
    return item;
}

}  // namespace

void PopsicleController::Start() {
    posicleCollect = Contance::popsiclesToCollect;
    countPopsicle->text = std::to_string(posicleCollect);
}

void PopsicleController::GetPopsicleSize(std::string_view data, int& width, int& height) {
    const std::string_view size = SizePart(data);
    const auto cross = size.find('x');
    if (cross == size.npos) return;
    const auto across = ParseInt(size.substr(0, cross));
    // The second number is read only if the first one was. "ax4" thus changes neither size, while
    // "2xb" sets the width to 2 and keeps the height.
    const auto down = across ? ParseInt(size.substr(cross + 1)) : std::nullopt;
    if (!down) ZelqDebug::LogError(fmt::format("\"{}\" is not the size of a popsicle", data));
    width = across.value_or(width);
    height = down.value_or(height);
}

Ref<Popsicle> PopsicleController::CreateNewPopsicle(const P_Popsicle& p) {
    if (p.type_Popsicle.empty() || p.data_Popsicle.empty()) return {};
    int width = 1, height = 1;
    GetPopsicleSize(p.data_Popsicle, width, height);
    Cells covered = CellsUnder(mapController->gridList, p, width, height);
    // The test for empty is needed as well: a width of 0 makes the product 0, which equals the
    // number of cells found. A popsicle that is partly on the board is logged but still made, with
    // the cells it has.
    if (covered.empty() || std::ssize(covered) != std::int64_t{width} * height) {
        ZelqDebug::LogError(
            fmt::format("The popsicle at {}_{} is not all on the board", p.col_Popsicle, p.row_Popsicle));
    }
    if (covered.empty()) return {};

    const Ref<Popsicle> made = Instantiate(popsiclePrefab)->Get<Popsicle>();
    // The index in `kSets` becomes the type, so both orders must agree: "2x4" is at 6, past
    // `SET_4x4` at 3, and gets the rectangle. An unknown size keeps what the prefab has.
    if (const int set = IndexOfItem(fmt::format("set_{}", SizePart(p.data_Popsicle)), kSets); set >= 0) {
        const auto type = static_cast<Type>(set);
        const auto shape = type <= Type::SET_4x4 ? PopsicleSpriteIndex::SQUARE : PopsicleSpriteIndex::RECTANGLE;
        made->SetProperties(type, popsicleSprites.at(static_cast<int>(shape)));
    }
    covered.front()->SetPopsicle(made);
    covered.front()->hasPopsicle = true;
    // Moved only now, because the lines above still need the first cell.
    made->gridList = std::move(covered);
    return made;
}

void PopsicleController::HandlePopsicle() {
    for (const Ref<Popsicle>& frozen : popsicleList) {
        if (!frozen->collected && IsThawed(*frozen)) Collect(frozen);
    }
    // Erased after the loop, since removing entries inside it would upset the iteration.
    std::erase_if(popsicleList, [](const auto& popsicle) { return popsicle->collected; });
}

void PopsicleController::Collect(Ref<Popsicle> freed) {
    freed->collected = true;
    freed->render->sortingLayer = "Effect";
    Effects().Spawn(freed->stars, freed->object->Position())->Destroy(kStarsLife);
    MoveObjectCollected(freed->object);

    const Ref<Object> picture = freed->render->object;
    const bool square = freed->render->sprite.Name() == "popsicle_1";
    tween::ScaleTo(picture, {1, square ? 1 : 0.5f, 1}, kShrinkTime);
    tween::RotateLocalTo(picture, kZero, kSnapTime);
}

void PopsicleController::MoveObjectCollected(Ref<Object> obj) {
    // Gives the time until the count changes: 0.8 to the arrival plus 0.1 for the gulp.
    Effects().ExpectGoalItem(kArrival + kSnapTime);
    tween::ScaleTo(obj, Vec3(kPopScale), kSnapTime);
    tween::MoveTo(obj, obj->Position() - kUp * kDip, kDipTime);
    After(kTakeOff, [this, obj] {
        SoundController::sound->iceCreamPlay();
        tween::ScaleTo(obj, kOne, kFlightTime);
        tween::MoveTo(obj, LandingPlace(item->Position(), obj->Get<Popsicle>()->popsicleType), kFlightTime);
    });
    After(kArrival, [this, obj] {
        obj->Destroy();
        // The object is removed either way, but a controller that is no longer live plays nothing
        // and counts nothing.
        if (!IsLive()) return;
        AnimationStatePopsicle(ObjectPopsicle, Contance::AN_KEM, false);
        ScaleItem();
    });
}

void PopsicleController::ScaleItem() {
    tween::ScaleTo(item, Vec3(kGulpScale), kSnapTime);
    After(kSnapTime, &PopsicleController::CountEaten);
}

void PopsicleController::CountEaten() {
    tween::ScaleTo(item, kOne, kSnapTime);
    countPopsicle->text = std::to_string(--posicleCollect);
    if (posicleCollect > 0) return;

    AnimationWinOrLose(ObjectPopsicle, Contance::THANG, true);
    item->Hide();
    // Raises the flag at once, while the collector cheers for a second before it walks off.
    Contance::GAME_WIN = true;
    StartRoutine(OutPutObj());
}

Routine PopsicleController::OutPutObj() {
    co_await Seconds(kCheerTime);
    WalkOff(ObjectPopsicle, object->Position().y);
}

void PopsicleController::Popsicle_Lose() {
    AnimationWinOrLose(ObjectPopsicle, Contance::THUA, true);
}

}  // namespace tolvo::match3
