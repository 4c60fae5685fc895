/*
 * Builds particle effects from recipes. Each recipe function returns the settings of one layer at
 * size 1; `LayersOf` stacks them for a kind, and `AddLayers` scales them and gives each a
 * `ParticleSystem` of its own. `Effect` lets them start when enabled, while `Emitter` leaves them
 * waiting and hands back the first. `EffectTemplate` returns a function that builds an effect and,
 * if it is a burst, adds the component that removes it afterwards.
 */
#include "art/effects/effects.h"

#include "art/props/prop.h"

namespace tolvo::art {
namespace {

using Layers = std::vector<ParticleSettings>;

constexpr Vec3 kGravity{0, -9, 0};
const std::vector<Color> kDustColors{Rgb(0xF3E3C3, 0.85f), Rgb(0xE4CFA6, 0.85f)};
const std::vector<Color> kWaterColors{Rgb(0xFFFFFF), Rgb(0xBDEBFF), Rgb(0x7FD0FA)};

Sprite Picture(std::string_view name) {
    return Sprite("effects/" + std::string(name));
}

// clang-format off
ParticleSettings Puffs(std::vector<Color> colors) {
    // Serves both the single burst of `Dust` and, through `Steady`, the stream of `DustTrail`; a
    // change here shows in both.
    return {.sprite = Picture("puff"), .colors = std::move(colors), .burst = 12, .coneAngle = 85, .radius = 0.25f,
            .lifetime = {0.5f, 0.9f}, .speed = {1.5f, 3}, .size = {0.4f, 0.7f}, .rotation = {-30, 30},
            .spin = {-40, 40}, .endSize = 1.9f, .fadeOut = 0.7f, .drag = 3.5f};
}

ParticleSettings Stars(std::string_view picture, std::vector<Color> colors, int count) {
    return {.sprite = Picture(picture), .colors = std::move(colors), .burst = count, .coneAngle = 180,
            .lifetime = {0.45f, 0.8f}, .speed = {2.5f, 5}, .size = {0.22f, 0.42f}, .rotation = {0, 70},
            .spin = {-160, 160}, .endSize = 0.4f, .drag = 4};
}

ParticleSettings Flash(Color color) {
    // One ring that stays where it is: no speed, and both ends of the lifetime are 0.3, so it does
    // not vary.
    return {.sprite = Picture("ring"), .colors = {color}, .burst = 1, .lifetime = {0.3f, 0.3f}, .speed = {0, 0},
            .size = {0.35f, 0.35f}, .endSize = 5, .fadeOut = 0.8f};
}

ParticleSettings Chips() {
    // `Sawdust` reuses these by way of `Steady`, which drops the burst of 16. At 45 a second and
    // at most 0.9 seconds each, about 40 are then in the air.
    return {.sprite = Sprite::Solid(), .colors = {paint::kCutWood, paint::kWood, paint::kDarkWood}, .burst = 16,
            .coneAngle = 60, .lifetime = {0.5f, 0.9f}, .speed = {2, 4.5f}, .size = {0.06f, 0.15f},
            .rotation = {0, 90}, .spin = {-400, 400}, .acceleration = kGravity, .flutter = 3};
}

ParticleSettings Drops() {
    // The fastest drop, thrown straight up at 5.2, climbs for 5.2 / 9 = 0.58 seconds and about 1.5
    // units before it falls back.
    return {.sprite = Picture("drop"), .colors = kWaterColors, .burst = 34, .coneAngle = 32, .radius = 0.3f,
            .lifetime = {0.6f, 1}, .speed = {2.5f, 5.2f}, .size = {0.1f, 0.26f}, .endSize = 0.6f,
            .acceleration = kGravity};
}

ParticleSettings Confetti() {
    // Pulled down at 3.6 rather than the 9 of `kGravity`, and slowed by drag, so the pieces linger
    // for their longer lifetime.
    return {.sprite = Sprite::Solid(),
            .colors = {paint::kRed, paint::kYellow, paint::kTeal, paint::kBlue, paint::kPink, Rgb(0xA56BFF), kWhite},
            .burst = 130, .coneAngle = 42, .lifetime = {1.8f, 3}, .speed = {3, 11}, .size = {0.09f, 0.16f},
            .rotation = {0, 360}, .spin = {-260, 260}, .fadeOut = 0.2f, .acceleration = {0, -3.6f, 0}, .drag = 2.6f,
            .flutter = 2.2f};
}

ParticleSettings Hearts() {
    return {.sprite = Picture("heart"), .colors = {Rgb(0xFF5C85), paint::kPink}, .burst = 6, .coneAngle = 40,
            .radius = 0.3f, .lifetime = {1.1f, 1.6f}, .speed = {0.8f, 1.9f}, .size = {0.22f, 0.36f},
            .rotation = {-20, 20}, .endSize = 1.4f, .fadeIn = 0.1f, .drag = 0.8f};
}

ParticleSettings Smoke(float rate) {
    // The rate is left to the caller because `Fire` wants a thinner column than `Smoke`: 2.5 a
    // second against 6. At 6, with lifetimes of up to 2.8 seconds, no more than about 17 puffs are
    // there at once.
    return {.sprite = Picture("puff"), .colors = {Rgb(0x8D8D98, 0.7f), Rgb(0xB4B4BE, 0.7f)}, .rate = rate,
            .loop = true, .prewarm = true, .coneAngle = 10, .radius = 0.2f, .lifetime = {2, 2.8f},
            .speed = {1, 1.4f}, .size = {0.4f, 0.6f}, .rotation = {-40, 40}, .spin = {-25, 25}, .endSize = 2.8f,
            .fadeIn = 0.4f, .fadeOut = 0.5f, .acceleration = {0.2f, 0, 0}};
}

ParticleSettings Flames(Color color, float width) {
    // `width` scales radius, speed and size together, so a narrower flame keeps its proportions:
    // at 0.6 the sizes run from 0.54 to 0.78. The size of the whole effect is multiplied in later,
    // by `Resize`.
    return {.sprite = Picture("flame"), .colors = {color}, .endTint = Rgb(0xFF9070), .rate = 18, .loop = true,
            .prewarm = true, .coneAngle = 8, .radius = 0.3f * width, .lifetime = {0.5f, 0.8f},
            .speed = Vec2(0.9f, 1.6f) * width, .size = Vec2(0.9f, 1.3f) * width, .rotation = {-10, 10},
            .endSize = 0.2f, .fadeIn = 0.15f, .fadeOut = 0.2f, .acceleration = {0, 1.2f, 0}};
}

ParticleSettings Sparks() {
    return {.sprite = Picture("drop"), .colors = {Rgb(0xFFF6B0), paint::kYellow, paint::kOrange}, .rate = 70,
            .loop = true, .coneAngle = 35, .lifetime = {0.2f, 0.5f}, .speed = {2.5f, 5}, .size = {0.04f, 0.075f},
            .endSize = 0.4f, .acceleration = kGravity, .stretch = 0.04f};
}

ParticleSettings Mist() {
    // Names no sprite, so the default of `ParticleSettings` applies.
    return {.colors = {Rgb(0xFFFFFF, 0.7f), Rgb(0xC8F2FF, 0.7f)}, .rate = 80, .loop = true, .coneAngle = 11,
            .lifetime = {0.35f, 0.5f}, .speed = {3, 4}, .size = {0.07f, 0.12f}, .endSize = 5, .fadeOut = 0.6f,
            .drag = 1.2f};
}

ParticleSettings Jet() {
    // With 0.6 of the usual gravity the stream bends gently: after one second it is 2.7 units
    // below its line and 9 to 10 units along it.
    return {.sprite = Picture("drop"), .colors = kWaterColors, .rate = 130, .loop = true, .coneAngle = 2.5f,
            .lifetime = {0.8f, 1}, .speed = {9, 10}, .size = {0.1f, 0.17f}, .endSize = 2,
            .acceleration = kGravity * 0.6f, .stretch = 0.025f};
}

ParticleSettings Twinkle() {
    return {.sprite = Picture("sparkle"), .colors = {kWhite, Rgb(0xFFF3A0)}, .rate = 7, .loop = true,
            .prewarm = true, .radius = 0.7f, .lifetime = {0.6f, 1}, .speed = {0.1f, 0.3f}, .size = {0.2f, 0.4f},
            .endSize = 0.5f, .fadeIn = 0.3f, .fadeOut = 0.5f};
}
// clang-format on

ParticleSettings Steady(ParticleSettings burst, float rate) {
    // Works on its own copy of the recipe. The burst has to go, or a clump would come out along
    // with the steady stream.
    burst.burst = 0;
    burst.rate = rate;
    burst.loop = true;
    return burst;
}

// The order of a list is the order of drawing, so in `Fire` the smoke lies behind the flames and
// the yellow flame over the orange. Within a kind, either all layers loop or none does;
// `EffectTemplate` relies on that when it looks at one layer only. A new kind needs its case here,
// since the callers expect at least one layer.
Layers LayersOf(Fx kind) {
    switch (kind) {
        case Fx::Confetti: return {Confetti(), Stars("star", {paint::kYellow}, 8)};
        case Fx::Dust: return {Puffs(kDustColors)};
        case Fx::Impact: return {Stars("star", {paint::kYellow, kWhite}, 9), Flash(kWhite)};
        case Fx::Splash: return {Drops(), Flash(kWhite)};
        case Fx::WoodChips: return {Chips()};
        case Fx::Healed: return {Stars("sparkle", {kWhite, Rgb(0xFFF3A0), Rgb(0xB8FFD0)}, 18), Flash(Rgb(0xD6FFE0))};
        case Fx::Hearts: return {Hearts()};
        case Fx::DustTrail: return {Steady(Puffs(kDustColors), 12)};
        case Fx::Smoke: return {Smoke(6)};
        case Fx::Fire: return {Smoke(2.5f), Flames(Rgb(0xFF7A22), 1), Flames(Rgb(0xFFE04A), 0.6f)};
        case Fx::Sparks: return {Sparks()};
        case Fx::Sawdust: return {Steady(Chips(), 45)};
        case Fx::Spray: return {Mist()};
        case Fx::WaterJet: return {Jet()};
        case Fx::Twinkle: return {Twinkle()};
    }
    return {};
}

bool IsJet(Fx kind) {
    return kind == Fx::Sparks || kind == Fx::Sawdust || kind == Fx::Spray || kind == Fx::WaterJet;
}

void Resize(ParticleSettings& settings, float size) {
    // Lengths, and what is measured in lengths per time, grow together while lifetimes stay, so a
    // path keeps its shape. At size 2 a water jet leaves at 18 to 20, is pulled down at 10.8 and
    // reaches twice as far in the same time.
    settings.radius *= size;
    settings.speed *= size;
    settings.size *= size;
    settings.acceleration *= size;
}

// Further layers are children of the first, so that playing or stopping it reaches them, and are drawn over it.
Ref<ParticleSystem> AddLayers(Place place, Fx kind, float size, bool playOnEnable) {
    // Particles leave along the node's +z. Tipping it by -90 degrees points that axis up; a jet
    // keeps it level.
    const Node first = Create(place, "Particles").Turned({IsJet(kind) ? 0 : -90, 0, 0});
    int order = 0;
    for (ParticleSettings& layer : LayersOf(kind)) {
        Resize(layer, size);
        layer.playOnEnable = playOnEnable;
        // The first layer sits on the node itself and later ones below it, where they share its
        // turn.
        const Node node = order == 0 ? first : first.Child("Layer");
        node.Add<ParticleSystem>(std::move(layer))->sortingOrder = order++;
    }
    return first->Get<ParticleSystem>();
}

// Removes its object once the last particle below it is gone.
class RemoveWhenOver : public Component {
    void Update() override {
        const auto systems = object->GetAllInChildren<ParticleSystem>();
        // Also true when no system is found, so this belongs only on an object that already has
        // its layers.
        if (std::ranges::none_of(systems, [](const auto& system) { return system->IsPlaying(); })) object->Destroy();
    }
};

}  // namespace

Node Effect(Place place, Fx kind, float size) {
    // The root stays unturned, because the tipping is done on the child. The caller can therefore
    // place and turn it freely.
    const Node root = Create(place, "Effect");
    AddLayers(root, kind, size, true);
    return root;
}

Ref<ParticleSystem> Emitter(Place place, Fx kind, float size) {
    return AddLayers(place, kind, size, false);
}

Template EffectTemplate(Fx kind, float size) {
    // Kind and size are captured by value, so the function can be kept and called long after this
    // one has returned.
    return [=](Place place) {
        const Node root = Effect(place, kind, size);
        // The lookup includes hidden objects, as a copy may be built under something that is not
        // shown. Looping effects get no remover, for they do not end by themselves.
        if (!root->GetInChildren<ParticleSystem>(Include::Hidden)->settings.loop) root.Add<RemoveWhenOver>();
        return root;
    };
}

}  // namespace tolvo::art
