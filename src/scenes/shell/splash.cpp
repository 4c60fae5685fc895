/*
 * Builds the start-up scene and registers the three scenes that frame the campaign. BuildSplash
 * works in a fixed order: it clears what a new run must not inherit, makes the services, draws the
 * title and adds the Splash component last, when all of that exists. Among the services the ledger
 * comes first, because the sound manager takes one animal call from each row of its catalogue. The
 * remaining sounds come from a table that pairs the sound manager's fields with clip names.
 */
#include "shell/splash.h"

#include "art/widgets/widgets.h"
#include "parks/safari_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "scenes/shell/level_canvas.h"
#include "scenes/shell/level_stage.h"
#include "scenes/shell/shell_scenes.h"
#include "shell/adds_manager.h"
#include "shell/analaytics.h"
#include "shell/level_leadger.h"
#include "shell/pelmora_game_constants.h"
#include "shell/sound_manager.h"

namespace tolvo::scenes {
namespace {

using namespace shell;
using S = SoundManager;

// Each row pairs a field of the sound manager with the name of its clip, and AddSoundManager fills
// the fields by walking the table. A new sound needs a field and a row here; without the row the
// field is left as it was.
constexpr std::pair<Sound S::*, const char*> kClips[] = {
    {&S::bodyHitClip, "body_hit"},
    {&S::btnClickClip, "button"},
    {&S::btnClickLCClip, "button_reward"},
    {&S::shootClip, "shoot"},
    {&S::levelUpClip, "level_up"},
    {&S::confeteeClip, "confetti"},
    {&S::wakeUpClip, "wake_up"},
    {&S::zoomClip, "zoom"},
    {&S::reloadClip, "reload"},
    {&S::coinClip, "coin"},
    {&S::beepClip, "beep"},
    {&S::barkClip, "bark"},
    {&S::Match3CompleteClip, "puzzle_complete"},
    {&S::ringTrapClip, "ring_trap"},
    {&S::cutClip, "cut"},
    {&S::miestSuckClip, "mite_suck"},
    {&S::bearTrapClip, "bear_trap"},
    {&S::injectionClip, "injection"},
    {&S::sucktionClip, "suction"},
    {&S::bladeClip, "blade"},
    {&S::ringCuttingClip, "ring_cutting"},
    {&S::nailPopingClip, "nail_pop"},
    {&S::stichingClip, "stitching"},
    {&S::trapUnlockClip, "trap_unlock"},
    {&S::sprayClip, "spray"},
    {&S::craneClip, "truck_loop"},
    {&S::axeHitClip, "axe_hit"},
    {&S::turtleFlipClip, "turtle_flip"},
    {&S::turtleInWater, "splash"},
    {&S::ropeCutClip, "rope_cut"},
    {&S::logThrow, "log_throw"},
    {&S::bandaidRollClip, "bandage_roll"},
    {&S::footCleaningClip, "hoof_cleaning"},
    {&S::teethGrinderClip, "teeth_grinder"},
};

void AddSoundManager(Scene& scene, const StaticSceneFlow& catalogue) {
    const Node node = Create(scene, "SoundManager");
    const auto source = node.Add<AudioSource>();
    source->loop = true;
    const auto sounds = node.Add<SoundManager>();
    sounds->actionAud = source;
    for (const auto& [clip, name] : kClips) (*sounds).*clip = Sound(name);
    // One call is added for each catalogue row, repeats included, so a row's index also finds its
    // call. A row whose species is "dog" adds "call_dog", so each species in the catalogue needs a
    // clip of that name.
    for (const auto& row : catalogue.animals) sounds->roarClip2.emplace_back("call_" + row.species);
}

void AddServices(Scene& scene) {
    const auto ledger = Create(scene, "LevelLeadger").Add<LevelLeadger>();
    // The catalogues have to be loaded before the next line, which follows the ledger's pointer to
    // one of them.
    ledger->LoadCatalogues();
    AddSoundManager(scene, *ledger->staticSceneFlow);
    const Node ads = Create(scene, "AddsManager");
    // The child is hidden before the widget is added, so the promotion does not appear until
    // something shows it. What the ads manager keeps is the widget's object, not the widget.
    ads.Add<AddsManager>()->crossPromo = ads.Child("CrossPromo").Hidden().Add<CrossPromoWidget>()->object;
    Create(scene, "Analaytics").Add<Analaytics>();
}

void AddTitle(Scene& scene) {
    Create(scene, "Main Camera").Tagged("MainCamera").Add<Camera>();
    // Over the canvas of a level that the player has just left.
    const Node screen = ui::CreateCanvas(scene, "Title", kLevelCanvasOrder + 1);
    // The title is made from back to front: the picture fills the screen, and the sunburst comes
    // before the paw that it shines behind.
    art::Picture(screen, Sprite("shell/title"), {}).Stretched();
    art::Sunburst(screen, 620, kWhite).At({0, 190});
    art::Icon(screen, "paw", 210).At({0, 190}).Tilted(-10);
    art::Label(screen, "Tolvo", 120).At({0, 10}).Tinted(art::theme::kYellow);
    art::Ribbon(screen, "Animal rescue", art::theme::kOrange, 400).At({0, -110});
}

}  // namespace

// The test for a ledger has to come before AddServices, which makes one. On a return to the start
// both flags keep their values, so a newly unlocked animal is not forgotten.
void BuildSplash(Scene& scene) {
    // With no ledger yet this is a new run, and not a return to the start.
    if (!LevelLeadger::instance) Pelmora::GameConstants::NewAnimalUnlock = parks::SafariManager::NewAnimal = false;
    AddServices(scene);
    AddTitle(scene);
    Create(scene, "Splash").Add<Splash>();
}

// Scenes are opened by these names, so the completion scene has to be asked for as "Level3". The
// splash is the one given an index here.
void RegisterShellScenes() {
    Scenes::Register("Tolvo Splash", BuildSplash, 0);
    Scenes::Register("Level3", BuildCompletion);
    Scenes::Register("Developer", BuildDeveloperPanel);
}

}  // namespace tolvo::scenes
