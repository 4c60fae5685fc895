/*
 * Plays clips on layers and turns them into one pose a frame. `Start`, `Stop` and `Advance` work
 * on each layer's voices, the newest at the back. `Apply` sets the channels, one for each animated
 * object, back to rest, lets the clips' drivers draw into their stages, blends these layer by
 * layer and writes the result to the objects. Cues run inside `Advance` and setters inside
 * `Apply`, and both may call the mixer again, so a voice is looked up afresh after such a call.
 */
#include "platform/animation/mixer.h"

namespace tolvo {
namespace {

// A layer restarted every frame would otherwise pile up fades.
constexpr std::size_t kMaxVoices = 4;

}  // namespace

float Mixer::Voice::ClipTime() const {
    if (clip->length <= 0) return 0;
    return loop ? Repeat(time, clip->length) : Clamp(time, 0, clip->length);
}

void Mixer::Sample::BlendTowards(const Sample& other, float t) {
    written |= other.written;
    if (written & kPosition) position = Lerp(position, other.position, t);
    if (written & kScale) scale = Lerp(scale, other.scale, t);
    if (written & kRotation) {
        // A quaternion and its negative are the same turn, so a negative dot product flips the
        // sign to go the shorter way round. The weighted sum is not of unit length, hence
        // `normalize`.
        const float way = glm::dot(rotation, other.rotation) < 0 ? -t : t;
        rotation = glm::normalize(rotation * (1 - t) + other.rotation * way);
    }
}

void Mixer::Start(int layer, const Clip& clip, bool loop, float fade, float time) {
    std::vector<Voice>& voices = LayerAt(layer).voices;
    if (fade <= 0) voices.clear();
    if (voices.size() == kMaxVoices) {
        voices.erase(voices.begin());
        // The voice that is now the oldest must count in full, or the layers below would show
        // through the rest of its fade.
        voices.front().fadeTime = 0;
    }
    voices.push_back({.clip = &clip, .loop = loop, .time = time, .fadeTime = fade, .serial = ++started});
}

void Mixer::Stop(int layer) {
    LayerAt(layer).voices.clear();
}

void Mixer::Release() {
    for (Layer& layer : layers) layer.voices.clear();
    // With nothing marked as shown, the next `Apply` doesn't put these objects back to rest, as it
    // would after `Stop`.
    for (Channel& channel : channels) channel.shown = 0;
}

void Mixer::SetWeight(int layer, float weight) {
    LayerAt(layer).weight = Clamp01(weight);
}

const Clip* Mixer::Playing(int layer) const {
    const Voice* voice = Newest(layer);
    return voice ? voice->clip : nullptr;
}

float Mixer::Elapsed(int layer) const {
    const Voice* voice = Newest(layer);
    return voice ? voice->time : 0;
}

Mixer::Layer& Mixer::LayerAt(int layer) {
    // Growing may move the layers, so a reference from an earlier call can be left dangling.
    if (layer >= std::ssize(layers)) layers.resize(layer + 1);
    return layers.at(layer);
}

const Mixer::Voice* Mixer::Newest(int layer) const {
    const bool playing = layer >= 0 && layer < std::ssize(layers) && !layers[layer].voices.empty();
    return playing ? &layers[layer].voices.back() : nullptr;
}

void Mixer::Advance(int layer, float seconds, float rate) {
    std::vector<Voice>& voices = LayerAt(layer).voices;
    if (voices.empty() || seconds == 0) return;
    voices.back().rate = rate;
    const Voice before = voices.back();
    for (Voice& voice : voices) {
        voice.time += seconds * voice.rate;
        voice.age += std::abs(seconds);
    }
    // A voice that has faded in fully hides all before it.
    for (auto voice = voices.end() - 1; voice != voices.begin(); --voice) {
        if (voice->Weight() < 1) continue;
        voices.erase(voices.begin(), voice);
        break;
    }
    Voice& newest = voices.back();
    // Cues fire only when time moves forward. `begun` is set before they run, as a cue may clear
    // the voices and leave `newest` dangling.
    if (newest.time <= before.time) return;
    newest.begun = true;
    if (!newest.clip->cues.empty()) FireCues(layer, before, newest.time);
}

// Walks the laps that the step touches. With a length of 2, a cue at 0.5 and a step from 1.8 to
// 2.6, lap 0 makes it due at 0.5, which is past, and lap 1 at 2.5, which fires.
void Mixer::FireCues(int layer, Voice before, float to) {
    const Clip& clip = *before.clip;
    const bool laps = before.loop && clip.length > 0;
    const int firstLap = laps ? static_cast<int>(std::floor(before.time / clip.length)) : 0;
    const int lastLap = laps ? static_cast<int>(std::floor(to / clip.length)) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const Clip::Cue& cue : clip.cues) {
            const float due = lap * clip.length + cue.time;
            // A step includes its end but not its start, so a cue on the border of two steps fires
            // once. A voice's first step includes its start too, or a cue at 0 would be lost.
            if (due > to || due < before.time || (due == before.time && before.begun)) continue;
            cue.call();
            const Voice* newest = Newest(layer);
            // The `serial` also catches a cue that has restarted the same clip.
            if (!newest || newest->serial != before.serial) return;
        }
    }
}

