/*
 * Turns a level's mode name into the static game mode by comparing its trimmed text with three
 * known names, so spaces around a name do not change the result.
 */
#include "levels/game_manager.h"

#include "board/game_constants.h"
#include "board/tile_data.h"

namespace tolvo::match3 {

void GameManager::SetGameMode(std::string_view mode) {
    if (mode.empty()) return;
    const std::string_view name = Trimmed(mode);
    gameMode = name == GameConstants::GAMEMODE_BOSS          ? GameMode::BOSS_BATTLE
               : name == GameConstants::GAMEMODE_POSICLE     ? GameMode::POPSICLE
               : name == GameConstants::GAMEMODE_CLEAR_JUICE ? GameMode::CLEAR_JUICE
                                                             : GameMode::ORDER_FULFILLMENT;
}

}  // namespace tolvo::match3
