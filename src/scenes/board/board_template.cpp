/*
 * Assembles the whole board under one root: the camera first, then the controllers, then the links
 * between them, and last the visible sections. `Wiring` carries the shared references, and each
 * section receives it as const, so it has to be filled before the first section is added.
 * `BuildGamePlay` puts the result straight into a scene, while `BoardTemplate` accepts any place
 * and returns the root.
 */
#include "scenes/board/board_template.h"

#include "art/puzzle/collage.h"
#include "art/puzzle/tableware.h"
#include "board/grid.h"
#include "levels/custom_level_manager.h"
#include "levels/load_mode_game.h"
#include "levels/map_building.h"
#include "levels/read_json.h"
#include "scenes/board/board_parts.h"
#include "scenes/frontend/frontend_scenes.h"
#include "turns/effect_controller.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::scenes {
namespace board {
namespace {

using namespace art::puzzle;

// Used for the camera's offset and for the canvases' plane distance alike, which puts the canvases
// at z = 0, in the plane of the board. Change one without the other and they part.
constexpr float kCameraDistance = 20;

Ref<Camera> BoardCamera(Node root) {
    const auto camera = root.Child("Camera").At({0, 0, -kCameraDistance}).Tagged("MainCamera").Add<Camera>();
    camera->orthographic = true;
    // Half the height of the view, which makes the screen 10 units high.
    camera->orthographicSize = 5;
    // Twice the distance leaves the board's plane in the middle of the depth range, with room
    // behind it.
    camera->farPlane = 2 * kCameraDistance;
    camera->depth = 10;
    camera->clear = Camera::Clear::Color;
    // Only these four layers are drawn; an object put on another one stays invisible to this
    // camera.
    camera->mask =
        LayerBit(kPuzzleLayer) | LayerBit(match3::kGridLayer) | LayerBit(kUiLayer) | LayerBit(kIgnoreRaysLayer);
    return camera;
}

}  // namespace

// Needs `board.camera`, so the camera must be in the wiring before the first canvas is made.
Node BoardCanvas(const Wiring& board, Place place, std::string name, std::string sortingLayer, int order) {
    const Node node = ui::CreateCameraCanvas(place, std::move(name), board.camera, kCanvasSize, order);
    const auto canvas = node->Get<ui::Canvas>();
    canvas->planeDistance = kCameraDistance;
    canvas->sortingLayer = std::move(sortingLayer);
    return node;
}

void Lift(Node element, int order) {
    // A canvas of its own lets the element sort apart from the HUD around it, which has order 0:
    // at 10 it lies over the HUD and still under the dialogs at 40.
    const auto canvas = element.Add<ui::Canvas>();
    canvas->sortingLayer = "UI";
    canvas->sortingOrder = order;
    canvas->throughSolids = true;  // A guest stays behind the dialogs.
}

// The goal characters stand between the view and the stall, at the orders 0 and 1.
void AddStall(const Wiring& board) {
    const Node stall = board.root.Child("Stall");
    const auto goals = board.goals;
    goals->scene = {Drawing("stage/orchard"), Drawing("stage/beach"), Drawing("stage/sunset")};
    goals->bg = {Drawing("stage/stall", kMint), Drawing("stage/stall", kIce), Drawing("stage/stall", kHoney)};
    // This cutout and the next start without a drawing; `goals` holds them together with the
    // drawings for the three settings.
    goals->iScene = Cutout(stall, "View", {}, "Background", -10, {0, kCounterTop + 2.55f, 0});
    goals->iBG = Cutout(stall, "Front", {}, "Background", 5, {0, kCounterTop - 4.86f, 0});
    Cutout(stall, "Awning", Drawing("stage/awning"), "Background", 6, {0, 4.62f, 0});
    // Centred below the screen's lower edge at -5, so only its upper part can show.
    Cutout(stall, "Shelf", Drawing("stage/shelf"), "Background", 6, {0, -5.3f, 0});
    // One order above the shelf, and in line with the guest's spot on the board.
    Cutout(stall, "Platter", FruitPlatter(), "Background", 7, {kBoardGuestSpot.x, -4.42f, 0});
}

}  // namespace board

Node BoardTemplate(Place place) {
    using namespace board;
    const Node root = Create(place, "Match3").OnLayer(art::puzzle::kPuzzleLayer);
    Wiring board{.root = root, .camera = BoardCamera(root)};
    // The order matters: the builder reads the file that the level manager names, and builds in the goals' mode.
    board.levels = root.Add<match3::CustomLevelManager>();
    board.goals = root.Add<match3::LoadModeGame>();
    board.driver = root.Add<match3::GamePlayController>();
    board.builder = root.Add<match3::MapBuilding>();
    board.effects = root.Add<match3::EffectController>();
    board.map = root.Child("Board").Add<match3::MapController>();
    // Made only now because it takes the camera from `board`; the wiring is complete with it.
    board.hud = BoardCanvas(board, root, "Canvas", "UI", kHudOrder);

    board.driver->mapController = board.builder->mapController = board.map;
    board.driver->loadModeGame = board.effects->loadModeGame = board.goals;
    board.driver->effectControll = board.effects;
    board.map->mapBuilding = board.builder;
    board.builder->jsonParser = root.Add<match3::ReadJson>();
    board.effects->mainPrefab = root;

    // The sections read the references as they are added, as `AddStall` does with `goals`, so none
    // may move above the wiring.
    AddStall(board);
    AddField(board);
    AddEffects(board);
    AddCustomers(board);
    AddBoss(board);
    AddCrackerGoal(board);
    AddPopsicleGoal(board);
    AddHud(board);
    AddBoosters(board);
    AddCelebration(board);
    AddSwapTutorial(board);
    AddDialogs(board);
    AddTipsBook(board);
    AddBoardShop(board);
    AddFirstPlayTutorial(board);
    return root;
}

void BuildGamePlay(Scene& scene) {
    DropLevelCanvas();
    PuzzleAudio(scene);
    BoardTemplate(scene);
}

}  // namespace tolvo::scenes
