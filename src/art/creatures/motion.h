// What a creature can be seen doing. Every species has every motion, in the manner of its body plan: a bird's walk
// is a waddle, a whale's a wallow. All play on the spot, and all but flying, swimming and hanging touch the ground.
#pragma once

#include <cstdint>
#include <string_view>

namespace tolvo::art {

enum class Motion : std::uint8_t {
    // These loop.
    Idle,
    Walk,
    Run,
    Limp,      // Favours the right front paw.
    Sad,       // Stands with its head and ears down.
    Struggle,  // Tugs against whatever holds it.
    Sit,
    Sleep,   // On its belly, eyes shut.
    Lie,     // On its left side, awake and unhappy: the right flank is up and the paws point to +x.
    OnBack,  // Paddles the air.
    Hang,    // Dangles as from a sling.
    Eat,
    Celebrate,  // Hops for joy.
    Wave,       // With the right front paw.
    Fly,
    Swim,
    // These play once.
    Hit,
    Roar,
    Attack,
    Jump,
    FallAsleep,  // Goes on to Sleep.
    WakeUp,      // Goes on to Idle.
    Count
};

// Also the name of its state in a creature's animator: "Idle", "FallAsleep".
std::string_view NameOf(Motion motion);
// In seconds.
float LengthOf(Motion motion);

}  // namespace tolvo::art
