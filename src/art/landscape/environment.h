// The nine environments and the colours and light of each.
// Scenes use the palette to make their own props belong: a mound in the colour of the ground, a tree like the others.
#pragma once

#include <array>

#include "platform/render/lighting.h"

namespace tolvo::art {

// In the order of the catalogue's `env`.
enum class Environment { Green, Snow, Bamboo, Desert, Evening, Rain, City, Autumn, Night };

inline constexpr std::array kEnvironments{Environment::Green,  Environment::Snow,    Environment::Bamboo,
                                          Environment::Desert, Environment::Evening, Environment::Rain,
                                          Environment::City,   Environment::Autumn,  Environment::Night};

struct Palette {
    Color ground;
    Color patches;  // The second tone of the ground.
    Color glade;    // The middle of the clearing.
    Color trail;
    Color foliage;
    Color rock;
    Color mountain;
    Color summit;
    Color cloud;
    Color water;
};

struct Daylight {
    Sky sky;  // The fog has the colour of its horizon.
    float fogDensity;
    Color ambient;
    Color sunColor;
    float sunIntensity;
    Vec3 sunAngles;
};

const char* NameOf(Environment environment);
const Palette& PaletteOf(Environment environment);
const Daylight& DaylightOf(Environment environment);

}  // namespace tolvo::art
