// Signs that the films of the hands-on rescues share.
#pragma once

#include <string>

#include "playtest/storyboard.h"

namespace tolvo::rescue {

using namespace playtest;

inline constexpr int kLight = 40, kHeavy = 100;

// The sign for that object itself, and not for its children.
inline Sign Itself(Sign sign) {
    return sign.Where([path = sign.subject](const Entry& entry) { return entry.subject == path; }, "itself");
}

// The sign with exactly its detail (a parameter, a component), and not one that only begins so.
inline Sign Exactly(Sign sign) {
    return sign.Where([detail = sign.detail](const Entry& entry) { return entry.detail == detail; }, "exactly");
}

// This many of it, at any spacing.
inline Sign Times(Sign sign, int count) {
    sign.times = count;
    return sign;
}

// The level canvas ticks a task.
inline Sign Ticked() {
    return Itself(Shown("LevelCanvas/Screen/Tasks/TickHome/Tick"));
}

// An animation's float parameter set to `value`.
inline Sign FloatSet(std::string object, std::string parameter, float value) {
    return Sign{.kind = Kind::Motion, .subject = std::move(object), .what = "float", .detail = std::move(parameter)}
        .Valued(value);
}

}  // namespace tolvo::rescue
