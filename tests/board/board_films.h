// Signs for the storyboards of the puzzle board: what its tweens, effects and characters show, and when.
#pragma once

#include "playtest/storyboard.h"

namespace tolvo::match3::films {

using namespace playtest;

// A piece, wherever it stands; its picture is its child "Main".
inline constexpr char kPiece[] = "Cells/Cell/Dynamic/Piece";
inline constexpr char kPicture[] = "Dynamic/Piece/Main";

// This long after the beat before (the name `At` is taken by the cells of the fixture).
inline Window Then(double seconds) {
    return playtest::At(seconds);
}

inline bool Near(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 0.01f;
}

// A tween of this kind that takes `seconds`.
inline Sign Tween(std::string object, std::string label, float seconds) {
    return Tweened(std::move(object), std::move(label)).Valued(seconds, 0.005f);
}

// The same, towards `goal`.
inline Sign Tween(std::string object, std::string label, float seconds, Vec3 goal) {
    return Tween(std::move(object), std::move(label), seconds)
        .Where([goal](const Entry& entry) { return Near(entry.vector, goal); },
               fmt::format("to ({}, {}, {})", goal.x, goal.y, goal.z));
}

// A looped or ping-pong tween beginning its next leg.
inline Sign Leg(std::string object, std::string label) {
    return Sign{.kind = Kind::Motion, .subject = std::move(object), .what = "tween leg", .detail = std::move(label)};
}

inline Sign Times(Sign sign, int count) {
    return sign.Every(0, count);
}

// Any object shown: a panel, a hint, an effect.
inline Sign AnythingShown() {
    return Sign{.kind = Kind::Sight, .what = "show"};
}

}  // namespace tolvo::match3::films
