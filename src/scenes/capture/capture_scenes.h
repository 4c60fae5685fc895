// The scenes in which an animal is darted or netted. Each builds the current level's animal and environment.
#pragma once

#include "platform/scene/scene.h"

namespace tolvo::scenes {

void BuildDartSniper(Scene& scene);
void BuildBearAndWolves(Scene& scene);
void BuildBulletCamera(Scene& scene);
void BuildChase(Scene& scene);
void BuildLionAndZebra(Scene& scene);
void BuildNetTrap(Scene& scene);
void BuildClothNet(Scene& scene);
void BuildHelicopter(Scene& scene);
void BuildDevice(Scene& scene);

void RegisterCaptureScenes();

}  // namespace tolvo::scenes
