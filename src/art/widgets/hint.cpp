/*
 * Loops a hand and a ripple through a gesture above a line of text. Each public builder picks the
 * timing and a path, and Hint assembles the layer, the line, the ripple and the hand. From then on
 * HintHand asks the path for the fingertip's place in every LateUpdate. Paths ask their HintSpots
 * afresh each time, so the hand follows targets and cameras that move.
 */
#include "art/widgets/hint.h"

#include "art/widgets/widgets.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"

namespace tolvo::art {
namespace {

constexpr Vec2 kHandSize{112, 112};
constexpr Vec2 kFingertip{0.3f, 0.92f};
constexpr Vec2 kLiftedBy{14, -16};
constexpr float kLiftedScale = 1.14f;
constexpr float kRippleSize = 96;
constexpr float kRippleSeconds = 0.6f;
constexpr float kLineSize = 30;
constexpr float kLineAboveBottom = 130;
constexpr float kLineMaxWidth = 500;

// One round of a gesture. Moments are shares of the round.
struct Gesture {
    float seconds;
    float downAt;
    float upAt;
    // For a path that ends away from its start: the fade hides the jump back.
    bool fadesBetweenRounds;
    // The fingertip's place, given how much of the touch has gone by.
    std::function<Vec2(const ui::Element& frame, float progress)> path;
};

class HintHand : public Component {
public:
    explicit HintHand(Gesture shown) : gesture(std::move(shown)) {}

    Ref<ui::Image> hand;
    Ref<ui::Image> ripple;

private:
    // The share of a round that the hand takes to come down before `downAt`, and again to rise
    // after `upAt`.
    static constexpr float kBlend = 0.12f;

    // Shown late in a frame, it is drawn once before it has been placed.
    void OnEnable() override {
        clock = 0;
        // The hand is unset until Hint has wired it. Hint sets the ripple first, so a hand that is
        // set means both are.
        if (hand) hand->color.a = ripple->color.a = 0;
    }
    void LateUpdate() override {
        clock += Time::UnscaledDelta();
        const float t = Repeat(clock / gesture.seconds, 1);
        const Vec2 tip = gesture.path(*object->Get<ui::Element>(), InverseLerp(gesture.downAt, gesture.upAt, t));
        // The first term falls from 1 to 0 as the finger comes down, and the second rises from 0
        // to 1 once it lets go. For a tap the hand is fully lifted until 0.13, touches from 0.25
        // to 0.45 and is fully lifted again at 0.57. With a touch from 0 to 1 both terms stay 0,
        // so the hand never lifts.
        const float lift =
            SmoothStep(gesture.downAt, gesture.downAt - kBlend, t) + SmoothStep(gesture.upAt, gesture.upAt + kBlend, t);
        hand->object->SetLocalPosition({tip + kLiftedBy * lift, 0});
        hand->object->SetLocalScale(Vec3(Lerp(1, kLiftedScale, lift)));
        hand->color.a = gesture.fadesBetweenRounds ? Clamp01(std::min(t, 1 - t) / (kBlend / 2)) : 1;
        // Age counts ripple lifetimes since the touch began, and is negative before it.
        Ripple(tip, (t - gesture.downAt) * gesture.seconds / kRippleSeconds, t < gesture.upAt);
    }

    void Ripple(Vec2 tip, float age, bool touching) const {
        // Ripples repeat while the finger is down; after release the current count runs out. A tap
        // lets go at age 0.33, so its one ripple goes on growing until 1. A hold lets go at age
        // 2.92, past 1, so its ripple vanishes at once.
        const float spread = touching ? Repeat(age, 1) : Clamp01(age);
        ripple->object->SetLocalPosition({tip, 0});
        ripple->object->SetLocalScale(Vec3(Lerp(0.25f, 1, Eased(Ease::OutQuad, spread))));
        ripple->color.a = age < 0 ? 0 : 1 - spread * spread;
    }

    Gesture gesture;
    float clock = 0;
};

// Keeps the plate snug around a line that logic may change.
class SnugPlate : public Component {
public:
    explicit SnugPlate(Ref<ui::Text> held) : line(held) {}

private:
    // Sizes the plate as soon as it is shown, instead of waiting for the end of the frame.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        // Only the picture is switched off, not the object, so this update keeps running and
        // notices when text comes back.
        object->Get<ui::Image>()->SetEnabled(!line->text.empty());
        if (line->text == measured) return;
        measured = line->text;
        const float width = std::min(MeasureText(measured, line->style).x + 2 * kLineSize, kLineMaxWidth);
        object->Get<ui::Element>()->SetSize({width, 2 * kLineSize});
    }

