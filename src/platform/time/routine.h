// Timed routines, written as coroutines that return `Routine` and started with `Component::StartRoutine`.
// Inside one, `co_await` a wait from this file, another `Routine` (which runs as part of this one), or the handle of
// one that is already running. Take parameters by value: the caller is gone by the first resumption.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tolvo {

namespace detail {
struct Job;
}

// A wait of 0 is one frame.
struct Wait {
    float seconds = 0;
    bool unscaled = false;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}
};

inline Wait Seconds(float seconds) {
    return {seconds, false};
}
inline Wait UnscaledSeconds(float seconds) {
    return {seconds, true};
}
inline Wait NextFrame() {
    return {};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const noexcept { return !coroutine; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : coroutine(handle) {}

    std::coroutine_handle<promise_type> coroutine;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Job> started) : job(std::move(started)) {}

    bool IsRunning() const;
    void Stop() const;
    // Ends in the first frame in which the routine no longer runs.
    Routine operator co_await() const;

private:
    std::weak_ptr<detail::Job> job;
};

// A delayed or repeating call. Dropping the handle does not cancel it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<detail::Job> scheduled) : job(std::move(scheduled)) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::weak_ptr<detail::Job> job;
};

}  // namespace tolvo
