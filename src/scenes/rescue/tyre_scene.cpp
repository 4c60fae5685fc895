// A tyre around the neck, which is worked up and stretched over the head while the screen is held.
#include "art/clinic/troubles.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "art/widgets/widgets.h"
#include "platform/physics/body.h"
#include "platform/tween/tween.h"
#include "rescue/tools/giraffe_rescue.h"
#include "scenes/rescue/close_up.h"
#include "scenes/rescue/treatments.h"
#include "shell/level_complete.h"

namespace tolvo::scenes {
namespace {

using rescue::GiraffeRescue;

constexpr float kRescueTime = 2.4f;

// Keys the tyre's way from the neck to the chin, over the head and off to the side. The points are
// measured on the animal as it stands now, so it has to be placed and posed before this is called.
Clip WorkedOff(const CloseUp& set, Node tyre, float hole) {
    const Vec3 head = set.head.center;
    const Vec3 nose = set.animal.Point(art::Spot::Nose)->Position();
    // The back of the head: from the centre, one head radius directly away from the nose.
    const Vec3 nape = head - Normalized(nose - head) * set.head.radius;
    const Vec3 start = tyre->Position();
    // A point on the line to the head's centre that stops 1.2 head radii short of it. With a
    // radius of 0.5 and a distance of 1.5 that is 1 - 0.6 / 1.5 = 0.6 of the way. The clamp leaves
    // the tyre at its start when the distance is shorter than that.
    const Vec3 chin = Lerp(start, head, Clamp01(1 - 1.2f * set.head.radius / Distance(start, head)));
    const Vec3 brow = Lerp(nose, nape, 0.5f);
    const Vec3 above{head.x, set.limb->Position().y + set.limbLength + 0.1f, head.z};
    // Widens the hole to 0.44 of the length from nose to nape, and never narrows it. A length of 1
    // and a hole of 0.3 give about 1.47, while a hole of 0.5 stays at 1.
    const float stretch = std::max(1.f, 0.44f * Distance(nose, nape) / hole);
    const Vec3 wide{stretch, stretch, 0.8f};
    return Clip("Rescue", kRescueTime)
        .Position(tyre, {{0, start},
                         {1, chin},
                         {1.6f, brow},
                         {2.1f, above},
                         {kRescueTime, above + Vec3{-1.3f, 0.1f, 0}, Ease::Linear}})
        .Scale(tyre, {{0.9f, kOne}, {1.5f, wide}, {1.9f, wide}, {kRescueTime, kOne, Ease::OutBack}})
        .Drive([tyre, rest = tyre->Rotation()](float time, Pose& pose) {
            // The clip time itself is the fraction, so the tyre reaches its lying pose after one
            // second, just as it arrives at the chin.
            const Quat lying = Slerp(rest, Euler(-104, 0, 0), time);
            // A wobble of 11 degrees either way, about twice a second. It is zero at time 0, so
            // the tyre starts exactly from its rest pose.
            pose.SetRotation(tyre, Euler(0, 0, 11 * std::sin(13 * time)) * lying);
        });
}

}  // namespace

Node BuildTyre(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage,
                      {.part = Offered::Neck,
                       .room = {{-0.8f, -0.8f}, {0.8f, 1.6f}},
                       .largestHead = 0.56f,
                       .fieldOfView = GiraffeRescue::kHeldView});
    // Comes after CloseUp, which frames the head for the held view; the camera itself starts at
    // the rest view.
    set.camera->fieldOfView = GiraffeRescue::kRestView;
    const float hole = set.girth + 0.05f;
    const Node tyre = art::Prop(scene, "Tyre", art::Tyre(hole)).At(set.limb->Position());
    // The inner quarter turn brings the tyre's z axis to up, and the outer rotation takes up onto
    // the limb's forward, so the hole faces along the neck.
    tyre->SetRotation(FromToRotation(kUp, set.limb->Forward()) * Euler(-90, 0, 0));
    AddKinematicBody(tyre);
    tyre.Add<MeshCollider>(tyre->Get<MeshRenderer>()->mesh, true)->SetEnabled(false);

    // An invisible picture over the whole screen takes the touches. The game and its hint hang on
    // it, so hiding this one node, as the Level2 stage does, holds both back.
    const Node panel = art::Picture(set.hud, {}, {}).Stretched().Tinted(kClear).Blocking().Named("GiraffePanel");
    const auto rescue = panel.Add<GiraffeRescue>();
    rescue->cam = set.camera;
    rescue->animator = tyre.Add<Animator>();

    const auto ending = Create(scene, "Ending").Add<shell::LevelComplete>();
    ending->confetti = set.confetti;
    ending->tyre = tyre;
    ending->girafeeAnim = rescue->animator;
    ending->onCompleteEvents.Add(rescue, &GiraffeRescue::OnComplete);
    // The last zoom would crop the face, so the camera draws back as it narrows.
    ending->onCompleteEvents.Add(
        [eye = set.camera->object] { tween::MoveBy(eye, -kForward * 1.5f, 0.5f, Space::Self); });
    // LevelClear is keyed at the very end, so the level is won only once the whole clip has
    // played. The clip advances at the "speed" parameter, and a pause keeps the progress made.
    rescue->animator->AddState(WorkedOff(set, tyre, hole).At(kRescueTime, ending, &shell::LevelComplete::LevelClear))
        .speedParameter = "speed";

    const Node hint = art::DragHint(panel, "Drag up to lift the tyre", {130, -200}, {130, 40});
    // Runs on the panel and not on the hint, because a hidden hint could not show itself again.
    panel.Add<EachFrame>([hint] { hint->SetActive(!Input::Held()); });
    set.patient->isWorkedOn = [rescue] { return rescue->AnimatorSpeed() > 0; };
    return panel;
}

}  // namespace tolvo::scenes
