// Vibration. `Yorv_HapticFeedBack` pulses at one of three strengths while the vibration setting is on.
// `HapticFeedback` is an older entry that some games still call, and that neither vibrates nor sounds.
#pragma once

#include <cstdint>

namespace tolvo::shell {

enum class HapticTypes { LightImpact, MediumImpact, HeavyImpact };
enum class UIFeedbackType { Selection, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Error };

struct Yorv_HapticFeedBack {
    static void Generate(HapticTypes type);
    // These ignore the setting.
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate();
    static bool isAndroid() { return true; }
};

struct HapticFeedback {
    static void Generate(UIFeedbackType type);
};

}  // namespace tolvo::shell
