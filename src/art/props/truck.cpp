/*
 * Assembles the flatbed truck as one body mesh with separate nodes for its bed and wheels, so that
 * cargo can ride along and the wheels can roll. `Truck` joins the shapes from `Cab` and `Flatbed`,
 * which meet around z = 0, and then places the axles by the length of the bed. The constants below
 * tie the parts together: the wheel arches, the wheels and the loading surface all take their
 * heights from them.
 */
#include "art/props/truck.h"

namespace tolvo::art {
namespace {

constexpr float kWheelRadius = 0.55f;
constexpr float kBedHeight = 1.3f;
constexpr float kLongBed = 4.5f;  // From this length on there are two rear axles.

// Drawn lying flat with its face up, then turned to face +x. One toe, turned by 22 and 66 degrees
// and mirrored, makes four.
Shape Badge() {
    const Shape toe = Disc(0.05f, 8).At(0, 0, 0.15f);
    const Shape paw =
        Disc(0.1f, 10).At(0, 0, -0.04f) + toe.Turned(0, 22, 0).MirroredX() + toe.Turned(0, 66, 0).MirroredX();
    return (Disc(0.27f).Paint(paint::kCream) + paw.Paint(paint::kTeal).At(0, 0.008f, 0)).Turned(-90, -90, 0);
}

Shape Cab(Color color) {
    const Shape body =
        Box({2.1f, 1, 2.3f}, 0.24f, 2).At(0, 1.2f, 1.2f) + Box({2, 0.24f, 1.5f}, 0.11f, 2).At(0, 2.48f, 0.8f);
    const Shape glass =
        Box({1.86f, 0.85f, 1.45f}, 0.1f).Tapered(0.95f, 0.85f).Paint(Rgb(0x5FB0E0), paint::kGlass).At(0, 2.02f, 0.84f);
    const Shape pillars = Beam({0.9f, 1.6f, 1.56f}, {0.86f, 2.42f, 1.42f}, 0.13f, 0.04f).MirroredX() +
                          Box({1.94f, 0.9f, 0.36f}, 0.08f).At(0, 2, 0.24f);
    // All that sits on one flank, modelled at +x and mirrored. The arch is centred at z = 1.5,
    // which has to match the front axle in `Truck`. The badge at 1.056 clears the body's side at
    // 1.05.
    const Shape side = Sphere(0.17f, 10).Scaled(1, 1, 0.5f).Paint(Rgb(0xFFF3B0)).At(0.68f, 1.3f, 2.34f) +
                       Box({0.14f, 0.3f, 0.08f}, 0.03f).Paint(paint::kIron).At(1.13f, 1.9f, 1.45f) +
                       Tube(Arc(0.66f, 5, 175, 7), 0.1f, 5)
                           .Scaled(1, 1, 2.4f)
                           .Paint(color.Shaded(0.8f))
                           .Turned(0, 90, 0)
                           .At(1, kWheelRadius, 1.5f) +
                       Badge().At(1.056f, 1.25f, 0.54f);
    return (body + pillars).Paint(color) + glass + side.MirroredX() +
           Box({0.8f, 0.07f, 0.08f}).Paint(paint::kIron).At(0, 1.12f, 2.34f).Repeated(3, kUp * 0.14f) +
           Box({2.25f, 0.28f, 0.34f}, 0.12f, 2).Paint(paint::kSteel).At(0, 0.74f, 2.3f) +
           Dome(0.17f, 10).Scaled(1, 1.3f, 1).Paint(paint::kBlue).At(0, 2.59f, 0.8f);
}

Shape Flatbed(const TruckPlan& plan) {
    const float length = plan.bedLength;
    // The floor's top is exactly at `kBedHeight`. The iron frame reaches under the cab: for a bed
    // of 3.2 it runs from z = -3.1 to 1.9.
    Shape bed = Box({2.3f, 0.2f, length}, 0.07f).Paint(paint::kCream).At(0, kBedHeight - 0.1f, -length / 2) +
                Box({1.4f, 0.6f, length + 1.8f}, 0.1f).Paint(paint::kIron).At(0, 0.8f, 1 - length / 2) +
                Box({0.3f, 0.16f, 0.1f}, 0.04f).Paint(paint::kRed).At(0.85f, 1.02f, 0.06f - length).MirroredX();
    if (plan.sideboards) {
        bed +=
            Box({0.14f, 0.42f, length}, 0.06f).Paint(plan.color).At(1.1f, kBedHeight + 0.18f, -length / 2).MirroredX();
    }
    return bed;
}

}  // namespace

// Built with its axle along y and laid along x at the end. The hub is wider than the tyre and the
// bolts lie just beyond the hub, so each shows; the bolts are flipped for the other face.
Shape Wheel(float radius, float width, Color hub) {
    const Shape bolts = Disc(radius * 0.07f, 5).Paint(paint::kIron).At(radius * 0.3f, width * 0.545f, 0).Around(5);
    return (Cylinder(radius, width, std::min(width * 0.35f, radius * 0.3f)).Paint(paint::kRubber) +
            Cylinder(radius * 0.55f, width * 1.08f, 0, 12).Paint(hub) + bolts + bolts.Scaled(1, -1, 1))
        .AlongX();
}

TruckParts Truck(Place place, const TruckPlan& plan) {
    TruckParts truck{Prop(place, "Truck", Cab(plan.color) + Flatbed(plan), Glossy())};
    truck.bed = truck.root.Child("Bed").At({0, kBedHeight, -plan.bedLength / 2});
    // A bed of 3.2 has its rear axle at -2.2. One of 4.5 has two, at -3.5 and -2.3; that gap of
    // 1.2 leaves 0.1 between wheels 1.1 across.
    std::vector axles{1.5f, 1 - plan.bedLength};
    if (plan.bedLength >= kLongBed) axles.push_back(2.2f - plan.bedLength);
    // Made once and shared by all the wheels, so that they can be drawn together.
    const MeshPtr wheel = Wheel(kWheelRadius, 0.45f);
    for (const float z : axles) {
        // Negative x comes first, and the front axle before the rear, which gives `wheels` its
        // promised order.
        for (const float x : {-0.98f, 0.98f})
            truck.wheels.push_back(Prop(truck.root, "Wheel", wheel).At({x, kWheelRadius, z}));
    }
    return truck;
}

}  // namespace tolvo::art
