// The board's piece factory. It makes pieces and draws them by kind, colour and stage; lets them fall into empty cells
// and refills the columns from their spawners; and shuffles a board that has no move. Times are in seconds.
#pragma once

#include <map>
#include <string>

#include "board/direction.h"
#include "board/fwd.h"
#include "board/level_records.h"
#include "board/tile_data.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace tolvo::match3 {

class TileSpawner : public Component {
public:
    using Sprites = std::vector<Sprite>;

    Ref<MapController> mapController;
    Template tilePrefab;  // With a `Tile` on its root.
    // Six each, by `TileColor`.
    Sprites matchObjectSprite, rowBreakerSprite, columnBreakerSprite, bombBreakerSprite, xBreakerSprite;
    // By hit points left, from 1 up. A watermelon is shown at 0.79 of its size, over 2 x 2 cells.
    Sprites sugarSprite, muffinSprite, waterMelon;
    Sprites fountainSprite;  // Four stages for each of the seven colours.
    Sprites coconutSprite;   // Whole, then split.
    Sprites cowSprite;       // The first is drawn behind the cow's skeleton.
    Sprite beeSprite, iceCubeSprite, yogurtCupSprite, yogurtSprite, iceCageSprite;
    Sprite rainbowSprite, magnetSprite, xRainbowSprite, bombRainbowSprite;
    Template sugar_C5, sugar_C6;  // The whole look of a colour sugar, with a `sugarColor` on the root.
    Template cowPrefab;           // Holds a `Skeleton2D` with the clips "idle" and "smile".
    // In cell units: a watermelon's burst, a colour sugar's ring (grown from 0.1 to 3), and a colour floor's sparkle,
    // whose sprites fade in.
    Template redeffect, colorCircle, starseffect;

    // The colours not yet given to a name that begins with "random", and the names that have one.
    std::vector<std::string> randomTileColorList;
    std::map<std::string, std::string, std::less<>> randomTileColorDict;
    std::vector<Ref<Tile>> waterMelon_O_tile;
    bool isDone = false;  // The board has seen its first match.
    bool isProcessMagicBoom = false;
    bool magicxmagic = false;
    Direction gravitationDirection = Direction::BOTTOM;

    Ref<Tile> CreateNewTile();
    // Under the cell, which does not hold it yet. Empty without a cell or a kind.
    Ref<Tile> CreateNewTile(Ref<Grid> grid, const P_Object& record, Vec3 position = kZero);
    void ReSetTileData(Ref<Grid> grid, const P_Object& record);
    // Resolves "", "any" and "random..." to one of the level's colours.
    std::string GetRandomTileColor(std::string_view name);

    // Watermelons and colour sugars settle their hit points here; `color` names the neighbour that hit the piece.
    void SetTileMainRender(Ref<Tile> tile, std::string_view color = {});
    void SetTileEnhanceRender(Ref<Tile> tile);
    Sprite SpriteOf(const TileData& data) const;
    static void SetTranformTile(Ref<Tile> tile);
    void ShowStarsEffect(Ref<Tile> tile);
    void ShowWatermelonBurst(Ref<Tile> corner);
    void EffectSugarColor(Ref<Tile> tile);
    void MagicBomb();

    // Once the cells, portals and spawners stand. Portals that lead in a circle are unlinked.
    void InitProcessData();
    // These return the longest move they began. Diagonal slides report 0.
    float ShrinkTiles(Direction direction, bool diagonalDrop);
    float ShrinkTileAtGrid(Ref<Grid> target, Direction direction);
    void ShrinkTileAtGridDiagonal(Ref<Grid> source, Direction direction);
    float SpawnTiles(Direction direction);
    float SpawnTileAtGridPatch(Ref<Grid> bottom, Direction direction);

    // True while the board holds a match or has no move.
    bool CheckInitialMatch();
    // Shuffles the pieces of `cells`, and failing that recolours them, until the board can be played.
    void ResetBoard(const Cells& cells);
    static void RandomSwapTiles(const Cells& cells);

private:
    void Apply(Ref<Tile> tile, P_Object record);
    void DrawSugar(Ref<Tile> tile, std::string_view color);
    void DrawWatermelonCorner(Ref<Tile> corner);
    void DrawWatermelonSlice(Ref<Tile> slice);
    void WoundWatermelon(Ref<Tile> corner, int points);
    void DrawColorSugar(Ref<Tile> tile, std::string_view color);
    void UnlinkPortalLoops();
    void ConfigureIndexLists();
    void SetStartedGrids();
    void Recolor(const Cells& cells);

    std::vector<int> startedIndexList;  // The bottom cell of every column.
    std::vector<int> indexList;         // Every cell, up each column from its bottom.
};

}  // namespace tolvo::match3
