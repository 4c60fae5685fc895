/*
 * Simulates a rope as a chain of linked points. The strand is laid on the first LateUpdate after
 * enabling and dropped on disabling; in between, each frame gathers the pins, steps the strand and
 * copies its points to the line.
 */
#include "platform/physics/rope.h"

#include "platform/physics/soft_body.h"
#include "platform/render/line_renderer.h"
#include "platform/time/time.h"

namespace tolvo {

std::vector<Vec3> Rope::Points() const {
    return strand ? strand->Points() : std::vector<Vec3>{};
}

void Rope::OnDisable() {
    strand.reset();
}

void Rope::LateUpdate() {
    if (!strand) Lay();
    std::vector<physics::SoftBody::Pin> pins;
    for (const Ref<Component>& component : object->Components()) {
        const Ref<RopePin> pin = component.As<RopePin>();
        if (!pin || !pin->IsLive()) continue;
        // Pins snap to the nearest point: 0.5 along 16 segments holds point 8.
        const int point = RoundToInt(Clamp01(pin->along) * static_cast<float>(segments));
        pins.push_back({point, pin->target ? pin->target->Position() : strand->Point(point)});
    }
    strand->Step(Time::Delta(), {.pins = pins, .obstacles = capsuleColliders, .damping = damping});
    if (const Ref<LineRenderer> line = object->Get<LineRenderer>()) {
        line->worldSpace = true;
        line->points = strand->Points();
    }
}

void Rope::Lay() {
    const Vec3 from = object->ToWorld(start);
    const Vec3 to = object->ToWorld(end);
    const auto count = static_cast<float>(segments);
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) points.push_back(Lerp(from, to, static_cast<float>(i) / count));
    strand = std::make_shared<physics::SoftBody>(points);
    // Links share the slackened length equally: ends 10 apart with slack 1.1 and 16 segments give
    // links of 0.6875.
    for (int i = 0; i < segments; ++i) strand->Link(i, i + 1, Distance(from, to) * slack / count);
}

}  // namespace tolvo
