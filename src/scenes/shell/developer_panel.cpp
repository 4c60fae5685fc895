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

void BuildDeveloperPanel(Scene& scene) {
    using namespace shell;
    const LevelStage stage(scene);
    Create(scene, "Main Camera").Tagged("MainCamera").Add<Camera>();
    const auto paper = art::Panel(scene.Hud(), {420, 640}, "Developer").At({0, -130});

    const auto jump = paper.Add<SpecificLevel>();
    jump->levelNo = art::TextField(paper, "Level, 0 to 69").Named("LevelNumber").At({0, 210});
    art::Button(paper, "Go").At({0, 122}).OnClick(jump, &SpecificLevel::SetLevel);
    const auto row = art::Row(paper, "Tools", 16).At({0, 26});
    art::Button(row, "Store 0", art::theme::kOrange, {180, 84})
        .OnClick(paper.Add<CustomLevelSetter>(), &CustomLevelSetter::SetLevel);
    // Logs the animal and the task set of the level being played.
    art::Button(row, "Print", art::theme::kOrange, {180, 84}).OnClick([] {
        const auto tools = LevelManager::instance->object->GetInParents<MiscQuell>();
        tools->levelIndex = LevelLeadger::Level();
        tools->PrintData();
    });
    art::Button(paper, "Add an animal", art::theme::kBlue).At({0, -70}).OnClick(paper.Add<test>(), &test::testing);
    front::LoadingScreen(ui::CreateCanvas(scene, "LoadingCanvas", kLevelCanvasOrder + 1));
    const Node puzzle = Create(scene, "OpenPuzzle").Hidden();
    puzzle.Add<LoadingScene>();
    art::Button(paper, "Open the puzzle", art::theme::kPurple).At({0, -166}).OnClick([=] { puzzle->Show(); });
    paper.Add<FPSDisplay>()->textui = art::Writing(paper, "").Sized({360, 40}).At({0, -252});
}

}  // namespace tolvo::scenes
