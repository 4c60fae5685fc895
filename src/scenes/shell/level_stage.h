// What every scene of a campaign level starts from: the level's row, its environment and animal, the level canvas, the
// restart button and the ending. Make it first, and build only what the current level shows:
//
//     LevelStage stage(scene);
//     stage.Landscape({.radius = 9});
//     const auto animal = stage.Animal(scene, {.motion = art::Motion::Sad}).At({0, 0, 4});
//     game->levelThree = stage.CompleteInPlace({0, 2, 4});
//
// The level canvas takes the top 150 pixels of the screen in play, and 260 while it shows the objective.
#pragma once

#include "art/creatures/creature.h"
#include "art/landscape/landscape.h"
#include "art/widgets/widget.h"
#include "platform/scene/scene.h"
#include "shell/static_scene_flow.h"

namespace tolvo::shell {
struct Animal;
class LevelThree;
class SceneLoader;
class ThemeHandler;
}  // namespace tolvo::shell

namespace tolvo::scenes {

class LevelStage {
public:
    explicit LevelStage(Scene& scene);

    // The row's environment. A set that is an `EndlessStrip` or a `Backdrop` hands its root to `UseEnvironment`.
    art::Land Landscape(const art::Site& site = {}) const;
    void UseEnvironment(Node root) const;
    // The row's species, in the row's skin whatever `options` say. The first one is the level's animal for the theme,
    // which dresses it in that skin as the scene opens, or enchants it at the two levels that have a magic coat.
    art::Creature Animal(Place place, art::CreatureOptions options = {}) const;
    // An object to build the level's own things under, which a `LevelController` shows as the scene opens.
    Node SetUp() const;
    // A disabled completion stage with confetti at that point of the world. Enabling it wins the level.
    Ref<shell::LevelThree> CompleteInPlace(Vec3 confettiPosition, float confettiSize = 1) const;

    // Gives the restart button to a game that has a handler of its own.
    template <class Game, class Method>
    void RestartThrough(Ref<Game> game, Method handler) const {
        restartButton.part->onClick.Clear();
        restartButton.OnClick(game, handler);
    }

    // How often the level's task list holds this icon. Take a game's number of darts or mites from here, and the
    // checklist cannot disagree with it.
    int CountTasks(std::string_view icon) const;

    const int level;
    const shell::StaticSceneFlow::AnimalObj row;
    const art::Environment environment;
    // Only in the level's first scene, or in a later one that was opened with no level running.
    Ref<shell::SceneLoader> loader;
    // It restarts the level, and hides when the level ends.
    art::Widget<ui::Button> restartButton;

private:
    Node hud;
    Ref<shell::ThemeHandler> theme;
    shell::Animal* record = nullptr;  // The theme's record of the level's animal in this scene; none where it has none.
};

// The row of the current level, in the catalogue of the current test variant.
const shell::StaticSceneFlow::AnimalObj& CurrentLevelRow();

}  // namespace tolvo::scenes
