// Every environment from each kind of camera that the game has ("environments"), a river, a coast and open sea
// ("waters"), the shared props ("props") and the shared effects ("effects").
#include "art/creatures/creature.h"
#include "art/effects/effects.h"
#include "art/landscape/landscape.h"
#include "art/props/structures.h"
#include "art/props/truck.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "sheets/sheet.h"

namespace tolvo::sheets {
namespace {

using namespace art;

// The camera stands at `from` and looks at the point `at`. The name is also part of the file name
// and a subject that --only accepts.
struct View {
    const char* name;
    Vec3 from;
    Vec3 at;
    float fieldOfView;
    bool onStrip = false;
};

// "range" and "scope" share one camera position and differ only in the field of view: narrowing it
// from 55 to 14 degrees enlarges the middle by tan(27.5) / tan(7), about 4.2 times.
constexpr View kViews[] = {
    {"stage", {0, 3.6f, -10}, {0, 1.3f, 0}, 55}, {"close_up", {0.6f, 1.7f, -3.8f}, {0, 0.8f, 0}, 50},
    {"range", {0, 4.5f, -38}, {0, 1, 0}, 55},    {"scope", {0, 4.5f, -38}, {0, 1, 0}, 14},
    {"above", {6, 30, -30}, {2, 0, 4}, 55},      {"strip", {-12, 4, -7}, {0, 1.3f, 0}, 60, true},
};

// What a picture may hold.
constexpr int kMostTriangles = 30000, kMostDrawCalls = 150;

void Watch(Scene& scene, Vec3 from, Vec3 at, float fieldOfView) {
    Create(scene, "Camera").Tagged("MainCamera").At(from).Facing(at).Add<Camera>()->fieldOfView = fieldOfView;
}

void BuildEnvironment(Scene& scene, Environment environment, const View& view) {
    if (view.onStrip) {
        EndlessStrip(scene, environment);
    } else {
        // The seed depends on the environment alone, so the views of one environment all ask for
        // the same landscape and can be compared with each other.
        Landscape(scene, environment,
                  {.approach = {0, -40},
                   .trails = {Corridor({-4, -8}, {-3, -45}, 1.3f)},
                   .ponds = {Corridor({7, 8}, {12, 10}, 4)},
                   .seed = static_cast<int>(environment)});
    }
    Creature(scene, "tiger").Turned({0, 215, 0});
    Creature(scene, "zebra").At({-2.6f, 0, 4}).Turned({0, 130, 0});
    Creature(scene, "rabbit").At({2, 0, 2}).Turned({0, 200, 0});
    Watch(scene, view.from, view.at, view.fieldOfView);
}

void DrawEnvironments(Studio& studio) {
    for (const View& view : kViews) {
        std::vector<Bitmap> tiles;
        FrameStats most;
        for (const Environment environment : kEnvironments) {
            // Either name is enough. With --only scope the scope view is drawn in every
            // environment; with only an environment named, that one is drawn in every view; with
            // both named, the result is the two sets together, not their overlap.
            if (!studio.Wants(view.name) && !studio.Wants(NameOf(environment))) continue;
            tiles.push_back(studio.Shoot([&](Scene& scene) { BuildEnvironment(scene, environment, view); }));
            // The two maxima are kept apart, so the triangles and the draw calls reported may come
            // from different environments.
            most.triangles = std::max(most.triangles, studio.lastStats.triangles);
            most.drawCalls = std::max(most.drawCalls, studio.lastStats.drawCalls);
        }
        if (tiles.empty()) continue;
        // No line break here: Save prints the path of the picture next and ends the line.
        fmt::print("at most {} triangles and {} draw calls: ", most.triangles, most.drawCalls);
        // Exactly 30000 triangles or 150 draw calls still pass. Going over does not stop the
        // sheet: the picture is saved all the same, to show what was too much, and the failure
        // turns up in the exit code.
        if (most.triangles > kMostTriangles || most.drawCalls > kMostDrawCalls) {
            ReportFailure(
                fmt::format("the {} view of an environment is over the budget of {} triangles and {} draw calls",
                            view.name, kMostTriangles, kMostDrawCalls));
        }
        studio.Save(fmt::format("environments_{}", view.name), ContactSheet(tiles, std::min<int>(5, tiles.size())));
    }
}

void DrawWaters(Studio& studio) {
    const auto river = [](Scene& scene) {
        Landscape(scene, Environment::Rain, {.radius = 4, .ponds = {Corridor({-60, 2}, {60, 14}, 3.5f)}});
        Creature(scene, "crocodile").At({0, -0.4f, 7}).Turned({0, 240, 0});
        Watch(scene, {0, 6, -7}, {0, 0, 7}, 55);
    };
    // The sea is a pond so large that its shore looks almost straight. A circle of radius 300
    // around z = 305 comes nearest at z = 5, where the camera looks, and 20 to the side its edge
    // has moved back by only about 0.7.
    const auto coast = [](Scene& scene) {
        Landscape(scene, Environment::Desert, {.ponds = {Circle({0, 305}, 300)}, .pondDepth = 4});
        Creature(scene, "turtle").Turned({0, 220, 0});
        Watch(scene, {0, 4, -8}, {0, 0.5f, 5}, 55);
    };
    // The dome is flattened to 0.3 of its height and sunk by 0.5, so its top is at 4 * 0.3 - 0.5 =
    // 0.7. At height 0 its radius is the root of 4² - (0.5 / 0.3)², about 3.6, which is the circle
    // given to Water. Change the dome and that circle has to follow. The palm is added after the
    // dome is moved, so it is not sunk with it.
    const auto island = [](Scene& scene) {
        Backdrop(scene, Environment::Green);
        Water(scene, Environment::Green, {600, 600}, {Circle({}, 3.6f)});
        Prop(scene, "Island",
             Dome(4, 24).Scaled(1, 0.3f, 1).At(0, -0.5f, 0).Paint(paint::kCutWood) + Palm(paint::kLeaf));
        Watch(scene, {0, 9, -22}, {0, 2, 0}, 55);
    };
    studio.Save("waters", ContactSheet({studio.Shoot(river), studio.Shoot(coast), studio.Shoot(island)}, 3));
}

// A square picture of whatever `add` puts within `radius` of the point `radius` above a lawn.
Bitmap Showcase(Studio& studio, float radius, const std::function<void(Scene&)>& add, float seconds = 0.1f) {
    // Capturing by reference is enough, because Shoot loads the scene and steps the engine before
    // it returns.
    const auto build = [&](Scene& scene) {
        Landscape(scene, Environment::Green, {.radius = 30, .groundCover = false});
        add(scene);
        const Vec3 middle = kUp * radius * 0.65f;
        // The offset grows with the radius, so a flower and a house fill their tiles alike. It is
        // about 4.3 radii long; at 45 degrees that shows 1.8 radii to either side of the middle in
        // height and, on a 9:16 screen, just about one radius in width.
        Watch(scene, middle + Vec3(2, 1.3f, -3.6f) * radius, middle, 45);
    };
    // Cuts the middle square out of the upright screen: for 540 x 960 it starts 210 pixels down
    // and is 540 on a side, before it is shrunk.
    const Bitmap screen = studio.Shoot(build, seconds);
    return screen.Cropped(0, (screen.height - screen.width) / 2, screen.width, screen.width).Shrunk(2);
}

void DrawProps(Studio& studio) {
    std::vector<Bitmap> tiles;
    for (const Shape& shape :
         {RoundTree(),
          Poplar(paint::kYellow),
          Pine(paint::kLeaf, true),
          Acacia(paint::kLeaf),
          Palm(paint::kLeaf),
          BambooClump(paint::kLeaf),
          Cactus(),
          Bush(),
          Fern(paint::kLeaf),
          Rock(),
          Log(2.5f, 0.4f).Grounded(),
          Stump(0.5f, 0.7f),
          Flower(paint::kPink) + Mushroom(paint::kRed).At(0.25f, 0, 0) + GrassTuft(paint::kLeaf).At(-0.25f, 0, 0),
          FenceRing(3, 50),
          WatchTower(),
          Crate(),
          Barrel(),
          HayBale(),
          Tent(),
          Snowman(),
          Bench(),
          StreetLamp(),
          House(paint::kCream, paint::kRed)}) {
        // The radius follows from the bounds, so a new prop needs no number of its own. Width and
        // height count most and depth only through the diagonal: a size of 1 x 2 x 2 gives 0.2 * 3
        // + 0.4 * 2 = 1.4.
        const Vec3 size = shape.Geometry().ComputeBounds().Size();
        tiles.push_back(Showcase(studio, 0.2f * Length(size) + 0.4f * std::max(size.x, size.y),
                                 [&](Scene& scene) { Prop(scene, "Prop", shape); }));
    }
    tiles.push_back(Showcase(studio, 3, [](Scene& scene) { Truck(scene).root.Turned({0, 205, 0}); }));
    studio.Save("props", ContactSheet(tiles, 6));
}

void DrawEffects(Studio& studio) {
    std::vector<Bitmap> tiles;
    // Walks the enumeration by number up to and including Twinkle, so an effect declared after
    // Twinkle would not be drawn.
    for (int i = 0; i <= static_cast<int>(Fx::Twinkle); ++i) {
        const auto kind = static_cast<Fx>(i);
        // Confetti and everything declared from Hearts on are caught later than the rest. This
        // relies on the order of the enumeration too: an effect inserted before Hearts gets 0.2
        // seconds.
        const float seconds = kind == Fx::Confetti || kind >= Fx::Hearts ? 0.7f : 0.2f;
        tiles.push_back(Showcase(
            studio, 1.8f,
            [&](Scene& scene) {
                Effect(scene, kind).At({0, 0.7f, 0}).Turned({0, 70, 0});
            },
            seconds));
    }
    tiles.push_back(Showcase(studio, 1.4f, [](Scene& scene) {
        Creature(scene, "rabbit").Turned({0, 170, 0});
        SleepStars(scene).At({0, 1.5f, 0});
    }));
    studio.Save("effects", ContactSheet(tiles, 4));
}

// Constructing these objects is what registers the sheets. The strings are the names that the
// command line accepts.
const Sheet kEnvironmentSheet("environments", DrawEnvironments);
const Sheet kWaterSheet("waters", DrawWaters);
const Sheet kPropSheet("props", DrawProps);
const Sheet kEffectSheet("effects", DrawEffects);

}  // namespace
}  // namespace tolvo::sheets
