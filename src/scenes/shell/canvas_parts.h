// The pieces that level_canvas.cpp puts together. Each builds itself on the canvas, hidden where it starts hidden,
// and wires itself to the manager.
#pragma once

#include "art/widgets/widgets.h"
#include "shell/environment_ui.h"
#include "shell/level_manager.h"

namespace tolvo::scenes {

art::Widget<shell::EnvironmentUI> WorldBar(Place place);
void AddRewardPanel(Node canvas, Ref<shell::LevelManager> manager);
void AddFailurePanel(Node canvas, Ref<shell::LevelManager> manager);
void AddSettingsPanel(Node canvas, Ref<shell::LevelManager> manager);
void AddCoinEffects(Node canvas, Ref<shell::LevelManager> manager, Ref<Object> wallet);
// The reveals film their models in studios of their own, below the manager's object.
void AddAnimalReveal(Node panel, Ref<shell::LevelManager> manager);
void AddWeaponReveal(Node canvas, Ref<shell::LevelManager> manager);

}  // namespace tolvo::scenes
