/*
 * Makes the saw, wood shapes, sounds and widgets of the cutting rescues, and runs the moving ones
 * by asking a condition every frame. Conditions are copied into those callbacks, so whatever they
 * refer to must live as long as the objects that ask. Loose wood goes through two steps:
 * LoosePiece centres it on its origin, and TumblesWhenLoose waits for its body to come free,
 * throws it once, then shrinks and hides it.
 */
#include "scenes/rescue/woodwork.h"

#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "art/props/tools.h"
#include "art/shapes/noise.h"
#include "art/widgets/widgets.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes::woodwork {
namespace {

constexpr int kChainPhases = 3;
constexpr float kIdleShudder = 0.002f;
constexpr float kRunningShudder = 0.009f;
constexpr float kShrinkTime = 0.25f;
constexpr float kPatience = 2;

// Waits until the object has a Body that is not kinematic, then acts once. It may therefore be
// added long before the piece is cut free, even before the body exists.
class Tumble : public Component {
public:
    Vec3 velocity;
    Vec3 spin;
    float seconds = 0;

private:
    void Update() override {
        const auto body = object->Get<Body>();
        if (!body || body->isKinematic) return;
        // VelocityChange ignores mass, so large and small pieces leave at the same given speed.
        body->AddForce(velocity, ForceMode::VelocityChange);
        body->AddTorque(spin, ForceMode::VelocityChange);
        // Not to nothing, which no collider can be.
        tween::ScaleBy(object, Vec3(0.05f), kShrinkTime).Delayed(seconds).OnComplete([piece = object] {
            piece->Hide();
        });
        // Without this the throw would be repeated every frame for as long as the body stays free.
        SetEnabled(false);
    }
};

}  // namespace

Node Chainsaw(Place place, Color housing, Condition isRunning) {
    const Node root = Create(place, "Model");
    const Node saw = art::Prop(root, "Housing", art::Chainsaw(housing), art::Glossy());
    std::vector<MeshPtr> phases;
    for (int i = 0; i < kChainPhases; ++i) phases.push_back(art::ChainsawTeeth(static_cast<float>(i) / kChainPhases));
    const auto chain = art::Prop(saw, "Chain", phases.front(), art::Glossy())->Get<MeshRenderer>();
    saw.Add<EachFrame>([=] {
        const bool running = isRunning();
        const float now = Time::SinceSceneLoad();
        // The shudder moves the housing inside the root, so callers can place and move the
        // returned root without the two getting in each other's way.
        saw.At(Vec3(std::sin(67 * now), std::sin(91 * now), 0) * (running ? kRunningShudder : kIdleShudder));
        // Each phase stays for two frames: frames 0 to 5 show phases 0, 0, 1, 1, 2, 2, and then it
        // starts over. When the saw stops, the chain keeps its last phase.
        if (running) chain->mesh = phases.at(Time::Frame() / 2 % kChainPhases);
    });
    return root;
}

MotorSounds Motor(Place place, std::string_view loop) {
    const Node speaker = Create(place, "Sounds");
    const auto source = [&](std::string_view clip, float pitch) {
        const auto sound = SoundOn(speaker, clip);
        // Idle and running are the same clip at two pitches, an octave apart, and both repeat. The
        // whoosh for switching off plays once.
        sound->loop = clip == loop;
        sound->pitch = pitch;
        return sound;
    };
    return {source(loop, 0.55f), source(loop, 1.1f), source("whoosh", 0.6f)};
}

art::Shape Bough(const std::vector<Vec3>& path, float startRadius, float endRadius) {
    return art::TaperedTube(path, startRadius, endRadius, startRadius > 0.1f ? 12 : 6)
        .PaintBy([](const Vertex& vertex) {
            return art::paint::kBark.Shaded(1.15f + 0.16f * art::Noise(vertex.normal * 2.5f + vertex.position * 0.6f));
        });
}

art::Shape CutFace(Vec3 center, Vec3 normal, float radius) {
    // The small lifts keep the disc and the ring out of the plane of the wood and of each other,
    // where they would flicker.
    const art::Shape face = art::Disc(radius * 0.9f).Paint(art::paint::kCutWood).At(0, 0.004f, 0) +
                            art::Lathe({{radius * 0.56f, 0.008f}, {radius * 0.48f, 0.008f}}).Paint(art::paint::kWood);
    return face.Turned(FromToRotation(kUp, normal)).At(center);
}

art::Shape Slice(float radius, float width, int index, int count) {
    const auto rim = [&](float layers) {
        // Height of the cut below the given number of layers. For radius 1 and four layers, slice
        // 0 runs from y = 0.99 to 0.495, with half-widths of about 0.14 and 0.87. The 0.99 keeps
        // the outermost cuts from shrinking to a point. The index has to be from 0 to count - 1,
        // as beyond that the square root turns negative.
        const float y = radius * 0.99f * (1 - 2 * layers / count);
        return Vec2(std::sqrt(radius * radius - y * y), y);
    };
    const Vec2 top = rim(index), bottom = rim(index + 1);
    return art::Extrude({top, bottom, {-bottom.x, bottom.y}, {-top.x, top.y}}, width).Turned(0, 90, 0);
}

Node LoosePiece(Place place, std::string name, const art::Shape& shape) {
    // The shape is moved back by its middle and the node forward by the same amount, so the piece
    // stays where it was drawn while its origin moves to its centre.
    const Vec3 middle = shape.Geometry().ComputeBounds().Center();
    return art::Prop(place, std::move(name), shape.At(-middle)).At(middle);
}

void TumblesWhenLoose(Node piece, Vec3 velocity, Vec3 spin, float seconds) {
    const auto tumble = piece.Add<Tumble>();
    tumble->velocity = velocity;
    tumble->spin = spin;
    tumble->seconds = seconds;
}

art::Widget<ui::Image> ProgressBar(Place hud, std::string_view icon) {
    const auto bar = art::Bar(hud, {300, 34}).Pin(ui::kBottom, {14, 58});
    art::Icon(bar, icon, 68).Pin(ui::kLeft, {-14, 2});
    return bar;
}

void RemindWhenIdle(Node hint, Condition stillWanted) {
    Create({}, "Reminder").Add<EachFrame>([=, idle = 0.f]() mutable {
        // A touch, or a moment when the hint is not wanted, starts the count again. This only ever
        // shows the hint; hiding it is left to the caller.
        idle = Input::Held() || !stillWanted() ? 0 : idle + Time::Delta();
        if (idle > kPatience) hint->Show();
    });
}

void Once(Condition condition, std::function<void()> call) {
    const Node watch = Create({}, "Watch");
    watch.Add<EachFrame>([=] {
        if (!condition()) return;
        // Hidden before the call, which stops the polling, so the call runs a single time even if
        // the condition stays true.
        watch->Hide();
        call();
    });
}

void Rejoice(art::Creature animal, art::Motion motion) {
    animal.WithMood(art::Mood::Happy).Play(motion);
    const float height = animal.Body().Height();
    art::Effect({}, art::Fx::Hearts, height / 2).At(animal.Point(art::Spot::Head)->Position());
}

}  // namespace tolvo::scenes::woodwork
