/*
 * Builds the cameras, scope overlay and fades of the capture scenes, with the small components
 * that move them. The camera makers share ViewCamera and add what they need: a dolly for the
 * opening, drag limits and a kick for the scope, glides for the cut scenes. DistanceShowing ties
 * distance, field of view and visible height together; the opening's start, its station and its
 * movement are worked out from it, so they agree with one another.
 */
#include "scenes/capture/views.h"

#include "art/widgets/widgets.h"
#include "capture/staging.h"
#include "platform/input/input.h"
#include "platform/render/lighting.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "shell/itwana.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

constexpr float kNearPlane = 0.2f;
constexpr float kFarPlane = 2400;
// Pixels that the picture moves for each pixel that the finger does.
constexpr float kAimGain = 1.3f;
constexpr float kKickShare = 0.12f;  // Of the field of view.
// The height of a picture, in spans of its subject.
constexpr float kSpansInScope = 2.8f;
constexpr float kSpansAtStart = 2.9f;
constexpr float kSpansInCloseUp = 2.25f;
constexpr float kSpansInWideView = 3.6f;
constexpr float kEndingGlideTime = 1.1f;

// Half the height over the distance is the tangent of half the angle: a height of 10 at 90 degrees
// gives 10 / (2 * 1) = 5.
float DistanceShowing(float height, float fieldOfView) {
    return height / (2 * std::tan(Radians(fieldOfView / 2)));
}

// From the station, to where a lens shows so much height of the subject.
Vec3 StandBack(const Opening& opening, float height, float fieldOfView) {
    const Vec3 back = opening.station - opening.subject;
    // The offset is as long as the wanted distance less the present one, so it is zero when the
    // station already shows that height. Only its vertical part is scaled by `climb`.
    return (Normalized(back) * DistanceShowing(height, fieldOfView) - back) * Vec3(1, opening.climb, 1);
}

// Moves a camera so that its subject shrinks less than the widening lens would have it.
class Dolly : public Component {
public:
    explicit Dolly(Opening plan) : opening(plan) {}

private:
    void Start() override { station = object->LocalPosition(); }
    void LateUpdate() override {
        const Vec3 sight = opening.subject - opening.station;
        const float view = object->Get<Camera>()->fieldOfView;
        const float crept = SmoothStep(0, opening.seconds, Time::SinceSceneLoad());
        const float close = opening.span * Lerp(kSpansAtStart, kSpansInCloseUp, crept);
        // The height that the wide lens shows from the station itself. At that view StandBack
        // returns zero, so the camera stands on its station when the dolly switches itself off.
        const float wide = Length(sight) / DistanceShowing(1, capture::kWideView);
        const float height = Lerp(close, wide, InverseLerp(capture::kCloseUpView, capture::kWideView, view));
        // The point that the camera faces now, as far off as the subject. It must be taken before
        // `away` changes; looking at it again after the move keeps a turn that aiming has given
        // the camera.
        const Vec3 looked = object->Position() + object->Forward() * Length(sight - away);
        away = StandBack(opening, height, view);
        object->SetLocalPosition(station + away);
        object->LookAt(looked);
        if (view >= capture::kWideView) SetEnabled(false);
    }

    Opening opening;
    Vec3 station;
    Vec3 away;
};

// It starts after the landscape has set the light.
class ThinnerHaze : public Component {
public:
    explicit ThinnerHaze(float magnification) : factor(magnification) {}

private:
    // A landscape magnified 4 times gets a quarter of the density, so that its far end is no
    // hazier than before.
    void Start() override { Lighting::Current().fogDensity /= factor; }

    float factor;
};

class Shadowing : public Component {
public:
    Shadowing(Ref<Object> followed, Vec3 gap) : leader(followed), offset(gap) {}

private:
    void Update() override { object->SetPosition(leader->Position() + offset); }

    Ref<Object> leader;
    Vec3 offset;
};

}  // namespace

