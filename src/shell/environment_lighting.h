// Lighting presets for the nine environments, and the components that set a scene's light at its start.
// Only the first record of a preset is ever applied.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/lighting.h"
#include "platform/scene/object.h"

namespace tolvo::shell {

enum class Env_WRT_Lighting { bamboo, green, desert, snow, rain, autumn, evening, night, city };

struct EnvironmentLighting {
    using FogMode = tolvo::FogMode;

    struct LightingValues {
        Sky skyboxMat;
        Color fogColor;
        FogMode fogmode = FogMode::Linear;
        float fogDensity = 0;
        Color directionalLightColor;
        float lightIntensity = 1;
        Vec3 directionalLightRotation;
        Color Ambient_col;
    };

    // Null for a value outside the enumeration.
    std::vector<LightingValues>* PresetOf(Env_WRT_Lighting environment);

    std::vector<LightingValues> bamboo, green, desert, snow, rain, autumn, evening, night, city;
};

class SetEnvironmentLighting : public Component {
public:
    void MapValues();
    std::vector<EnvironmentLighting::LightingValues> GetLightValuesArray() const;
    // For designers: copies the scene's light back into the preset.
    void SaveValue();

    std::shared_ptr<EnvironmentLighting> environmentLighting;
    Ref<Sun> directionalLight;  // May be empty.
    Env_WRT_Lighting env_WRT_Lighting = Env_WRT_Lighting::green;

private:
    void Start() override { MapValues(); }
    EnvironmentLighting::LightingValues& FirstRecord() const;
};

class ShadowDistance : public Component {
public:
    float shadowDistance = 100;

private:
    void Start() override { Lighting::Current().shadowDistance = shadowDistance; }
};

}  // namespace tolvo::shell
