// Mites on the skin, and the two games that take them off: the suction nozzle, and the tweezers with their dish.
#include "art/clinic/instruments.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "platform/physics/body.h"
#include "platform/time/time.h"
#include "platform/tween/designed_tween.h"
#include "rescue/mites/mites_remover.h"
#include "scenes/rescue/mite_props.h"
#include "scenes/rescue/treatments.h"

namespace tolvo::scenes {
namespace {

using rescue::MitesRemover;

constexpr int kSuckedMites = 7;
// Openings of the jaws, and Down opens them 2 wider than this. The grab starts from that same 10
// before closing to the shut value, so that the tips do not jump.
constexpr float kOpenTips = 8;
constexpr float kShutTips = 4;
constexpr Vec2 kTweezersPixel{330, 300};
constexpr Vec2 kDishPixel{150, 190};

// Each sits on a bite that fades once it has gone.
std::vector<Node> Infest(const CloseUp& set, int count, float spacing) {
    std::vector<Node> mites;
    for (const Vec2& point : set.Spread(count, spacing)) {
        const Node bite = set.Sore(0.15f, point);
        const Node mite = Mite(set, point);
        // A mite counts as gone once its parent is no longer the bench, so whatever takes one off
        // must give it a new parent or the bite will stay. The bite shrinks to a hundredth and not
        // to zero.
        bite.Add<EachFrame>([bite, mite, skin = set.bench] {
            if (mite->Parent() != skin)
                bite->SetLocalScale(MoveTowards(bite->LocalScale(), Vec3(0.01f), Time::Delta()));
        });
        mites.push_back(mite);
    }
    return mites;
}

// Open and Down follow the flag Down. Grab can cut in from any state and is left only by the
// trigger Drop, so the tips stay shut on the mite after the clip has run out.
Ref<Animator> AnimateTweezers(const art::Jaws& jaws) {
    Clip open("Open", 1);
    Clip down("Down", 1);
    Clip grab("Grab", 2.5f);
    jaws.Animate(open, {{0, kOpenTips}});
    jaws.Animate(down, {{0, kOpenTips + 2}});
    jaws.Animate(grab, {{0.1f, kOpenTips + 2}, {0.45f, kShutTips}});
    const auto pulled = [](float way) { return kRight * way; };
    // Three tugs of growing reach, 0.07, 0.11 and 0.14. The first two spring back, while the third
    // runs on to 0.42 as the mite comes free, and the pop at 2.1 seconds falls inside that last
    // pull.
    grab.Position(jaws.root, {{0.5f, kZero},
                              {0.85f, pulled(0.07f)},
                              {1.05f, kZero},
                              {1.45f, pulled(0.11f)},
                              {1.65f, kZero},
                              {2.05f, pulled(0.14f)},
                              {2.2f, pulled(0.42f), Ease::OutQuad},
                              {2.5f, kZero}});
    grab.At(2.1f, [] { rescue::PlaySound(&shell::SoundManager::NailPoping); });

    const auto animator = jaws.root.Add<Animator>();
    animator->AddState(open).To("Down").When("Down");
    animator->AddState(down).To("Open").When("Down", false);
    animator->AddState(grab).To("Open").OnTrigger("Drop");
    animator->FromAny("Grab").OnTrigger("Grab");
    return animator;
}

Node BuildDish(const CloseUp& set) {
    const Node dish = set.front.Child("Dish").At(set.AtPixel(set.front, kDishPixel)).Hidden();
    art::Prop(dish, "Model", art::KidneyDish().Turned(-22, 0, 0), art::Glossy());
    // Unseen, a floor and four walls keep in what is dropped.
    dish.Add<BoxCollider>(Vec3{1.4f, 0.3f, 1}, Vec3{0, -0.1f, 0});
    // For the right side, across is the z axis, which gives a wall 0.2 thick, 1.6 high and 1.4
    // long with its centre at x = 0.62. The front and back walls swap the two lengths and stand at
    // 0.3, so the inside is 1.04 wide and 0.4 deep.
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
        const Vec3 across = glm::abs(Vec3{side.z, 0, side.x});
        dish.Add<BoxCollider>(glm::abs(side) * 0.2f + across * 1.4f + kUp * 1.6f,
                              side * Vec3{0.62f, 0, 0.3f} + kUp * 0.7f);
    }
    // A trigger above the floor, from 0.22 to 0.62 in height, notices what enters the dish without
    // holding it up.
    AsTrigger(dish.Child("Tray").At({0, 0.42f, 0}).Add<BoxCollider>(Vec3{0.6f, 0.4f, 0.6f}));
    return dish;
}

// Where the tweezers go when they grab: straight before the mite that is nearest on the screen.
void FollowNearestMite(const CloseUp& set, Node spot, Node tool, std::vector<Node> mites) {
    // The list is copied into the update, which therefore outlives the caller's own. It must hold
    // at least one mite, since std::ranges::min has no result for an empty range.
    spot.Add<EachFrame>([=, camera = set.camera] {
        const Vec3 tips = camera->WorldToScreen(tool->Position());
        const auto pixelOf = [&](const Node& mite) { return Vec2(camera->WorldToScreen(mite->Position())); };
        // A mite whose tag has changed counts as infinitely far and is passed over while another
        // still has it. Distances are compared in pixels because depth should not affect which one
        // looks closest.
        const Node nearest = std::ranges::min(mites, {}, [&](const Node& mite) {
            return mite->tag == "Mites" ? Distance(pixelOf(mite), Vec2(tips)) : INFINITY;
        });
        // Keeping the depth of the tips puts the spot in the tool's own plane, over the mite on
        // the screen and not on the skin behind it.
        spot->SetPosition(camera->ScreenToWorld(Vec3(pixelOf(nearest), tips.z)));
    });
}

}  // namespace

