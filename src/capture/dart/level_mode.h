// What ails the animal of a dart level: something stuck in it, a leg trap or a rope ring.
#pragma once

namespace tolvo::capture {

enum class LevelMode { nail, trap, rope };
using BearMode = LevelMode;

}  // namespace tolvo::capture
