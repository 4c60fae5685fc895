/*
 * Simulates particles on the processor and draws them as quads that face the camera. Begin arms a
 * cycle, and LateUpdate then drives Simulate, which moves what is in flight, drops what has
 * expired, emits anew and reports contacts last. Bursts and fractions of a particle wait in `owed`
 * until a step can spawn them. Spawn, Simulate and Paint must agree on the space that `worldSpace`
 * picks for positions and velocities, so switching it with particles in flight misplaces them.
 */
#include "platform/render/particle_system.h"

#include "platform/journal.h"
#include "platform/physics/physics.h"
#include "platform/render/painter.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

constexpr float kPrewarmStep = 0.1f;

float Draw(RandomSource& random, ParticleSettings::Range range) {
    return random.Range(range.x, range.y);
}

Vec3 DrawDirection(RandomSource& random, const ParticleSettings& settings) {
    const float around = random.Range(0.f, kTau);
    // An even draw of z spreads directions evenly over the cap of a sphere, where an even draw of
    // the angle would crowd them around the axis. At 180 degrees z runs from -1 to 1, the whole
    // sphere. Flat systems ignore the cone and throw all round in the xy plane.
    const float z = settings.flat ? 0 : random.Range(std::cos(Radians(settings.coneAngle)), 1.f);
    return {Vec2{std::cos(around), std::sin(around)} * std::sqrt(std::max(1 - z * z, 0.f)), z};
}

Vec3 DrawOffset(RandomSource& random, const ParticleSettings& settings) {
    const Vec3 inBox{random.Value(), random.Value(), random.Value()};
    const Vec3 offset = random.InsideUnitSphere() * settings.radius + (inBox - 0.5f) * settings.box;
    return settings.origin + Vec3{offset.x, offset.y, settings.flat ? 0 : offset.z};
}

float SizeOf(const Object& object) {
    // The x axis stands for the whole scale, and a mirrored object still gives a positive size.
    return std::abs(object.WorldScale().x);
}

void Tell(const Ref<Object>& listener, const Ref<Object>& other) {
    if (!listener) return;
    for (const Ref<Component>& component : listener->Components()) {
        // Tested afresh for each component, since an earlier handler may have switched the object
        // off.
        if (component && other && component->object->IsActive())
            component->Guarded([&] { component->OnParticleContact(other); });
    }
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : object->GetAllInChildren<ParticleSystem>()) {
        // A system that does not loop starts its cycle over on each call, and its particles in
        // flight stay.
        if (!system->emitting || !system->settings.loop) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : object->GetAllInChildren<ParticleSystem>()) {
        if (system->emitting) Journal::Note(Journal::Kind::Effect, *system->object, "stop");
        system->emitting = false;
    }
}

void ParticleSystem::Clear() {
    particles.clear();
}

// The first burst waits for the late update, so that it leaves from wherever the object is put in this frame.
void ParticleSystem::Begin() {
    Journal::Note(Journal::Kind::Effect, *object, "play");
    emitting = true;
    cycleTime = 0;
    owed = static_cast<float>(settings.burst);
    // Warming up for the longest lifetime lets a looping system appear as if it had been running
    // all along.
    warmUp = settings.prewarm ? settings.lifetime.y : 0;
}

