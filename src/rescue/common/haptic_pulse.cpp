/*
 * Counts frame time down and pulses when it falls below zero, restarting the full period.
 */
#include "rescue/common/haptic_pulse.h"

#include "platform/time/time.h"

namespace tolvo::rescue {

void HapticPulse::Run() {
    timer -= Time::Delta();
    if (timer >= 0) return;
    timer = period;
    if (effect) PlaySound(effect);
    Vibrate(strength);
}

}  // namespace tolvo::rescue
