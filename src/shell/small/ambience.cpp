/*
 * Drives an animal's clips, dust and sounds, some when called and some on a timer. A dog's barking
 * pose is the animator's "Bark" flag, flipped by a timer that renews itself, while its bark is
 * heard only through PlayBarkSound.
 */
#include "shell/small/ambience.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/random.h"
#include "platform/render/particle_system.h"
#include "shell/sound_manager.h"

namespace tolvo::shell {
namespace {

constexpr float kShortestBarkSpell = 5;
constexpr float kLongestBarkSpell = 10;

}  // namespace

void Character::SetState(State newState) {
    // The state's number picks the clip, so this order must match the State enum: walking is 2,
    // the third name.
    constexpr std::array kClips = {"normal", "eating", "walking"};
    state = newState;
    const auto skeleton = object->Get<Skeleton2D>();
    skeleton->Reset();
    skeleton->SetAnimation(0, kClips.at(static_cast<int>(state)), true);
}

void DogScript::PlayBarkSound() {
    if (SoundManager::instance) SoundManager::instance->Bark();
}

void DogScript::OnCreate() {
    object->Get<Animator>()->SetBool("Bark", startWithBarking);
}

void DogScript::ScheduleChange() {
    After(Random().Range(kShortestBarkSpell, kLongestBarkSpell), [this] {
        const auto animator = object->Get<Animator>();
        animator->SetBool("Bark", !animator->GetBool("Bark"));
        // Each change books the next with a fresh random wait. A second call from elsewhere would
        // start a second chain of flips.
        ScheduleChange();
    });
}

void StepDustParticle::PlayStepParticle(const std::string& step) {
    if (step == "FL") frontLeft->Play();
    if (step == "FR") frontRight->Play();
    if (step == "BL") backLeft->Play();
    if (step == "BR") backRight->Play();
}

void Bird_Sounds::BirdSound() {
    object->Get<AudioSource>()->PlayOneShot(sound);
}

void Bird_Sounds::Start() {
    object->Get<AudioSource>()->volume = volume;
}

void PlaySoundDelay::OnEnable() {
    object->Get<AudioSource>()->Play(delayInSecs);
}

}  // namespace tolvo::shell
