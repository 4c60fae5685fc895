// A thorn, a splinter, a stick, a shard or a hook in the flank: a tool is dragged onto it, and then pulled.
#include "art/clinic/instruments.h"
#include "art/clinic/troubles.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "platform/physics/body.h"
#include "rescue/treatment/level_two.h"
#include "rescue/treatment/nail_trigger.h"
#include "rescue/treatment/next_level_trigger.h"
#include "scenes/rescue/close_up.h"
#include "scenes/rescue/treatments.h"
#include "shell/itwana.h"

namespace tolvo::scenes {
namespace {

using rescue::LevelTwo;
using rescue::NailTrigger;

// How far the thorn must come. The exit sits at 0.62 + 2 * 0.05 = 0.72, and two spheres of radius
// 0.05 touch when their centres are 0.1 apart, so the thorn meets it after 0.62.
constexpr float kPullLength = 0.62f;
constexpr float kTouchRadius = 0.05f;
constexpr float kToolSize = 0.82f;
constexpr float kHintTravel = 170;
constexpr Vec2 kToolPixel{200, 200};

// What is stuck in the skin. `field` says which member of `LevelTwo` gets the extra prop; it is
// null for the thorn, which is built in each case.
struct Trouble {
    const char* name;
    art::Shape (*shape)();
    Ref<Object> LevelTwo::*field;
    bool needsPliers;
};

Trouble TroubleOf(Stuck stuck) {
    switch (stuck) {
        case Stuck::Thorn: return {"thorn", art::Thorn, nullptr, false};
        case Stuck::Splinter: return {"splinter", art::Splinter, &LevelTwo::wood, false};
        case Stuck::Stick: return {"stick", art::Stick, &LevelTwo::wood, true};
        case Stuck::Glass: return {"glass", art::GlassShard, &LevelTwo::glass, false};
        case Stuck::Hook: return {"hook", art::FishHook, &LevelTwo::hook, true};
    }
    return {};
}

Node BuildThorn(const CloseUp& set, LevelTwo& two, const Trouble& trouble) {
    // The thorn leans the way the player is told to pull. `BuildPullHints` repeats this test to
    // choose its word, so both must change together.
    const Vec3 out = rescue::PullDirection().y > 0 ? Vec3{-0.32f, 0.8f, -0.55f} : Vec3{-0.52f, 0.62f, -0.6f};
    const Node nail = set.bench.Child("Nail").At(set.OnSkin({})).Hidden();
    // Its x axis faces the camera, so that flat things show their broad side.
    const Vec3 side = Normalized(glm::cross(kForward, out));
    // Forward runs into the skin, so -kForward in the nail's space is the way out. The exit and
    // the grip are both placed by that.
    nail->SetLocalRotation(LookRotation(-out, -side));
    const Node thorn = art::Prop(nail, "Thorn", art::Thorn(), art::Glossy()).Tagged("Thorn");
    AddKinematicBody(thorn);
    thorn.Add<SphereCollider>(kTouchRadius);
    // Anything else hangs under the thorn as a hidden prop, and so moves with it.
    if (trouble.field) two.*trouble.field = art::Prop(thorn, trouble.name, trouble.shape(), art::Glossy()).Hidden();

    const Node exit = nail.Child("Exit").At(-kForward * (kPullLength + 2 * kTouchRadius)).Hidden();
    AsTrigger(exit.Add<SphereCollider>(kTouchRadius));
    // Must match the tag given to the thorn above.
    exit.Add<rescue::NextLevelTrigger>()->tagField = "Thorn";
    two.nailObj = nail;
    two.thorn = thorn;
    two.nextLevelTriggerObj = exit;
    return nail;
}

Node BuildPullTool(const CloseUp& set, LevelTwo& two, Node grip, bool pliers) {
    const Vec3 place = pliers ? NailTrigger::kDevicePlace : NailTrigger::kTweezerPlace;
    const Quat rotation = pliers ? kNoRotation : Euler(NailTrigger::kTweezerAngles);
    two.tuser = set.MountFor(grip, "Tuser", place, rotation).Hidden();
    const Node tool = Create(two.tuser, pliers ? "Pliers" : "Tweezer").Tagged(pliers ? "Device" : "Tweezer");
    tool.At(set.AtPixel(two.tuser, kToolPixel))->SetLocalRotation(rotation);
    tool.Child("Loose");
    const art::Jaws jaws = pliers ? art::Pliers(tool) : art::Tweezers(tool);
    // It waits lying across the screen, and swings into line as it glides home.
    jaws.root.Scaled(kToolSize)->SetRotation(set.bench->Rotation() * Euler(0, 0, 6));
    const float open = pliers ? 17 : 8;
    for (const Node& half : {jaws.upper, jaws.lower}) half.Turned({0, 0, half == jaws.upper ? -open : open});
    Clip pinch("Pinch", 0.7f);
    pinch.Drive([model = jaws.root, lying = jaws.root->LocalRotation()](float time, Pose& pose) {
        // `lying` was taken at build time, relative to the tool. Easing it to no rotation lines
        // the model up with the tool's own axes within 0.45 seconds.
        pose.SetRotation(model, Slerp(lying, kNoRotation, SmoothStep(0, 0.45f, time)));
    });
    const auto animator = tool.Add<Animator>();
    // The jaws are still open when the model is nearly in line, then close to 42%: pliers go from
    // 17 to 7.14 degrees between 0.4 and 0.65 seconds.
    animator->AddState(jaws.Animate(pinch, {{0.4f, open}, {0.65f, open * 0.42f, Ease::InQuad}}));
    // Off for now, so that the pinch does not play while the tool waits.
    animator->SetEnabled(false);
    set.MakeDraggable(tool, 0.08f);
    return tool;
}

void BuildHealingWound(const CloseUp& set, LevelTwo& two) {
    using shell::itwana;
    two.wound = set.Sore(0.27f);
    const auto healing = two.wound->Add<itwana>();
    healing->type = itwana::Type::Scale;
    healing->method = itwana::Method::To;
    healing->axis = itwana::Axis::XYZ;
    healing->easeType = itwana::EaseType::easeInBack;
    healing->time = 0.6f;
    // Only set up here; left on, it would scale the wound while the thorn is still in.
    healing->SetEnabled(false);
}

void BuildPullHints(const CloseUp& set, LevelTwo& two, Node tool, Node grip, const std::string& name) {
    two.tutorial = art::Layer(set.hud, "Tutorial");
    two.onBoarding = {art::DragHint(two.tutorial, "", tool, grip).Hidden()};
    art::HintLine(two.tutorial, "Drag the tool to the " + name);

    const auto pullHint = [&](Vec2 way, const std::string& words) {
        // Centres the stroke on {60, -170}: leftwards it runs from {145, -170} to {-25, -170}.
        const Vec2 from = Vec2{60, -170} - way * (kHintTravel / 2);
        return art::DragHint(two.tutorialHand, "Pull " + words + " and hold", from, from + way * kHintTravel);
    };
    two.tutorialHand = art::Layer(set.hud, "TutorialHand").Hidden();
    pullHint({-1, 0}, "left");
    // It shares a layer with the left hint, so it is hidden on its own as well; otherwise both
    // would show together.
    two.tutorialHandElephant =
        pullHint(rescue::PullDirection(), rescue::PullDirection().y > 0 ? "up" : "left").Hidden();
}

}  // namespace

void BuildPull(Scene& scene, const LevelStage& stage, LevelTwo& two, Stuck stuck) {
    const CloseUp set(scene, stage, {.part = Offered::Flank, .room = {{-1, -0.9f}, {0.5f, 0.9f}}, .headShare = 1.2f});
    const Trouble trouble = TroubleOf(stuck);
    // The order is fixed: the grip hangs on the nail, and the tool and the hints need the grip.
    // `BuildThorn` also fills `two.thorn`, which is used below.
    const Node nail = BuildThorn(set, two, trouble);
    const Node grip = nail.Child("Grip").At(-kForward * art::kGripDistance).Turned({0, 90, 0});
    const Node tool = BuildPullTool(set, two, grip, trouble.needsPliers);
    for (const Node& held : {Node(two.thorn), tool}) set.PutAwayAtEnd(held);
    BuildHealingWound(set, two);
    BuildPullHints(set, two, tool, grip, trouble.name);

    two.triggerObj = grip;
    AsTrigger(grip.Add<SphereCollider>(0.36f));
    grip.Add<NailTrigger>()->confetti = two.confetti = set.confetti;
    two.mainCamera = set.camera->object;
    set.patient->isWorkedOn = [thorn = two.thorn, last = kZero]() mutable {
        // True when the thorn has moved since the last call. Each call stores the new position, so
        // a second call in the same frame would give false.
        return !Approximately(std::exchange(last, thorn->LocalPosition()), thorn->LocalPosition());
    };
}

}  // namespace tolvo::scenes
