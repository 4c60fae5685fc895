// "Axe": brambles have closed over the animal. They all spring from one gnarled stock in the foreground, and every
// blow on that stock brings down a cane.
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/props/prop.h"
#include "art/props/tools.h"
#include "art/shapes/noise.h"
#include "art/widgets/hint.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"
#include "rescue/axe/branch_cutter_manager.h"
#include "scenes/rescue/cutting_rescues.h"
#include "scenes/rescue/woodwork.h"
#include "scenes/stagecraft.h"
#include "shell/level_leadger.h"

namespace tolvo::scenes {
namespace {

using namespace woodwork;
using rescue::BranchCutterManager;

// side multiplies the x offsets that have to mirror, so it must be +1 or -1. canes must be at
// least 2, because BuildAxe divides by canes - 1 to spread them over the animal.
struct Thicket {
    float side;  // +1 puts the stock on the right.
    int canes;
    Color wood;
    Color leaves;
    Color berries;
};
constexpr Thicket kWinterThicket{1, 6, Rgb(0x6B4468), Rgb(0x2FA070), art::paint::kRed};
constexpr Thicket kSummerThicket{-1, 9, Rgb(0x6E4630), Rgb(0x2C8F3C), art::paint::kPink};

constexpr float kAnimalHeight = 2.45f;
constexpr Vec3 kStock{0.66f, 0, -2.25f};
constexpr float kStockHeight = 0.28f;
constexpr float kCaneRadius = 0.055f;
constexpr int kStepsPerPiece = 6;
constexpr float kAxeSize = 0.95f;
constexpr float kSwingTime = 0.75f;
// The clip calls Axe::Hit at this moment. It has to stay between the raised pose at 0.3 s and the
// lift back that starts at 0.55 s.
constexpr float kLandsAt = 0.42f;
// The game shakes its camera by a whole unit of its parent's space.
constexpr float kShakeScale = 0.2f;

// Each path step gets two thorns, and two steps in three get a leaf or a berry as well. With 7
// points, steps 1, 2 and 4 bear leaves, step 5 a berry, and steps 3 and 6 thorns alone.
art::Shape Bramble(const std::vector<Vec3>& path, const Thicket& thicket, art::Dice& dice) {
    const art::Shape thorn = art::Lathe({{0.035f, 0}, {0, 0.17f}}, 4).Paint(thicket.wood, art::paint::kCutWood);
    const art::Shape leaf =
        art::Ellipsoid({0.085f, 0.15f, 0.025f}, 6).Paint(thicket.leaves, thicket.leaves.Shaded(1.3f)).At(0, 0.17f, 0);
    const art::Shape berry = art::Sphere(0.06f, 6).Paint(thicket.berries).At(0, 0.09f, 0);
    art::Shape cane = art::Tube(path, kCaneRadius, 6).Paint(thicket.wood);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto sprout = [&](const art::Shape& shape) {
            // LookRotation lays the shape's forward axis along the step, so its upright axis
            // stands square to the cane, and the roll then points it to a random side.
            const Quat around = LookRotation(path[i] - path[i - 1]) * Euler(0, 0, dice.Range(0, 360));
            return shape.Turned(around).At(Lerp(path[i - 1], path[i], dice.Range(0, 1)));
        };
        cane += sprout(thorn) + sprout(thorn);
        if (i % 3 != 0) cane += sprout(i % 5 == 0 ? berry : leaf);
    }
    return cane;
}

// Out of the stock, along the ground, and over the animal to its far side. The first ones are slung low across its
// legs and chest, so that its face stays clear.
std::vector<Vec3> CanePath(art::Creature animal, const Thicket& thicket, float share, float lean) {
    const art::Anatomy& body = animal.Body();
    const float back = body.spots[art::Spot::Back].position.y + 0.1f;
    const float width = body.chest.radius + 0.22f;
    const float front = body.chest.center.z + body.chest.radius + 0.2f;
    const bool inFront = share < 0.4f;
    // With 6 canes the shares are 0, 0.2, 0.4 and so on. The first two pass in front of the chest;
    // 0.4 is no longer below the limit and starts the row that runs back from behind the chest's
    // centre to the hips.
    const float z = inFront ? front - share * 0.3f
                            : Lerp(body.chest.center.z - 0.3f, body.hips.center.z - 0.15f, (share - 0.4f) / 0.6f);
    const float height = inFront ? back * (0.4f + 1.2f * share) : back;
    // Offsets are in the animal's own space, counted in body widths and cane heights. The animal
    // is turned towards the camera, so its x axis runs against the scene's, and a negative across
    // lands on the stock's side.
    const auto at = [&](float across, float up, float along) {
        return animal->ToWorld({across * width * thicket.side, up * height, z + along * lean});
    };
    const Vec3 stock{kStock.x * thicket.side, 0.15f, kStock.z};
    const Vec3 foot = at(-1.5f, 0.08f, -1);
    return art::Spline(
        {stock, Lerp(stock, foot, 0.5f) + Vec3(lean * 0.4f, 0.08f, 0), foot, at(-0.95f, 0.75f + lean * 0.3f, -0.4f),
         at(0, 1, 0), at(1, 0.75f - lean * 0.3f, 0.2f), at(1.6f, 0, -1.2f)},
        4);
}

Ref<rescue::Branches> Cane(Scene& scene, const std::vector<Vec3>& path, const Thicket& thicket, art::Dice& dice) {
    const Node cane = Create(scene, "Cane");
    const auto group = cane.Add<rescue::Branches>();
    // Neighbouring pieces share an end point, so the cane shows no gap. A path of 25 points gives
    // 4 pieces, starting at 0, 6, 12 and 18. Steps that can't fill a whole piece are dropped, so
    // 10 points give one piece and lose 3 steps.
    for (auto from = path.begin(); path.end() - from > kStepsPerPiece; from += kStepsPerPiece) {
        const Node piece = LoosePiece(cane, "Piece", Bramble({from, from + kStepsPerPiece + 1}, thicket, dice));
        const Vec3 outward = Normalized(piece->Position() * Vec3(1, 0, 1));
        TumblesWhenLoose(piece, outward * 1.8f + kUp * 2.5f, {dice.Range(-5, 5), 0, dice.Range(-5, 5)}, 0.55f);
        group->pieces.push_back(piece);
    }
    return group;
}

// The stump changes sides with the thicket, but the bushes keep their places. Seeds 1 to 4 make
// the bushes differ from each other and still repeat on each visit.
void AddUndergrowth(Scene& scene, const Thicket& thicket) {
    art::Shape bushes = art::Stump(0.27f, kStockHeight).At(kStock.x * thicket.side, 0, kStock.z);
    int seed = 0;
    for (const Vec3& at : {Vec3(-1.6f, 0, 0.9f), Vec3(-0.5f, 0, 1.9f), Vec3(1.1f, 0, 2), Vec3(1.9f, 0, 0.8f)}) {
        bushes += art::Bush(thicket.leaves, ++seed, art::Fidelity::Near).Scaled(1.15f).At(at);
    }
    art::Prop(scene, "Undergrowth", bushes);
}

// It swings in the picture's plane, outwards, about the end of its haft.
void AddAxe(Scene& scene, Ref<BranchCutterManager> game, const Thicket& thicket) {
    // The haft's end sits one axe length short of the stock, so that the head reaches it: x is
    // 0.66 - 0.95 = -0.29 in winter and 0.29 in summer, where the half turn in facing makes the
    // same clip strike the other way.
    const Vec3 grip{(kStock.x - kAxeSize) * thicket.side, kStockHeight + 0.3f, kStock.z};
    const Vec3 facing{0, thicket.side > 0 ? 0 : 180, 0};
    const Vec3 rest = grip + Vec3(-0.08f * thicket.side, 0.05f, -0.1f);
    game->cutPos = {Create(scene, "CutPos").At(grip).Turned(facing)};
    game->idlePos = Create(scene, "IdlePos").At(rest).Turned(facing);
    game->fMoveSpeed = 2;
    game->bMoveSpeed = 0.25f;
    game->fRotateSpeed = game->bRotateSpeed = 8;

    const Node axe = Create(scene, "Axe").At(rest).Turned(facing);
    const auto blow = axe.Add<rescue::Axe>();
    blow->HitCut.Add(game, &BranchCutterManager::HitCut);
    // The clips turn this child while the manager is handed its parent, so the swing adds to
    // wherever the parent stands.
    const Node model = art::Prop(axe, "Model", art::FellingAxe().Scaled(kAxeSize), art::Glossy());
    constexpr Vec3 kReady{0, 0, -68}, kRaised{0, 0, -38}, kBitten{0, 0, -91};
    game->axe = axe;
    game->axeAnim = axe.Add<Animator>();
    game->axeAnim
        ->AddState(Clip("Ready", 2).Looping().Rotation(model, {{0, kReady}, {1, kReady + kForward * 5.f}, {2, kReady}}))
        .To("Swing")
        .When("Cutting")
        .Fade(0.05f);
    // A swing that has begun always lands, so tapping works as well as holding.
    const Clip swing = Clip("Swing", kSwingTime)
                           .Rotation(model, {{0, kReady},
                                             {0.3f, kRaised},
                                             {kLandsAt, kBitten, Ease::InQuad},
                                             {0.55f, kBitten},
                                             {kSwingTime, kReady}})
                           .At(kLandsAt, blow, &rescue::Axe::Hit);
    // The swing ends in the pose that Ready begins with, so it can hand over with no fade and no
    // jump.
    game->axeAnim->AddState(swing).Then("Ready", 0);
}

art::Creature TrappedAnimal(Scene& scene, const LevelStage& stage, const Thicket& thicket) {
    const auto animal = stage.Animal(scene, {.height = kAnimalHeight}).Turned({0, 180 + 38 * thicket.side, 0});
    // The game runs the animator ten times too fast.
    animal.AddState("Tug", art::Motion::Struggle).speed = 0.1f;
    animal.GetAnimator()->FromAny("Tug").OnTrigger("Hit");
    return animal.OnTrigger("Lay", art::Motion::Sleep).WithMood(art::Mood::Sad);
}

}  // namespace

