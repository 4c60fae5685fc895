/*
 * Runs coroutines and delayed calls as jobs on two diaries, one for scaled and one for unscaled
 * time. A wait or a call books an appointment; `FireDue` collects those that are due, sorts them
 * together and runs them. `currentJob` tells the coroutine hooks which job they act for, so they
 * work only inside `Run`. Appointments own the waiting jobs, while handles, timers and `jobsOf`
 * only watch them.
 */
#include "platform/time/scheduler.h"

#include <queue>
#include <unordered_map>

#include "platform/services/log.h"
#include "platform/time/time.h"

namespace tolvo {

// A routine, or a delayed call.
struct detail::Job {
    Ref<Component> owner;
    Routine routine;
    std::coroutine_handle<> top;     // Empty for a call.
    std::coroutine_handle<> waiter;  // The innermost routine, which is the one to resume.
    std::function<void()> call;
    // Negative calls once; 0 repeats on each frame in which its diary is read.
    float period = -1;
    // While this is set, `End` must not destroy the coroutine or function being executed.
    bool running = false;
    bool ended = false;
};

namespace {

using detail::Job;
using JobPtr = std::shared_ptr<Job>;

struct Appointment {
    double due = 0;
    std::uint64_t sequence = 0;
    std::int64_t madeInFrame = 0;
    JobPtr job;
    // Reversed, because a priority queue keeps its greatest element on top and the earliest is
    // wanted there.
    bool operator<(const Appointment& other) const { return due > other.due; }
};

struct Firing {
    std::int64_t when = 0;
    std::uint64_t sequence = 0;
    JobPtr job;
    std::function<void()> call;
};

using Diary = std::priority_queue<Appointment>;

Diary scaledDiary;
Diary unscaledDiary;
std::vector<Firing> firings;
std::unordered_map<const Component*, std::vector<std::weak_ptr<Job>>> jobsOf;
std::uint64_t nextSequence = 0;
JobPtr currentJob;

// Times that differ only by rounding must count as the same.
std::int64_t Coarse(double lateness) {
    // Lateness can be compared across the two clocks, where due times cannot. It is negated to put
    // the latest first: 0.0103 s late gives -103, which sorts before -20 for 0.002 s.
    return -std::llround(lateness * 1e4);
}

void Book(JobPtr job, float seconds, bool unscaled) {
    const double due = (unscaled ? Time::UnscaledNow() : Time::Now()) + (seconds > 0 ? seconds : 0);
    (unscaled ? unscaledDiary : scaledDiary).push({due, nextSequence++, Time::Frame(), std::move(job)});
}

void End(Job& job) {
    job.ended = true;
    // `Run` calls `End` again once the job has returned, and the release happens then.
    if (job.running) return;
    job.routine = {};
    job.call = nullptr;
}

JobPtr NewJob(Component& owner) {
    auto job = std::make_shared<Job>();
    job->owner = &owner;
    auto& jobs = jobsOf[&owner];
    // Finished jobs are swept out here, so the list does not grow with each new one.
    std::erase_if(jobs, [](const std::weak_ptr<Job>& old) { return old.expired(); });
    jobs.push_back(job);
    return job;
}

template <class Predicate>
void EndJobsOf(const Component& owner, Predicate which) {
    const auto found = jobsOf.find(&owner);
    if (found == jobsOf.end()) return;
    // Iterates over a copy, since destroying a routine's locals may start or stop other jobs of
    // this owner.
    for (const auto jobs = found->second; const std::weak_ptr<Job>& handle : jobs) {
        if (const JobPtr job = handle.lock(); job && which(*job)) End(*job);
    }
}

void Run(const JobPtr& job) {
    if (job->ended) return;
    // Runs can nest, as a routine may start another, so the outer job is put back afterwards.
    const JobPtr outer = std::exchange(currentJob, job);
    job->running = true;
    job->owner->Guarded([&] {
        if (!job->top) return job->call();
        job->waiter.resume();
        // Rethrows, inside `Guarded`, an exception that the outermost routine ended with.
        if (job->top.done()) job->routine.await_resume();
    });
    job->running = false;
    currentJob = outer;
    if (job->ended || (job->top ? job->top.done() : job->period < 0)) End(*job);
}

void CollectDue(Diary& diary, double now) {
    std::vector<Appointment> later;
    while (!diary.empty() && Scheduler::IsDue(diary.top().due, now)) {
        Appointment next = diary.top();
        diary.pop();
        if (next.job->ended) continue;
        if (next.madeInFrame == Time::Frame()) {
            // Held back so that a wait of 0 lasts until the next frame. Pushing it back inside the
            // loop would pop it again without end.
            later.push_back(std::move(next));
            continue;
        }
        firings.push_back({Coarse(now - next.due), next.sequence, next.job, {}});
        // Repeats count from when they were due, so they do not drift.
        if (next.job->period >= 0)
            later.push_back({next.due + next.job->period, nextSequence++, Time::Frame(), next.job});
    }
    for (Appointment& appointment : later) diary.push(std::move(appointment));
}

bool IsUnfinished(const std::weak_ptr<Job>& handle) {
    const JobPtr job = handle.lock();
    return job && !job->ended;
}

void EndIfAny(const std::weak_ptr<Job>& handle) {
    if (const JobPtr job = handle.lock()) End(*job);
}

Routine Outlast(RoutineHandle other) {
    while (other.IsRunning()) co_await NextFrame();
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    currentJob->waiter = waiter;
    // A routine that was stopped while running gets no appointment; `Run` destroys it when control
    // returns there.
    if (!currentJob->ended) Book(currentJob, seconds, unscaled);
}

std::coroutine_handle<> Routine::promise_type::ResumeCaller::await_suspend(
    std::coroutine_handle<promise_type> ended) const noexcept {
    const std::coroutine_handle<> caller = ended.promise().caller;
    // Goes straight on in the awaiting routine. The outermost has no caller, so control returns to
    // `Run`, as it does for a stopped job.
    return caller && !currentJob->ended ? caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) const noexcept {
    coroutine.promise().caller = caller;
    if (currentJob->ended) return std::noop_coroutine();
    return coroutine;
}

void Routine::await_resume() const {
    // Carries an exception from the awaited routine into the one that awaited it.
    if (coroutine && coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

bool RoutineHandle::IsRunning() const {
    return IsUnfinished(job);
}

void RoutineHandle::Stop() const {
    EndIfAny(job);
}

Routine RoutineHandle::operator co_await() const {
    return Outlast(*this);
}

bool Timer::IsPending() const {
    return IsUnfinished(job);
}

void Timer::Cancel() const {
    EndIfAny(job);
}

std::uint64_t Scheduler::NextSequence() {
    return nextSequence++;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.coroutine) return {};
    const JobPtr job = NewJob(owner);
    job->top = job->waiter = routine.coroutine;
    job->routine = std::move(routine);
    // Runs up to the first wait before returning, so the routine may already be over when the
    // caller gets its handle.
    Run(job);
    return RoutineHandle(job);
}

Timer Scheduler::Call(Component& owner, float delay, float period, std::function<void()> call) {
    const JobPtr job = NewJob(owner);
    job->call = std::move(call);
    job->period = period;
    Book(job, delay, false);
    return Timer(job);
}

void Scheduler::StopRoutines(const Component& owner) {
    EndJobsOf(owner, [](const Job& job) { return static_cast<bool>(job.top); });
}

void Scheduler::CancelCalls(const Component& owner) {
    EndJobsOf(owner, [](const Job& job) { return !job.top; });
}

void Scheduler::Forget(const Component& owner) {
    EndJobsOf(owner, [](const Job&) { return true; });
    // Jobs are filed by address, so a later component at the same address must not find these.
    jobsOf.erase(&owner);
}

void Scheduler::FireThisFrame(double lateness, std::uint64_t sequence, std::function<void()> call) {
    firings.push_back({Coarse(lateness), sequence, nullptr, std::move(call)});
}

void Scheduler::FireDue() {
    // At a scale of 0 the scaled diary is left alone, or waits of 0 would still fire.
    if (Time::Delta() > 0) CollectDue(scaledDiary, Time::Now());
    CollectDue(unscaledDiary, Time::UnscaledNow());
    std::ranges::sort(firings, {}, [](const Firing& firing) { return std::pair(firing.when, firing.sequence); });
    // A job ended by an earlier firing in this loop is still held here, and `Run` skips it.
    for (const Firing& firing : firings) firing.job ? Run(firing.job) : firing.call();
    firings.clear();
}

void Scheduler::Reset() {
    scaledDiary = {};
    unscaledDiary = {};
    jobsOf.clear();
}

}  // namespace tolvo
