/*
 * Copies light settings between the running scene and the first record of the chosen preset.
 * MapValues writes the record to the scene and SaveValue does the reverse. Both get the record by
 * reference from FirstRecord, so a save changes the preset for any component that shares the same
 * `environmentLighting`.
 */
#include "shell/environment_lighting.h"

#include "platform/services/log.h"

namespace tolvo::shell {

using LightingValues = EnvironmentLighting::LightingValues;

std::vector<LightingValues>* EnvironmentLighting::PresetOf(Env_WRT_Lighting environment) {
    // The order has to match the enumeration, whose value is the index.
    const std::array presets = {&bamboo, &green, &desert, &snow, &rain, &autumn, &evening, &night, &city};
    // A negative value becomes a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(environment);
    return index < presets.size() ? presets[index] : nullptr;
}

std::vector<LightingValues> SetEnvironmentLighting::GetLightValuesArray() const {
    const auto* preset = environmentLighting->PresetOf(env_WRT_Lighting);
    // A copy, so changing it leaves the preset alone; an unknown environment gives an empty list.
    return preset ? *preset : std::vector<LightingValues>{};
}

LightingValues& SetEnvironmentLighting::FirstRecord() const {
    auto* preset = environmentLighting->PresetOf(env_WRT_Lighting);
    if (!preset || preset->empty()) Fail("There is no lighting preset {}", static_cast<int>(env_WRT_Lighting));
    return preset->front();
}

void SetEnvironmentLighting::MapValues() {
    const LightingValues& values = FirstRecord();
    Lighting& lighting = Lighting::Current();
    lighting.ambient = values.Ambient_col;
    lighting.fogColor = values.fogColor;
    lighting.sky = values.skyboxMat;
    lighting.fogMode = values.fogmode;
    lighting.fogDensity = values.fogDensity;
    // Without a sun, the ambient light, sky and fog are still set.
    if (!directionalLight) return;
    directionalLight->color = values.directionalLightColor;
    directionalLight->intensity = values.lightIntensity;
    directionalLight->object->SetLocalEulerAngles(values.directionalLightRotation);
}

void SetEnvironmentLighting::SaveValue() {
    LightingValues& values = FirstRecord();
    const Lighting& lighting = Lighting::Current();
    values.Ambient_col = lighting.ambient;
    values.fogColor = lighting.fogColor;
    values.skyboxMat = lighting.sky;
    values.fogDensity = lighting.fogDensity;
    // Exponential is not stored: a Linear record saved from such a scene stays Linear, though its
    // density is replaced.
    if (lighting.fogMode != FogMode::Exponential) values.fogmode = lighting.fogMode;
    if (!directionalLight) return;
    values.directionalLightColor = directionalLight->color;
    values.lightIntensity = directionalLight->intensity;
    values.directionalLightRotation = directionalLight->object->LocalEulerAngles();
}

}  // namespace tolvo::shell
