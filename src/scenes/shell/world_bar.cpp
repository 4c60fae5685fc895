/*
 * Builds the bar that shows progress through one world: a fill, a row of level circles, a pointer
 * and a picture of the next world. The pieces are handed to one EnvironmentUI component through
 * its fields. Their places all follow from the first circle's x and the spacing, so the fill and
 * the circles stay in step.
 */
#include "scenes/shell/canvas_parts.h"

namespace tolvo::scenes {
namespace {

using namespace shell;

constexpr std::array kWorlds = {"green", "bamboo", "desert",  "autumn", "snow",    "evening", "rain",
                                "city",  "lake",   "volcano", "night",  "savanna", "polar",   "beach"};
// A world added without its levels, or the reverse, stops the build here. The order of the names
// becomes the order of `environmentImg`.
static_assert(kWorlds.size() * kLevelsPerWorld == kLevelCount);
constexpr float kFirstCircleX = -190;
constexpr float kCircleSpacing = 75;
constexpr float kBarLength = kLevelsPerWorld * kCircleSpacing;

}  // namespace

art::Widget<EnvironmentUI> WorldBar(Place place) {
    const auto root = art::Holder(place, "WorldBar", {460, 90});
    const auto bar = root.Add<EnvironmentUI>();
    bar->greenCircle = Sprite("shell/level_won");
    bar->greyCircle = Sprite("shell/level_open");
    for (const std::string world : kWorlds) bar->environmentImg.emplace_back("worlds/" + world);

    // Each fifth of the fill runs from one circle to the next, and the last to the new world.
    bar->fillBar = art::Bar(root, {kBarLength, 22}).At({kFirstCircleX + kBarLength / 2, 0});
    for (int slot = 0; slot < kLevelsPerWorld; ++slot) {
        const auto circle = art::Picture(root, bar->greyCircle, {52, 52})
                                .Named(fmt::format("Circle{}", slot + 1))
                                .At({kFirstCircleX + slot * kCircleSpacing, 0});
        art::Label(circle, "", 25).Stretched({5, 4, 5, 2});
        bar->levelCircles.push_back(circle);
        // The pointer's stops are the circles themselves, so both lists share one index.
        bar->pointerPositions.push_back(circle);
    }
    bar->nextEnv = art::Picture(root, {}, {76, 76}).Named("NextWorld").At({kFirstCircleX + kBarLength, 0});
    bar->pointer = art::Picture(root, Sprite("shell/pointer"), {30, 30}).Named("Pointer").At({kFirstCircleX, -41});
    return {root, bar};
}

}  // namespace tolvo::scenes
