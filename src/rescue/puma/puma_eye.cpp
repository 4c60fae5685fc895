/*
 * Taps raise curCount, and the slider eases towards it frame by frame, so the bar may still be
 * filling when onDoneEvents fires.
 */
#include "rescue/puma/puma_eye.h"

#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls.h"
#include "rescue/common/feedback.h"

namespace tolvo::rescue {
namespace {

constexpr float kScaleTime = 0.5f;

}  // namespace

void PumaEye::Start() {
    slider->maxValue = static_cast<float>(reqCount);
}

void PumaEye::Update() {
    slider->SetValue(Lerp(slider->Value(), static_cast<float>(curCount), Time::Delta() * sliderSpeed));
}

void PumaEye::IncreaseCount() {
    // Equality fires the event once: with 20 required, the 21st tap passes by.
    if (++curCount == reqCount) onDoneEvents();
}

void PumaEye::ScaleDown() {
    tween::ScaleAdd(target, Vec3(decreasePerTurn), kScaleTime);
}

void PumaEye::LoadNextScene() {
    LoadCompletionStage();
}

}  // namespace tolvo::rescue
