// The frame loop's side of the tweens. It is private to the platform.
#pragma once

namespace tolvo::tween {

// Writes every tween's value, oldest first, and hands the completions to the scheduler.
void Advance();
// Makes the "from" tweens of this frame jump, so that their end value is never seen first.
void Settle();

}  // namespace tolvo::tween
