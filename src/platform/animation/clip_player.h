// Two plain ways to play clips by name, for things that need no state machine.
// `ClipPlayer` plays one at a time. `Skeleton2D` is for jointed cut-outs, whose bones are child objects with sprites:
// it plays on several tracks at once, each with a queue.
#pragma once

#include <memory>
#include <string>

#include "platform/animation/clip.h"
#include "platform/scene/event.h"

namespace tolvo {

class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    // The first clip added is the default one.
    void AddClip(Clip clip);
    // From its start, unless it is playing already. An unknown clip is ignored.
    void Play(std::string_view name = "");
    void Stop();
    bool IsPlaying(std::string_view name = "") const;

    bool playOnEnable = false;
    float speed = 1;
    bool unscaledTime = false;

private:
    friend void Animation::Step();

    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    struct Playback;
    std::unique_ptr<Playback> playback;
};

class Skeleton2D : public Component {
public:
    Skeleton2D();
    ~Skeleton2D() override;

    void AddClip(Clip clip);
    // Replaces what the track plays, and its queue. An unknown clip throws.
    void SetAnimation(int track, std::string_view name, bool loop);
    // Follows the track's last clip when that has played through, and `delay` more.
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    // Clears every track and puts the bones back at rest.
    void Reset();
    // Empty when the track plays nothing.
    const std::string& AnimationName(int track = 0) const;
    float Duration(std::string_view name) const;

    float timeScale = 1;
    float mix = 0.1f;  // Seconds of cross-fade.
    Event<std::string> onComplete;

private:
    friend void Animation::Step();

    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    struct Tracks;
    std::unique_ptr<Tracks> tracks;
};

}  // namespace tolvo
