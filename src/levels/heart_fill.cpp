/*
 * Recomputes the served share from the customers' live counts and eases the bar towards it, with
 * the wave following the bar. Customers register through AddToTotal, which adds what they want at
 * that moment to the total. MoveToCenter swaps the meter for a separate heart.
 */
#include "levels/heart_fill.h"

#include "levels/character_script.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace tolvo::match3 {
namespace {

constexpr float kFullTolerance = 1e-6f;
constexpr float kFlightDelay = 2;
constexpr float kFlightTime = 1.5f;
constexpr Vec3 kFlightEnd{0, 500, 0};
constexpr float kFlightGrowth = 1.5f;

}  // namespace

void HeartFill::AddToTotal(Ref<CharacterScript> cs) {
    csz.push_back(cs);
    totalVal += cs->value;
}

float HeartFill::ServedShare() const {
    float wanted = 0;
    // A customer that is gone counts as wanting nothing. With totals of 10 and 5, of which 4 and 5
    // are left, the share is 1 - 9/15 = 0.4.
    for (const auto& customer : csz) wanted += customer ? customer->value : 0;
    return totalVal == 0 ? 0 : Clamp01(1 - wanted / totalVal);
}

void HeartFill::Update() {
    float& fill = fillImage->fillAmount;
    if (handleFilling) {
        currentValue = ServedShare();
        fill = Lerp(fill, currentValue, Time::Delta() * fillSpeed);
    }
    const Vec3 wave = waveImage->LocalPosition();
    waveImage->SetLocalPosition({wave.x, Lerp(wavePos.x, wavePos.y, fill), wave.z});
    if (!filled && std::abs(1 - fill) < kFullTolerance) {
        filled = true;
        waveImage->Hide();
    }
}

void HeartFill::MoveToCenter() {
    // Moved out first, so that hiding the meter does not hide the heart.
    animatingHeart->SetParent(object->Parent());
    object->Hide();
    animatingHeart->Show();
    tween::MoveLocalTo(animatingHeart, kFlightEnd, kFlightTime).Delayed(kFlightDelay).Eased(Ease::OutQuad);
    tween::ScaleAdd(animatingHeart, Vec3(kFlightGrowth), kFlightTime).Delayed(kFlightDelay).Eased(Ease::OutQuad);
}

}  // namespace tolvo::match3
