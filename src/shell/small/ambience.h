// Small components that give a scene's animals their sounds, dust and idle habits. Those that make a sound or play
// a clip use the audio source, animator or skeleton on their own object.
#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/scene/object.h"

namespace tolvo {
class ParticleSystem;
}

namespace tolvo::shell {

class Character : public Component {
public:
    enum class State { normal, eating, walking };

    // Loops the skeleton's clip of the same name.
    void SetState(State newState);

    State state = State::normal;
};

// Starts and stops barking every five to ten seconds.
class DogScript : public Component {
public:
    void PlayBarkSound();

    bool startWithBarking = true;

private:
    void OnCreate() override;
    void Start() override { ScheduleChange(); }
    void ScheduleChange();
};

class StepDustParticle : public Component {
public:
    // "FL", "FR", "BL" or "BR"; anything else is ignored.
    void PlayStepParticle(const std::string& step);

    Ref<ParticleSystem> frontLeft, frontRight, backLeft, backRight;
};

class Bird_Sounds : public Component {
public:
    void BirdSound();

    Sound sound;
    float volume = 0.5f;

private:
    void Start() override;
};

class PlaySoundDelay : public Component {
public:
    float delayInSecs = 0;

private:
    void OnEnable() override;
};

}  // namespace tolvo::shell
