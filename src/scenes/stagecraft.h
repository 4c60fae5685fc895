// The small devices that any scene may use: a camera, sounds on objects, and cues that string its steps together.
// They dress a game and hold none of its rules.
#pragma once

#include <functional>

#include "platform/audio/audio.h"
#include "scenes/shell/level_stage.h"

namespace tolvo::scenes {

// A step that a scene wants run late in every frame.
class EachFrame : public Component {
public:
    explicit EachFrame(std::function<void()> frameStep) : step(std::move(frameStep)) {}

private:
    void LateUpdate() override { step(); }

    std::function<void()> step;
};

Node MainCamera(Place place, Vec3 position, Vec3 lookingAt, float fieldOfView);

// Silent while the effects setting is off. A loop plays as soon as it is shown.
Ref<AudioSource> SoundOn(Node node, std::string_view clip, bool loop = false);

// A dog that barks on and off, five to ten seconds at a time, from the motion it stands in at rest.
void Barks(const art::Creature& dog, art::Motion rest, bool startWithBarking = true);
// A bird that sings the call of its species, at half volume, so many seconds into every so many rounds of `motion`.
void Sings(const art::Creature& bird, std::string_view species, art::Motion motion, float seconds, int everyRounds = 1);

// A hidden object that makes `call` so many seconds after it is shown.
Node Cue(Place place, float seconds, std::function<void()> call);
// A cue that wins the level in this scene, with confetti at that point.
Node WinCue(const LevelStage& stage, float seconds, Vec3 confettiPosition, float confettiSize = 1);
// Calls `call` whenever the object is shown.
void WhenShown(Node node, std::function<void()> call);
void HideAtFirstTouch(Node hint);

}  // namespace tolvo::scenes
