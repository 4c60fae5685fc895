// What sets the kinds of piece apart. Each kind is a class of static operations that hides those of `TileBehaviour` in
// which it differs; all state lives in the piece. The six kinds that blast are in turns/special_pieces.h.
#pragma once

#include <string_view>

#include "board/fwd.h"
#include "board/game_constants.h"
#include "board/tile_data.h"
#include "platform/base/math.h"

namespace tolvo::match3 {

struct TileBehaviour {
    // How long a piece takes to turn into this kind; at 0 it takes the record and nothing more happens.
    static constexpr float kTransformTime = GameConstants::TIME_TRANSFORM_PROCESS;
    // Most kinds have nothing to do at these moments.
    static void OnCreated(Ref<Tile>) {}
    static void OnUpgrade(Ref<Tile>) {}
    static void OnTurnEnded(Ref<Tile>) {}

    static void UpdateGraphic(Ref<Tile> tile);
    // Starts the piece's exit, and returns its length.
    static float OnClear(Ref<Tile> tile);
};

// Nothing ever turns into one of these.
struct Blocker : TileBehaviour {
    static constexpr float kTransformTime = 0;
};

struct MatchObject : TileBehaviour {
    static float OnClear(Ref<Tile> tile);
};

struct Rainbow : TileBehaviour {
    static float OnClear(Ref<Tile> tile);
};
struct Magnet : Rainbow {};

struct Bee : Blocker {
    static float OnClear(Ref<Tile> tile);
    static void LeaveHoney(Ref<Grid> grid);
};

struct IceCube : Blocker {
    // It chips the ice it stands on; a special then breaks it, and a plain piece lends it its colour.
    static void OnNearbyTileCleared(Ref<Tile> tile, Ref<Tile> cleared);
};

struct Muffin : Blocker {
    static void HandleEffectYollowData(Ref<Tile> tile);
    static float OnClear(Ref<Tile> tile);
};

struct Coconut1 : TileBehaviour {
    // Splits it, with a fade.
    static void OnUpgrade(Ref<Tile> tile);
};

struct Coconut2 : TileBehaviour {
    static float OnClear(Ref<Tile> tile);
};

// Both the cup and what spreads from it: one piece a turn, unless a yogurt was hit.
struct Yogurt : TileBehaviour {
    static constexpr float kTransformTime = 0.1f;
    static inline bool convertedThisTurn = false;

    static void UpdateGraphic(Ref<Tile> tile);
    static float OnClear(Ref<Tile> tile);
    static float OnTurnEnded(Ref<Tile> tile);
    static void Activate(Ref<Grid> grid);
};

struct Sugar : Blocker {
    static void UpdateGraphic(Ref<Tile> tile, std::string_view color = {});
    static float OnClear(Ref<Tile> tile);
    // The burst of a hit.
    static void HandleEffectYollowData(Ref<Tile> tile);
    // A watermelon's pieces find each other when first needed.
    static void SyncDataFromO(Ref<Tile> corner);
    static void SyncDataFromI(Ref<Tile> slice);
    // Clears the whole watermelon that `tile` is part of, if it is.
    static void BreakWatermelon(Ref<Tile> tile);
};

// Fills by a stage with each hit, and when full throws pieces of its colour, or honey.
struct Fountain : Blocker {
    static constexpr int STATE_NUMBER = GameConstants::numberStateFountain;
    static constexpr int FRUIT_NUMBER = 3;
    static constexpr Vec3 SCALE_FRUIT{0.3f, 0.3f, 1};  // Of what it throws, as that leaves it.
    // Shared, so that two fountains that go off together throw into each other's cells too.
    static inline Cells gridTransformList;

    static void OnUpgrade(Ref<Tile> tile);
    static void Activate(Ref<Grid> grid);
};

// Gives milk at every hit, and never leaves.
struct Cow : Blocker {
    static constexpr std::string_view ANIMATION_NAME = "smile";
    static constexpr std::string_view ANIMATION_NAME_Idle = "idle";

    static void UpdateGraphic(Ref<Tile>) {}
    static void Activate(Ref<Grid> grid, std::string_view animation);
};

struct IceCage {
    // Breaks the cage, and leaves a plain piece.
    static void OnUpgrade(Ref<Tile> tile);
};

struct Ice {
    // Chips one layer off a cell that has ice.
    static void UpdateGraphic(Ref<Grid> grid);
};

struct Rocket {
    // Holds the board until the rocket has landed and turned `target` into `type`.
    static float TransformProcess(Ref<Tile> source, Ref<Tile> target, TileType type);
};

}  // namespace tolvo::match3