void BuildAxe(Scene& scene) {
    const LevelStage stage(scene);
    const Thicket& thicket = shell::LevelLeadger::DeerBushCuttingLevel() ? kSummerThicket : kWinterThicket;
    stage.Landscape({.radius = 5, .approach = {0, -10}, .seed = stage.level});
    AddUndergrowth(scene, thicket);
    // The animal has to be placed and turned before the canes are made, because CanePath measures
    // its body and converts points through its place in the scene.
    const auto animal = TrappedAnimal(scene, stage, thicket);

    const auto game = Create(scene, "BranchCutterManager").Add<BranchCutterManager>();
    game->mooseAnim = animal.GetAnimator();
    const Node tripod = Create(scene, "Tripod").At({0, 3.4f, -7}).Scaled(kShakeScale);
    game->cam = MainCamera(tripod, kZero, {0, 0.95f, -0.3f}, 45)->Get<Camera>();
    AddAxe(scene, game, thicket);
    // One run of dice, seeded by the level, serves all the canes, so a level grows the same
    // brambles each time. An extra roll anywhere changes those that follow.
    art::Dice dice(stage.level);
    for (int i = 0; i < thicket.canes; ++i) {
        const float share = static_cast<float>(i) / (thicket.canes - 1);
        game->branchesArray.push_back(
            Cane(scene, CanePath(animal, thicket, share, i % 2 ? 0.3f : -0.3f), thicket, dice));
    }
    game->cuttingPar =
        art::Emitter(Create(scene, "Chips").At({kStock.x * thicket.side, kStockHeight, kStock.z}), art::Fx::WoodChips);
    game->confeteePar = art::Emitter(Create(scene, "Confetti").At({0, 1.5f, 0}), art::Fx::Confetti);
    Once([=] { return game->lCFlag; }, [=] { Rejoice(animal.WithEyes(art::Eyes::Open), art::Motion::Sleep); });

    const Node hint = art::HoldHint(scene.Hud(), "Hold to chop the brambles", {-150 * thicket.side, -190});
    RemindWhenIdle(hint, [=] { return !game->lCFlag; });
    const auto bar = ProgressBar(scene.Hud(), "axe");
    bar.Add<EachFrame>([=] {
        if (!game->idleFlag) hint->Hide();
        // The cast keeps the division from being a whole-number one: 3 of 6 canes give 0.5, not 0.
        // The bar moves at most one full length a second, so a sixth takes about 0.17 s to fill.
        const float done = game->lCFlag ? 1 : static_cast<float>(game->branchesIndex) / thicket.canes;
        bar.part->fillAmount = MoveTowards(bar.part->fillAmount, done, Time::Delta());
    });
}

}  // namespace tolvo::scenes
