// The one queue behind routines, delayed calls and tween completions. It is private to the platform.
// What falls due in a frame fires by due time, and things due together in the order they were made.
#pragma once

#include "platform/scene/component.h"

namespace tolvo {

class Scheduler {
public:
    // Forgives the rounding of seconds written as floats, so that a wait of 0.1 is six frames and not seven.
    static bool IsDue(double due, double now) { return due <= now + 1e-5; }
    static std::uint64_t NextSequence();

    static RoutineHandle Start(Component& owner, Routine routine);
    // A negative period calls once.
    static Timer Call(Component& owner, float delay, float period, std::function<void()> call);
    static void StopRoutines(const Component& owner);
    static void CancelCalls(const Component& owner);
    static void Forget(const Component& owner);

    // Adds to the frame's firings something that fell due `lateness` seconds ago.
    static void FireThisFrame(double lateness, std::uint64_t sequence, std::function<void()> call);
    static void FireDue();
    static void Reset();
};

}  // namespace tolvo
