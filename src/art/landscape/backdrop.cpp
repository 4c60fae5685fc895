/*
 * Surrounds a scene with its sun, weather and horizon. `Backdrop` builds everything on the horizon
 * for a distance of 1 under a single node, whose scale brings it out to the real distance.
 * `Encircle` scatters copies of one shape round a ring, while the stars and the setting sun are
 * discs placed by angle. Lighting is filled in for all environments, and the current one is then
 * selected.
 */
#include "art/landscape/landscape.h"
#include "art/landscape/weather.h"
#include "art/props/nature.h"
#include "art/shapes/noise.h"
#include "platform/time/time.h"
#include "shell/environment_lighting.h"

namespace tolvo::art {
namespace {

// The horizon is modelled for a distance of 1 and scaled.
struct Ring {
    // Seeds the dice of the ring as well, so changing it moves every piece, not just the added
    // ones.
    int count;
    // This and the pairs below are a lowest and a highest value, as shares of the horizon's
    // distance.
    Vec2 distance;
    Vec2 elevation;
    Vec2 width;
    Vec2 height;
};
constexpr Ring kHills{22, {0.66f, 0.78f}, {-0.01f, -0.01f}, {0.15f, 0.22f}, {0.06f, 0.11f}};
constexpr Ring kMountains{24, {0.95f, 1.1f}, {-0.02f, -0.02f}, {0.17f, 0.24f}, {0.17f, 0.29f}};
constexpr Ring kLowClouds{17, {0.8f, 0.86f}, {0.13f, 0.23f}, {0.034f, 0.05f}, {0.032f, 0.042f}};
constexpr Ring kHighClouds{10, {0.7f, 0.9f}, {0.3f, 0.5f}, {0.055f, 0.08f}, {0.05f, 0.065f}};
constexpr float kCloudDegreesPerSecond = 0.25f;
constexpr float kSkylineTurn = 37;  // Gives each environment a skyline of its own.
constexpr int kStarCount = 420;
// Beyond the farthest mountains, which stand at 1.1, so that they cover whatever is low in the
// sky.
constexpr float kSkyDistance = 1.4f;

class Drift : public Component {
    // A full turn takes 360 / 0.25 = 1440 seconds, or 24 minutes.
    void Update() override { object->Rotate({0, kCloudDegreesPerSecond * Time::Delta(), 0}); }
};

void AddSun(Node root, Environment environment) {
    using Preset = shell::Env_WRT_Lighting;
    // Pairs with `kEnvironments` by position and is also indexed by the value of `Environment`
    // below. All three must keep the same order, or a scene gets the light of another.
    constexpr std::array kPresets{Preset::green, Preset::snow, Preset::bamboo, Preset::desert, Preset::evening,
                                  Preset::rain,  Preset::city, Preset::autumn, Preset::night};
    const auto presets = std::make_shared<shell::EnvironmentLighting>();
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        const Daylight& light = DaylightOf(kEnvironments[i]);
        presets->PresetOf(kPresets[i])
            ->push_back({light.sky, light.sky.horizon, FogMode::ExponentialSquared, light.fogDensity, light.sunColor,
                         light.sunIntensity, light.sunAngles, light.ambient});
    }
    const Node sun = root.Child("Sun");
    const auto lighting = sun.Add<shell::SetEnvironmentLighting>();
    lighting->environmentLighting = presets;
    lighting->directionalLight = sun.Add<Sun>();
    // `at` throws if an environment has no preset here.
    lighting->env_WRT_Lighting = kPresets.at(static_cast<std::size_t>(environment));
}

Shape Hill(const Palette& colors) {
    // The profile has radius 1 and height 1, so the scale given in `Encircle` is directly the
    // radius and height of the hill.
    return Lathe({{1, 0}, {0.8f, 0.36f}, {0.55f, 0.72f}, {0.28f, 0.94f}, {0, 1}}, 16)
        .Paint(Lerp(colors.patches, colors.mountain, 0.35f), Lerp(colors.ground, colors.mountain, 0.15f));
}

Shape Peak(const Palette& colors) {
    constexpr int kSides = 10;
    // The snow line zigzags: every other vertex of its ring is slid down the slope.
    const auto ragged = [](Vec3 p) {
        // With 10 sides the ring's vertices are 36 degrees apart, and the cosine of five times the
        // angle flips its sign from one to the next. The tolerance of 0.02 picks the ring at 0.68
        // alone, as the nearest others are at 0.36 and 0.95.
        const bool slides = std::abs(p.y - 0.68f) < 0.02f && std::cos(kSides / 2.f * std::atan2(p.z, p.x)) > 0;
        // From radius 0.3 and height 0.68 to 0.375 and 0.58, which lies almost on the slope below.
        return slides ? Vec3(p.x * 1.25f, p.y - 0.1f, p.z * 1.25f) : p;
    };
    Mesh peak = (Lathe({{1, 0}, {0.58f, 0.36f}, {0.3f, 0.68f}}, kSides).Paint(colors.mountain) +
                 Lathe({{0.3f, 0.68f}, {0.1f, 0.95f}, {0, 1}}, kSides).Paint(colors.summit))
                    .Geometry();
    // Moved after both parts are joined and by position only, so the rims of rock and snow move
    // alike and no gap opens between them.
    for (Vertex& vertex : peak.vertices) vertex.position = ragged(vertex.position);
    return Shape(std::move(peak));
}

Shape Mountain(Environment environment) {
    const Palette& colors = PaletteOf(environment);
    switch (environment) {
        case Environment::Desert:
            return Lathe({{0.9f, 0}, {0.52f, 0.36f}, {0.46f, 0.55f}, {0.42f, 0.74f}, {0.36f, 0.78f}, {0, 0.78f}}, 8)
                .Lumpy(0.04f, 0.3f)
                .Faceted()
                .Paint(colors.mountain, colors.summit);
        case Environment::Bamboo:
        case Environment::Rain:
            return Lathe({{0.8f, 0}, {0.48f, 0.4f}, {0.36f, 0.8f}, {0.26f, 0.98f}, {0.13f, 1.07f}, {0, 1.1f}}, 10)
                .Paint(colors.mountain, colors.summit);
        case Environment::City:
            // Each box is centred at about half its height and so stands on the ground; the last,
            // small one sits on top of the tallest.
            return (Box({0.22f, 1, 0.22f}).At(0, 0.5f, 0) + Box({0.26f, 0.7f, 0.26f}).At(0.4f, 0.35f, 0.1f) +
                    Box({0.3f, 0.55f, 0.3f}).At(-0.38f, 0.27f, -0.1f) + Box({0.1f, 0.14f, 0.1f}).At(0, 1.05f, 0))
                .Paint(colors.mountain, colors.summit);
        default: return Peak(colors);
    }
}

Node Scenery(Place place, std::string name, MeshPtr shape, Material material) {
    const Node node = Prop(place, std::move(name), std::move(shape), std::move(material));
    const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>();
    renderer->castShadows = renderer->receiveShadows = false;
    return node;
}

void Encircle(Node parent, const Ring& ring, const MeshPtr& shape, const Material& material) {
    // Seeded with a fixed number, so the ring comes out the same each time. One more draw inside
    // the loop would change all that follows.
    Dice dice(ring.count);
    const auto within = [&](Vec2 range) { return dice.Range(range.x, range.y); };
    for (int i = 0; i < ring.count; ++i) {
        // Each piece strays by up to 0.3 of its slot, so neighbours keep their order and at least
        // 0.4 of a slot between them. Of 22 hills, each has 16.4 degrees and strays by up to 4.9.
        const float bearing = 360 * (i + dice.Range(-0.3f, 0.3f)) / ring.count;
        const Vec3 position{0, within(ring.elevation), within(ring.distance)};
        const Vec2 size{within(ring.width), within(ring.height)};
        Scenery(parent, parent->name, shape, material)
            .At(Euler(0, bearing, 0) * position)
            .Turned({0, bearing + 180 * dice.Below(2) + dice.Range(-25, 25), 0})
            .Scaled({size.x, size.y, size.x});
    }
}

// A flat disc on the sky, `degrees` across.
Shape SkyDisc(float degrees, float bearing, float elevation, int sides) {
    // Arc length over two gives the radius: 6.5 degrees make 1.4 * 0.113 / 2 = 0.079. The disc is
    // first stood up to face the centre, then pushed out, and only then swung to its elevation and
    // bearing; in another order it would not face the viewer.
    return Disc(kSkyDistance * Radians(degrees) / 2, sides)
        .Turned(-90, 0, 0)
        .At(0, 0, kSkyDistance)
        .Turned(-elevation, bearing, 0);
}

Shape NightSky() {
    Dice dice(kStarCount);
    // Scaling about the centre changes the distance but not the apparent size. At 0.99 the two
    // darker discs lie just in front of the large one, and at 1.01 the stars lie behind it, so
    // none shines through.
    Shape sky = SkyDisc(5, 9, 13, 24).Paint(Rgb(0xFFF8D8)) +
                SkyDisc(1.1f, 8.2f, 13.8f, 10).Scaled(0.99f).Paint(Rgb(0xEADFB8)) +
                SkyDisc(0.8f, 10, 12.2f, 10).Scaled(0.99f).Paint(Rgb(0xEADFB8));
    for (int i = 0; i < kStarCount; ++i) {
        const Vec3 star{dice.Range(0.14f, 0.36f), dice.Range(0, 360), dice.Range(8, 50)};
        sky += SkyDisc(star.x, star.y, star.z, 4).Scaled(1.01f).Paint(Rgb(0xE8F0FF));
    }
    return sky;
}

}  // namespace

