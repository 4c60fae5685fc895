/*
 * Finds the parent, twin and name of a bone or spot by relying on the order of the enumerations.
 * Both run middle, right, left, so a twin is a fixed number of places away, and a left bone's
 * parent is found by crossing to the right and back. A value added or moved there has to be
 * matched in the cases and tables here.
 */
#include "art/sculpt/anatomy.h"

namespace tolvo::art {
namespace {

template <class Key>
Key OtherSide(Key key, Key firstRight, Key firstLeft) {
    if (key < firstRight) return key;
    // The length of the right-hand block, 10 for bones: EyeRight is 14 and goes to 24, EyeLeft,
    // which comes back by -10. Both sides must list the same parts in the same order.
    const int side = static_cast<int>(firstLeft) - static_cast<int>(firstRight);
    return static_cast<Key>(static_cast<int>(key) + (key < firstLeft ? side : -side));
}

}  // namespace

Bone ParentOf(Bone bone) {
    using enum Bone;
    // The cases below then need no left bones. HindPawLeft becomes HindPawRight, whose parent
    // HindShinRight turns back into HindShinLeft.
    if (bone >= EarLeft) return Mirrored(ParentOf(Mirrored(bone)));
    switch (bone) {
        case Body:
        case Torso:
        case Neck:
        case Tail1:
        case FrontLegRight:
        case HindLegRight: return Body;
        case Jaw:
        case Smile:
        case Pout:
        case Trunk1:
        case EarRight:
        case EyeRight:
        case LashRight:
        case BrowRight: return Head;
        // Needs the bones of a chain to be neighbours: Trunk3 gives Trunk2, and Head gives Neck.
        default: return bone + -1;
    }
}

Bone Mirrored(Bone bone) {
    return OtherSide(bone, Bone::EarRight, Bone::EarLeft);
}

Spot Mirrored(Spot spot) {
    return OtherSide(spot, Spot::EyeRight, Spot::EyeLeft);
}

std::string_view NameOf(Bone bone) {
    // Names are found by position, so they must keep the enumeration's order; one too few would
    // leave the last name empty.
    static constexpr Per<Bone, std::string_view> kNames{
        {"Body",           "Torso",         "Neck",         "Head",          "Jaw",           "Smile",
         "Pout",           "Trunk1",        "Trunk2",       "Trunk3",        "Tail1",         "Tail2",
         "Tail3",          "EarRight",      "EyeRight",     "LashRight",     "BrowRight",     "FrontLegRight",
         "FrontShinRight", "FrontPawRight", "HindLegRight", "HindShinRight", "HindPawRight",  "EarLeft",
         "EyeLeft",        "LashLeft",      "BrowLeft",     "FrontLegLeft",  "FrontShinLeft", "FrontPawLeft",
         "HindLegLeft",    "HindShinLeft",  "HindPawLeft"}};
    return kNames[bone];
}

std::string_view NameOf(Spot spot) {
    static constexpr Per<Spot, std::string_view> kNames{
        {"Head",          "Forehead",     "Nose",          "Mouth",         "Neck",          "Chest",
         "Belly",         "Back",         "Rump",          "Tail",          "EyeRight",      "CheekRight",
         "ShoulderRight", "FlankRight",   "ThighRight",    "FrontLegRight", "FrontPawRight", "FrontSoleRight",
         "HindLegRight",  "HindPawRight", "HindSoleRight", "EyeLeft",       "CheekLeft",     "ShoulderLeft",
         "FlankLeft",     "ThighLeft",    "FrontLegLeft",  "FrontPawLeft",  "FrontSoleLeft", "HindLegLeft",
         "HindPawLeft",   "HindSoleLeft"}};
    return kNames[spot];
}

}  // namespace tolvo::art