void Mixer::Apply() {
    for (Channel& channel : channels) channel.stages[kResult] = channel.rest;
    for (const Layer& layer : layers) Mix(layer);
    WriteObjects();
    // Setters are not blended: only the newest voice of a layer runs them, once the objects have
    // their pose.
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        const Voice* voice = Newest(layer);
        if (!voice || voice->clip->setters.empty() || layers[layer].weight == 0) continue;
        const float time = voice->ClipTime();
        for (const auto& set : voice->clip->setters) set(time);
    }
}

// Each voice is drawn over the pose of the layers below, so a part it doesn't write fades towards
// that pose. Over a result of x = 0, a full voice at 4 and then one at 8 with weight 0.5 give the
// layer 6, and a layer weight of 0.5 makes the result 3.
void Mixer::Mix(const Layer& layer) {
    if (layer.voices.empty() || layer.weight == 0) return;
    if (layer.weight == 1 && layer.voices.size() == 1 && layer.voices[0].Weight() == 1) {
        Draw(layer.voices[0], kResult);
        return;
    }
    for (Channel& channel : channels) channel.stages[kLayer] = channel.stages[kResult];
    for (const Voice& voice : layer.voices) {
        for (Channel& channel : channels) channel.stages[kVoice] = channel.stages[kResult];
        Draw(voice, kVoice);
        const float weight = voice.Weight();
        for (Channel& channel : channels) channel.stages[kLayer].BlendTowards(channel.stages[kVoice], weight);
    }
    for (Channel& channel : channels) channel.stages[kResult].BlendTowards(channel.stages[kLayer], layer.weight);
}

void Mixer::Draw(const Voice& voice, Stage stage) {
    drawing = stage;
    cursor = 0;
    const float time = voice.ClipTime();
    for (const auto& driver : voice.clip->drivers) driver(time, *this);
}

void Mixer::WriteObjects() {
    for (Channel& channel : channels) {
        Object* object = channel.target.Get();
        if (!object) continue;
        const Sample& result = channel.stages[kResult];
        // A part that no clip writes any more is put to rest once, and then left to other code.
        const int parts = result.written | channel.shown;
        channel.shown = result.written;
        if (parts & Sample::kPosition) object->SetLocalPosition(result.position);
        if (parts & Sample::kRotation) object->SetLocalRotation(result.rotation);
        if (parts & Sample::kScale) object->SetLocalScale(result.scale);
    }
}

Mixer::Channel& Mixer::ChannelOf(const Ref<Object>& target) {
    // Clips write their objects in the same order every frame, so the search nearly always ends within a step.
    for (std::size_t tried = 0; tried < channels.size(); ++tried) {
        if (channels[cursor].target.Id() == target.Id()) return channels[cursor];
        if (++cursor == channels.size()) cursor = 0;
    }
    // The pose at the first write stays the rest pose from then on. It fills every stage, because
    // `Mix` may already have copied the stages of the other channels.
    Sample rest;
    if (target) rest = {target->LocalPosition(), target->LocalRotation(), target->LocalScale()};
    cursor = channels.size();
    return channels.emplace_back(Channel{target, rest, {rest, rest, rest}});
}

Mixer::Sample& Mixer::SampleOf(const Ref<Object>& target, Sample::Part part) {
    Sample& sample = ChannelOf(target).stages[drawing];
    sample.written |= part;
    return sample;
}

void Mixer::SetPosition(const Ref<Object>& target, Vec3 position) {
    SampleOf(target, Sample::kPosition).position = position;
}

void Mixer::SetRotation(const Ref<Object>& target, Quat rotation) {
    SampleOf(target, Sample::kRotation).rotation = rotation;
}

void Mixer::SetScale(const Ref<Object>& target, Vec3 scale) {
    SampleOf(target, Sample::kScale).scale = scale;
}

}  // namespace tolvo
