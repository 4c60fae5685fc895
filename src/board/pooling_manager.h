// Keeps cleared pieces and finished effects for reuse, so that a cascade makes no new objects. There is one on each
// board, and what it holds goes with it.
#pragma once

#include <deque>

#include "board/fwd.h"
#include "platform/scene/object.h"

namespace tolvo::match3 {

class PoolingManager : public Component {
public:
    using EffectList = std::vector<Ref<Object>>;

    static inline Ref<PoolingManager> poolingManager;

    Ref<Object> tilePooling;    // A hidden holder.
    Ref<Object> effectPooling;  // Likewise.

    std::deque<Ref<Tile>> tileList;
    EffectList List_Effect_Shock_Blue, List_Effect_Shock_Green, List_Effect_Shock_Orange, List_Effect_Shock_Purple,
        List_Effect_Shock_Red, List_Effect_Shock_Yellow, List_Effect_Shock_White;
    EffectList List_Effect_Order_Blue, List_Effect_Order_Green, List_Effect_Order_Orange, List_Effect_Order_Purple,
        List_Effect_Order_Red, List_Effect_Order_Yellow, List_Effect_Order_White, List_Effect_Order_Muffin;
    EffectList List_Effect_Boss_Blue, List_Effect_Boss_Green, List_Effect_Boss_Orange, List_Effect_Boss_Purple,
        List_Effect_Boss_Red, List_Effect_Boss_Yellow, List_Effect_Boss_White, List_Effect_Boss_Cow;
    EffectList List_Effect_Ice, List_Effect_Sugar, List_bonus_star, List_Effect_bonus_star;

    void InitPool() { InitTilePooling(); }
    void InitTilePooling();
    // Effects are made as they are first needed.
    void InitEffectPooling() {}
    void AddTileToPool(Ref<Tile> tile);
    // As good as new, and hidden until a cell takes it.
    Ref<Tile> GetTile();

    // A full list destroys what it is given. A shock also gets its first size and colour back.
    void AddShockColorToPool(Ref<Object> effect, EffectList& list);
    void AddOrderColorToPool(Ref<Object> effect, EffectList& list);
    void AddBonusToPool(Ref<Object> effect, EffectList& list) { AddOrderColorToPool(effect, list); }
    // The list must not be empty. The effect is shown among the board's loose effects.
    Ref<Object> GetEffectBonusFromPool(EffectList& list, Vec3 position);
    Ref<Object> GetEffectOrderColorFromPool(EffectList& list, Ref<Tile> tile);
    Ref<Object> GetEffectShockColorFromPool(EffectList& list, Ref<Tile> tile) {
        return GetEffectOrderColorFromPool(list, tile);
    }

private:
    void OnCreate() override { poolingManager = this; }
};

}  // namespace tolvo::match3
