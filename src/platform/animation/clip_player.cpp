/*
 * Two players without a state machine, each on a mixer of its own. `ClipPlayer` plays one clip at
 * a time on layer 0, switches without a fade and stops itself at the end of a clip that does not
 * loop. `Skeleton2D` plays numbered tracks, one mixer layer each, with a queue of animations to
 * follow. While enabled they are on a roster, through which the frame step advances them: time
 * moves on first, then ends and successors are dealt with.
 */
#include "platform/animation/clip_player.h"

#include <deque>
#include <list>

#include "platform/animation/mixer.h"
#include "platform/journal.h"
#include "platform/scene/roster.h"
#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

const Clip* FindClip(const std::list<Clip>& clips, std::string_view name) {
    // If two clips share a name, the one added first is found.
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace

struct ClipPlayer::Playback {
    float speedHeard = 1;  // For the journal.
    // A list, because the mixer is handed clips by reference and `Play` compares their addresses;
    // adding a clip must not move the others.
    std::list<Clip> clips;
    Mixer mixer;
};

ClipPlayer::ClipPlayer() : playback(std::make_unique<Playback>()) {}
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::AddClip(Clip clip) {
    playback->clips.push_back(std::move(clip));
}

void ClipPlayer::Play(std::string_view name) {
    if (playback->clips.empty()) return;
    const Clip* clip = name.empty() ? &playback->clips.front() : FindClip(playback->clips, name);
    // Asking for the clip that is already playing does not restart it, so calling this every frame
    // is harmless.
    if (!clip || clip == playback->mixer.Playing(0)) return;
    playback->mixer.Release();
    playback->mixer.Start(0, *clip, clip->loop);
    Journal::Note(Journal::Kind::Motion, *object, "clip", clip->name);
}

void ClipPlayer::Stop() {
    // The name has to be read before the release, after which nothing is playing.
    if (const Clip* clip = playback->mixer.Playing(0); clip && object) {
        Journal::Note(Journal::Kind::Motion, *object, "stop clip", clip->name);
    }
    playback->mixer.Release();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const Clip* clip = playback->mixer.Playing(0);
    return clip && (name.empty() || clip->name == name);
}

void ClipPlayer::OnEnable() {
    Roster<ClipPlayer>::Join(this);
    if (playOnEnable) Play();
    // Posed at once rather than at the next step, so the object is not first seen unposed.
    if (IsPlaying()) playback->mixer.Apply();
}

void ClipPlayer::OnDisable() {
    Roster<ClipPlayer>::Leave(this);
    // Hiding ends the clip; disabling the component alone keeps its place.
    if (!object->IsActive()) Stop();
}

void ClipPlayer::Advance() {
    if (!IsPlaying()) return;
    if (std::exchange(playback->speedHeard, speed) != speed) {
        Journal::Note(Journal::Kind::Motion, *object, "speed", {}, speed);
    }
    Mixer& mixer = playback->mixer;
    mixer.Advance(0, speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
    mixer.Apply();
    // Asked again, because a cue during the advance may have stopped the clip or started another.
    const Clip* clip = mixer.Playing(0);
    // The last pose has already been applied above when the clip is let go.
    if (clip && !clip->loop && mixer.Elapsed(0) >= clip->length) Stop();
}

struct Skeleton2D::Tracks {
    struct Entry {
        const Clip* clip = nullptr;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry playing;
        // How often the current clip has played through, as far as it has been reported.
        int laps = 0;
        std::deque<Entry> queue;
    };

    const Skeleton2D* owner = nullptr;  // For the journal.
    float timeScaleHeard = 1;
    std::list<Clip> clips;
    std::deque<Track> all;
    Mixer mixer;

    // Creates missing tracks on the way. The deque keeps references to the existing ones good
    // meanwhile.
    Track& At(int track) {
        if (track >= std::ssize(all)) all.resize(track + 1);
        return all.at(track);
    }

    const Clip& Require(std::string_view name) const {
        const Clip* clip = FindClip(clips, name);
        if (!clip) Fail("no skeleton animation \"{}\"", name);
        return *clip;
    }

    void Begin(int index, Entry entry, float fade) {
        Track& track = At(index);
        // An empty track has nothing to fade from and starts at full strength.
        mixer.Start(index, *entry.clip, entry.loop, track.playing.clip ? fade : 0);
        if (owner->object) {
            Journal::Note(Journal::Kind::Motion, *owner->object, "animation", entry.clip->name,
                          static_cast<float>(index), Vec3(entry.loop ? 1 : 0, 0, 0));
        }
        track.playing = entry;
        track.laps = 0;
    }

    // True once for each time the track's clip has played through.
    bool FinishesLap(int index) {
        Track& track = all[index];
        const Clip* clip = track.playing.clip;
        // A clip that does not loop finishes once, however long it then stays on the track.
        if (!clip || (track.laps > 0 && !track.playing.loop)) return false;
        // Elapsed time runs on over the laps: after one lap, a looping clip of 1 second is next
        // due at 2. One lap is counted per call, so a step across several reports the rest in
        // later steps.
        if (mixer.Elapsed(index) < clip->length * static_cast<float>(track.laps + 1)) return false;
        ++track.laps;
        return true;
    }

    void FollowQueue(int index, float fade) {
        Track& track = all[index];
        if (track.queue.empty()) return;
        // Copied, because the pop destroys the queue's own entry.
        const Entry next = track.queue.front();
        // The delay counts from the end of the first pass, even for a looping clip: 1 second long
        // with a delay of 0.5, it gives way at 1.5. A filled queue implies a playing clip, since
        // `AddAnimation` queues only behind one.
        if (mixer.Elapsed(index) < track.playing.clip->length + next.delay) return;
        track.queue.pop_front();
        Begin(index, next, fade);
    }
};

Skeleton2D::Skeleton2D() : tracks(std::make_unique<Tracks>()) {
    tracks->owner = this;
}
Skeleton2D::~Skeleton2D() = default;

void Skeleton2D::AddClip(Clip clip) {
    tracks->clips.push_back(std::move(clip));
}

void Skeleton2D::SetAnimation(int track, std::string_view name, bool loop) {
    tracks->Begin(track, {&tracks->Require(name), loop}, mix);
    tracks->At(track).queue.clear();
}

void Skeleton2D::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    // With nothing to wait for, the animation starts now and the delay is not used.
    if (!tracks->At(track).playing.clip) return SetAnimation(track, name, loop);
    tracks->At(track).queue.push_back({&tracks->Require(name), loop, delay});
}

void Skeleton2D::ClearTrack(int track) {
    tracks->At(track) = {};
    tracks->mixer.Stop(track);
}

void Skeleton2D::Reset() {
    for (int track = 0; track < std::ssize(tracks->all); ++track) ClearTrack(track);
    tracks->mixer.Apply();
}

const std::string& Skeleton2D::AnimationName(int track) const {
    // Static, so that the reference returned for an empty track stays good.
    static const std::string kNone;
    const Clip* clip = tracks->mixer.Playing(track);
    return clip ? clip->name : kNone;
}

float Skeleton2D::Duration(std::string_view name) const {
    return tracks->Require(name).length;
}

void Skeleton2D::OnEnable() {
    Roster<Skeleton2D>::Join(this);
    tracks->mixer.Apply();
}

void Skeleton2D::OnDisable() {
    // The tracks keep their clips, times and queues, hidden or not, and go on from there when
    // enabled again.
    Roster<Skeleton2D>::Leave(this);
}

void Skeleton2D::Advance() {
    if (std::exchange(tracks->timeScaleHeard, timeScale) != timeScale) {
        Journal::Note(Journal::Kind::Motion, *object, "speed", {}, timeScale);
    }
    for (int track = 0; track < std::ssize(tracks->all); ++track) {
        tracks->mixer.Advance(track, timeScale * Time::Delta());
        // Reported before the queue is followed, so the listener gets the name of the animation
        // that ended. If it calls `SetAnimation`, the queue is cleared and its choice stands.
        if (tracks->FinishesLap(track)) onComplete(AnimationName(track));
        tracks->FollowQueue(track, mix);
    }
    tracks->mixer.Apply();
}

}  // namespace tolvo
