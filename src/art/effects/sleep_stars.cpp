/*
 * Builds a ring of stars as one mesh and sets its whole rotation anew each frame, after the
 * regular updates, so that the tilt of whatever it hangs from does not carry over.
 */
#include "art/effects/effects.h"
#include "art/props/prop.h"
#include "platform/time/time.h"

namespace tolvo::art {
namespace {

constexpr int kStarCount = 5;
constexpr float kDegreesPerSecond = 130;
constexpr float kWobbleDegrees = 12;

class Circling : public Component {
    void LateUpdate() override {
        angle = Repeat(angle + kDegreesPerSecond * Time::Delta(), 360);
        // The angle counts twice: the stars go round at about 260 degrees a second, while the
        // 12-degree tilt wanders round at 130.
        object->SetRotation(Euler(0, angle, 0) * Euler(kWobbleDegrees, 0, 0) * Euler(0, angle, 0));
    }

    float angle = 0;
};

}  // namespace

Node SleepStars(Place place, float radius) {
    const Shape star = Extrude(StarOutline(5, 0.34f, 0.18f), 0.14f, 0.05f).Paint(paint::kYellow);
    const Node root = Create(place, "SleepStars");
    // Scaled after the ring is laid out at distance 1, so `radius` sets both the distance and the
    // size of the stars.
    const Node ring =
        Prop(root, "Stars", star.At(0, 0, 1).Around(kStarCount).Scaled(radius), {.emission = Rgb(0x8A6A10)});
    ring->Get<MeshRenderer>()->castShadows = false;
    ring.Add<Circling>();
    return root;
}

}  // namespace tolvo::art
