/*
 * Keeps a scaled and an unscaled clock, which `Advance` moves together by one frame. At 60 frames
 * a second and a scale of 0.5, they gain 1/120 and 1/60 of a second. A new scale reaches `Delta`
 * only at the next `Advance`.
 */
#include "platform/time/time.h"

#include <algorithm>

namespace tolvo::Time {
namespace {

struct Clock {
    double now = 0;
    double unscaledNow = 0;
    double sceneStart = 0;
    std::int64_t frame = 0;
    int frameRate = 60;
    float scale = 1;
    float delta = 1.f / 60;
} clock;

}  // namespace

float Delta() {
    return clock.delta;
}

float UnscaledDelta() {
    return 1.f / static_cast<float>(clock.frameRate);
}

double Now() {
    return clock.now;
}

double UnscaledNow() {
    return clock.unscaledNow;
}

float SinceSceneLoad() {
    return static_cast<float>(clock.now - clock.sceneStart);
}

std::int64_t Frame() {
    return clock.frame;
}

float Scale() {
    return clock.scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so time does not run backwards.
    clock.scale = std::max(scale, 0.f);
}

int TargetFrameRate() {
    return clock.frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // At least 1, because the step divides by it.
    clock.frameRate = std::max(framesPerSecond, 1);
}

void Advance() {
    const double step = 1.0 / clock.frameRate;
    clock.delta = static_cast<float>(step * clock.scale);
    clock.now += step * clock.scale;
    clock.unscaledNow += step;
    ++clock.frame;
}

void MarkSceneLoad() {
    clock.sceneStart = clock.now;
}

void Reset() {
    clock = {};
}

}  // namespace tolvo::Time
