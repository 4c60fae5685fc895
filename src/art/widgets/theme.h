// The interface's colours, lettering and shapes. Widgets are made of a few white nine-slice pictures that these
// colours tint, so that every screen looks cut from the same toy.
#pragma once

#include "platform/base/color.h"
#include "platform/render/text.h"

namespace tolvo::art::theme {

inline constexpr Color kGreen = Rgb(0x6FD62F);   // Go on, accept.
inline constexpr Color kBlue = Rgb(0x35B6FF);    // Neutral tools and ways to other screens.
inline constexpr Color kOrange = Rgb(0xFF9A26);  // Offers and rewards.
inline constexpr Color kYellow = Rgb(0xFFD335);
inline constexpr Color kRed = Rgb(0xFF5A52);  // Close, fail, quit.
inline constexpr Color kPink = Rgb(0xFF79B4);
inline constexpr Color kPurple = Rgb(0xA874FF);
inline constexpr Color kGrey = Rgb(0xAEB9CB);
inline constexpr Color kCream = Rgb(0xFFF6DF);  // The paper of a panel.
inline constexpr Color kSand = Rgb(0xF3DDB0);   // A well sunk into that paper.
inline constexpr Color kCocoa = Rgb(0x7A4A2B);  // Writing on that paper.
inline constexpr Color kInk = Rgb(0x2B2A55);    // Outlines and shadows.
inline constexpr Color kSmoke = kInk.WithAlpha(0.6f);

// The deeper tone that outlines a colour and makes a button's lip.
Color Deep(Color color);
// Deeper still, around white letters that stand on the colour.
Color CaptionOutline(Color color);

// Bold and outlined, to be read over anything; and plain, for paper.
TextStyle Outlined(float size, Color outline = kInk);
TextStyle Plain(float size);

}  // namespace tolvo::art::theme