// A long animal counts by its length: height 2 and length 3 give 2.7.
float SpanOf(const art::Creature& animal) {
    return std::max(animal.Body().Height(), animal.Body().Length() * 0.9f);
}

// The inverse of DistanceShowing. A span of 5 fills 14 units with its margin, which from 7 units
// away takes 2 * atan(14 / 14) = 90 degrees.
float ViewOf(const art::Creature& animal, float distance) {
    return 2 * Degrees(std::atan(SpanOf(animal) * kSpansInScope / (2 * distance)));
}

Node ViewCamera(Place place, std::string name, Shot shot, float fieldOfView) {
    const Node node = Create(place, std::move(name));
    const Ref<Camera> camera = node.Add<Camera>();
    camera->fieldOfView = fieldOfView;
    // The order of the values in Shot is the drawing order, so a new kind of shot must be put in
    // its proper place there.
    camera->depth = static_cast<float>(shot);
    camera->nearPlane = kNearPlane;
    camera->farPlane = kFarPlane;
    // The main camera leaves with its mask untouched; GunCamera takes the gun layer from it later.
    if (shot == Shot::Main) return node.Tagged("MainCamera");
    camera->mask = ~LayerBit(kGunLayer);
    return node;
}

Node OpeningCamera(Place place, const Opening& opening) {
    const Node camera = ViewCamera(place, "MainCamera", Shot::Main, capture::kCloseUpView);
    camera->SetPosition(opening.station);
    // It must stand at the station before it is turned, and Dolly::Start takes that position as
    // the end of the journey.
    camera.Facing(opening.subject).Add<Dolly>(opening);
    return camera;
}

Vec3 Opening::Start() const {
    // The same sum as Dolly makes at the first moment, with the lens at its narrowest and nothing
    // crept yet. The two must change together.
    return station + StandBack(*this, span * kSpansAtStart, capture::kCloseUpView);
}

Vec3 StationFor(Vec3 subject, Vec3 towards, float span) {
    // Only the direction of `towards` counts, not how far it is, so it must differ from `subject`.
    return subject + Normalized(towards - subject) * DistanceShowing(span * kSpansInWideView, capture::kWideView);
}

Ref<Camera> GunCamera(Node mainCamera) {
    mainCamera->Get<Camera>()->mask = ~LayerBit(kGunLayer);
    const Ref<Camera> camera = ViewCamera(mainCamera, "GunCamera", Shot::Gun)->Get<Camera>();
    camera->mask = LayerBit(kGunLayer);
    // Keeps the main camera's colours and clears only the depth, so that the gun is drawn over
    // scenery that is nearer than it.
    camera->clear = Camera::Clear::DepthOnly;
    camera->SetEnabled(false);
    return camera;
}

Ref<DragCamera> MakeAimable(Node camera, float fieldOfView, Vec2 swing) {
    const Vec3 angles = camera->LocalEulerAngles();
    // DeltaAngle brings the angles to either side of zero: a yaw of 350 becomes -10, and a swing
    // of 20 then allows -30 to 10. The camera must already face its resting direction.
    const Vec2 rest{DeltaAngle(0, angles.y), DeltaAngle(0, angles.x)};
    const Ref<DragCamera> drag = camera.Add<DragCamera>();
    drag->xLimits = {rest.x - swing.x, rest.x + swing.x};
    drag->yLimits = {rest.y - swing.y, rest.y + swing.y};
    // One pixel covers the field of view divided by the screen height, in degrees, so aiming feels
    // alike at different magnifications.
    drag->speed = Vec2(kAimGain * fieldOfView / kScreenHeight);
    return drag;
}