Node Backdrop(Place place, Environment environment, float distance) {
    const Palette& colors = PaletteOf(environment);
    const Material land{.gloss = 0}, sky{.lit = false, .fogged = false};
    const Node root = Create(place, "Backdrop");
    AddSun(root, environment);
    AddWeather(root, environment);

    // At a distance of 200 the mountains stand 190 to 220 away and the farthest stars about 283,
    // which the camera has to reach.
    const Node horizon = root.Child("Horizon").Scaled(distance);
    // Turns only the rings of hills, mountains and clouds. The stars and the setting sun hang from
    // the horizon itself and keep their bearing in every environment.
    const Vec3 turn{0, kSkylineTurn * static_cast<float>(environment), 0};
    Encircle(horizon.Child("Hills").Turned(turn), kHills, Hill(colors),
             {.emission = colors.ground.Shaded(0.3f), .gloss = 0});
    Encircle(horizon.Child("Mountains").Turned(turn), kMountains, Mountain(environment), land);
    // Night ends here, without clouds or their drifting.
    if (environment == Environment::Night) {
        Scenery(horizon, "Stars", NightSky(), sky);
        return root;
    }
    if (environment == Environment::Evening)
        Scenery(horizon, "SettingSun", SkyDisc(6.5f, -6.5f, 9, 28).Paint(Rgb(0xFFB86C), Rgb(0xFFF6C8)), sky);
    const Node clouds = horizon.Child("Clouds").Turned(turn);
    Encircle(clouds, kLowClouds, Cloud(colors.cloud, 1), sky);
    Encircle(clouds, kHighClouds, Cloud(colors.cloud, 2), sky);
    // On the parent of both rings, so low and high clouds move as one.
    clouds.Add<Drift>();
    return root;
}

}  // namespace tolvo::art
