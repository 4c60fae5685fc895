// The puzzle's colours, each in four shades. A picture that comes in several colours is drawn once in `kRed`, and those
// four shades are exchanged when it is loaded, which keeps highlights white where a tint would not.
#pragma once

#include <array>
#include <cstdint>

namespace tolvo::art::puzzle {

struct Palette {
    std::uint32_t light, middle, dark, outline;
};

inline constexpr Palette kRed{0xffa8a0, 0xf4443c, 0xc01f2c, 0x7a1020};
inline constexpr Palette kBlue{0xa8e2ff, 0x2f94f8, 0x1c5cd0, 0x122d7e};
inline constexpr Palette kGreen{0xd8fa8a, 0x6ccc2c, 0x35981f, 0x1b6118};
inline constexpr Palette kOrange{0xffd48a, 0xff9018, 0xe86400, 0x8c3400};
inline constexpr Palette kPurple{0xe8b8ff, 0xa945e8, 0x7424b8, 0x43127a};
inline constexpr Palette kYellow{0xfff9b0, 0xffd820, 0xf0a800, 0x96600a};

inline constexpr Palette kHoney{0xffe890, 0xffb81e, 0xdc8200, 0x8a4a00};
inline constexpr Palette kMilk{0xffffff, 0xf8f8fc, 0xd8dcec, 0x5a6a98};
inline constexpr Palette kPink{0xffdcf4, 0xf792d4, 0xd65cb8, 0x8c2f8c};
inline constexpr Palette kIce{0xe0f8ff, 0x9adefa, 0x58b4e8, 0x2a6fa8};
inline constexpr Palette kMint{0x8ce8d4, 0x38bcb4, 0x1f8f98, 0x125060};
inline constexpr Palette kBiscuit{0xfff0c4, 0xf5d48c, 0xd0a050, 0x9a6a28};
inline constexpr Palette kToast{0xeab068, 0xcc8838, 0x96561c, 0x6b3812};
inline constexpr Palette kChocolate{0xa06a40, 0x74421f, 0x482410, 0x2c1408};
inline constexpr Palette kSlate{0x6a688a, 0x484660, 0x32304a, 0x1c1a2c};

// In the order of the pieces' colours.
inline constexpr std::array kFruitPalettes{kBlue, kGreen, kOrange, kPurple, kRed, kYellow};
inline constexpr int kFruitCount = static_cast<int>(kFruitPalettes.size());

}  // namespace tolvo::art::puzzle
