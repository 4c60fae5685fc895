// Turtles stranded on their backs on a beach. Each one that is flipped makes for the sea.
#include "art/effects/effects.h"
#include "art/props/nature.h"
#include "art/widgets/hint.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "rescue/common/feedback.h"
#include "rescue/turtles/turtle_click.h"
#include "scenes/rescue/small_rescues.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {
namespace {

using namespace art;
using rescue::TurtleClick;
using rescue::TurtlesCounter;

// The z at which sand meets sea. The length of each turtle's walk is worked out from it.
constexpr float kWaterlineZ = 4;
// The sea is a circle centred this far beyond the waterline, at z = 44. It is so wide that the
// shore is nearly straight: at x = 2 its edge lies only about 0.05 farther out than at x = 0.
constexpr float kSeaRadius = 40;
constexpr float kFlipTime = 0.55f;
constexpr float kPace = 1.7f;
constexpr float kSwimDepth = -0.42f;

struct Stranded {
    Vec3 place;
    float yaw = 0;
};
constexpr std::array<Stranded, 4> kTurtles{
    {{{-0.5f, 0, -1.5f}, 235}, {{1.3f, 0, -0.3f}, 190}, {{-1.5f, 0, 1.3f}, 160}, {{0.45f, 0, 2.4f}, 140}}};

// The hop onto its feet, the walk down the beach, and the swim that ends with a turn to the camera.
Clip WayHome(Node walker, Ref<TurtleClick> turtle, Ref<ParticleSystem> splash, float distance) {
    // The clip's length depends on the walk. With 5.2 units to go, the turtle is at the water
    // after 0.55 + 5.2 / 1.7, about 3.6 s, afloat at 4.3 s and done at 5.9 s.
    const float atWater = kFlipTime + distance / kPace;
    const float afloat = atWater + 0.7f;
    const float end = afloat + 1.6f;
    Clip clip("Home", end);
    // The walk is keyed Linear so that it holds kPace all the way, and the sinking to kSwimDepth
    // starts only at atWater. The last stretch grows with half the distance, so a turtle that
    // walked farther also swims farther.
    clip.Position(walker, {{0, kZero},
                           {kFlipTime / 2, kUp * 0.9f, Ease::OutQuad},
                           {kFlipTime, kZero, Ease::InQuad},
                           {atWater, kForward * distance, Ease::Linear},
                           {afloat, {0, kSwimDepth, distance + 1.2f}, Ease::Linear},
                           {end, {0, kSwimDepth, distance + 1.6f + distance * 0.5f}, Ease::OutSine}});
    clip.Rotation(walker, {{end - 0.8f, kZero}, {end, {0, 180, 0}}});
    // The change to swimming, its sound and the splash share one moment, 0.3 s after the water is
    // reached and before the body is fully down at afloat.
    clip.At(0, turtle, &TurtleClick::OpenAndWalk).At(atWater + 0.3f, turtle, &TurtleClick::Swim);
    return clip.At(atWater + 0.3f, turtle, &TurtleClick::WaterSound).At(atWater + 0.3f, splash, &ParticleSystem::Play);
}

Ref<TurtleClick> BuildTurtle(Scene& scene, const LevelStage& stage, const Stranded& stranded, int index) {
    const Node root = Create(scene, "Turtle").At(stranded.place).Turned({180, stranded.yaw, 0});
    // The root lies upside down, so its local down is up in the world and the sphere sits 0.4
    // above the sand, around the body.
    root.Add<SphereCollider>(0.85f, -kUp * 0.4f);
    const auto turtle = root.Add<TurtleClick>();
    // A second half turn cancels the root's, so that the clip can move the walker with plain kUp
    // and kForward. The look of lying on its back comes from Motion::OnBack instead.
    const Node walker = root.Child("Upright").Turned({180, 0, 0}).Child("Walker");
    const Creature body =
        Creature(walker, stage.row.species, {.skin = index, .motion = Motion::OnBack, .height = 0.95f});
    body.WithMood(Mood::Sad).OnTrigger("Open", Motion::Walk).OnTrigger("Swim", Motion::Swim);

    // Showing this object starts the way home: its ClipPlayer plays on enable, and the dust hangs
    // on it as well. It must therefore stay hidden until the flip.
    const Node flipped = walker.Child("Flipped").Hidden();
    Effect(flipped, Fx::Dust, 0.7f);
    const auto player = flipped.Add<ClipPlayer>();
    player->AddClip(WayHome(walker, turtle, Emitter(walker, Fx::Splash, 0.8f), kWaterlineZ - stranded.place.z - 0.3f));
    player->playOnEnable = true;
    turtle->anim = flipped;
    turtle->onFlipped.Add([body] { body.WithMood(Mood::Happy); });
    turtle->onFlipped.Add(rescue::TickTask);
    return turtle;
}

Shape Beachcombing() {
    const Shape starfish =
        Extrude(RoundCorners(StarOutline(5, 0.3f, 0.13f), 0.04f), 0.08f, 0.03f).AlongZ().At(0, 0.04f, 0);
    // One starfish shape serves twice in different colours. Both rocks lie beyond the waterline
    // and are sunk a little.
    return starfish.Paint(paint::kRed).At(1.9f, 0, -2.4f) +
           starfish.Paint(paint::kPink).Turned(0, 30, 0).At(-0.6f, 0, 3.1f) +
           Rock(paint::kStone, 1).At(2.9f, -0.1f, 4.4f) + Rock(paint::kStone, 2).Scaled(1.4f).At(-3.9f, -0.4f, 8) +
           Palm(paint::kLeaf).Scaled(0.7f).At(-3.2f, 0, 2.6f);
}

}  // namespace

void BuildTurtles(Scene& scene) {
    const LevelStage stage(scene);
    stage.Landscape(
        {.radius = 3.5f, .approach = {0, -12}, .ponds = {Circle({0, kWaterlineZ + kSeaRadius}, kSeaRadius)}});
    Prop(scene, "Beach", Beachcombing());
    MainCamera(scene, {0, 7.2f, -9}, {0, 0, 1.9f}, 46);

    const auto counter = Create(scene, "Turtles").Add<TurtlesCounter>();
    // The level's task list decides how many turtles there are. kTurtles holds four places, and
    // its at() throws for a fifth.
    counter->total = stage.CountTasks("turtle");
    const Node hint =
        TapHint(scene.Hud(), "Tap each turtle to flip it", HintSpot::InWorld(kTurtles[0].place + kUp * 0.4f));
    for (int index = 0; index < counter->total; ++index) {
        const auto turtle = BuildTurtle(scene, stage, kTurtles.at(index), index);
        turtle->onFlipped.Add(counter, &TurtlesCounter::IncreaseCount);
        // The hint points at the first turtle, but flipping any of them hides it.
        turtle->onFlipped.Add(Ref<Object>(hint), &Object::Hide);
    }
    counter->onComplete.Add(Ref<Object>(WinCue(stage, 2.2f, {0, 1.5f, kWaterlineZ}, 1.4f)), &Object::Show);
}

}  // namespace tolvo::scenes
