// The light of the scene: one sun that casts shadows, ambient light from sky and ground, a rim light, the sky
// gradient and fog. A scene change puts back these defaults.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace tolvo {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Sky {
    Color zenith = Rgb(0x58AEF5);
    Color horizon = Rgb(0xD9F0FF);
    bool operator==(const Sky&) const = default;
};

struct Lighting {
    static Lighting& Current();

    Sky sky;
    Color ambient = Rgb(0xB4C2DC);       // On surfaces that face up.
    Color groundBounce = Rgb(0x9C9A88);  // On those that face down.
    Color rim = Rgb(0x70747C);

    bool fog = true;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Rgb(0xD9F0FF);
    float fogDensity = 0.004f;
    float fogStart = 60;
    float fogEnd = 400;

    // Shadows cover this far from the camera at most. Within it they are fitted to the casters in view, so they are
    // sharpest when distant scenery casts none.
    float shadowDistance = 100;
};

// The sun shines along its object's +z. The newest live one counts; a scene without any gets a default.
class Sun : public Component {
public:
    Color color = Rgb(0xFFF1D8);
    float intensity = 0.75f;
    float shadowStrength = 0.85f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tolvo