Node ScopeCamera(Place place, float fieldOfView, Vec2 swing) {
    const Node scope = ViewCamera(place, "Scope", Shot::Scope, fieldOfView).Hidden();
    MakeAimable(scope, fieldOfView, swing);
    scope.Add<shell::ZoomManager>();
    const auto kick = scope.Add<shell::itwana>();
    kick->type = shell::itwana::Type::Rotate;
    kick->method = shell::itwana::Method::Punch;
    kick->axis = shell::itwana::Axis::X;
    // In proportion to the lens, so that the picture jumps equally far in each scope: 20 degrees
    // give a kick of 2.4.
    kick->x = -fieldOfView * kKickShare;
    kick->time = 0.4f;
    kick->repeat = true;
    kick->SetEnabled(false);
    // A child hears that it is hidden after the kick has put back the pose it found.
    scope.Child("Rest").Add<shell::EnableDisableEvents>()->onDisable.Add([scope] {
        if (scope) scope->SetLocalRotation(kNoRotation);
    });
    return scope;
}

Node CutSceneCamera(Vec3 from, Vec3 to, Ref<Object> subject, float fieldOfView, float seconds) {
    const Node camera =
        ViewCamera({}, "CutSceneCamera", Shot::CutScene, fieldOfView).At(from).Facing(subject->Position());
    // The tween only moves the camera; this turns it, frame by frame, so the subject must last as
    // long as the shot.
    Watch(camera, subject);
    WhenShown(camera,
              [=] { tween::MoveTo(camera, to, seconds).Eased(Ease::InOutSine).OnComplete([=] { camera->Hide(); }); });
    return camera;
}

Node EndingCamera(Ref<Object> subject, Vec3 offset) {
    const Node camera = ViewCamera({}, "EndingCamera", Shot::CutScene).Hidden();
    camera->Get<Camera>()->mask &= ~LayerBit(kPerchLayer);
    WhenShown(camera, [=] {
        // Read when the camera is shown and not when it is built, because the main camera may have
        // moved by then.
        const Vec3 from = Camera::Main()->object->Position();
        camera->SetPosition(from);
        camera.Add<EachFrame>([=, start = Time::SinceSceneLoad()] {
            const float glided = SmoothStep(start, start + kEndingGlideTime, Time::SinceSceneLoad());
            // The goal is worked out afresh in each frame, so a moving subject is still met, and
            // is followed once `glided` has reached 1.
            camera->SetPosition(Lerp(from, subject->Position() + offset, glided));
            camera->LookAt(subject->Position());
        });
    });
    return camera;
}

void Watch(Node camera, Ref<Object> subject) {
    camera.Add<EachFrame>([=] { camera->LookAt(subject->Position()); });
}

void Magnify(Node landscape, float factor) {
    landscape.Scaled(factor).Add<ThinnerHaze>(factor);
}

void Shadow(Node follower, Ref<Object> leader, Vec3 offset) {
    // Puts the follower in place at once, without waiting for the first Update.
    follower->SetPosition(leader->Position() + offset);
    follower.Add<Shadowing>(leader, offset);
}

art::Widget<ui::Text> ScopeOverlay(Node hud) {
    const Node overlay = art::Picture(hud, Sprite("ui/scope"), kScreenSize).Named("ScopeOverlay").Hidden();
    art::Label(overlay, "Slide to aim, let go to fire", 28).At({0, -305});
    return {overlay, art::Label(overlay, "", 22).At({0, -345}).Tinted(art::theme::kGrey).part};
}

Ref<Animator> Curtain(Node hud, float seconds, bool clearsAgain) {
    const auto sheet = art::Fade(hud);
    // With `seconds` at 1 the sheet is dark from 0.9 to 1.1 and gone at 2, so a change made at 1
    // is not seen. Without lifting, the clip ends at 0.9.
    std::vector<Key<float>> darkness{{0, 0}, {seconds * 0.9f, 1}};
    if (clearsAgain) darkness.insert(darkness.end(), {{seconds * 1.1f, 1}, {seconds * 2, 0}});
    const Ref<Animator> animator = sheet.Add<Animator>();
    animator->AddState(Clip("Fade", darkness.back().time)
                           .Value([image = sheet.part](float alpha) { image->color.a = alpha; }, darkness));
    return animator;
}

}  // namespace tolvo::scenes
