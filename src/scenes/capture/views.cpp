#include "scenes/capture/views.h"

#include "art/widgets/widgets.h"
#include "capture/staging.h"
#include "platform/input/input.h"
#include "platform/render/lighting.h"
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
constexpr float kAnimalsInView = 3;
constexpr float kEndingGlideTime = 1.1f;

// It starts after the landscape has set the light.
class ThinnerHaze : public Component {
public:
    explicit ThinnerHaze(float magnification) : factor(magnification) {}

private:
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

// Late, so that it is aimed after the tween has moved it.
class Watching : public Component {
public:
    explicit Watching(Ref<Object> watched) : subject(watched) {}

private:
    void LateUpdate() override { object->LookAt(subject->Position()); }

    Ref<Object> subject;
};

}  // namespace

float SpanOf(const art::Creature& animal) {
    return std::max(animal.Body().Height(), animal.Body().Length() * 0.9f);
}

float ViewOf(const art::Creature& animal, float distance) {
    return 2 * Degrees(std::atan(SpanOf(animal) * kAnimalsInView / (2 * distance)));
}

Node ViewCamera(Place place, std::string name, Shot shot, float fieldOfView) {
    const Node node = Create(place, std::move(name));
    const Ref<Camera> camera = node.Add<Camera>();
    camera->fieldOfView = fieldOfView;
    camera->depth = static_cast<float>(shot);
    camera->nearPlane = kNearPlane;
    camera->farPlane = kFarPlane;
    if (shot == Shot::Main) return node.Tagged("MainCamera");
    camera->mask = ~LayerBit(kGunLayer);
    return node;
}

Node OpeningCamera(Place place, Vec3 position, const art::Creature& subject, float seconds) {
    const Vec3 chest = subject->ToWorld(subject.Body().chest.center);
    const Node camera = ViewCamera(place, "MainCamera", Shot::Main).At(position).Facing(chest);
    camera->Get<Camera>()->fieldOfView = ViewOf(subject, Distance(camera->Position(), chest));
    tween::To(camera->Get<Camera>(), &Camera::fieldOfView, capture::kCloseUpView, seconds).Eased(Ease::InQuart);
    return camera;
}

Ref<Camera> GunCamera(Node mainCamera) {
    mainCamera->Get<Camera>()->mask = ~LayerBit(kGunLayer);
    const Ref<Camera> camera = ViewCamera(mainCamera, "GunCamera", Shot::Gun)->Get<Camera>();
    camera->mask = LayerBit(kGunLayer);
    camera->clear = Camera::Clear::DepthOnly;
    camera->SetEnabled(false);
    return camera;
}

Ref<DragCamera> MakeAimable(Node camera, float fieldOfView, Vec2 swing) {
    const Vec3 angles = camera->LocalEulerAngles();
    const Vec2 rest{DeltaAngle(0, angles.y), DeltaAngle(0, angles.x)};
    const Ref<DragCamera> drag = camera.Add<DragCamera>();
    drag->xLimits = {rest.x - swing.x, rest.x + swing.x};
    drag->yLimits = {rest.y - swing.y, rest.y + swing.y};
    drag->speed = Vec2(kAimGain * fieldOfView / kScreenHeight);
    return drag;
}

Node ScopeCamera(Place place, float fieldOfView, Vec2 swing) {
    const Node scope = ViewCamera(place, "Scope", Shot::Scope, fieldOfView).Hidden();
    MakeAimable(scope, fieldOfView, swing);
    const auto kick = scope.Add<shell::itwana>();
    kick->type = shell::itwana::Type::Rotate;
    kick->method = shell::itwana::Method::Punch;
    kick->axis = shell::itwana::Axis::X;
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
    camera.Add<Watching>(subject);
    WhenShown(camera,
              [=] { tween::MoveTo(camera, to, seconds).Eased(Ease::InOutSine).OnComplete([=] { camera->Hide(); }); });
    return camera;
}

Node EndingCamera(Ref<Object> subject, Vec3 offset) {
    const Node camera = ViewCamera({}, "EndingCamera", Shot::CutScene).Hidden();
    camera.Add<Watching>(subject);
    WhenShown(camera, [=] {
        const Vec3 from = Camera::Main()->object->Position();
        camera->SetPosition(from);
        tween::Value(camera, 0, 1, kEndingGlideTime, [=](float t) {
            camera->SetPosition(Lerp(from, subject->Position() + offset, t));
        }).Eased(Ease::InOutCubic);
    });
    return camera;
}

void Magnify(Node landscape, float factor) {
    landscape.Scaled(factor).Add<ThinnerHaze>(factor);
}

void Shadow(Node follower, Ref<Object> leader, Vec3 offset) {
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
    std::vector<Key<float>> darkness{{0, 0}, {seconds * 0.9f, 1}};
    if (clearsAgain) darkness.insert(darkness.end(), {{seconds * 1.1f, 1}, {seconds * 2, 0}});
    const Ref<Animator> animator = sheet.Add<Animator>();
    animator->AddState(Clip("Fade", darkness.back().time)
                           .Value([image = sheet.part](float alpha) { image->color.a = alpha; }, darkness));
    return animator;
}

}  // namespace tolvo::scenes
