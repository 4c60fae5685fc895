/*
 * Builds level catalogues from one JSON table by laying a catalogue's changes over the common
 * rows, and shares each result among its holders. LoadCatalogues must run before ChooseCatalogue,
 * which fails if it ends up with no catalogue. CurrentRow then finds its row by the ledger's
 * level.
 */
#include "shell/static_scene_flow.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/services/log.h"
#include "platform/storage/json_asset.h"
#include "shell/level_leadger.h"

namespace tolvo::shell {
namespace {

using Row = StaticSceneFlow::AnimalObj;

// A name's position becomes its enum value, so the order must match EnvironmentForSkin.
constexpr std::array kEnvironmentNames = {"Green", "Snow", "Bamboo", "Desert", "Evening",
                                          "Rain",  "City", "Autumn", "Night",  "Null"};

EnvironmentForSkin EnvironmentNamed(const std::string& name) {
    const auto found = std::ranges::find(kEnvironmentNames, name);
    if (found == kEnvironmentNames.end()) Fail("There is no environment called {}", name);
    return static_cast<EnvironmentForSkin>(found - kEnvironmentNames.begin());
}

// A missing key throws, except `arrIndex`, which falls back to 0. `dayTime` and `type` are not
// read and keep their defaults.
Row ReadRow(const Json& row) {
    return {.name = row.at("name"),
            .objective = row.at("objective"),
            .levelName = row.at("levelName"),
            .skin = static_cast<Row::Skin>(row.at("skin").get<int>()),
            .env = EnvironmentNamed(row.at("env")),
            .arrIndex = row.value("arrIndex", 0),
            .species = row.at("species"),
            .tasks = row.at("tasks")};
}

}  // namespace

std::shared_ptr<StaticSceneFlow> StaticSceneFlow::Load(const std::string& catalogue) {
    // Weak pointers let a catalogue go with its last holder. The next Load then reads the file
    // again, without any swaps made in memory.
    static std::map<std::string, std::weak_ptr<StaticSceneFlow>> held;
    if (auto flow = held[catalogue].lock()) return flow;

    Json table = Assets::ReadJson("campaign/levels.json");
    Json& rows = table.at("levels");
    // A change replaces only the keys it names, and its level counts from 0: one with level 4 and
    // an `env` alters just the environment of the fifth row. A list such as `tasks` is replaced
    // whole.
    for (const Json& change : table.at("changes").at(catalogue)) rows.at(change.at("level").get<int>()).update(change);

    auto flow = std::make_shared<StaticSceneFlow>();
    for (const Json& row : rows) flow->animals.push_back(ReadRow(row));
    held[catalogue] = flow;
    return flow;
}

const Row& StaticSceneFlow::CurrentRow() const {
    return animals.at(LevelLeadger::Level());
}

void StaticSceneFlow::PrintData() const {
    Log("{}", animals.at(levelIndex).name);
}

void StaticSceneFlow::SwitchLevels() {
    const auto print = [&] { Log("{} {}\t{} {}", swapA, animals.at(swapA).name, swapB, animals.at(swapB).name); };
    print();
    // Swaps rows in the shared copy, so every holder sees it, but the file stays as it is.
    std::swap(animals.at(swapA), animals.at(swapB));
    print();
}

void Catalogues::LoadCatalogues() {
    staticSceneFlow = StaticSceneFlow::Load("current");
    staticOldSceneFlow = StaticSceneFlow::Load("old");
    fullFlow = StaticSceneFlow::Load("full");
}

const StaticSceneFlow& Catalogues::ChooseCatalogue() {
    if (LevelLeadger::ControlVariant() == 0) staticSceneFlow = staticOldSceneFlow;
    // Tested last, so the full catalogue wins when both conditions hold.
    if (LevelLeadger::LevelRedesignVariant() == 1) staticSceneFlow = fullFlow;
    if (!staticSceneFlow) Fail("The level catalogues are not loaded");
    return *staticSceneFlow;
}

}  // namespace tolvo::shell
