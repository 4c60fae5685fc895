/*
 * Builds the pieces that a close-up mite game is put together from: wriggling mites on the skin, a
 * stream of air, an aiming ring and the fittings of a suction nozzle. The nozzle component comes
 * from the caller, and fitting it out adds the air stream at its mouth but neither the ring nor
 * the mites, of which it is told only the number. The stream and the ring are handed over
 * disabled, for other code to switch on.
 */
#include "scenes/rescue/mite_props.h"

#include "art/clinic/instruments.h"
#include "art/clinic/troubles.h"
#include "art/props/prop.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "rescue/mites/mites.h"

namespace tolvo::scenes {
namespace {

constexpr Vec2 kNozzlePixel{330, 250};
constexpr float kNozzleLean = -48;

}  // namespace

Node Mite(const CloseUp& set, Vec2 point, float size) {
    // Read before the new node is added, this number sets the mite's tilt and the phase of its
    // wriggle, so neighbours do not move in step. The tilt stays within 50 degrees either way: 0
    // gives none, and 1 gives about 34 degrees.
    const int index = set.bench->ChildCount();
    const Node mite = set.bench.Child("Mite").Tagged("Mites").At(set.OnSkin(point)).Scaled(size);
    mite.Turned({0, 0, 50 * std::sin(2.4f * index)}).Add<SphereCollider>(0.11f);
    AddKinematicBody(mite);
    const auto flight = mite.Add<rescue::Mites>();
    flight->moveDelay = 0.18f;
    flight->scaleDelay = 0.25f;

    // The legs are a child of the body, so their quick swing adds to its slow one. The mite's own
    // node is left out of the clip, which keeps its tilt and position free for the flight.
    const Node body = art::Prop(mite, "Body", art::MiteBody(), art::Glossy());
    const Node legs = art::Prop(body, "Legs", art::MiteLegs());
    const auto wriggle = body.Add<ClipPlayer>();
    // The body swings once and the legs five times in the clip's one second. Both being whole
    // numbers, the loop closes without a jerk.
    wriggle->AddClip(Clip("Wriggle", 1).Looping().Drive([=](float time, Pose& pose) {
        pose.SetRotation(body, Euler(0, 0, 14 * std::sin(kTau * time + index)));
        pose.SetRotation(legs, Euler(0, 0, 12 * std::sin(5 * kTau * time + index)));
    }));
    wriggle->playOnEnable = true;
    return mite;
}

// The particles are given no speed of their own and are simulated in the node's space, so they
// follow the tool and leave the motion to VacuumParticles. Width and pull scale with the reach:
// 0.5 gives a radius of 0.35 and a suction of 1.5.
Ref<rescue::VacuumParticles> AirStream(Place place, float reach) {
    const Node stream = Create(place, "AirStream");
    stream.Add<ParticleSystem>(ParticleSettings{.colors = {kWhite.WithAlpha(0.8f), art::paint::kGlass},
                                                .rate = 70,
                                                .loop = true,
                                                .playOnEnable = false,
                                                .worldSpace = false,
                                                .speed = {0, 0},
                                                .size = {0.03f, 0.05f},
                                                .fadeIn = 0.3f,
                                                .stretch = 0.06f});
    const auto vacuum = stream.Add<rescue::VacuumParticles>();
    vacuum->shapeZ = reach;
    vacuum->shapeRad = 0.7f * reach;
    vacuum->suctionVel = 3 * reach;
    vacuum->sinFrequency = {9, 7};
    vacuum->sinMultiplier = {0.3f, 0.3f};
    vacuum->SetEnabled(false);
    return vacuum;
}

Ref<SpriteRenderer> AimMarker(const CloseUp& set, float size) {
    const auto marker = set.bench.Child("Marker").Add<SpriteRenderer>(Sprite("ui/ring"));
    marker->size = Vec2(size);
    marker->color = kWhite.WithAlpha(0.7f);
    marker->throughSolids = true;
    marker->SetEnabled(false);
    return marker;
}

// The outer node takes the drag and the pipe inside it takes the lean, so pressing can tip the
// pipe from -48 to -56 degrees without disturbing the drag.
void FitOutNozzle(const CloseUp& set, rescue::Nozzle& nozzle, int mites) {
    const Node tool = Node(nozzle.object).At(set.AtPixel(set.front, kNozzlePixel));
    nozzle.noOfMites = mites;
    nozzle.staticPos = {0, 0, kNozzleLean};
    nozzle.pressedPos = {0, 12, kNozzleLean - 8};
    const Node pipe = tool.Child("Pipe").Turned(nozzle.staticPos);
    art::Prop(pipe, "Model", art::SuctionNozzle(), art::Glossy()).At({0.14f, 0, 0})->Get<MeshRenderer>()->castShadows =
        false;
    nozzle.pipeTrans = pipe;
    nozzle.enteringPoint = pipe.Child("Throat").At({0.25f, 0, 0});
    // The turn points the stream's z axis along the pipe's negative x, out of the mouth. The
    // throat lies 0.05 further in, behind the point the air is drawn to.
    nozzle.vacuumParticles = AirStream(pipe.Child("Mouth").At({0.2f, 0, 0}).Turned({0, -90, 0}), 0.5f);
    tool.Add<AudioSource>(Sound("suction"))->loop = true;
    set.MakeDraggable(tool, 0.08f);

    const Node aim = tool.Child("Aim");
    nozzle.rayOrign = aim;
    // Turning the aim along the line from the eye through the tool makes a ray from it meet the
    // skin where the player sees the nozzle. A fixed forward ray would miss by more the further
    // the tool is from the middle of the view.
    aim.Add<EachFrame>(
        [aim, eye = set.camera->object] { aim->SetRotation(LookRotation(aim->Position() - eye->Position())); });
    // Something for the marker to land on.
    set.bench.Child("Skin").Add<BoxCollider>(Vec3{8, 8, 0.01f}, kForward * 0.5f)->isTrigger = true;
}

}  // namespace tolvo::scenes
