#include "art/landscape/environment.h"

namespace tolvo::art {
namespace {

struct Look {
    const char* name;
    Palette palette;
    Daylight daylight;
};

// The sun always stands behind a camera that looks along +z, so that faces are lit.
// clang-format off
constexpr Look kLooks[] = {
    // ground, patches, glade, trail, foliage, rock, mountain, summit, cloud, water
    // {zenith, horizon}, fog density, ambient, sun, its intensity, its angles
    {"Green",
     {Rgb(0x7FCC4C), Rgb(0x72C246), Rgb(0x9CD95C), Rgb(0xE6C88C), Rgb(0x4DB540), Rgb(0xB0B6C0), Rgb(0x6FA8C8), Rgb(0xFFFFFF), Rgb(0xFFFFFF), Rgb(0x35B6EE)},
     {{Rgb(0x3F9FF5), Rgb(0xCFEEFF)}, 0.0036f, Rgb(0xB4C2DC), Rgb(0xFFF1D8), 0.75f, {50, -32, 0}}},
    {"Snow",
     {Rgb(0xEAF3FD), Rgb(0xDCEAFA), Rgb(0xF5FAFF), Rgb(0xBFD9F0), Rgb(0x2F9A78), Rgb(0x97A6BE), Rgb(0x86A6DA), Rgb(0xFFFFFF), Rgb(0xFFFFFF), Rgb(0x38A5E0)},
     {{Rgb(0x4F9DEE), Rgb(0xD8EBFF)}, 0.0036f, Rgb(0xB2C4E6), Rgb(0xFFF2DE), 0.66f, {42, -36, 0}}},
    {"Bamboo",
     {Rgb(0x6CC468), Rgb(0x5FB962), Rgb(0x94D676), Rgb(0xDCCB9A), Rgb(0x3FAE5E), Rgb(0x9FB3AE), Rgb(0x4F9F98), Rgb(0x8ED49A), Rgb(0xFFFFFF), Rgb(0x35C4C8)},
     {{Rgb(0x52BEDC), Rgb(0xE2F8E6)}, 0.0046f, Rgb(0xB2C8D2), Rgb(0xFFF6D4), 0.75f, {54, 30, 0}}},
    {"Desert",
     {Rgb(0xF2CE84), Rgb(0xEBC176), Rgb(0xF8DFA2), Rgb(0xD9A464), Rgb(0x6DB548), Rgb(0xD98C5C), Rgb(0xD9774A), Rgb(0xF2A866), Rgb(0xFFFFFF), Rgb(0x25C0DC)},
     {{Rgb(0x38A6EE), Rgb(0xFFF0D2)}, 0.003f, Rgb(0xBEBCD0), Rgb(0xFFF0D2), 0.75f, {54, -30, 0}}},
    {"Evening",
     {Rgb(0xC4C458), Rgb(0xB5B850), Rgb(0xDCD270), Rgb(0xE0A870), Rgb(0x6FA53E), Rgb(0xB89488), Rgb(0x8C5FA8), Rgb(0xE896B0), Rgb(0xFFD2C4), Rgb(0x5C9CE0)},
     {{Rgb(0x8A6FD6), Rgb(0xFFC48C)}, 0.0036f, Rgb(0xBCAAD0), Rgb(0xFFD0A0), 0.85f, {30, -48, 0}}},
    {"Rain",
     {Rgb(0x54B064), Rgb(0x49A45E), Rgb(0x6EC070), Rgb(0xA8845E), Rgb(0x2FA060), Rgb(0x8C9AAA), Rgb(0x4C8496), Rgb(0x76B0A0), Rgb(0xC4D0E0), Rgb(0x4AA4CC)},
     {{Rgb(0x6484AC), Rgb(0xBED4DE)}, 0.0052f, Rgb(0xBCCADE), Rgb(0xE8F0FF), 0.52f, {58, -24, 0}}},
    {"City",
     {Rgb(0x86CE58), Rgb(0x7BC552), Rgb(0xE8DCC8), Rgb(0x7C8494), Rgb(0x52B848), Rgb(0xB4BAC4), Rgb(0x8CB0DC), Rgb(0xD0E4FA), Rgb(0xFFFFFF), Rgb(0x40B4F0)},
     {{Rgb(0x4AA6F7), Rgb(0xDCF0FF)}, 0.0036f, Rgb(0xB6C2DC), Rgb(0xFFF3DE), 0.75f, {50, 34, 0}}},
    {"Autumn",
     {Rgb(0xB9C252), Rgb(0xCBBA4E), Rgb(0xD6D06C), Rgb(0xD6A468), Rgb(0xF58A28), Rgb(0xB0A6A2), Rgb(0x9A8CB8), Rgb(0xFFFFFF), Rgb(0xFFFAF0), Rgb(0x3CA8D8)},
     {{Rgb(0x58AAE8), Rgb(0xFFEED6)}, 0.0036f, Rgb(0xBCBCD4), Rgb(0xFFE8C4), 0.78f, {42, 38, 0}}},
    {"Night",
     {Rgb(0x3C8C78), Rgb(0x348070), Rgb(0x52A484), Rgb(0x8C8C94), Rgb(0x2C8C78), Rgb(0x8490B4), Rgb(0x34448C), Rgb(0x9CB0E8), Rgb(0x5868AC), Rgb(0x3478D0)},
     {{Rgb(0x121848), Rgb(0x3C54A0)}, 0.0046f, Rgb(0x8892CC), Rgb(0xD4E0FF), 0.6f, {48, 28, 0}}},
};
// clang-format on
static_assert(std::size(kLooks) == kEnvironments.size());

const Look& LookOf(Environment environment) {
    const auto index = static_cast<std::size_t>(environment);
    if (index >= std::size(kLooks)) throw std::out_of_range("no such environment");
    return kLooks[index];
}

}  // namespace

const char* NameOf(Environment environment) {
    return LookOf(environment).name;
}

const Palette& PaletteOf(Environment environment) {
    return LookOf(environment).palette;
}

const Daylight& DaylightOf(Environment environment) {
    return LookOf(environment).daylight;
}

}  // namespace tolvo::art
