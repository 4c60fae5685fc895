// "Developer": jumps about the campaign. No screen leads here; open it with the playtest tool's `load`.
#include "art/widgets/widgets.h"
#include "platform/render/camera.h"
#include "scenes/frontend/kit.h"
#include "scenes/shell/level_canvas.h"
#include "scenes/shell/level_stage.h"
#include "scenes/shell/shell_scenes.h"
#include "shell/developer_tools.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/loading_screen.h"
#include "shell/small/display.h"

namespace tolvo::scenes {
namespace {

using namespace shell;
namespace theme = art::theme;

constexpr int kGridColumns = 7;
constexpr float kTileSize = 58;

// A tile for each level, numbered as they are stored and coloured by world, that plays its level.
Node LevelGrid(Scene& scene) {
    // Over the level canvas, which the panel leaves room for.
    const auto page = art::Dim(ui::CreateCanvas(scene, "LevelGrid", kLevelCanvasOrder + 1)).Hidden();
    const auto paper = art::Panel(page, {460, 760}, "Levels", theme::kPurple).At({0, -20});
    const auto grid = art::Holder(paper, "Grid", {kGridColumns * kTileSize, 10}).At({0, 20});
    const auto list = grid.Add<ScrollableList>();
    list->itemCount = kLevelCount;
    list->columnCount = kGridColumns;
    list->itemPrefab = [made = std::make_shared<int>(0)](Place place) {
        const int level = (*made)++ % kLevelCount;
        const bool evenWorld = level / kLevelsPerWorld % 2 == 0;
        const auto tile =
            art::Button(place, std::to_string(level), evenWorld ? theme::kBlue : theme::kOrange, Vec2(kTileSize - 4));
        const auto setter = tile.Add<CustomLevelSetter>();
        setter->levelNumber = level;
        tile.OnClick(setter, &CustomLevelSetter::SetLevel).OnClick([] { LevelManager::instance->Begining(); });
        return Node(tile);
    };
    art::TextButton(paper, "Close").Pin(ui::kBottom, {0, 46}).OnClick([=] { page->Hide(); });
    return page;
}

}  // namespace

void BuildDeveloperPanel(Scene& scene) {
    const LevelStage stage(scene);
    Create(scene, "Main Camera").Tagged("MainCamera").Add<Camera>();
    const auto paper = art::Panel(scene.Hud(), {420, 640}, "Developer").At({0, -130});

    const auto jump = paper.Add<SpecificLevel>();
    const auto typed = art::Row(paper, "Typed", 14).At({0, 210});
    jump->levelNo = art::TextField(typed, "Level, 0 to 69", {226, 64}).Named("LevelNumber");
    art::Button(typed, "Go", theme::kGreen, {110, 84}).OnClick(jump, &SpecificLevel::SetLevel);
    const Node grid = LevelGrid(scene);
    art::Button(paper, "All levels", theme::kPurple).At({0, 122}).OnClick([=] { grid->Show(); });

    const auto tools = art::Row(paper, "Tools", 16).At({0, 26});
    art::Button(tools, "Store 0", theme::kOrange, {180, 84})
        .OnClick(paper.Add<CustomLevelSetter>(), &CustomLevelSetter::SetLevel);
    // Logs the animal and the task set of the level being played.
    art::Button(tools, "Print", theme::kOrange, {180, 84}).OnClick([] {
        const auto quell = LevelManager::instance->object->GetInParents<MiscQuell>();
        quell->levelIndex = LevelLeadger::Level();
        quell->PrintData();
    });
    art::Button(paper, "Add an animal", theme::kBlue).At({0, -70}).OnClick(paper.Add<test>(), &test::testing);
    front::LoadingScreen(ui::CreateCanvas(scene, "LoadingCanvas", kLevelCanvasOrder + 1));
    const Node puzzle = Create(scene, "OpenPuzzle").Hidden();
    puzzle.Add<LoadingScene>();
    art::Button(paper, "Open the puzzle", theme::kPurple).At({0, -166}).OnClick([=] { puzzle->Show(); });
    paper.Add<FPSDisplay>()->textui = art::Writing(paper, "").Sized({360, 40}).At({0, -252});
}

}  // namespace tolvo::scenes
