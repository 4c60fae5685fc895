/*
 * Builds the board's short effects out of sprites, particle systems and small clips. Most
 * functions return a template, a lambda that holds copies of its arguments and builds a fresh set
 * of objects whenever it is called with a place; `Confetti` builds its objects at once. `Effect`
 * makes the nodes, `Emits` adds particles described by `Scatter` or `Trail`, and `Swells` adds a
 * clip that grows and fades a picture. Sorting orders stack the parts within an effect.
 */
#include "art/puzzle/sparks.h"

#include "platform/animation/clip_player.h"
#include "platform/render/particle_system.h"

namespace tolvo::art::puzzle {
namespace {

constexpr char kLayer[] = "Effect";

Node Effect(Place place, std::string name) {
    return Create(place, std::move(name)).OnLayer(kPuzzleLayer);
}

Node Effect(Place place, std::string name, Sprite sprite, int order = 0) {
    return Cutout(place, std::move(name), std::move(sprite), kLayer, order)->object;
}

// Sets the sorting here because the particle system does not go through `Cutout`, which does it
// for sprites.
void Emits(Node node, ParticleSettings settings, int order = 1) {
    settings.flat = true;
    const auto system = node.Add<ParticleSystem>(std::move(settings));
    system->sortingLayer = kLayer;
    system->sortingOrder = order;
}

// One burst and no steady rate. Bits live for 70 to 100 percent of `seconds` and start at half to
// full `speed`, so they neither vanish together nor fly out as an even ring. They move with their
// object, as `worldSpace` is off.
ParticleSettings Scatter(Sprite bit, int count, float seconds, float speed) {
    return {.sprite = std::move(bit),
            .burst = count,
            .duration = seconds,
            .coneAngle = 180,
            .radius = 0.2f,
            .worldSpace = false,
            .lifetime = {seconds * 0.7f, seconds},
            .speed = {speed * 0.5f, speed},
            .size = {0.18f, 0.34f},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .endSize = 0.5f,
            .acceleration = {0, -6, 0}};
}

// A steady stream instead of a burst, which loops until someone stops it. At 22 bits a second that
// live 0.4 seconds at most, about nine are in the air at once.
ParticleSettings Trail(Sprite bit, float size) {
    return {.sprite = std::move(bit),
            .rate = 22,
            .loop = true,
            .coneAngle = 180,
            .lifetime = {0.25f, 0.4f},
            .speed = {0.1f, 0.5f},
            .size = {size * 0.6f, size},
            .rotation = {0, 360},
            .endSize = 0.2f};
}

// Grows to `scale` and fades out as soon as it appears.
void Swells(Node picture, float scale, float seconds) {
    // The node must have its sprite already, since the fade works on that renderer.
    const auto renderer = picture->Get<SpriteRenderer>();
    const auto fade = [renderer](float alpha) { renderer->color.a = alpha; };
    const auto player = picture.Add<ClipPlayer>();
    // The same size as the clip's first key, so the picture does not show at full size before the
    // clip sets it. This replaces a scale given earlier, but leaves a turn alone.
    picture.Scaled(scale / 4);
    // Stays opaque for the first half: a swell of 0.5 seconds starts to fade at 0.25.
    player->AddClip(Clip("Swell", seconds)
                        .Scale(picture, {{0, Vec3(scale / 4)}, {seconds, Vec3(scale), Ease::OutCubic}})
                        .Value(fade, {{seconds / 2, 1}, {seconds, 0}}));
    player->playOnEnable = true;
}

}  // namespace

Template Splash(Palette juice) {
    return [=](Place place) {
        const Node splash = Effect(place, "Splash", Drawing("effect/splash", juice)).Scaled({0.8f, 0.8f, 1});
        Emits(splash.Child("Drops"), Scatter(Drawing("effect/drop", juice), 6, 0.3f, 4));
        return splash;
    };
}

Template Shards(Palette bits, int count) {
    return [=](Place place) {
        const Node shards = Effect(place, "Shards");
        Emits(shards, Scatter(Drawing("effect/shard", bits), count, 0.45f, 3));
        return shards;
    };
}

Template PassingShards(Palette bits, int count) {
    return [=](Place place) {
        const Node shards = Shards(bits, count)(place);
        // Relies on `Shards` having its particle system on the root object; on a child, it would
        // not be found here.
        shards->Get<ParticleSystem>()->settings.destroyWhenDone = true;
        return shards;
    };
}

Template Beam(Palette light, bool leftwards) {
    return [=](Place place) {
        const Node beam = Effect(place, "Beam").Scaled({0.3f, 1, 1});
        // With the pivot at its left end, the light grows outwards from the effect's origin, and
        // half a turn points it left. Stretching the root in x lengthens it either way.
        Effect(beam, "Light", Drawing("effect/beam", light).WithPivot({0, 0.5f}), 2)
            .Turned({0, 0, leftwards ? 180 : 0});
        return beam;
    };
}

Template Blast(Palette fire) {
    return [=](Place place) {
        const Node blast = Effect(place, "Blast");
        // The ring goes on for a tenth of a second after the flash has faded, and the sparkles lie
        // over both.
        Swells(Effect(blast, "Ring", Drawing("effect/ring", fire), 2), 2.7f, 0.5f);
        Swells(Effect(blast, "Flash", Drawing("effect/blast", fire), 3), 2.4f, 0.4f);
        Emits(blast, Scatter(Drawing("effect/sparkle", fire), 16, 0.5f, 7), 4);
        return blast;
    };
}

Template RainbowBlast() {
    return [](Place place) {
        const Node blast = Effect(place, "RainbowBlast");
        Swells(Effect(blast, "Ring", Drawing("effect/ring", kPink), 2), 1.3f, 0.4f);
        Swells(Effect(blast, "Points", Drawing("effect/sparkle", kYellow), 3).Turned({0, 0, 45}), 4.2f, 0.35f);
        return blast;
    };
}

Template Shockwave() {
    return [](Place place) {
        const Node wave = Effect(place, "Shockwave");
        // Each ring is four fifths of the one before: 2, 1.6, 1.28 and 1.024. As all take one
        // second, they spread at different speeds and stay apart.
        for (float size = 2; const Palette& light : {kRed, kYellow, kGreen, kBlue}) {
            Swells(Effect(wave, "Ring", Drawing("effect/ring", light), 2), size, 1);
            size *= 0.8f;
        }
        return wave;
    };
}

Template Twinkle() {
    return [](Place place) {
        const Node twinkle = Effect(place, "Twinkle", Drawing("effect/sparkle", kYellow), 2).Scaled(1.8f);
        // Nothing shows until whoever spawned it gives the sprite a colour.
        twinkle->Get<SpriteRenderer>()->color = kClear;
        return twinkle;
    };
}

Template Rocket(Palette paint) {
    return [=](Place place) {
        const Node rocket = Effect(place, "Rocket").Scaled(0.2f);
        // The hull's scale counts on top of the root's, so the rocket starts out at 0.32 and grows
        // with the root.
        Effect(rocket, "Hull", Drawing("effect/rocket", paint), 5).Scaled(1.6f);
        Emits(rocket.Child("Exhaust").At({0, -0.7f, 0}), Trail(Drawing("effect/smoke"), 0.35f));
        return rocket;
    };
}

Template Smoke() {
    return [](Place place) { return Effect(place, "Smoke", Drawing("effect/smoke"), 3).Scaled(0.15f); };
}

Template Flyer(Sprite item, Palette trail, float scale) {
    return [=](Place place) {
        const Node flyer = Effect(place, "Flyer");
        // `scale` is set on the item's own node, so the trail keeps its size for small and large
        // items alike.
        Effect(flyer, "Item", item, 6).Scaled(scale);
        Emits(flyer, Trail(Drawing("effect/sparkle", trail), 0.32f));
        return flyer;
    };
}

Template LeafTrail() {
    return [](Place place) {
        const Node leaves = Effect(place, "Leaves");
        Emits(leaves, Trail(Drawing("effect/leaf"), 0.25f));
        return leaves;
    };
}

Template Crumble(Palette bits) {
    return [=](Place place) {
        constexpr int kBits = 7;
        constexpr float kSeconds = 0.5f;
        const Node crumble = Effect(place, "Crumble");
        Clip clip("animation", kSeconds);
        for (int i = 0; i < kBits; ++i) {
            // Starts at no size, so that a bit stays unseen until the clip plays and sets it to
            // 1.5.
            const Node bit = Effect(crumble, "Bit", Drawing("effect/shard", bits), 1).Scaled(0);
            // A unit vector for each of the seven bits, about 51 degrees apart and the first
            // straight up. It also sets the spin through `way.x`: bits on the left and right turn
            // opposite ways, and the first does not turn.
            const Vec3 way = Euler(0, 0, 360.f * i / kBits) * kUp;
            clip.Position(bit, {{0, way * 0.25f}, {kSeconds, way - kUp * 0.3f, Ease::OutQuad}})
                .Rotation(bit, {{0, kZero}, {kSeconds, {0, 0, way.x * 400}}})
                .Scale(bit, {{0, Vec3(1.5f)}, {kSeconds, kZero, Ease::InQuad}});
        }
        crumble.Add<Skeleton2D>()->AddClip(std::move(clip));
        return crumble;
    };
}

Template BushLeaves() {
    return [](Place place) {
        const Node leaves = Effect(place, "leaves");
        Clip rustle("animation", 0.7f);
        for (const float side : {-1.f, 1.f}) {
            // The pivot is near the bottom end, so the leaf swings about its stalk and not its
            // middle.
            const Sprite picture = Drawing("effect/leaf").WithPivot({0.5f, 0.05f});
            // Calls `Cutout` directly, as `Effect` would put the leaves on the effects' sorting
            // layer instead of "Tile".
            const Node leaf = Cutout(leaves, "Leaf", picture, "Tile", 1, {0.3f * side, 0.1f, 0})->object;
            const Vec3 rest{0, 0, -28 * side};
            leaf.Turned(rest).Scaled(0.8f);
            // Multiples of `rest` make the two leaves mirror each other. The right one goes from
            // -28 to -84, 28, -56 and back to -28, so the clip ends in the pose it began with and
            // can be played again without a jump.
            rustle.Rotation(leaf, {{0, rest}, {0.15f, rest * 3.f}, {0.35f, -rest}, {0.5f, rest * 2.f}, {0.7f, rest}});
        }
        leaves.Add<Skeleton2D>()->AddClip(std::move(rustle));
        return leaves;
    };
}

Node Confetti(Place place) {
    const Node confetti = Effect(place, "Confetti");
    // The confetto is drawn in the nearly white `kMilk`, so that the colours added below show
    // almost unchanged when they tint it.
    ParticleSettings rain{.sprite = Drawing("effect/confetto", kMilk),
                          .colors = {},
                          .rate = 30,
                          .burst = 40,
                          .duration = 8,
                          .coneAngle = 180,
                          .box = {6, 0.5f, 0},
                          .lifetime = {3.5f, 4.5f},
                          .speed = {0.5f, 3},
                          .size = {0.14f, 0.22f},
                          .rotation = {0, 360},
                          .spin = {-200, 200},
                          .acceleration = {0, -4, 0},
                          .drag = 1.4f,
                          .flutter = 1.5f};
    for (const Palette& palette : kFruitPalettes) rain.colors.push_back(Rgb(palette.middle));
    Emits(confetti.Child("Rain").At({0, 4.8f, 0}), std::move(rain), 8);
    return confetti;
}

}  // namespace tolvo::art::puzzle
