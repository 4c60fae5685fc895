// The repeating call of the older vibration entry that a few rescues make while they work.
#pragma once

#include "platform/time/routine.h"
#include "shell/haptics.h"

namespace tolvo::rescue {

inline Routine PulseEvery(float seconds) {
    while (true) {
        co_await Seconds(seconds);
        shell::HapticFeedback::Generate(shell::UIFeedbackType::ImpactLight);
    }
}

}  // namespace tolvo::rescue
