#include "scenes/shell/weapons.h"

#include "art/props/prop.h"

namespace tolvo::scenes {
namespace {

using namespace art;

// Butt, grip and trigger guard, behind the origin.
Shape Stock(Color color) {
    const std::vector<Vec2> outline = {{-0.48f, 0.03f},  {-0.2f, 0.03f},   {0.2f, 0.03f},
                                       {0.2f, -0.04f},   {-0.13f, -0.05f}, {-0.17f, -0.18f},
                                       {-0.25f, -0.17f}, {-0.24f, -0.07f}, {-0.48f, -0.16f}};
    return Extrude(RoundCorners(outline, 0.02f), 0.07f, 0.015f).Turned(0, -90, 0).Paint(color) +
           Box({0.08f, 0.21f, 0.035f}, 0.014f).Paint(paint::kRubber).At(0, -0.063f, -0.485f) +
           Torus(0.042f, 0.008f).AlongX().Paint(paint::kIron).At(0, -0.07f, -0.09f);
}

Shape Pipe(float radius, float from, float to, float height, Color color) {
    return Cylinder(radius, to - from, radius / 4).AlongZ().Paint(color).At(0, height, (from + to) / 2);
}

}  // namespace

Node RangerRifle(Place place) {
    const Shape scope =
        Pipe(0.03f, -0.2f, 0.06f, 0.14f, paint::kIron) + Pipe(0.048f, 0.04f, 0.13f, 0.14f, paint::kTeal) +
        Pipe(0.04f, -0.23f, -0.17f, 0.14f, paint::kTeal) + Pipe(0.038f, 0.12f, 0.135f, 0.14f, paint::kGlass) +
        Box({0.03f, 0.07f, 0.03f}).Paint(paint::kIron).At(0, 0.09f, -0.12f).Repeated(2, {0, 0, 0.12f});
    const Shape barrel = Pipe(0.042f, -0.2f, 0.12f, 0.04f, paint::kYellow) +
                         Pipe(0.024f, 0.1f, 0.46f, 0.045f, paint::kSteel) +
                         Pipe(0.037f, 0.41f, 0.5f, 0.045f, paint::kOrange);
    return Prop(place, "RangerRifle", Stock(paint::kDarkWood) + barrel + scope, Glossy());
}

Node NetLauncher(Place place) {
    const Shape funnel = Cone(0.075f, 0.17f, 0.24f).AlongZ().Paint(paint::kOrange).At(0, 0.08f, 0.3f) +
                         Torus(0.168f, 0.022f).AlongZ().Paint(paint::kCream).At(0, 0.08f, 0.42f);
    const Shape net =
        (Tube(Arc(0.15f, 0, 180), 0.009f).Scaled(1, 0.55f, 1).Around(5) + Torus(0.1f, 0.009f).At(0, 0.06f, 0))
            .AlongZ()
            .Paint(paint::kRope)
            .At(0, 0.08f, 0.42f);
    const Shape tank = Pipe(0.08f, -0.22f, 0.2f, 0.08f, paint::kTeal) +
                       Pipe(0.088f, -0.14f, -0.1f, 0.08f, paint::kYellow).Repeated(2, {0, 0, 0.2f});
    return Prop(place, "NetLauncher", Stock(paint::kIron) + tank + funnel + net, Glossy());
}

Node DartBow(Place place) {
    constexpr Vec3 kTip{0.36f, 0.04f, 0.16f};
    const Shape limbs =
        (TaperedTube(Spline({{0, 0.02f, 0.34f}, {0.2f, 0.03f, 0.3f}, kTip}), 0.034f, 0.018f).Paint(paint::kRed) +
         Sphere(0.032f, 8).Paint(paint::kYellow).At(kTip) + Rod(kTip, {0, 0.05f, -0.1f}, 0.006f).Paint(paint::kCream))
            .MirroredX();
    const Shape dart = Pipe(0.026f, 0.05f, 0.36f, 0.065f, paint::kGlass) +
                       Pipe(0.007f, 0.35f, 0.5f, 0.065f, paint::kSteel) +
                       Cone(0.055f, 0.015f, 0.15f).AlongZ().Paint(paint::kPink).At(0, 0.07f, -0.02f);
    const Shape rail = Box({0.075f, 0.07f, 0.24f}, 0.02f).Paint(paint::kYellow).At(0, 0, 0.27f);
    return Prop(place, "DartBow", (Stock(paint::kWood) + rail + limbs + dart).Turned(0, 0, -50), Glossy());
}

}  // namespace tolvo::scenes
