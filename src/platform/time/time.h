// The game's clock, in seconds. Every frame is one fixed step of 1 / target frame rate, whatever the display does.
// Scaled time drives routines, delayed calls, tweens, animation and physics; a scale of 0 stops those, while updates
// and the interface go on.
#pragma once

#include <cstdint>

namespace tolvo::Time {

float Delta();
float UnscaledDelta();
// The physics step, which `FixedUpdate` should advance by. It matches the usual frame, so that bodies never stutter.
inline constexpr float kFixedDelta = 1.f / 60;

double Now();
double UnscaledNow();
float SinceSceneLoad();
std::int64_t Frame();

float Scale();
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the frame loop.
void Advance();
void MarkSceneLoad();
void Reset();

}  // namespace tolvo::Time
