/*
 * Fills the level store from the text of a level file. `ReadDataJson` resets the store, parses the
 * text, picks one element of the "level" array and copies it over key by key. Lookups go through
 * `Field`, which stands for a value that may be absent, so the small record readers need no checks
 * of their own. `ReadList` applies such a reader to an array, and `ReadCells` to an object whose
 * keys name cells. Nothing is returned: the static lists and numbers of `Contance` are the result.
 */
#include "levels/read_json.h"

#include "platform/base/json.h"
#include "platform/services/format.h"
#include "platform/services/log.h"

namespace tolvo::match3 {
namespace {

// A value of the file, or the absence of one, which reads as empty or 0.
class Field {
public:
    // Holds a bare pointer into the parsed tree, so a `Field` must not outlive the `Json` that
    // `ReadDataJson` keeps as `root`.
    explicit Field(const Json* found = nullptr) : value(found) {}

    // An absent field answers with another absent one, so lookups can be chained:
    // `level["limit"].Element(0)["value"].Int()` gives 0 whichever link is missing.
    Field operator[](const char* key) const {
        return Field(value && value->is_object() && value->contains(key) ? &value->at(key) : nullptr);
    }
    // An index outside the array gives an absent field, not an error. A level number past the end
    // therefore reads as a level of width 0 and height 0.
    Field Element(int index) const {
        const std::vector<Field> elements = Elements();
        return index >= 0 && index < std::ssize(elements) ? elements[index] : Field();
    }

    bool IsObject() const { return value && value->is_object(); }
    // Numbers and booleans come back as they would be written, so 5 gives "5" and true gives
    // "true". Objects, arrays and null give empty text.
    std::string Text() const {
        if (!value || value->is_null() || value->is_structured()) return "";
        return value->is_string() ? value->get<std::string>() : value->dump();
    }
    // Going through `Text` lets 12 and "12" both read as 12. Whatever `ParseInt` turns down
    // becomes 0, so a wrong value can't be told from a missing one.
    int Int() const { return ParseInt(Text()).value_or(0); }
    float Float() const { return ParseFloat(Text()).value_or(0); }

