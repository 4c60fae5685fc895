// Puts shapes into a scene, and names the paints that props share so that everything looks from one toy box.
#pragma once

#include "art/shapes/shape.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace tolvo::art {

namespace paint {
inline constexpr Color kWood = Rgb(0xD49A5A);
inline constexpr Color kDarkWood = Rgb(0xA06A3C);
inline constexpr Color kCutWood = Rgb(0xF6D9A0);
inline constexpr Color kBark = Rgb(0x8E5C38);
inline constexpr Color kLeaf = Rgb(0x55B83F);
inline constexpr Color kStone = Rgb(0xA7AEB8);
inline constexpr Color kSteel = Rgb(0xCBD4DE);
inline constexpr Color kIron = Rgb(0x5C6573);
inline constexpr Color kRubber = Rgb(0x353842);
inline constexpr Color kGlass = Rgb(0xA5E2FA);
inline constexpr Color kRope = Rgb(0xE3C488);
inline constexpr Color kCream = Rgb(0xFFF7E6);
inline constexpr Color kRed = Rgb(0xEE4B42);
inline constexpr Color kOrange = Rgb(0xFF9430);
inline constexpr Color kYellow = Rgb(0xFFCF33);
inline constexpr Color kTeal = Rgb(0x22B8AC);
inline constexpr Color kBlue = Rgb(0x3C8FF0);
inline constexpr Color kPink = Rgb(0xFF8DB5);
}  // namespace paint

// One object that shows the shape. Props made from the same `MeshPtr` are drawn in one call.
Node Prop(Place place, std::string name, MeshPtr shape, Material material = {});
// The same, with a static collider of the same triangles.
Node SolidProp(Place place, std::string name, MeshPtr shape, Material material = {});

// Materials for painted metal, and for lamps and other things that shine by themselves.
Material Glossy();
Material Glowing();

}  // namespace tolvo::art
