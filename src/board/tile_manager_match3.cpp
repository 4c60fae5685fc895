/*
 * Decides what a newly spawned piece is. `InitData` copies the level's lists and has to run first
 * for them to count; forced queues then shrink with each piece taken, while tables and weights are
 * drawn from at random. Names that cannot be used fall back to a plain piece or to another colour,
 * in the end blue, so a spawner gets a piece in any case.
 */
#include "board/tile_manager_match3.h"

#include "board/contance.h"
#include "board/grid.h"
#include "platform/base/random.h"

namespace tolvo::match3 {
namespace {

// Chances and weights are drawn in whole percent.
constexpr int kPercent = 100;
constexpr float kLargestTotal = 1e9f;

TileData TakeFirst(std::vector<P_ForcedSpawnQueue>& queue) {
    // The queue must not be empty, which both uses test. The entry is converted before the erase,
    // since it is read by reference.
    const TileData data = TileManagerMatch3::GetTileDataByPQueue(queue.front());
    queue.erase(queue.begin());
    return data;
}

TileData Draw(const std::vector<P_SpawnTable>& table, const std::vector<P_Color>& colors) {
    if (table.empty()) return {TileType::match_object, TileManagerMatch3::GetTileColorFromSpawnTable(colors)};
    // Rows are equally likely here; a row's own chance is tested afterwards.
    return TileManagerMatch3::GetTileDataBySpawnTable(table[Random().Range(0, static_cast<int>(table.size()))], colors);
}

std::optional<TileColor> FruitColor(std::string_view name) {
    // An empty name stands for blue, while honey and unknown names give no value.
    const auto color = name.empty() ? TileColor::blue : ParseColor(name);
    return color == TileColor::honey ? std::nullopt : color;
}

std::string_view DrawColorName(const std::vector<P_Color>& colors) {
    float total = 0;
    for (const P_Color& color : colors) total += color.value * kPercent;
    // The cap keeps the conversion to `int` in range. Weights 0.5 and 0.5 make a total of 100: a
    // draw of 49 takes the first colour, as 50 > 49, and a draw of 50 the second.
    const int drawn = Random().Range(0, total > 0 ? static_cast<int>(std::min(total, kLargestTotal)) : 0);
    float sum = 0;
    for (const P_Color& color : colors) {
        sum += color.value * kPercent;
        if (sum > drawn) return color.color;
    }
    // Reached when the list is empty or its weights are all zero, as the sum then never exceeds
    // the draw.
    return {};
}

}  // namespace

void TileManagerMatch3::InitData() {
    spawnerList = Contance::LIST_OBJECT_18;
    spawnTableList = Contance::LIST_SPAWNTABLE;
    forcedSpawnQueueList = Contance::LIST_FORCEDSPAWNQUEUE;
}

TileData TileManagerMatch3::GetTileData(Ref<Grid> spawner) {
    P_Object_18* own = CheckInLayer18(spawner);
    if (own && !own->listForcedSpawn.empty()) return TakeFirst(own->listForcedSpawn);
    if (!forcedSpawnQueueList.empty()) return TakeFirst(forcedSpawnQueueList);
    // A spawner with colours but no table gives plain pieces in those colours, without looking at
    // the level's table. One with a table but no colours goes on to the last line, with the
    // level's colours.
    if (own && !own->listColor.empty()) return Draw(own->listSpawnTable, own->listColor);
    return Draw(own && !own->listSpawnTable.empty() ? own->listSpawnTable : spawnTableList, Contance::LIST_COLOR);
}

P_Object_18* TileManagerMatch3::CheckInLayer18(Ref<Grid> grid) {
    if (!IsPlayable(grid)) return nullptr;
    for (P_Object_18& record : spawnerList) {
        // The first record for a cell wins. The pointer leads into `spawnerList`, so taking from
        // its queue uses up this board's copy.
        if (record.row == grid->gridPosition.row && record.column == grid->gridPosition.column) return &record;
    }
    return nullptr;
}

TileData TileManagerMatch3::GetTileDataByPQueue(const P_ForcedSpawnQueue& entry) {
    return {GetTileType(entry.type_ForcedSpawnQueue), GetTileColor(entry.value_ForcedSpawnQueue)};
}

TileData TileManagerMatch3::GetTileDataBySpawnTable(const P_SpawnTable& entry, const std::vector<P_Color>& colors) {
    // A value of 0.25 succeeds for draws 0 to 24, so 25 times in a hundred; 1 always succeeds and
    // 0 never. Failure gives a plain piece.
    if (entry.value_SpawnTable * kPercent > Random().Range(0, kPercent)) {
        return {GetTileType(entry.type_SpawnTable), TileModifierType::none, TileColor::blue, std::max(entry.data, 1)};
    }
    return {TileType::match_object, GetTileColorFromSpawnTable(colors)};
}

TileColor TileManagerMatch3::GetTileColorFromSpawnTable(const std::vector<P_Color>& colors) {
    // An empty draw counts as blue here and does not lead to the second draw.
    if (const auto color = FruitColor(DrawColorName(colors))) return *color;
    // A name that is no colour asks for one of the level's, which need not be one either.
    return FruitColor(DrawColorName(Contance::LIST_COLOR)).value_or(TileColor::blue);
}

TileType TileManagerMatch3::GetTileType(std::string_view name) {
    using enum TileData::TileType;
    const TileType type = ParseTileType(name).value_or(match_object);
    const bool spawnable = type == ice_cube || type == bee || type == muffin || type == coconut_1 || type == coconut_2;
    return spawnable ? type : match_object;
}

TileColor TileManagerMatch3::GetTileColor(std::string_view name) {
    const auto color = FruitColor(name);
    return color ? *color : GetTileColorFromSpawnTable(Contance::LIST_COLOR);
}

bool TileManagerMatch3::IsOnProcessTile(Ref<Tile> tile) const {
    return std::ranges::count(waitingForProcessTiles, tile) > 0;
}

bool TileManagerMatch3::IsOnDelayedKillTile(Ref<Tile> tile) const {
    return std::ranges::count(waitingForKillTiles, tile) > 0;
}

void TileManagerMatch3::OnTileCleared(Ref<Tile> tile) {
    // The lists accept the same piece more than once, and every mark of it goes.
    for (auto* marked : {&queuedTileList, &waitingForProcessTiles, &waitingForKillTiles}) std::erase(*marked, tile);
}

}  // namespace tolvo::match3
