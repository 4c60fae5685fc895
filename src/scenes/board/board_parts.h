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
struct Wiring {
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

Node BoardCanvas(const Wiring& board, Place place, std::string name, std::string sortingLayer, int order);
// Lifts an element of the HUD to a sorting order of its own.
void Lift(Node element, int order);

void AddStall(const Wiring& board);
void AddField(const Wiring& board);
void AddEffects(const Wiring& board);
void AddCustomers(const Wiring& board);
void AddBoss(const Wiring& board);
void AddCrackerGoal(const Wiring& board);
void AddPopsicleGoal(const Wiring& board);
void AddHud(const Wiring& board);
void AddBoosters(const Wiring& board);
void AddCelebration(const Wiring& board);
void AddSwapTutorial(const Wiring& board);
void AddDialogs(const Wiring& board);

}  // namespace tolvo::scenes::board
