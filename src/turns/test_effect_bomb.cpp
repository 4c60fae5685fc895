/*
 * Sends the objects out along the same direction and reach tables that the bomb's blast uses,
 * taking them in table order.
 */
#include "turns/test_effect_bomb.h"

#include "board/game_constants.h"
#include "board/grid.h"

namespace tolvo::match3 {

void TestEffectBomb::Start() {
    using namespace GameConstants;
    const Vec3 centre = object->Position();
    auto effect = effects.begin();
    for (std::size_t i = 0; i < DIRECTIONS_TILE_CLEAR_BOMB.size(); ++i) {
        for (int ring = 0; ring < NUMBER_TILE_CLEAR_BOMB[i]; ++ring, ++effect) {
            const Vec3 offset = Grid::GetMapStepWithDirection(DIRECTIONS_TILE_CLEAR_BOMB[i]) * (ring == 0 ? kc1 : kc2);
            (*effect)->SetPosition(centre);
            // The middle point bends the path upwards: for an offset of (2, 0) and `kc1` at 1 it
            // is (1, 0.5).
            tween::MoveAlong(*effect, {centre + (offset + kUp * kc1) / 2.f, centre + offset}, time);
        }
    }
}

}  // namespace tolvo::match3
