// A muddy hoof held up to the camera: a pick flicks the clods off, and a new shoe is dragged on.
#include "art/clinic/instruments.h"
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "platform/physics/body.h"
#include "platform/time/time.h"
#include "rescue/hoof/dirt_cleaner.h"
#include "rescue/hoof/horse_cleaning_manager.h"
#include "rescue/hoof/horse_shoe.h"
#include "scenes/rescue/close_up.h"
#include "scenes/rescue/treatments.h"
#include "shell/small/movers.h"

namespace tolvo::scenes {
namespace {

using art::Shape;
using rescue::HorseCleaningManager;

// The count drives both the loop and the sunflower pattern, so a new value spreads the clods over
// the same disc again.
constexpr int kClods = 22;

// The other depths in the scene are offsets from this one along the bench's forward axis, and more
// negative is nearer the viewer: the sole is at -0.07, the placement hint at -0.09, the clods at
// -0.10 and the fitted shoe at -0.12. Keep that order when changing an offset, or one layer sinks
// into another.
constexpr float kSoleDepth = -0.07f;
constexpr float kCarriedShoeSize = 0.85f;
constexpr Vec2 kPickPixel{380, 340};
constexpr Vec2 kShoePixel{410, 290};
constexpr Vec2 kOffscreenPixel{760, 290};
constexpr float kPickRock = 40;   // Degrees a second for each unit of the pointer's sideways travel.
constexpr float kPickSettle = 8;  // How fast a pick that is let go comes back to rest.

// The wall and sole are cylinders standing on the y axis, so they are turned by -90 degrees to
// bring their flat ends round to the viewer. The frog is extruded from an outline that already
// faces that way, so it is only scaled, its points being given for a hoof of radius 1.
void BuildSole(const CloseUp& set, float radius) {
    const Shape wall = art::Cylinder(radius, 0.3f, 0.06f, 24).Paint(Rgb(0x4C3A33)).At(0, -0.15f, 0);
    const Shape sole = art::Cylinder(0.84f * radius, 0.03f, 0.012f, 24).Paint(Rgb(0xF3D9B5));
    const Shape frog =
        art::Extrude(art::RoundCorners({{0, -0.3f}, {0.3f, 0.75f}, {0, 0.6f}, {-0.3f, 0.75f}}, 0.08f), 0.14f, 0.04f);
    art::Prop(set.bench, "Hoof", (wall + sole).Turned(-90, 0, 0) + frog.Scaled(radius).Paint(Rgb(0xD9A583)))
        .At(kForward * kSoleDepth);
}

// Returns the parent of the clods rather than the clods themselves; the manager is handed this one
// node as its piecesParent.
Node BuildClods(const CloseUp& set, float radius) {
    const Node clods = set.bench.Child("Dirt");
    const float size = 0.23f * radius;
    const MeshPtr clod = art::Ellipsoid({size, size, 0.6f * size}, 9).Lumpy(0.2f * size, size);
    for (int index = 0; index < kClods; ++index) {
        // With a hoof radius of 1 the outermost centres lie at 0.76 and a clod reaches 0.23
        // further, to 0.99, so the mud covers the sole without spilling past the wall.
        const Vec2 point = 0.76f * radius * SunflowerSeed(index, kClods);
        // Indices 3, 10 and 17 come out as stones. The rest vary in brightness between 0.82 and
        // 1.18, and since the variation comes from the index alone, the hoof looks the same on
        // each build.
        const Color mud = index % 7 == 3 ? art::paint::kStone : Rgb(0x7C5330).Shaded(1 + 0.18f * std::sin(5.f * index));
        const Node piece = art::Prop(clods, "Clod", clod, {.color = mud}).Tagged("Pieces");
        piece.At(Vec3(point, kSoleDepth - 0.03f)).Turned({0, 0, 70.f * index});
        AsTrigger(piece.Add<SphereCollider>(0.7f * size));
        AddKinematicBody(piece);
    }
    return clods;
}

// The pick is two nodes deep: dragging moves the outer one, while rocking turns only the model
// inside it. The dust and the sound hang on the outer node, so they travel with the drag.
Node BuildPick(const CloseUp& set) {
    const Node pick = set.front.Child("Pick").At(set.AtPixel(set.front, kPickPixel));
    const Node model = art::Prop(pick, "Model", art::HoofPick().Turned(0, 0, -55), art::Glossy());
    set.MakeDraggable(pick, 0.06f);
    const auto cleaner = pick.Add<rescue::DirtCleaner>();
    cleaner->drops = art::Emitter(pick, art::Fx::Dust, 0.15f);
    // However the pick leans, its dust falls the way it was set up to.
    cleaner->drops->object->Add<shell::RotationController>();

    // The pick rocks with each stroke across the hoof, and settles when it is let go.
    const auto rock = model.Add<shell::RotationControllerMud>();
    rock->Rotspeed = kPickRock;
    // The resting rotation is captured here, before any stroke has turned the model. A held
    // pointer leaves the turning to DragMe; once it is released, each frame closes part of the
    // remaining angle, about 13 percent (8 / 60) at 60 frames a second.
    model.Add<EachFrame>([=, rest = model->LocalRotation()] {
        if (Input::Held()) return rock->DragMe();
        model->SetLocalRotation(Slerp(model->LocalRotation(), rest, kPickSettle * Time::Delta()));
    });
    cleaner->cleaningAudio = pick.Add<AudioSource>(Sound("hoof_cleaning"));
    // Looping together with playOnEnable makes the enabled flag the switch for the sound, so the
    // scraping can be started and stopped without calling Play.
    cleaner->cleaningAudio->loop = cleaner->cleaningAudio->playOnEnable = true;
    cleaner->cleaningAudio->SetEnabled(false);
    return pick;
}

// The shoe starts hidden and off screen, with its slide already aimed at ShoeRest. The pulse
// belongs to the placement hint, so that hint has to exist before this is called.
Node BuildShoe(const CloseUp& set, float radius, Ref<rescue::ScaleAnimation> pulse) {
    const Node shoe = set.front.Child("Horseshoe").At(set.AtPixel(set.front, kOffscreenPixel)).Tagged("Shoe").Hidden();
    const Node model =
        art::Prop(shoe, "Model", art::Horseshoe().Scaled(radius), art::Glossy()).Scaled(kCarriedShoeSize);
    // A kinematic body takes part in trigger contacts but is not moved by gravity or collisions,
    // which leaves the shoe's position to the slide, the drag and the fitting.
    AddKinematicBody(shoe);
    shoe.Add<SphereCollider>(0.1f);
    const auto slide = shoe.Add<rescue::ShoeEaseIn>();
    slide->target = set.front.Child("ShoeRest").At(set.AtPixel(set.front, kShoePixel));
    slide->speed = 4;

    // It is dragged and glides before the hoof; its fitting then drives it the rest of the way, at its full size.
    const auto handler = shoe.Add<rescue::HorseShoeHandler>();
    // This node is given no position, so it stands at the origin of the front. The trigger and
    // ShoePlacement added to it below make it the place where a dragged shoe is noticed.
    handler->shoePlacementTransform = set.front.Child("ShoePlace");
    handler->myCamera = set.camera;
    handler->scaleAnimation = pulse;
    handler->normalizedScreenBounds = {0.95f, 0.92f};
    handler->movementSpeed = 25;
    handler->shoeAnimationSpeed = 10;
    // The hoof belongs to the bench and the shoe to the front, so the spot on the sole goes
    // through world space into the front's coordinates. The clip moves the model inside the shoe
    // node, so this lands on the sole only while the shoe node itself stands at the front's
    // origin, as ShoePlace does.
    const Vec3 home = set.front->ToLocal(set.bench->ToWorld(kForward * (kSoleDepth - 0.05f)));
    // Cancels the front's own scale: if the front were scaled by 0.5, the model would end at 2 and
    // appear at the size its mesh was built.
    const Vec3 fullSize = kOne / set.front->LocalScale();
    const auto fitting = shoe.Add<Animator>();
    // The model swells from 0.85 to 1.35 in the first quarter second and then drops to full size
    // as it reaches the sole, so both tracks must end together at 0.5.
    fitting->AddState(
        Clip("Fit", 0.5f)
            .Position(model, {{0, kZero}, {0.5f, home, Ease::InQuad}})
            .Scale(model, {{0, Vec3(kCarriedShoeSize)}, {0.25f, Vec3(1.35f)}, {0.5f, fullSize, Ease::InQuad}}));
    // Fit is the animator's only state, so the animator stays off until the shoe is to be fitted.
    fitting->SetEnabled(false);
    AsTrigger(handler->shoePlacementTransform->Add<SphereCollider>(0.6f * radius));
    handler->shoePlacementTransform->Add<rescue::ShoePlacement>();
    return shoe;
}

}  // namespace

void BuildHoof(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage, {.part = Offered::Sole, .room = {{-0.7f, -0.7f}, {0.7f, 0.6f}}});
    // The floor of 0.5 keeps thin legs workable: a girth of 0.3 would give 0.36 and is raised to
    // 0.5, while a girth of 0.6 gives 0.72.
    const float radius = std::max(0.5f, 1.2f * set.girth);
    BuildSole(set, radius);
    const auto manager = Create(scene, "Farrier").Add<HorseCleaningManager>();
    manager->piecesParent = BuildClods(set, radius);
    manager->chisel = BuildPick(set);
    manager->placementHint =
        art::Prop(set.bench, "PlacementHint", art::Horseshoe().Scaled(0.95f * radius).Paint(kWhite),
                  {.color = Rgb(0x8CFFB4, 0.6f), .lit = false})
            .At(kForward * (kSoleDepth - 0.02f));
    // BuildShoe passes this animation to the shoe's handler, so it must be set before the shoe is
    // built.
    manager->scaleAnimation = manager->placementHint->Add<rescue::ScaleAnimation>();
    manager->scaleAnimation->speed = 2.2f;
    manager->horseShoe = BuildShoe(set, radius, manager->scaleAnimation);
    set.patient->onLeg.push_back(manager->horseShoe);
    manager->dustP = art::Emitter(set.front, art::Fx::Healed, 0.5f);
    manager->confetee = art::Emitter(scene, art::Fx::Confetti, 1.5f);
    manager->confetee->object->SetPosition(set.confetti->Position());
    manager->cameraTrans = set.camera->object;

    const auto line = art::HintLine(set.hud, "Scrape the mud off the hoof");
    manager->onBoarding = line;
    manager->placeShoe.Add(Ref<Object>(line), &Object::Hide);
    HideAtFirstTouch(art::DragHint(set.hud, "", manager->chisel, set.bench));
    const auto handler = manager->horseShoe->Get<rescue::HorseShoeHandler>();
    const Node shoeHint = art::DragHint(set.hud, "", manager->horseShoe, set.bench).Hidden();
    // The update lives on the manager, not on the hint it switches off. The hint shows only while
    // the shoe's handler is live, the placement hint is still up and nothing is being held, so it
    // returns whenever the shoe is let go too early.
    manager->object->Add<EachFrame>(
        [=] { shoeHint->SetActive(handler->IsLive() && manager->placementHint->IsActiveSelf() && !Input::Held()); });
    set.patient->isWorkedOn = [pick = manager->chisel] { return Input::Held() && pick->IsActive(); };
    // Healed is read from the confetti on each call and not stored, so it holds only while the
    // confetti is playing.
    set.patient->isHealed = [confetti = manager->confetee] { return confetti->IsPlaying(); };
}

}  // namespace tolvo::scenes