    Ref<ui::Text> line;
    std::string measured;
};

Widget<ui::Text> Hint(Place place, std::string line, Gesture gesture) {
    const auto hint = HintLine(place, std::move(line));
    const auto mover = hint.Add<HintHand>(std::move(gesture));
    // Added before the hand so that it is drawn beneath it.
    mover->ripple = Picture(hint, Sprite("ui/ring"), Vec2(kRippleSize)).Tinted(kClear).Named("Ripple");
    const auto hand = Picture(hint, Sprite("ui/hand"), kHandSize).Named("Hand");
    // The hand is placed and scaled about its fingertip, which therefore stays on the spot while
    // the hand grows.
    hand.Element()->SetPivot(kFingertip);
    mover->hand = hand;
    // The line stays readable when the hand passes by.
    hint->FindChild("Line")->SetSiblingIndex(hint->ChildCount() - 1);
    return hint;
}

auto Resting(HintSpot spot) {
    return [spot](const ui::Element& frame, float) { return spot.In(frame); };
}

Vec2 Seen(const ui::Element& frame, Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the spot falls back to the frame's centre.
    return camera ? frame.ScreenToLocal(camera->WorldToScreen(point)) : Vec2();
}

}  // namespace

HintSpot::HintSpot(Vec2 offset) : locate([offset](const ui::Element&) { return offset; }) {}

HintSpot::HintSpot(Ref<Object> target, Vec3 localOffset) {
    locate = [=](const ui::Element& frame) {
        if (!target) return Vec2();
        const Ref<ui::Element> element = target->Get<ui::Element>();
        // For an interface element the offset is added in the frame's units and its z is dropped;
        // for any other object it is in that object's own space and turns with it.
        if (element) return frame.ScreenToLocal(element->ScreenArea().Center()) + Vec2(localOffset);
        return Seen(frame, target->ToWorld(localOffset));
    };
}

HintSpot HintSpot::InWorld(Vec3 point) {
    HintSpot spot(Vec2{});
    spot.locate = [point](const ui::Element& frame) { return Seen(frame, point); };
    return spot;
}

Widget<ui::Text> HintLine(Place place, std::string line) {
    const auto hint = Layer(place, "Hint");
    const auto plate =
        Plate(hint, Vec2(2 * kLineSize), theme::kSmoke, kLineSize).Pin(ui::kBottom, {0, kLineAboveBottom});
    // Hint finds the plate by this name.
    const auto label = Label(plate.Named("Line"), std::move(line), kLineSize).Stretched({16, 4, 16, 4});
    plate.Add<SnugPlate>(label.part);
    return {hint, label.part};
}

Widget<ui::Text> TapHint(Place place, std::string line, HintSpot spot) {
    return Hint(place, std::move(line), {1, 0.25f, 0.45f, false, Resting(spot)});
}

Widget<ui::Text> HoldHint(Place place, std::string line, HintSpot spot) {
    return Hint(place, std::move(line), {2.4f, 0.13f, 0.86f, false, Resting(spot)});
}

Widget<ui::Text> DragHint(Place place, std::string line, HintSpot from, HintSpot to) {
    const auto path = [=](const ui::Element& frame, float progress) {
        // The finger rests on the first spot for the first tenth of the touch and on the second
        // for the last twentieth.
        return Lerp(from.In(frame), to.In(frame), SmoothStep(0.1f, 0.95f, progress));
    };
    return Hint(place, std::move(line), {1.7f, 0.18f, 0.8f, true, path});
}

Widget<ui::Text> RubHint(Place place, std::string line, HintSpot from, HintSpot to) {
    const auto path = [=](const ui::Element& frame, float progress) {
        // Goes from 0 through 1 at half the round and back to 0, slowing at both ends, so rounds
        // join without a jump.
        return Lerp(from.In(frame), to.In(frame), (1 - std::cos(progress * kTau)) / 2);
    };
    // A round of 1.8 seconds holds exactly three ripples of 0.6, so they join up as well.
    return Hint(place, std::move(line), {1.8f, 0, 1, false, path});
}

Widget<ui::Text> CircleHint(Place place, std::string line, HintSpot center, float radius) {
    const auto path = [=](const ui::Element& frame, float progress) {
        // Starts at the top and runs clockwise: a quarter of the way round, with a radius of 90,
        // the offset is (90, 0).
        return center.In(frame) + radius * Vec2(std::sin(progress * kTau), std::cos(progress * kTau));
    };
    return Hint(place, std::move(line), {1.8f, 0, 1, false, path});
}

}  // namespace tolvo::art
