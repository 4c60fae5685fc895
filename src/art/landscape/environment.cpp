/*
 * Keeps the name, colours and light of each environment in one constant table and hands out parts
 * of it. The public functions all go through LookOf, which turns the enum value into a row number,
 * so the rows must stand in the order of the enumerators. What they return points into the table
 * itself, which lives as long as the program, so callers may hold on to it.
 */
#include "art/landscape/environment.h"

namespace tolvo::art {
namespace {

// One row of the table. Rows are filled by position, and neighbouring colours have the same type,
// so a member that is moved within Palette shifts the colours of every row without a compile
// error.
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
     {Rgb(0x7FCC4C), Rgb(0x72C246), Rgb(0x9CD95C), Rgb(0xE6C88C), Rgb(0x4DB540), Rgb(0xB0B6C0), Rgb(0x4C84C0), Rgb(0xFFFFFF), Rgb(0xFFFFFF), Rgb(0x35B6EE)},
     {{Rgb(0x3F9FF5), Rgb(0xCFEEFF)}, 0.0036f, Rgb(0xB4C2DC), Rgb(0xFFF1D8), 0.75f, {50, -32, 0}}},
    {"Snow",
     {Rgb(0xE2ECF8), Rgb(0xD5E3F5), Rgb(0xECF2FA), Rgb(0xBFD9F0), Rgb(0x2F9A78), Rgb(0x97A6BE), Rgb(0x5C80C8), Rgb(0xFFFFFF), Rgb(0xFFFFFF), Rgb(0x38A5E0)},
     {{Rgb(0x4F9DEE), Rgb(0xD8EBFF)}, 0.0036f, Rgb(0xB2C4E6), Rgb(0xFFF2DE), 0.66f, {42, -36, 0}}},
    {"Bamboo",
     {Rgb(0x6CC468), Rgb(0x5FB962), Rgb(0x94D676), Rgb(0xDCCB9A), Rgb(0x3FAE5E), Rgb(0x9FB3AE), Rgb(0x2C8490), Rgb(0x58B884), Rgb(0xFFFFFF), Rgb(0x35C4C8)},
     {{Rgb(0x3CB4EC), Rgb(0xD8F8F0)}, 0.004f, Rgb(0xB2C8D2), Rgb(0xFFF6D4), 0.75f, {54, 30, 0}}},
    {"Desert",
     {Rgb(0xEAC880), Rgb(0xE3BC74), Rgb(0xEED79C), Rgb(0xD9A464), Rgb(0x6DB548), Rgb(0xD0A88C), Rgb(0xD05C30), Rgb(0xF59A50), Rgb(0xFFFFFF), Rgb(0x25C0DC)},
     {{Rgb(0x28A4F8), Rgb(0xE4F6FA)}, 0.003f, Rgb(0xBEBCD0), Rgb(0xFFF0D2), 0.75f, {54, -30, 0}}},
    {"Evening",
     {Rgb(0xAECC58), Rgb(0xA0C250), Rgb(0xC8DA6C), Rgb(0xDCC490), Rgb(0x66B444), Rgb(0xB89488), Rgb(0x7048B0), Rgb(0xE896B0), Rgb(0xFFD2C4), Rgb(0x58B0F4)},
     {{Rgb(0x8A6FD6), Rgb(0xFFC48C)}, 0.0036f, Rgb(0xCCB8D8), Rgb(0xFFD4A0), 0.92f, {32, -48, 0}}},
    {"Rain",
     {Rgb(0x62BC60), Rgb(0x56B05A), Rgb(0x7CCA6C), Rgb(0xB8946A), Rgb(0x38B05C), Rgb(0x8C9AAA), Rgb(0x2C6480), Rgb(0x48947C), Rgb(0xC4D0E0), Rgb(0x4AA4CC)},
     {{Rgb(0x5480B8), Rgb(0xBCD8E8)}, 0.0044f, Rgb(0xBCCADE), Rgb(0xE8F0FF), 0.6f, {58, -24, 0}}},
    {"City",
     {Rgb(0x86CE58), Rgb(0x7BC552), Rgb(0xE8DCC8), Rgb(0x7C8494), Rgb(0x52B848), Rgb(0xB4BAC4), Rgb(0x8CB0DC), Rgb(0xD0E4FA), Rgb(0xFFFFFF), Rgb(0x40B4F0)},
     {{Rgb(0x4AA6F7), Rgb(0xDCF0FF)}, 0.0036f, Rgb(0xB6C2DC), Rgb(0xFFF3DE), 0.75f, {50, 34, 0}}},
    {"Autumn",
     {Rgb(0x9CC454), Rgb(0xACC450), Rgb(0xC4D468), Rgb(0xD6A468), Rgb(0xFF8C28), Rgb(0xB0A6A2), Rgb(0x7C74B8), Rgb(0xFFFFFF), Rgb(0xFFFAF0), Rgb(0x3CA8D8)},
     {{Rgb(0x44A4F4), Rgb(0xEAF2F4)}, 0.0036f, Rgb(0xBCBCD4), Rgb(0xFFE8C4), 0.78f, {42, 38, 0}}},
    {"Night",
     {Rgb(0x3C8C78), Rgb(0x348070), Rgb(0x52A484), Rgb(0xA89C80), Rgb(0x2C8C78), Rgb(0x8490B4), Rgb(0x34448C), Rgb(0x9CB0E8), Rgb(0x5868AC), Rgb(0x3478D0)},
     {{Rgb(0x121848), Rgb(0x3C54A0)}, 0.0046f, Rgb(0x929CD4), Rgb(0xDCE6FF), 0.68f, {48, 28, 0}}},
};
// clang-format on
static_assert(std::size(kLooks) == kEnvironments.size());

const Look& LookOf(Environment environment) {
    // Enumerators count from 0, so Desert is 3 and picks the fourth row. The assertion above
    // compares only the counts: two swapped rows would still compile, and each environment would
    // wear the other's look.
    const auto index = static_cast<std::size_t>(environment);
    // Reached by a number cast to the enum from outside its range. A cast from -1 turns into a
    // huge unsigned index, so this one comparison covers both ends.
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
