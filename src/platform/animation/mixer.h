// The blending core under every clip player: layers of cross-fading clips, mixed into one pose and written to the
// objects. It knows nothing of names, parameters or queues. Cues and setters are game code, and may restart or clear
// the mixer while it runs them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/animation/clip.h"

namespace tolvo {

class Mixer final : private Pose {
public:
    // The clip must outlive its playing. With a `fade` it comes in over whatever the layer shows now.
    void Start(int layer, const Clip& clip, bool loop, float fade = 0, float time = 0);
    // What only that layer wrote goes back to rest at the next `Apply`.
    void Stop(int layer);
    // Stops every layer and leaves the objects as they are.
    void Release();
    void SetWeight(int layer, float weight);

    // Moves the layer's fades on by `seconds` and its newest clip by `seconds * rate`, firing the cues it passes.
    void Advance(int layer, float seconds, float rate = 1);
    void Apply();

    // The layer's newest clip, or null, and the seconds it has played, which go on past its length.
    const Clip* Playing(int layer) const;
    float Elapsed(int layer) const;

private:
    struct Voice {
        const Clip* clip = nullptr;
        bool loop = false;
        float time = 0;
        float rate = 1;
        float fadeTime = 0;
        float age = 0;
        bool begun = false;
        std::uint32_t serial = 0;

        float ClipTime() const;
        float Weight() const { return age >= fadeTime ? 1 : SmoothStep(0, fadeTime, age); }
    };
    struct Layer {
        std::vector<Voice> voices;  // Oldest first.
        float weight = 1;
    };
    // A local pose, and which of its parts some clip has set.
    struct Sample {
        enum Part : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        std::uint8_t written = 0;

        void BlendTowards(const Sample& other, float t);
    };
    enum Stage { kResult, kLayer, kVoice, kStages };
    struct Channel {
        Ref<Object> target;
        Sample rest;
        std::array<Sample, kStages> stages;
        std::uint8_t shown = 0;  // The parts written at the last `Apply`.
    };

    void SetPosition(const Ref<Object>& target, Vec3 position) override;
    void SetRotation(const Ref<Object>& target, Quat rotation) override;
    void SetScale(const Ref<Object>& target, Vec3 scale) override;
    Sample& SampleOf(const Ref<Object>& target, Sample::Part part);
    Channel& ChannelOf(const Ref<Object>& target);

    Layer& LayerAt(int layer);
    const Voice* Newest(int layer) const;
    void FireCues(int layer, Voice before, float to);
    void Mix(const Layer& layer);
    void Draw(const Voice& voice, Stage stage);
    void WriteObjects();

    std::vector<Layer> layers;
    std::vector<Channel> channels;
    Stage drawing = kResult;
    std::size_t cursor = 0;
    std::uint32_t started = 0;
};

}  // namespace tolvo
