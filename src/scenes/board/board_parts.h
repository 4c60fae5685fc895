// The sections that the board template is assembled from, and the measures they share.
// The screen is 10 world units high around the origin: awning and HUD on top, then the goal characters behind the
// counter, the cells, and the boosters on a shelf.
#pragma once

#include "art/widgets/widget.h"
#include "platform/render/camera.h"

namespace tolvo::match3 {
class BossScript;
class Clear_JuiceScript;
class CustomLevelManager;
class EffectController;
class GamePlayController;
class LoadModeGame;
class MapBuilding;
class MapController;
class PopsicleController;
}  // namespace tolvo::match3

namespace tolvo::scenes::board {

inline constexpr int kCellLayer = 15;
inline constexpr Vec2 kCanvasSize{480, 854};
inline constexpr float kCanvasUnits = kCanvasSize.y / 10;  // To a world unit.
inline constexpr float kCounterTop = 1.72f;
inline constexpr Rect kFieldArea{{-2.68f, -3.62f}, {2.68f, 1.2f}};

// Sorting orders on the layer "UI".
inline constexpr int kHudOrder = 0;
inline constexpr int kBoosterOrder = 10;
inline constexpr int kOverlayOrder = 20;
inline constexpr int kDialogOrder = 40;

// The components that the sections wire to each other.
struct Board {
    Node root;
    Node hud;
    Ref<Camera> camera;
    Ref<match3::CustomLevelManager> levels;
    Ref<match3::LoadModeGame> goals;
    Ref<match3::MapBuilding> builder;
    Ref<match3::GamePlayController> driver;
    Ref<match3::MapController> map;
    Ref<match3::EffectController> effects;
};

Node BoardCanvas(const Board& board, Place place, std::string name, std::string sortingLayer, int order);
// Lifts an element of the HUD to a sorting order of its own.
void Lift(Node element, int order);

void AddStall(const Board& board);
void AddField(const Board& board);
void AddEffects(const Board& board);
void AddCustomers(const Board& board);
void AddBoss(const Board& board);
void AddCrackerGoal(const Board& board);
void AddPopsicleGoal(const Board& board);
void AddHud(const Board& board);
void AddBoosters(const Board& board);
void AddCelebration(const Board& board);
void AddSwapTutorial(const Board& board);
void AddDialogs(const Board& board);

}  // namespace tolvo::scenes::board
