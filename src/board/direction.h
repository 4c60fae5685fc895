// The eight ways out of a board cell, numbered like a keypad: rows grow upwards, and opposite ways add up to ten.
#pragma once

namespace tolvo::match3 {

enum class Direction { UNKNOWN, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, LEFT, CENTER, RIGHT, TOP_LEFT, TOP, TOP_RIGHT };

}  // namespace tolvo::match3
