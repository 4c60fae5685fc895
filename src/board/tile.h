// One piece of the puzzle. Its record says what it is, and from that follow the capability flags that the rules test in
// place of kinds. Pieces come from the pool and go back to it when they have cleared; what differs between kinds is in
// tile_behaviour.h.
#pragma once

#include <string_view>

#include "board/fwd.h"
#include "board/tile_data.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace tolvo::match3 {

struct P_Object;
class sugarColor;

// The template has exactly two children, the first with `mainRender` and the second with `enhanceRender`.
class Tile : public Component {
public:
    enum class MoveFinishType { NO_ACTION, NO_ACTION_DIAGONAL, SWAP, BOUNCE, GROW };

    Ref<SpriteRenderer> mainRender;     // Sorting layer "Tile", order 0.
    Ref<SpriteRenderer> enhanceRender;  // The cage, above it and disabled at first. A cow's skeleton hangs here.

    TileData tileData;
    Ref<Grid> grid;

    bool isColored = false;
    bool isDroppable = false;
    bool isSwappable = false;
    bool isHit = false;          // It can be part of a match.
    bool isDestroyable = false;  // A hit costs it a point; other pieces only react.
    bool isSensitive = false;    // A clear beside it counts as a hit.
    bool isSpecialActivable = false;

    bool isMoving = false;
    bool isOnClearingProcess = false;
    bool isTransforming = false;  // Hits are ignored meanwhile.
    bool isRocket = false;        // A rocket's target, whose change of kind serves no order.
    bool isMatch = false;         // A watermelon's corner: it has not been hurt since the last match.
    std::int64_t firedFrame = -1;
    Tween moveAction;
    Timer moveTimer;
    Ref<Tile> combinedTarget;  // When it clears, it flies into this piece.
    Ref<Tile> watermelon_Org;
    std::vector<Ref<Tile>> watermelon_I;
    Ref<sugarColor> sugar_scr;
    Ref<Skeleton2D> _ft;  // A fountain's leaves, with a clip "animation".
    Ref<Object> leavesEffect;
    Ref<Object> sugarsEffet;

    bool Is(TileType type) const { return tileData.tileType == type; }
    bool Has(TileModifierType modifier) const { return tileData.tileModifierType == modifier; }
    bool IsMagic() const { return Is(TileType::rainbow) || Is(TileType::magnet); }
    bool IsLineBreaker() const { return Is(TileType::row_breaker) || Is(TileType::column_breaker); }
    bool MatchesByColor() const { return isColored && isHit; }
    bool IsAtRest() const { return !isMoving && !isOnClearingProcess; }
    bool IsIdle() const { return IsAtRest() && !isTransforming; }

    void SetTileData(TileData data);
    void SetTileData(const P_Object& record);
    void SetTileType(TileType type);
    // An unknown name keeps the kind but takes away every capability.
    void SetTileType(std::string_view name);
    // These two ignore an unknown name.
    void SetTileModifierType(std::string_view name);
    void SetTileColor(std::string_view name);
    void SetData(int data) { tileData.data = data; }
    void ResetProperties();
    // Serves an order with the piece as it is, then makes it another.
    void SetProperties(TileType type, TileColor color, int data);
    // Forgets all that happened to it on the board, and everything that was still to come.
    void Renew();

    // `color` names the cleared neighbour that caused this, if one did.
    void UpdateTileDisplay(std::string_view color = {});
    void SetMainRender(Sprite sprite);
    void SetEnhanceRender(Sprite sprite, bool enabled);
    // These put another renderer in its place; the second first shows or hides the old one.
    void SetMainRender(Ref<SpriteRenderer> render) { mainRender = render; }
    void SetEnhanceRender(Ref<SpriteRenderer> render, bool enabled);
    void SetTileActive(bool enabled);
    static void SetEnableSpriteRender(Ref<SpriteRenderer> render, bool enabled);
    Tween Shrink(float seconds);
    Tween Spin(float seconds);

    // True if the hit used up its last point.
    bool Damage(std::string_view color = {});
    void Clear();
    void OnClear() { Clear(); }
    void OnNearbyTileCleared(Ref<Tile> tileHandle, std::string_view color);
    void TransformInto(TileData newData);
    void OnUpgrade();
    bool OnTurnEnded(float& timeRef, bool isFinishTurn);
    // Offers its colour to the customers.
    void ExtraCount();
    void CowIdle();
    // Gives up its cell to another piece, and goes back to the pool uncounted after `seconds`.
    void Displace(float seconds);

    static bool CheckSameColor(Ref<Tile> a, Ref<Tile> b);
    static bool CheckSameColor(Ref<Tile> a, Ref<Tile> b, Ref<Tile> c);
    // Coloured pieces match by colour, the others by kind.
    static bool CheckSameHit(Ref<Tile> a, Ref<Tile> b);
    static bool CheckSameHit(Ref<Tile> a, Ref<Tile> b, Ref<Tile> c);
    static bool CheckSameHit(Ref<Tile> a, Ref<Tile> b, Ref<Tile> c, Ref<Tile> d);

private:
    void ReactToHit();
    float PlayClear();
    void LeaveBoard();
    void Serve(TileColor color);
};

}  // namespace tolvo::match3