    std::vector<Field> Elements() const {
        std::vector<Field> elements;
        if (!value || !value->is_array()) return elements;
        for (const Json& element : *value) elements.emplace_back(&element);
        return elements;
    }
    std::vector<std::pair<std::string, Field>> Members() const {
        std::vector<std::pair<std::string, Field>> members;
        if (!IsObject()) return members;
        for (auto member = value->begin(); member != value->end(); ++member) {
            members.emplace_back(member.key(), Field(&*member));
        }
        return members;
    }

private:
    const Json* value;
};

// The record type is taken from what `read` returns. The call inside `decltype` is never carried
// out; `array` just lends it an argument of the right type.
template <class Read>
auto ReadList(Field array, Read read) {
    std::vector<decltype(read(array))> records;
    for (const Field& entry : array.Elements()) records.push_back(read(entry));
    return records;
}

// Clears the list first, so a missing layer empties it. A key that names no cell throws from
// `ReadString`, and the cells read before it stay in the list.
template <class Record, class Read>
void ReadCells(Field layer, std::vector<Record>& records, Read read) {
    records.clear();
    for (const auto& [key, entry] : layer.Members()) records.push_back(read(ReadJson::ReadString(key), entry));
}

P_SpawnTable SpawnChance(Field entry) {
    return {entry["type"].Text(), entry["percent"].Float(), entry["data"].Int()};
}

P_ForcedSpawnQueue ForcedSpawn(Field entry) {
    return {entry["type"].Text(), entry["color"].Text()};
}

// The values are matched to the record by position, not by name, so their order here must follow
// that of the record.
P_BossScripts BossDrop(Field entry) {
    return {entry["quantity"].Int(), entry["data"].Int(),       entry["object_type"].Text(), entry["delay"].Int(),
            entry["type"].Text(),    entry["spawn_time"].Int(), entry["color"].Text()};
}

P_Goal_Object Goal(Field entry) {
    return {entry["value"].Int(), entry["type"].Text(), entry["object_type"].Text(), entry["color"].Text()};
}

P_Conveyor_Belt Belt(Field entry) {
    return {entry["type"].Text(), entry["to_column"].Int(), entry["from_column"].Int(), entry["to_row"].Int(),
            entry["from_row"].Int()};
}

P_Object Piece(Index cell, Field entry) {
    return {entry["type"].Text(),
            entry["color"].Text(),
            entry["data"].Int(),
            entry["modifierType"].Text(),
            cell.row,
            cell.col};
}

// Colours are an object from name to weight: {"red": 2} becomes one record with "red" and 2.0.
std::vector<P_Color> Colors(Field weights) {
    std::vector<P_Color> colors;
    for (const auto& [name, weight] : weights.Members()) colors.push_back({name, weight.Float()});
    return colors;
}

// For a spawner, "data" is an object of rules, whereas a portal in the same layer has a number
// there. Rules named "empty" leave the three lists as the record starts them.
P_Object_18 Spawner(Index cell, Field entry) {
    P_Object_18 spawner{cell.row, cell.col, entry["type"].Text()};
    const Field rules = entry["data"];
    if (rules["name"].Text() == "empty") return spawner;
    spawner.listForcedSpawn = ReadList(rules["forced_spawn_queue"], ForcedSpawn);
    spawner.listSpawnTable = ReadList(rules["spawn_table"], SpawnChance);
    spawner.listColor = Colors(rules["colors"]);
    return spawner;
}

void ReadScores(Field scores) {
    for (std::size_t star = 0; const Field& score : scores.Elements()) {
        // The test comes before the write, so a fourth score throws instead of landing past the
        // end of the array. With fewer than three, the remaining places keep what the reset gave
        // them.
        if (star == Contance::SCORES.size()) Fail("A level has three scores at most");
        Contance::SCORES[star++] = score.Int();
    }
}

// One layer feeds two lists. Whatever isn't of type "spawner" is stored as a portal, with its type
// kept as text.
void ReadSpawnersAndPortals(Field layer) {
    Contance::LIST_OBJECT_18.clear();
    Contance::LIST_PORTAL_INFO_18.clear();
    for (const auto& [key, entry] : layer.Members()) {
        const Index cell = ReadJson::ReadString(key);
        const std::string type = entry["type"].Text();
        if (type == "spawner") {
            Contance::LIST_OBJECT_18.push_back(Spawner(cell, entry));
        } else {
            Contance::LIST_PORTAL_INFO_18.push_back({cell.row, cell.col, entry["data"].Int(), type});
        }
    }
}

// Adds up in 64 bits because the sum of several ints may not fit in one. Two crackers of
// 2000000000 layers make 4000000000, which is stored as the largest int; a negative sum is stored
// as 0.
void CountCrackers() {
    std::int64_t layers = 0;
    for (const P_Object& cracker : Contance::LIST_OBJECT_CRACKER) layers += cracker.data_Object;
    Contance::CRACK = static_cast<int>(std::clamp<std::int64_t>(layers, 0, std::numeric_limits<int>::max()));
}

// Layers are looked up by number written as text. The two counts, of popsicles and of cracker
// layers, are taken from lists filled just before them, so they must stay below those reads.
void ReadLayers(Field layers) {
    ReadCells(layers["2"], Contance::LIST_OBJECT_CONVEYOR, [](Index cell, Field entry) {
        return P_Conveyor{cell.row, cell.col, entry["data"].Text(), entry["type"].Text()};
    });
    ReadCells(layers["19"], Contance::LIST_OBJECT_GRID_COLOR, [](Index cell, Field entry) {
        return P_Color_Grid{cell.row, cell.col, entry["color"].Text()};
    });
    ReadCells(layers["4"], Contance::LIST_POPSICLE, [](Index cell, Field entry) {
        return P_Popsicle{cell.col, cell.row, entry["data"].Text(), entry["type"].Text()};
    });
    Contance::popsiclesToCollect = static_cast<int>(Contance::LIST_POPSICLE.size());
    ReadCells(layers["8"], Contance::LIST_OBJECT_ICE, Piece);
    ReadCells(layers["10"], Contance::LIST_OBJECT_CRACKER, Piece);
    CountCrackers();
    ReadCells(layers["12"], Contance::LIST_OBJECT_HONEY, Piece);
    // Without blocker cells of its own, a level keeps those of the one before.
    if (!layers["16"].Members().empty()) {
        ReadCells(layers["16"], Contance::LIST_INDEX_BLOCKER, [](Index cell, Field) { return cell; });
    }
    ReadSpawnersAndPortals(layers["18"]);
}

}  // namespace

// The reset comes before the parse, so text that can't be parsed leaves a reset store rather than
// the previous level.
void ReadJson::ReadDataJson(std::string_view json, int numberlevel) {
    Contance::ResetData();
    const Json root = Json::parse(json);
    const Field data = Field(&root)["data"];
    if (!data.IsObject()) Fail("The level file has no \"data\"");
    const Field level = data["level"].Element(numberlevel);

    Contance::width = level["width"].Int();
    Contance::height = level["height"].Int();
    Contance::TITLE = level["title"].Text();
    Contance::LIST_SPAWNTABLE = ReadList(level["spawn_table"], SpawnChance);
    Contance::LIST_FORCEDSPAWNQUEUE = ReadList(level["forced_spawn_queue"], ForcedSpawn);
    // The store has room for one boss script, so with several in the file the last one stays.
    for (const Field& script : level["bossScripts"].Elements()) Contance::bossScripts = BossDrop(script);
    ReadCells(level["objects"], Contance::LIST_OBJECT, Piece);
    ReadScores(level["scores"]);
    Contance::LIST_COLOR = Colors(level["colors"]);
    Contance::LIMIT = level["limit"].Element(0)["value"].Int();
    // Without goals of its own, a level keeps those of the one before.
    if (auto goals = ReadList(level["goals"], Goal); !goals.empty()) Contance::LIST_GOAL_OBJECT = std::move(goals);
    Contance::bossMaxHealth = static_cast<float>(level["bossMaxHealth"].Int());
    Contance::MODE = level["mode"].Text();
    Contance::EPISODE = level["episode"].Int();
    Contance::LIST_CONVEYOR_BELT = ReadList(level["data"], Belt);
    ReadLayers(level["layers"]);
}

// The text before the first underscore is the column and the rest is the row, while `Index` takes
// the row first: "3_5" returns {5, 3}. An empty key is cell 0, 0, but "3" throws, since it has no
// row.
Index ReadJson::ReadString(std::string_view key) {
    if (key.empty()) return {0, 0};
    const auto split = key.find('_');
    const auto column = ParseInt(key.substr(0, split));
    const auto row = split == key.npos ? std::nullopt : ParseInt(key.substr(split + 1));
    if (!column || !row) Fail("\"{}\" is not the name of a cell", key);
    return {*row, *column};
}

}  // namespace tolvo::match3
