// The vibration of a tool at work. Call it in every frame of work: it pulses at once, and then once a period.
// Each call counts as one frame, so rarer calls pulse more rarely.
#pragma once

#include "rescue/common/feedback.h"

namespace tolvo::rescue {

class HapticPulse {
public:
    using Effect = void (SoundManager::*)();

    static constexpr float kPeriod = 0.2f;
    static constexpr float kSlowPeriod = 0.25f;

    explicit HapticPulse(HapticTypes pulseStrength, Effect pulseEffect = nullptr, float seconds = kPeriod)
        : strength(pulseStrength), effect(pulseEffect), period(seconds) {}

    void Run();

private:
    HapticTypes strength;
    Effect effect;
    float period;
    float timer = 0;
};

}  // namespace tolvo::rescue
