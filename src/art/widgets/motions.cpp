/*
 * Two components that animate an object's local scale, one at each showing and one continuously.
 * Both overwrite the whole scale, so they don't combine on one object.
 */
#include "art/widgets/widgets.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace tolvo::art {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kPopFromScale = 0.6f;
constexpr float kBreathsPerSecond = 0.9f;

class PopIn : public Component {
    // Read once, before OnEnable first shrinks the object, so hiding it halfway through a pop
    // can't make the smaller size permanent.
    void OnCreate() override { fullSize = object->LocalScale(); }
    void OnEnable() override {
        pop.Cancel();
        object->SetLocalScale(fullSize * kPopFromScale);
        pop = tween::ScaleTo(object, fullSize, kPopSeconds).Eased(Ease::OutBack).Unscaled();
    }

    Vec3 fullSize;
    Tween pop;
};

class Pulse : public Component {
public:
    explicit Pulse(float swell) : amount(swell) {}

private:
    void OnCreate() override { restSize = object->LocalScale(); }
    void Update() override {
        phase += Time::UnscaledDelta() * kBreathsPerSecond;
        // Swells from rest and back, never below it: an amount of 0.06 peaks at 1.06 times the
        // rest size, at half a breath.
        object->SetLocalScale(restSize * (1 + amount * (1 - std::cos(phase * kTau)) / 2));
    }

    float amount;
    float phase = 0;
    Vec3 restSize;
};

}  // namespace

void PopsIn(Ref<Object> target) {
    target->Add<PopIn>();
}

void Pulses(Ref<Object> target, float amount) {
    target->Add<Pulse>(amount);
}

}  // namespace tolvo::art
