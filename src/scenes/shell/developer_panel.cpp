// "Developer": jumps about the campaign. No screen leads here; open it with the playtest tool's `load`.
#include "art/creatures/creature.h"
#include "art/props/prop.h"
#include "art/widgets/widgets.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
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
#include "shell/small/movers.h"

namespace tolvo::scenes {
namespace {

using namespace shell;
namespace theme = art::theme;

constexpr int kGridColumns = 7;
// Seven columns at 58 make a holder 406 wide, which fits the 460 of the paper with 27 to spare on
// either side. A tile itself is 4 smaller, so it fills 54 of its 58.
constexpr float kTileSize = 58;
constexpr float kBallTorque = 600;

// A tile for each level, numbered as they are stored and coloured by world, that plays its level.
Node LevelGrid(Scene& scene) {
    // Over the level canvas, which the panel leaves room for.
    const auto page = art::Dim(ui::CreateCanvas(scene, "LevelGrid", kLevelCanvasOrder + 1)).Hidden();
    const auto paper = art::Panel(page, {460, 760}, "Levels", theme::kPurple).At({0, -20});
    const auto grid = art::Holder(paper, "Grid", {kGridColumns * kTileSize, 10}).At({0, 20});
    const auto list = grid.Add<ScrollableList>();
    list->itemCount = kLevelCount;
    list->columnCount = kGridColumns;
    // The callback is told where to put a tile but not which one it is, so it numbers tiles by
    // counting its own calls. The count sits behind a shared pointer because a lambda's captures
    // are constant and a copied callback must go on with the same count. The modulo brings the
    // number back to 0 after a full set, so a list that builds all its tiles a second time still
    // numbers them from 0.
    list->itemPrefab = [made = std::make_shared<int>(0)](Place place) {
        const int level = (*made)++ % kLevelCount;
        // Whole-number division gives the world: the first kLevelsPerWorld levels give 0 and are
        // blue, the next give 1 and are orange, and so on in turn.
        const bool evenWorld = level / kLevelsPerWorld % 2 == 0;
        const auto tile =
            art::Button(place, std::to_string(level), evenWorld ? theme::kBlue : theme::kOrange, Vec2(kTileSize - 4));
        const auto setter = tile.Add<CustomLevelSetter>();
        setter->levelNumber = level;
        // The setter is registered ahead of the start, which has to find this tile's number
        // already stored. The manager is looked up at the click and not captured, so the tile uses
        // whichever one exists by then.
        tile.OnClick(setter, &CustomLevelSetter::SetLevel).OnClick([] { LevelManager::instance->Begining(); });
        return Node(tile);
    };
    art::TextButton(paper, "Close").Pin(ui::kBottom, {0, 46}).OnClick([=] { page->Hide(); });
    return page;
}

// A floor with things to try the small components on: a ball that the arrow keys roll, a block that spins and an
// animal model to rig. The panel gives way to it.
// Returns what opens it.
std::function<void()> TestBench(Scene& scene, Node panel) {
    // The bench lies 40 below the panel's scene and is not hidden when closed. Opening and closing
    // it just switches its camera, its page of controls and the panel.
    const Node bench = Create(scene, "TestBench").At({0, -40, 0});
    bench.Add<Empty>();
    bench.Add<ChangeState>();
    art::SolidProp(bench, "Floor", art::Box({7, 0.2f, 4}).Paint(theme::kSmoke).At(0, -0.1f, 0));

    // The floor is 0.2 thick and centred at -0.1, so its top is at 0. The ball's centre is
    // therefore at its radius, 0.3, and the collider has to keep that same radius for the ball to
    // rest on the floor.
    const Node ball = art::Prop(bench, "Ball", art::Sphere(0.3f).Paint(theme::kOrange)).At({-1.6f, 0.3f, 0});
    ball.Add<SphereCollider>(0.3f);
    ball.Add<Body>()->angularDrag = 1;
    ball.Add<PlayerController>()->Speed = kBallTorque;

    // Half the diagonal of a 0.6 cube is about 0.52, so with its centre at 0.6 the block clears
    // the floor at whatever angle it spins to.
    const Node block = art::Prop(bench, "Block", art::Box(Vec3(0.6f), 0.05f).Paint(theme::kBlue)).At({1.6f, 0.6f, 0});
    block.Add<RotateSample>()->dir = {20, 90, 0};
    block.Add<RotaionTest>();

    const art::Creature model = art::Creature(bench, "dog", {.detail = art::Detail::Crowd}).Turned({0, 200, 0});
    const auto rig = model.Add<Misc>();

    // The position is relative to the bench, while the point to face is a world position, hence
    // the bench's own position in the sum. The camera looks down 2.2 over a distance of 6.8, about
    // 18 degrees. The Main Camera stays on, so the bench counts on the depth of 1 to be drawn over
    // it.
    const Node eye = Create(bench, "BenchCamera").At({0, 2.6f, -6.8f}).Facing(bench->Position() + Vec3(0, 0.4f, 0));
    eye.Add<Camera>()->depth = 1;
    eye.Add<CameraScreenResolution>();
    eye->Hide();

    const auto page = ui::CreateCanvas(scene, "TestBenchControls", kLevelCanvasOrder + 1).Hidden();
    const auto reaction = page.Add<Reaction>();
    reaction->SetEnabled(false);  // It only reports, every frame, that it does nothing yet.
    const auto controls = art::Row(page, "Controls", 16).Pin(ui::kBottom, {0, 150});
    art::Button(controls, "Rig", theme::kOrange, {180, 84}).OnClick(rig, &Misc::RigAnimal);
    art::Button(controls, "Reaction", theme::kPurple, {180, 84}).OnClick([reaction] {
        reaction->SetEnabled(!reaction->IsEnabled());
    });
    art::Writing(page, "Arrow keys roll the ball").Sized({400, 40}).Pin(ui::kBottom, {0, 230});
    art::TextButton(page, "Close").Pin(ui::kBottom, {0, 46}).OnClick([=] {
        page->Hide();
        eye->Hide();
        panel->Show();
    });
    // The opener runs long after this function has returned, so it holds copies of the handles. It
    // undoes exactly what the Close button does, and a node added to one has to be added to the
    // other.
    return [=] {
        panel->Hide();
        eye->Show();
        page->Show();
    };
}

}  // namespace

void BuildDeveloperPanel(Scene& scene) {
    // The stage comes first and is wanted for what its constructor does: when no level manager
    // exists, it sets up the loader that is given the level canvas. The tiles and the Print button
    // use that manager without checking for it.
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
    // This setter's level number is left at its default, which the caption gives as 0. Unlike a
    // tile of the grid, the button does not go on to start the level.
    art::Button(tools, "Store 0", theme::kOrange, {120, 84})
        .OnClick(paper.Add<CustomLevelSetter>(), &CustomLevelSetter::SetLevel);
    // Logs the animal and the task set of the level being played.
    art::Button(tools, "Print", theme::kOrange, {120, 84}).OnClick([] {
        // LevelCanvas puts MiscQuell on its root and the manager on a child, so the search has to
        // go upwards. The index is filled in at each click because the current level may have
        // changed since the last one.
        const auto quell = LevelManager::instance->object->GetInParents<MiscQuell>();
        quell->levelIndex = LevelLeadger::Level();
        quell->PrintData();
    });
    // The bench is built here, along with the panel, and the button receives the function that
    // opens it.
    art::Button(tools, "Bench", theme::kOrange, {120, 84}).OnClick(TestBench(scene, paper));
    art::Button(paper, "Add an animal", theme::kBlue).At({0, -70}).OnClick(paper.Add<test>(), &test::testing);
    front::LoadingScreen(ui::CreateCanvas(scene, "LoadingCanvas", kLevelCanvasOrder + 1));
    // The node is hidden before LoadingScene is added to it, so that the component waits for the
    // button to show the node. The loading screen is built just before, on a canvas above the
    // level canvas.
    const Node puzzle = Create(scene, "OpenPuzzle").Hidden();
    puzzle.Add<LoadingScene>();
    art::Button(paper, "Open the puzzle", theme::kPurple).At({0, -166}).OnClick([=] { puzzle->Show(); });
    paper.Add<FPSDisplay>()->textui = art::Writing(paper, "").Sized({360, 40}).At({0, -252});
}

}  // namespace tolvo::scenes
