/*
 * Keeps its object through scene loads and refreshes the level label whenever the load count has
 * changed.
 */
#include "parks/pelmora_game_manager.h"

#include "platform/scene/scene.h"
#include "shell/level_leadger.h"

namespace tolvo::Pelmora {

void GameManager::OnCreate() {
    if (!instance) instance = this;
    object->KeepAcrossScenes();
}

void GameManager::Update() {
    if (std::exchange(lastLoad, Scenes::LoadCount()) == Scenes::LoadCount()) return;
    levelImage->Show();
    coinsImage->Show();
    // A stored level of 4 reads "Level 5".
    levelText->text = "Level " + std::to_string(shell::LevelLeadger::Level() + 1);
}

}  // namespace tolvo::Pelmora
