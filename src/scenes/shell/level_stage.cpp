#include "scenes/shell/level_stage.h"

#include "art/effects/effects.h"
#include "art/sculpt/coat.h"
#include "art/widgets/widgets.h"
#include "scenes/shell/level_canvas.h"
#include "scenes/stagecraft.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/level_three.h"
#include "shell/scene_loader.h"
#include "shell/theme_handler.h"

namespace tolvo::scenes {
namespace {

using namespace shell;

// The two levels whose animal the theme enchants rather than dresses: a soft glow of its own over its coat.
constexpr int kFirstMagicLevel = 51;
constexpr int kSecondMagicLevel = 54;
constexpr Color kFirstMagicGlow = Rgb(0x4A70C0);
constexpr Color kSecondMagicGlow = Rgb(0x9A6A30);
constexpr float kMagicGloss = 0.6f;

art::Environment LookOf(EnvironmentForSkin env) {
    return env == EnvironmentForSkin::Null ? art::Environment::Green : static_cast<art::Environment>(env);
}

Material Enchanted(Material coat, Color glow) {
    coat.emission = glow;
    coat.gloss = kMagicGloss;
    return coat;
}

// The record of the theme that stands for the level's animal in this scene, if the theme has one for the level.
shell::Animal* RecordInScene(ThemeHandler& theme, const Scene& scene, int level) {
    if (level == 24 && scene.name == "Level2") return &theme.gorillaWound;
    return theme.RecordOf(level);
}

}  // namespace

const StaticSceneFlow::AnimalObj& CurrentLevelRow() {
    return LevelLeadger::instance->ChooseCatalogue().CurrentRow();
}

LevelStage::LevelStage(Scene& scene)
    : level(LevelLeadger::Level()), row(CurrentLevelRow()), environment(LookOf(row.env)), hud(scene.Hud()) {
    if (scene.name == row.levelName || !LevelManager::instance) {
        loader = Create(scene, "SceneLoader").Add<SceneLoader>();
        loader->dontDestroy = LevelCanvas;
    }
    theme = Create(scene, "ThemeHandler").Add<ThemeHandler>();
    theme->staticSceneFlow = StaticSceneFlow::Load("current");
    record = RecordInScene(*theme, scene, level);

    // Over whatever the game puts on its own canvas, and under the level canvas's panels.
    const Node controls = ui::CreateCanvas(scene, "StageCanvas", kLevelCanvasOrder - 1);
    restartButton = art::RoundButton(controls, "restart", art::theme::kOrange, kCornerButtonSize)
                        .Named("Restart")
                        .Pin(ui::kTopLeft, {42, kTopRow})
                        .OnClick([] { LevelManager::instance->Begining(); });
    restartButton.Add<HideAtLevelEnd>();
    // Nor may a restart throw away a game that has just been won and is still showing its ending.
    restartButton.Add<EachFrame>([button = Ref<Object>(restartButton)] {
        const auto canvas = LevelManager::instance;
        if (canvas && canvas->TasksTotal() > 0 && canvas->TasksDone() >= canvas->TasksTotal()) button->Hide();
    });
}

art::Land LevelStage::Landscape(const art::Site& site) const {
    art::Land land = art::Landscape({}, environment, site);
    UseEnvironment(land.root);
    return land;
}

void LevelStage::UseEnvironment(Node root) const {
    if (Ref<Object>* slot = theme->RootOf(theme->staticSceneFlow->CurrentRow().env)) *slot = root.Hidden();
}

art::Creature LevelStage::Animal(Place place, art::CreatureOptions options) const {
    const bool enchanted = level == kFirstMagicLevel || level == kSecondMagicLevel;
    // The first animal of the level that the theme has a record for is the theme's to dress: until it does, the
    // animal wears its first coat.
    const bool dressedByTheme = record && !record->body && !enchanted;
    options.skin = dressedByTheme ? 0 : static_cast<int>(row.skin);
    const art::Creature animal(place, row.species, options);
    if (!record || record->body) return animal;
    record->body = animal;
    if (enchanted) {
        const Material coat = animal.GetRenderer()->material;
        theme->tigerMagicMaterial = Enchanted(coat, kFirstMagicGlow);
        theme->TigerMagic2Material = Enchanted(coat, kSecondMagicGlow);
        return animal;
    }
    record->skin.clear();
    for (int skin = 0; skin < art::kSkinCount; ++skin) {
        record->skin.push_back({.mesh = [=] { return animal.MeshIn(skin); },
                                .distantMesh = [=] { return animal.MeshIn(skin, true); },
                                .material = animal.MaterialIn(skin)});
    }
    return animal;
}

Node LevelStage::SetUp() const {
    const Node allLevels = Create({}, "Levels");
    allLevels.Add<LevelController>()->allLevels = allLevels;
    for (int unused = 0; unused < row.arrIndex; ++unused) allLevels.Child("Unused").Hidden();
    return allLevels.Child("SetUp").Hidden();
}

Ref<LevelThree> LevelStage::CompleteInPlace(Vec3 confettiPosition, float confettiSize) const {
    const Node root = Create({}, "Completion");
    const auto completion = root.Add<LevelThree>();
    completion->SetEnabled(false);
    completion->confetti = art::Effect(root, art::Fx::Confetti, confettiSize).At(confettiPosition).Hidden();
    completion->LevelClear = RescuedRibbon(hud).Hidden();
    art::PopsIn(completion->LevelClear);
    return completion;
}

int LevelStage::CountTasks(std::string_view icon) const {
    return static_cast<int>(std::ranges::count(row.tasks, icon));
}

}  // namespace tolvo::scenes
