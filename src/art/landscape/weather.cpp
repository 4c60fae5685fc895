/*
 * Fills a box with a fixed burst of long-lived particles and keeps that box in front of the
 * camera. AddWeather looks up the settings for the environment and puts the particle system and
 * StayInView on the same node, because StayInView finds its particles through its own object. From
 * then on the particles are wrapped around the box and not respawned.
 */
#include "art/landscape/weather.h"

#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace tolvo::art {
namespace {

constexpr Vec3 kBox{12, 12, 12};
constexpr float kBoxDistance = 10;  // From a camera with a field of view of 60 degrees.
constexpr float kFarthestBox = 32;
constexpr float kEndless = 1e6f;

class StayInView : public Component {
    void LateUpdate() override {
        const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
        const auto shown =
            std::ranges::find(cameras, Camera::Clear::Sky, [](const auto& camera) { return camera->clear; });
        // Without a camera that clears to the sky, the particles stay where they are.
        if (shown == cameras.end()) return;
        const Camera& camera = **shown;
        // A narrow view pushes the box away so that it still fills the picture. At 60 degrees or
        // wider the distance is 10, at 30 degrees it is 21.5, and at 20 degrees 32.7 is cut to 32.
        const float zoom = std::max(1.f, std::tan(Radians(30)) / std::tan(Radians(camera.fieldOfView / 2)));
        const Vec3 middle =
            camera.object->Position() + camera.object->Forward() * std::min(kBoxDistance * zoom, kFarthestBox);
        const Vec3 corner = middle - kBox / 2.f;
        for (Particle& particle : object->Get<ParticleSystem>()->particles) {
            // A particle that leaves through one face comes back through the opposite one, so the
            // density stays the same however far the camera jumps. glm::mod rounds down, so this
            // holds on the negative side too: 1 below the corner becomes 11 above it.
            particle.position = corner + glm::mod(particle.position - corner, kBox);
        }
    }
};

// clang-format off
ParticleSettings Leaves(std::vector<Color> colors, int count) {
    return {.sprite = Sprite("effects/leaf"), .colors = std::move(colors), .burst = count, .coneAngle = 40,
            .speed = {0.5f, 1}, .size = {0.1f, 0.17f}, .rotation = {0, 360}, .spin = {-90, 90}, .flutter = 0.6f};
}

std::optional<ParticleSettings> WeatherOf(Environment environment) {
    switch (environment) {
        case Environment::Rain:
            return {{.sprite = Sprite("effects/drop"), .colors = {Rgb(0xE4F2FF, 0.4f)}, .burst = 380, .coneAngle = 1,
                     .speed = {10, 13}, .size = {0.016f, 0.024f}, .stretch = 0.04f}};
        case Environment::Snow:
            return {{.sprite = Sprite("effects/drop"), .colors = {Rgb(0xFFFFFF, 0.9f)}, .burst = 340,
                     .speed = {0.6f, 1.3f}, .size = {0.035f, 0.08f}}};
        case Environment::Autumn: return Leaves({Rgb(0xF58A28), Rgb(0xE8502E), Rgb(0xFFC42E)}, 60);
        case Environment::Bamboo: return Leaves({Rgb(0xFFC4DC), Rgb(0xB4E47C)}, 40);
        case Environment::Night:
            return {{.colors = {Rgb(0xF4FF5C)}, .burst = 60, .coneAngle = 180,
                     .speed = {0.1f, 0.35f}, .size = {0.09f, 0.17f}}};
        default: return {};
    }
}
// clang-format on

}  // namespace

void AddWeather(Place place, Environment environment) {
    std::optional<ParticleSettings> weather = WeatherOf(environment);
    if (!weather) return;
    weather->box = kBox;
    // Both ends of the lifetime range are the same, so the particles of the single burst do not
    // die off at different times.
    weather->lifetime = Vec2(kEndless);
    const Node node = Create(place, "Weather").Turned({80, 90, 0});
    node.Add<ParticleSystem>(std::move(*weather));
    node.Add<StayInView>();
}

}  // namespace tolvo::art
