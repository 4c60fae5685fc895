#include <gmock/gmock.h>

#include "art/creatures/creature.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "playtest/player.h"
#include "shell/films.h"
#include "shell/level_leadger.h"
#include "shell/static_scene_flow.h"
#include "shell/theme_handler.h"

namespace tolvo::shell {
namespace {

// The animals of the level in the scene, shown or not, in the order they were made: named after their species, or
// after the level's animal.
std::vector<art::Creature> AnimalsOfTheLevel(const StaticSceneFlow::AnimalObj& row) {
    std::vector<art::Creature> animals;
    for (const Ref<MeshRenderer>& renderer : FindAll<MeshRenderer>(Include::Hidden)) {
        const std::string& name = renderer->object->name;
        if ((name == row.species || name == row.name) && renderer->IsSkinned()) {
            animals.push_back(art::Creature::Of(renderer->object));
        }
    }
    return animals;
}

// Each scene is dressed for its level as it opens: every animal of the level wears the level's coat, and at the two
// enchanted levels the animal glows, each in a light of its own.
TEST(Theme, EveryAnimalOfTheLevelWearsItsCoatOrItsMagic) {
    std::set<std::tuple<float, float, float>> glows;
    for (const auto& [level, scene] : std::initializer_list<std::pair<int, const char*>>{{24, "Level2"},
                                                                                         {24, "Level3"},
                                                                                         {6, "Dart Sniper"},
                                                                                         {17, "Net Trap"},
                                                                                         {46, "Dart Sniper"},
                                                                                         {51, "Chainsaw Clearing"},
                                                                                         {54, "Dart Sniper"}}) {
        playtest::Player player;
        Prefs::SetInt("level", level);
        player.Load(scene);
        player.Step();
        const auto& row = StaticSceneFlow::Load("current")->animals[level];
        const auto animals = AnimalsOfTheLevel(row);
        ASSERT_FALSE(animals.empty()) << level << " " << scene;
        const int skin = static_cast<int>(row.skin);
        for (const art::Creature& animal : animals) {
            const auto renderer = animal.GetRenderer();
            EXPECT_EQ(renderer->mesh, animal.MeshIn(skin)) << level << " " << scene;
            EXPECT_EQ(renderer->material.parameters, animal.MaterialIn(skin).parameters) << level << " " << scene;
        }
        const Color glow = animals.front().GetRenderer()->material.emission;
        const bool enchanted = level == 51 || level == 54;
        EXPECT_EQ(glow != kBlack, enchanted) << level;
        if (enchanted) glows.insert({glow.r, glow.g, glow.b});
        // The scene opens in the environment of its level's row, which the theme turns on.
        const Ref<Object>* root = ThemeHandler::instance->RootOf(row.env);
        ASSERT_TRUE(root && *root) << level << " " << scene;
        const Storyboard film = {
            {"the scene", Anytime(), {playtest::Loaded(scene)}},
            {"in its level's environment", Within(0, 0.02), {Itself(playtest::Shown((*root)->name))}},
        };
        EXPECT_EQ(CheckStoryboard(player.Perceived(), film), "") << level << " " << scene;
        EXPECT_THAT(Failures(), testing::IsEmpty());
    }
    EXPECT_EQ(glows.size(), 2);
}

}  // namespace
}  // namespace tolvo::shell