Node BuildSuction(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage,
                      {.part = Offered::Flank, .room = Rect::Around({}, {1.3f, 1.3f}), .headShare = 0.9f});
    const std::vector<Node> mites = Infest(set, kSuckedMites, 0.34f);
    const Node tool = set.front.Child("SucktionPipe");
    const auto pipe = tool.Add<rescue::SucktionPipe>();
    FitOutNozzle(set, *pipe, kSuckedMites);
    pipe->targetArea = AimMarker(set, 0.4f);
    pipe->confetti = set.confetti;
    set.PutAwayAtEnd(pipe->pipeTrans);

    HideAtFirstTouch(art::DragHint(set.hud, "Drag over the mites to suck them up", tool, set.bench));
    // The count starts at kSuckedMites, so holding the tool is not enough: the patient is being
    // worked on only once the count has dropped below 7.
    set.patient->isWorkedOn = [pipe] { return Input::Held() && pipe->noOfMites < kSuckedMites; };
    return tool;
}

void BuildTweezers(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage,
                      {.part = Offered::Flank, .room = {{-0.6f, -1.15f}, {0.65f, 0.65f}}, .headShare = 0.85f});
    // One count goes to both the mites and the remover, so the number to be removed matches the
    // number on the skin.
    const int count = stage.CountTasks("mite");
    const std::vector<Node> mites = Infest(set, count, 0.42f);
    for (const Node& mite : mites) {
        // The targets are local, so the mite must already be a child of the tips when this runs;
        // under the bench it would glide to the bench's origin instead. Both tweens last 0.15
        // seconds, so the one returned ends together with the other.
        mite.Add<DesignedTween>([](Ref<Object> held) {
            // It comes forward to the tips and shrinks to their scale, so that the eye sees no change.
            tween::ScaleTo(held, kOne, 0.15f);
            return tween::MoveLocalTo(held, kZero, 0.15f);
        });
    }

    // Three nested nodes share the work: the outer one is dragged, Lean holds the fixed tilt and
    // the root of the jaws plays the clips. The tugs therefore run along the tilted tool.
    const Node tool = set.front.Child("Tweezers").At(set.AtPixel(set.front, kTweezersPixel));
    const art::Jaws jaws = art::Tweezers(tool.Child("Lean").Turned({0, 0, -42}));
    set.MakeDraggable(tool, 0.05f);
    const auto remover = tool.Add<MitesRemover>();
    remover->noOfMites = count;
    remover->anim = AnimateTweezers(jaws);
    // The tips hang from the animated root, so a mite held there is carried along by each tug.
    remover->parentTempParentTrans = jaws.root.Child("Tips");
    remover->confeteeObj = set.confetti;
    remover->tray = BuildDish(set);
    set.PutAwayAtEnd(jaws.root->Parent());
    remover->idlePosition = set.front.Child("GrabSpot");
    FollowNearestMite(set, remover->idlePosition, tool, mites);

    const Node dropHint =
        art::DragHint(set.hud, "Drop it in the dish", tool, remover->tray->FindChild("Tray")).Hidden();
    remover->objectsToDisable = {art::DragHint(set.hud, "Drag the tweezers to a mite", tool, remover->idlePosition)};
    remover->objectsToEnable = {dropHint};
    remover->triggerTrans = dropHint;
    set.patient->isWorkedOn = [remover] { return remover->connectFlag; };
}

}  // namespace tolvo::scenes
