// Many small sprites that are born, fly and fade. It emits in a cone around its object's +z, runs on scaled time,
// and draws on a random source of its own. `Play` and `Stop` reach the systems on child objects too.
#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace tolvo {

struct Particle {
    Vec3 position;  // In the world, or in the object's space for a system that is not `worldSpace`.
    Vec3 velocity;
    Color color;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 1;
};

struct ParticleSettings {
    // Each particle draws its own value from `x` to `y`.
    using Range = Vec2;

    Sprite sprite;                         // A soft dot when empty.
    std::vector<Color> colors = {kWhite};  // Each particle picks one.
    Color endTint = kWhite;                // Multiplied in over its life.
    bool additive = false;

    float rate = 0;  // Particles a second.
    int burst = 0;   // Particles at the start of each cycle.
    float duration = 1;
    bool loop = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;  // Takes the object with it.
    int maxParticles = 400;

    float coneAngle = 25;  // Degrees from +z; 180 is every way.
    float radius = 0;      // They are born within this ball,
    Vec3 box;              // and this box, by its size.
    Vec3 origin;           // Around this point of the object.
    bool flat = false;     // Confined to the object's xy plane and thrown outwards, for 2D scenes.
    bool worldSpace = true;

    Range lifetime{1, 1};
    Range speed{1, 1};
    Range size{0.2f, 0.2f};
    Range rotation{0, 0};
    Range spin{0, 0};
    float endSize = 1;  // A factor reached at the end of its life.
    float fadeIn = 0;   // Fractions of its life.
    float fadeOut = 0.3f;
    Vec3 acceleration;  // Gravity and wind, in the world.
    float drag = 0;     // The rate at which it loses speed, a second.
    float stretch = 0;  // Lengthens it along its flight by this many seconds of travel.
    float flutter = 0;  // Tumbles a second, as paper does.

    // Layers whose colliders, triggers too, end a particle and hear of it through `OnParticleContact`.
    LayerMask contacts = 0;
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings look) : settings(std::move(look)) {}

    // Starts emitting. A looping system that is emitting already is left alone.
    void Play();
    // Stops emitting; those in flight live on.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsEmitting() const { return emitting; }
    // Emitting, or with particles still in flight.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    void Paint(Painter& painter) const override;

    ParticleSettings settings;
    std::vector<Particle> particles;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Begin();
    void Spawn(int count);
    void Simulate(float deltaTime);
    void EmitOverTime(float deltaTime);
    void ReportContacts(const std::vector<Ref<Object>>& touched);

    RandomSource random;
    bool emitting = false;
    float cycleTime = 0;
    float owed = 0;
    float warmUp = 0;
};

}  // namespace tolvo
