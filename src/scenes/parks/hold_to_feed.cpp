// The hold-to-feed level: a hungry parrot and its chick on a bough, and a bowl of fruit to toss to them.
#include "art/effects/effects.h"
#include "art/widgets/hint.h"
#include "parks/feeding_manager.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"
#include "scenes/parks/kit.h"

namespace tolvo::scenes::park {
namespace {

using art::Motion;
using art::Snack;
using parks::FeedingManager;

constexpr float kBoughHeight = 1.7f;
constexpr Vec3 kBowl{0.15f, 0.62f, -0.85f};
constexpr float kFruitSize = 0.13f;
// A beak snaps shut just before the next piece sets off.
constexpr float kThrowInterval = 0.42f;
constexpr float kFlightTime = 0.7f;
constexpr float kArcHeight = 0.75f;
constexpr float kGapeTime = 0.12f;
constexpr float kSwallowTime = 0.16f;
constexpr float kWinDelay = 2;
constexpr std::array kFruit{Snack::Apple, Snack::Grapes, Snack::Orange};

art::Shape Perch() {
    const auto limb = [](std::vector<Vec3> path, float from, float to) {
        return art::TaperedTube(art::Spline(path), from, to, 9).Paint(art::paint::kBark, art::paint::kDarkWood);
    };
    // The bough's centre line runs 0.11 below kBoughHeight, at 1.59, so that the birds, which are
    // placed at kBoughHeight, stand on the wood and not in its middle.
    const float y = kBoughHeight - 0.11f;
    const Color leaves = Rgb(0x6DBE45);
    return limb({{-1.6f, -0.2f, 0.5f}, {-1.5f, 1.4f, 0.3f}, {-1.6f, 3, 0.6f}, {-1.3f, 4.4f, 0.8f}}, 0.42f, 0.2f) +
           limb({{-1.5f, y - 0.3f, 0.3f}, {-0.8f, y, 0}, {0.5f, y, 0}, {1.5f, y + 0.15f, 0.1f}}, 0.17f, 0.08f) +
           art::Foliage(leaves, 0.95f, 1, art::Fidelity::Near).At(-1.5f, 4.5f, 0.9f) +
           art::Foliage(leaves, 0.34f, 2, art::Fidelity::Near).At(1.6f, y + 0.25f, 0.25f);
}

art::Shape FruitStand() {
    // The origin is the bottom of the bowl, 0.42 above the ground: the stump is 0.62 - 0.2 = 0.42
    // high and starts that far below, at ground level. The stand must therefore be placed 0.2
    // under kBowl, as BuildHoldToFeed does.
    art::Shape stand =
        art::Stump(0.62f, kBowl.y - 0.2f).At(0, 0.2f - kBowl.y, 0) + art::Bowl(art::paint::kTeal).Scaled(0.55f);
    for (int i = 0; i < 8; ++i) {
        // Six pieces ring the bowl at steps of 60 degrees, and the last two lie higher up, at x =
        // -0.1 and 0.1.
        const Vec3 spot = i < 6 ? Euler(0, 60.f * i, 0) * Vec3(0.27f, 0.3f, 0) : Vec3(0.2f * i - 1.3f, 0.44f, 0);
        stand += art::SnackShape(kFruit[i % kFruit.size()]).Scaled(kFruitSize).Turned(15, 70.f * i, 0).At(spot);
    }
    return stand + art::FlowerBed(art::paint::kPink).Scaled(0.8f).At(1.1f, 0.2f - kBowl.y, 0.4f) +
           art::FlowerBed(kWhite, 1).Scaled(0.7f).At(-1.1f, 0.2f - kBowl.y, -0.3f);
}

// It gapes on "Open", swallows on "Close" and gapes again, and rejoices once "Closed" is set.
Ref<Animator> Hungry(art::Creature bird) {
    const auto animator = bird.WithMood(art::Mood::Sad).GetAnimator();
    // Closed is tested here as well as in the transitions, because the call that Swallow puts off
    // by kSwallowTime can come after the bird has had its fill, and would then open the beak of a
    // bird that is celebrating.
    const auto gape = [bird] {
        if (!bird.GetAnimator()->GetBool("Closed")) bird.OpenMouth(1, kGapeTime).WithMood(art::Mood::Auto);
    };
    bird.AddState("Gape", Motion::Idle).onEnter.Add(gape);
    bird.AddState("Swallow", Motion::Idle).onEnter.Add([=] {
        bird.OpenMouth(0, kGapeTime / 2);
        tween::Punch(bird, tween::Property::Scale, {0.08f, -0.08f, 0.08f}, 2 * kSwallowTime);
        tween::After(bird, kSwallowTime, gape);
    });
    const Node hearts = art::Effect(bird, art::Fx::Hearts, 0.6f).At(kUp * bird.Body().Height()).Hidden();
    animator->GetState("Celebrate").onEnter.Add([=] {
        bird.OpenMouth(0, kGapeTime).WithMood(art::Mood::Happy);
        hearts->Show();
    });
    animator->FromAny("Celebrate").When("Closed");
    // Both triggers demand that Closed is unset, so that a late piece of fruit can't pull the bird
    // out of Celebrate.
    animator->FromAny("Swallow").OnTrigger("Close").When("Closed", false);
    animator->FromAny("Gape").OnTrigger("Open").When("Closed", false);
    return animator;
}

// Fruit that flies from the bowl into the bird's beak.
Template Morsel(art::Creature bird, float size, Ref<FeedingManager> game, void (FeedingManager::*eaten)()) {
    // The meshes are made once here and shared by the pieces thrown. The munch belongs to the
    // bird, since the morsel is destroyed as it lands and would take the sound with it.
    std::vector<MeshPtr> fruit;
    for (const Snack kind : kFruit) fruit.push_back(art::SnackShape(kind).Scaled(size));
    const auto munch = SoundOn(bird, "munch");
    return [=](Place place) {
        const Node morsel = Create(place, "Morsel").At(kBowl + kUp * 0.4f);
        art::Prop(morsel, "Fruit", fruit[game->curCount % fruit.size()]);
        tween::Spin(morsel, {360, 0, 0}, kFlightTime);
        // The beak's position is read at the throw and not tracked after that. The spin lasts just
        // as long as the jump, so the fruit makes one full turn. The game hears of a piece when it
        // lands, not when it is thrown: through IncreaseCount for the parrot and CloseAnimal_2 for
        // the chick.
        tween::JumpTo(morsel, bird.Point(art::Spot::Mouth)->Position(), kArcHeight, 1, kFlightTime).OnComplete([=] {
            munch->Play();
            ((*game).*eaten)();
            morsel->Destroy();
        });
        return morsel;
    };
}

}  // namespace

void BuildHoldToFeed(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape({.center = {0, 0, -1}, .radius = 4.5f});
    MainCamera(scene, {0, 3, -7.8f}, {0, 1.9f, 0}, 44);
    art::Prop(scene, "Tree", Perch());
    art::Prop(scene, "FruitStand", FruitStand()).At(kBowl - kUp * 0.2f);

    // 180 degrees would face the camera; 148 here and 208 for the chick turn the two birds
    // inwards, towards each other.
    const auto parrot = stage.Animal(scene, {.height = 1.65f}).At({-0.35f, kBoughHeight, 0}).Turned({0, 148, 0});
    const auto chick = art::Creature(scene, stage.row.species, {.skin = 1, .height = 0.95f});
    chick.At({0.85f, kBoughHeight, 0}).Turned({0, 208, 0});

    const auto game = Create(scene, "FeedingManager").Add<FeedingManager>();
    game->spawnDelay = kThrowInterval;
    game->sliderFillSpeed = 8;
    game->animalAnim = Hungry(parrot);
    game->animalAnim2 = Hungry(chick);
    game->foodItem = Morsel(parrot, kFruitSize, game, &FeedingManager::IncreaseCount);
    game->foodItem2 = Morsel(chick, kFruitSize * 0.7f, game, &FeedingManager::CloseAnimal_2);

    const auto fullness = art::Slider(scene.Hud(), {340, 38}, theme::kOrange).Pin(ui::kBottom, {14, 52});
    art::Icon(fullness, "feed", 70).Pin(ui::kLeft, {-14, 6});
    game->progressSlider = fullness;
    const auto hint = art::HoldHint(scene.Hud(), "Hold to toss the fruit", {170, -190});
    hint.Add<EachFrame>([=] {
        // A press over the HUD neither starts the feeding nor dismisses the hint.
        if (!Input::Pressed() || Pointer::IsOverUi()) return;
        game->Spawn(0);
        hint->Hide();
    });

    const Node win = WinCue(stage, kWinDelay, {0, 3, -0.5f});
    // The task is ticked off when the win cue is shown, not when it is built here.
    WhenShown(win, rescue::TickTask);
    game->delayAndWin = win;
}

}  // namespace tolvo::scenes::park
