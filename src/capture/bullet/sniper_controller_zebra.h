// The sniper of the second half of the lion-and-zebra chase. It is shown once the lion is netted, has no opening of
// its own, and aims for the zebra.
#pragma once

#include "capture/bullet/sniper_controller.h"
#include "platform/scene/event.h"

namespace tolvo::capture {

class SniperControllerZebra : public SniperController {
public:
    // A shot has met the zebra.
    static inline Event<> stopForwardMovement;

    Ref<Object> stunnedParticles;
    bool isElevation = false;  // From a raised seat the scope is swung, never moved.

private:
    Routine Intro(float duration) override;
    bool TakesInput() const override { return true; }
    std::string_view TargetTag() const override { return "Zebra"; }
    void OnPress() override;
    void PlaceScope() override;
    void OnHit(const RayHit& hit) override;
};

}  // namespace tolvo::capture
