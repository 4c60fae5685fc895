// The board's effects service. It shows what happens to pieces and cells, and hands whatever a goal may ask for to the
// goal of the level's mode, by item name. Effects live under `effects`, where one unit is one cell, and go with the
// board.
#pragma once

#include <string_view>
#include <vector>

#include "board/tile_data.h"
#include "platform/scene/node.h"

namespace tolvo::match3 {

class BossScript;
class Clear_JuiceScript;
class Grid;
class LoadModeGame;
class Tile;

class EffectController : public Component {
public:
    // For every effect of the board that has no parent of its own. `position` is in the world.
    Node Spawn(const Template& effect, Vec3 position);
    // The same, but takes a parked one from `pool` if there is any.
    Node Spawn(const Template& effect, Vec3 position, std::vector<Ref<Object>>& pool);
    // And parks it there again after `seconds`.
    void Burst(const Template& effect, Vec3 position, std::vector<Ref<Object>>& pool, float seconds);

    void CreateEffectTileColor(Ref<Tile> tile);
    void CreateEffectTileType(Ref<Tile> tile);
    void CreateEffectDynamic(Ref<Grid> posGrid);
    void CreateEffectYogurt(Ref<Tile> posTile);
    // Half a beam, `Xcell` cells long and `Ycell` thick.
    void CreateEffectRowBreaker(Ref<Grid> posGrid, int Xcell, int Ycell, bool left);
    void CreateEffectColumnBreaker(Ref<Grid> posGrid, int Xcell, int Ycell, bool top, float angle);
    void CreateEffectBombBreaker(Ref<Grid> posGrid, float time);
    void CreateXRainBow(Ref<Grid> posGrid, float time);
    void CreateBombRainBow(Ref<Grid> posGrid, float time, float angle);
    // A thin beam of the piece's colour from a rainbow to a piece that it is about to fire, for `time`.
    void CreateEffectRainbowLink(Ref<Tile> rainbow, Ref<Tile> piece, float time);
    // Lowers the busy counter, which the caller has raised, when the rocket lands.
    void CreateEffectRocket(Ref<Tile> posSource, Ref<Tile> posDest, TileData::TileType tileType);
    Ref<Object> SetColorRocket(Ref<Tile> colorTile);
    // One spare move of a won game. A hosted board hands the win over and is destroyed within this call; any other
    // board stays and makes `tile`, if there is one, a bonus special.
    void CreateEffectStarEnd(Ref<Tile> tile);

    // True while something that may still win the level is on its way to a goal.
    bool HasGoalItemsInFlight() const;
    void ExpectGoalItem(float seconds);

    Ref<Object> effects;
    Ref<Object> mainPrefab;  // The whole board.
    Ref<LoadModeGame> loadModeGame;
    Ref<BossScript> bossScript;
    Ref<Clear_JuiceScript> clear_Juice;

    std::vector<Template> effect_Sugar;  // The white shock, then a burst for each number of hits left.
    // These are by colour.
    std::vector<Template> effect_Color, effectBreakerLeft, effectBreakerRight, effectBombBreak, rocket;
    Template effect_ice_cube, effect_ice, xRainbow, smoke, bonusStar;

private:
    void Route(std::string_view item, Ref<Tile> piece);
    void Shock(const Template& effect, Ref<Tile> tile, std::vector<Ref<Object>>& pool);
    void Beam(Ref<Grid> cell, bool leftHalf, int length, Vec2 fullScale, float angle);
    void FlyRocket(Ref<Object> missile, Vec3 target, float seconds);

    double lastArrival = 0;
};

}  // namespace tolvo::match3
