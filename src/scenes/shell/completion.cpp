// "Level3": the healed animal of the level wakes up, says thank you and jumps for joy.
#include "art/effects/effects.h"
#include "art/widgets/widgets.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "scenes/shell/campaign_content.h"
#include "scenes/shell/level_stage.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/stagecraft.h"
#include "shell/level_complete.h"
#include "shell/level_three.h"
#include "shell/small/ambience.h"
#include "shell/small/movers.h"

namespace tolvo::scenes {
namespace {

constexpr Vec2 kAnimalFrame{1.9f, 2.6f};
constexpr float kPixelsPerUnit = 140;  // At the animal.
constexpr Vec3 kFocus{0, 1.75f, 0};
constexpr float kPushInTime = 3;
constexpr float kSpeakDelay = 0.6f;
constexpr float kSpeakUntil = 2.9f;
constexpr float kDustSize = 0.4f;
constexpr float kGroundTouch = 0.05f;  // Of the height.
const std::vector<Color> kSnowPuffs{kWhite.WithAlpha(0.9f), Rgb(0xE6F4FF, 0.9f)};
// The hop comes down twice in each playing of the celebration.
constexpr std::array kLandings = {0.02f, 0.52f};

void AddThanks(Node hud, float animalHeight) {
    // The height follows the animal, so that the bubble sits near its head: an animal 2.6 units
    // high gives 2.6 * 140 - 110 = 254. All the bubbles start hidden below this one holder, which
    // DialogueThankyou receives as its parent object.
    const auto bubbles = art::Holder(hud, "Thanks").At({110, animalHeight * kPixelsPerUnit - 110}).Hidden();
    for (const char* words : {"Thank you!", "All better!", "My hero!"}) {
        const auto bubble = art::Picture(bubbles, Sprite("shell/bubble"), {240, 120}).Hidden();
        art::Writing(bubble, words, 34).Stretched({16, 36, 16, 8});
        art::PopsIn(bubble);
    }
    bubbles.Add<shell::DialogueThankyou>()->dialogueParent = bubbles;
    // The holder is visible from 0.6 s to 2.9 s, so the thanks has 2.3 s to be read.
    tween::After(bubbles, kSpeakDelay, [=] { bubbles->Show(); });
    tween::After(bubbles, kSpeakUntil, [=] { bubbles->Hide(); });
}

// A little dust wherever a foot comes down from a hop.
void AddLandingDust(const LevelStage& stage, Scene& scene, const art::Creature& animal, float height) {
    using enum art::Spot;
    const auto dust = Create(scene, "Feet").Add<shell::StepDustParticle>();
    std::vector<std::string> feet;
    const auto under = [&](art::Spot sole, std::string foot) {
        // The puff grows with the animal: a height of 2 gives the plain kDustSize.
        const auto puff = art::Emitter(scene, art::Fx::Dust, kDustSize * height / 2);
        // Multiplying by (1, 0, 1) drops the height, which puts the puff on the ground below the
        // sole. The position is read once, so the animal has to be in its final place by now.
        puff->object->SetPosition(animal.Point(sole)->Position() * Vec3(1, 0, 1));
        if (stage.environment == art::Environment::Snow) puff->settings.colors = kSnowPuffs;
        // Only feet that have an emitter are listed, and so only those get cues below.
        feet.push_back(std::move(foot));
        return puff;
    };
    // Some stand on their knuckles, and hold them up to celebrate.
    if (animal.Point(FrontSoleLeft)->Position().y < kGroundTouch * height) {
        dust->frontLeft = under(FrontSoleLeft, "FL");
        dust->frontRight = under(FrontSoleRight, "FR");
    }
    dust->backLeft = under(HindSoleLeft, "BL");
    dust->backRight = under(HindSoleRight, "BR");
    for (const float landing : kLandings) {
        for (const std::string& foot : feet) {
            // Landings are fractions of the motion's length: in a celebration of 2 s, 0.52 falls
            // at 1.04 s. There is one cue for each foot at each landing, so eight for an animal
            // with all four feet down and four for one that lifts its front.
            animal.Cue(art::Motion::Celebrate, landing * art::LengthOf(art::Motion::Celebrate), [=] {
                // The cue belongs to the animal and the emitters to another object, so a landing
                // is skipped if that object is gone.
                if (dust) dust->PlayStepParticle(foot);
            });
        }
    }
}

}  // namespace

void BuildCompletion(Scene& scene) {
    const LevelStage stage(scene);
    const bool swims = art::AnatomyOf(stage.row.species).plan == art::BodyPlan::Swimmer;
    art::Site site{.radius = 4, .approach = {0, -12}, .seed = stage.level};
    // Swimmers celebrate in water: they get a pond around the origin, are lowered into it further
    // down, and raise no dust.
    if (swims) site.ponds = {art::Circle({0, 0}, 4.5f)};
    stage.Landscape(site);

    // Fitted by width as well as height, so that a long animal stays inside the picture and comes
    // out lower than a tall one.
    const float height = HeightToFit(stage.row.species, kAnimalFrame);
    const auto animal = stage.Animal(scene, {.motion = art::Motion::Celebrate, .height = height});
    // A swimmer sinks by a third of its height, so one that is 1.5 high sits at y = -0.5.
    animal.At({0, swims ? -height / 3 : 0, 0}).Turned({0, 150, 0}).WithMood(art::Mood::Happy);
    art::Effect(scene, art::Fx::Hearts).At({0, height, 0});
    art::Effect(scene, art::Fx::Twinkle).At({0, height / 2, 0});
    // Has to follow the placing above, because the dust is put where the soles are at this moment.
    if (!swims) AddLandingDust(stage, scene, animal, height);
    if (stage.row.species == "dog") Barks(animal, art::Motion::Celebrate);

    const Node camera = Create(scene, "Main Camera").Tagged("MainCamera").At({0, 2.4f, -7.9f});
    const auto cutscene = camera.Facing(kFocus).Add<shell::CutsceneController>();
    cutscene->bearLookat = Create(scene, "Focus").At(kFocus);
    cutscene->_cam = camera.Add<Camera>();
    cutscene->_cam->fieldOfView = 48;
    // The camera already faces kFocus and moves along its own forward, so the focus stays in the
    // middle while it draws nearer.
    tween::MoveBy(camera, kForward * 0.8f, kPushInTime, Space::Self).Eased(Ease::OutSine);

    AddThanks(scene.Hud(), height);
    const auto completion = stage.CompleteInPlace({0, 2, 0});
    // Enabled at once, as this scene has no game that must be won first.
    completion->SetEnabled(true);
    stage.restartButton.Hidden();
}

}  // namespace tolvo::scenes