void ParticleSystem::Emit(int count) {
    Journal::Note(Journal::Kind::Effect, *object, "emit", {}, static_cast<float>(count));
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // What exceeds the limit is dropped and not made up for later. If the limit was lowered below
    // the number in flight, the count turns negative and the loop does nothing.
    count = std::min(count, settings.maxParticles - static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        Particle particle{.position = DrawOffset(random, settings),
                          .velocity = DrawDirection(random, settings) * Draw(random, settings.speed),
                          .color = settings.colors.at(random.Range(0, static_cast<int>(settings.colors.size()))),
                          .size = Draw(random, settings.size),
                          .rotation = Draw(random, settings.rotation),
                          .spin = Draw(random, settings.spin),
                          .lifetime = Draw(random, settings.lifetime)};
        // The object's pose is applied once, at birth, so these particles do not follow it
        // afterwards. Local ones get it from the matrix in Paint instead.
        if (settings.worldSpace) {
            particle.position = object->ToWorld(particle.position);
            particle.velocity = object->Rotation() * particle.velocity * SizeOf(*object);
            particle.size *= SizeOf(*object);
        }
        particles.push_back(particle);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The sibling index sets apart siblings that share a path, and the frame makes each new start
    // differ.
    random = RandomSource(std::hash<std::string>()(object->Path()) + object->SiblingIndex() + Time::Frame());
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (emitting) Journal::Note(Journal::Kind::Effect, *object, "stop");
    emitting = false;
    Clear();
}

void ParticleSystem::LateUpdate() {
    // While time stands still nothing is simulated, so a pending burst or warm-up waits too.
    if (!IsPlaying() || Time::Delta() == 0) return;
    // A warm-up of 0.25 takes three steps, since 0.25, 0.15 and 0.05 are all above 0.
    for (; warmUp > 0; warmUp -= kPrewarmStep) Simulate(kPrewarmStep);
    Simulate(Time::Delta());
    // A system that never began has already returned above, so it does not destroy its object
    // before its first play.
    if (settings.destroyWhenDone && !IsPlaying()) object->Destroy();
}

void ParticleSystem::EmitOverTime(float deltaTime) {
    // At 25 a second and steps of 0.016, `owed` goes 0.4, 0.8, 1.2: the third step spawns one
    // particle and carries 0.2 over.
    owed += settings.rate * deltaTime;
    Spawn(static_cast<int>(owed));
    owed -= std::floor(owed);
    if ((cycleTime += deltaTime) < settings.duration) return;
    cycleTime = 0;
    emitting = settings.loop;
    // Spent by the next step of a looping system. One that has ended never gets to it, as Begin
    // sets `owed` anew.
    owed += static_cast<float>(settings.burst);
}

void ParticleSystem::Simulate(float deltaTime) {
    // The acceleration is given in the world, so local particles need it turned into the object's
    // frame. Their scale comes from the matrix in Paint, while world particles must have it
    // multiplied in here.
    const Vec3 pull = settings.worldSpace ? settings.acceleration * SizeOf(*object)
                                          : glm::conjugate(object->Rotation()) * settings.acceleration;
    // An exponential slows alike at any frame rate: with a drag of 1, two steps of 0.5 leave 0.607
    // * 0.607 = 0.368 of the speed, as does one step of 1.
    const float slowing = std::exp(-settings.drag * deltaTime);
    std::vector<Ref<Object>> touched;
    for (Particle& particle : particles) {
        const Vec3 from = particle.position;
        particle.velocity = (particle.velocity + pull * deltaTime) * slowing;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.spin * deltaTime;
        particle.age += deltaTime;
        // A particle that has not moved gives the ray no direction.
        if (settings.contacts == 0 || from == particle.position) continue;

        const Vec3 start = settings.worldSpace ? from : object->ToWorld(from);
        const Vec3 step = (settings.worldSpace ? particle.position : object->ToWorld(particle.position)) - start;
        // The ray covers the whole path of this step, so a fast particle cannot skip over a thin
        // collider.
        if (const auto hit = Physics::Raycast({start, Normalized(step)}, Length(step), settings.contacts)) {
            // Ageing it fully leaves the removal to the pass below, as erasing here would upset
            // the loop. An object hit by many particles is still listed once.
            particle.age = particle.lifetime;
            if (std::ranges::count(touched, hit->collider->object) == 0) touched.push_back(hit->collider->object);
        }
    }
    // Goes before emission, so that the places freed count towards the limit at once.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) EmitOverTime(deltaTime);
    // Comes last because handlers may call Clear or Emit, which change the particles that the loop
    // above walks through.
    ReportContacts(touched);
}

void ParticleSystem::ReportContacts(const std::vector<Ref<Object>>& touched) {
    const Ref<Object> self = object;
    for (const Ref<Object>& other : touched) {
        Tell(self, other);
        Tell(other, self);
    }
}

void ParticleSystem::Paint(Painter& painter) const {
    if (particles.empty()) return;
    const Sprite sprite = settings.sprite ? settings.sprite : Sprite::SoftDot();
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : object->WorldMatrix();
    const float scale = settings.worldSpace ? 1 : SizeOf(*object);
    // The first two columns of the camera's pose are its right and up axes. Quads are built from
    // them in world space, hence the identity transform below.
    const Vec3 right(painter.Eye()[0]);
    const Vec3 up(painter.Eye()[1]);
    const float aspect = sprite.PixelSize().x / sprite.PixelSize().y;
    painter.SetTransform(Mat4(1));
    painter.SetAdditive(settings.additive);

    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        Color color = particle.color * Lerp(kWhite, settings.endTint, life);
        // With a fade-out of 0.3, a particle at 0.85 of its life keeps 0.15 / 0.3 = half its
        // alpha. A fade of 0 never passes these tests, so nothing is divided by 0.
        if (life < settings.fadeIn) color.a *= life / settings.fadeIn;
        if (1 - life < settings.fadeOut) color.a *= (1 - life) / settings.fadeOut;

        Vec2 half = Vec2{aspect, 1} * (particle.size * scale * Lerp(1, settings.endSize, life) / 2);
        Vec2 heading{-std::sin(Radians(particle.rotation)), std::cos(Radians(particle.rotation))};
        const Vec3 velocity = glm::mat3(toWorld) * particle.velocity;
        // Only the part of the flight that the camera sees across its view counts. It overrides
        // the particle's own rotation.
        const Vec2 streak = Vec2{glm::dot(velocity, right), glm::dot(velocity, up)} * settings.stretch;
        if (Normalized(streak) != Vec2{}) {
            heading = Normalized(streak);
            half.y += Length(streak) / 2;
        }
        // The cosine narrows the quad to nothing and mirrors it, like a sheet turning over. The
        // lifetime shifts the phase, so particles of differing lifetimes do not tumble in step.
        if (settings.flutter > 0) half.x *= std::cos(kTau * (settings.flutter * particle.age + particle.lifetime * 7));

        const Vec3 center = TransformPoint(toWorld, particle.position);
        // At rotation 0 the heading is (0, 1), so y points along the camera's up and x along its
        // right.
        const Vec3 y = (right * heading.x + up * heading.y) * half.y;
        const Vec3 x = (right * heading.y - up * heading.x) * half.x;
        painter.DrawQuad(sprite, {{center - x - y, {0, 0}, color},
                                  {center + x - y, {1, 0}, color},
                                  {center + x + y, {1, 1}, color},
                                  {center - x + y, {0, 1}, color}});
    }
}

}  // namespace tolvo
