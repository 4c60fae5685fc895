/*
 * Turns a kind of feedback into a pulse length, so that a stronger pulse is simply a longer one:
 * 40, 80 or 100 milliseconds.
 */
#include "shell/haptics.h"

#include "platform/services/outside.h"
#include "shell/level_leadger.h"
#include "shell/sound_manager.h"

namespace tolvo::shell {
namespace {

constexpr int kLightMilliseconds = 40;
constexpr int kMediumMilliseconds = 80;
constexpr int kHeavyMilliseconds = 100;

}  // namespace

void Yorv_HapticFeedBack::Generate(HapticTypes type) {
    if (!LevelLeadger::VibrationState()) return;
    // Any value other than the first two gets the heavy pulse.
    Vibrate(type == HapticTypes::LightImpact    ? kLightMilliseconds
            : type == HapticTypes::MediumImpact ? kMediumMilliseconds
                                                : kHeavyMilliseconds);
}

void Yorv_HapticFeedBack::Vibrate(std::int64_t milliseconds) {
    Device::Vibrate(static_cast<int>(milliseconds));
}

void Yorv_HapticFeedBack::Vibrate() {
    Vibrate(kHeavyMilliseconds);
}

// The kind is ignored, and nothing happens while there is no sound manager.
void HapticFeedback::Generate(UIFeedbackType) {
    if (SoundManager::instance) SoundManager::instance->Beep();
}

}  // namespace tolvo::shell
