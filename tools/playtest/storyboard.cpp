/*
 * Checks a journal of timed entries against a storyboard, a list of beats that each name signs to
 * be seen and signs to be absent. Small factory functions build the signs, which can be narrowed
 * or repeated by methods that return changed copies. The check walks the beats in order and
 * measures each one's time window from the moment at which the beat before was found. It stops at
 * the first beat that does not hold and answers with a text that explains it; an empty text means
 * that all held.
 */
#include "playtest/storyboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tolvo::playtest {
namespace {

constexpr int kEntriesAround = 12;

Sign Make(Kind kind, std::string subject, std::string what, std::string detail = {}) {
    return {.kind = kind, .subject = std::move(subject), .what = std::move(what), .detail = std::move(detail)};
}

// The times of `sign`'s entries from `begin` on, up to `end`: the first match, and for a repeated sign the rest of
// its run.
std::optional<double> FindSign(const std::vector<Entry>& journal, const Sign& sign, double begin, double end) {
    // With a period of 0.5 s, three times and a small slack, entries at 1.0, 1.2, 1.5 and 2.0 s
    // give 1.0: the one at 1.2 comes too soon and is passed over. Without a period the spacing is
    // free and only the number counts.
    std::vector<double> run;
    for (const Entry& entry : journal) {
        if (entry.time < begin || entry.time > end) continue;
        if (!sign.Matches(entry)) continue;
        if (!run.empty() && sign.period > 0) {
            const double gap = entry.time - run.back();
            if (gap < sign.period - kBeatSlack) continue;
            // After too long a gap the run cannot go on, but this entry may begin a new one, so it
            // is still added below.
            if (gap > sign.period + kBeatSlack) run.clear();
        }
        run.push_back(entry.time);
        if (std::ssize(run) >= sign.times) return run.front();
    }
    return std::nullopt;
}

std::string Around(const std::vector<Entry>& journal, double time) {
    // The binary search relies on the journal being in order of time. Starting half a second early
    // shows what led up to the moment.
    const auto near = std::ranges::lower_bound(journal, time - 0.5, {}, &Entry::time);
    std::string lines;
    int count = 0;
    for (auto entry = near; entry != journal.end() && count < kEntriesAround; ++entry, ++count) {
        lines += "    " + Describe(*entry) + "\n";
    }
    return lines;
}

}  // namespace

// An empty field matches anything. The subject and the detail need only be contained in the
// entry's, so "Door" also matches "DoorLeft", while the kind and a given `what` must be equal.
bool Sign::Matches(const Entry& entry) const {
    if (entry.kind != kind) return false;
    if (!what.empty() && entry.what != what) return false;
    if (!subject.empty() && entry.subject.find(subject) == std::string::npos) return false;
    if (!detail.empty() && entry.detail.find(detail) == std::string::npos) return false;
    return !holds || holds(entry);
}

std::string Sign::Describe() const {
    std::string text = says.empty() ? fmt::format("{} {} \"{}\"{}", ToString(kind), what.empty() ? "any" : what,
                                                  subject, detail.empty() ? "" : " (" + detail + ")")
                                    : says;
    if (times > 1) text += fmt::format(", {} times{}", times, period > 0 ? fmt::format(" {} s apart", period) : "");
    return text;
}

// A period of 0 asks for the number of times at any spacing.
Sign Sign::Every(double seconds, int count) const {
    Sign repeated = *this;
    repeated.period = seconds;
    repeated.times = count;
    return repeated;
}

Sign Sign::Where(std::function<bool(const Entry&)> test, std::string saying) const {
    Sign narrowed = *this;
    // The earlier test is kept and runs first, so conditions add up over several calls and the new
    // one can rely on the old ones.
    narrowed.holds = [first = holds, test = std::move(test)](const Entry& entry) {
        return (!first || first(entry)) && test(entry);
    };
    narrowed.says = (says.empty() ? Describe() : says) + ", " + saying;
    return narrowed;
}

Sign Sign::Valued(float value, float tolerance) const {
    // The tolerance is inclusive.
    return Where([=](const Entry& entry) { return std::abs(entry.value - value) <= tolerance; },
                 fmt::format("valued {}", value));
}

Sign Heard(std::string clip) {
    return Make(Kind::Sound, std::move(clip), "play");
}
Sign Silenced(std::string clip) {
    return Make(Kind::Sound, std::move(clip), "stop");
}
Sign Felt(int milliseconds) {
    return Make(Kind::Haptic, "vibrator", "vibrate").Valued(static_cast<float>(milliseconds));
}
Sign AnyVibration() {
    return Make(Kind::Haptic, "vibrator", "vibrate");
}
Sign Played(std::string effect) {
    return Make(Kind::Effect, std::move(effect), "play");
}
Sign Stopped(std::string effect) {
    return Make(Kind::Effect, std::move(effect), "stop");
}
Sign Emitted(std::string effect) {
    return Make(Kind::Effect, std::move(effect), "emit");
}
Sign Shown(std::string object) {
    return Make(Kind::Sight, std::move(object), "show");
}
Sign Hidden(std::string object) {
    return Make(Kind::Sight, std::move(object), "hide");
}
Sign Enabled(std::string object, std::string component) {
    return Make(Kind::Sight, std::move(object), "enable", std::move(component));
}
Sign Disabled(std::string object, std::string component) {
    return Make(Kind::Sight, std::move(object), "disable", std::move(component));
}
Sign Pictured(std::string object, std::string sprite) {
    return Make(Kind::Sight, std::move(object), "sprite", std::move(sprite));
}
Sign Tinted(std::string object, std::function<bool(const Entry&)> test, std::string saying) {
    return Make(Kind::Sight, std::move(object), "color").Where(std::move(test), std::move(saying));
}
Sign Texted(std::string object, std::string text) {
    return Make(Kind::Sight, std::move(object), "text", std::move(text));
}
Sign Filled(std::string object, float part) {
    return Make(Kind::Sight, std::move(object), "fill").Valued(part);
}
Sign Triggered(std::string object, std::string trigger) {
    return Make(Kind::Motion, std::move(object), "trigger", std::move(trigger));
}
// The journal's value is a number, so true is looked for as 1 and false as 0.
Sign BoolSet(std::string object, std::string parameter, bool value) {
    return Make(Kind::Motion, std::move(object), "bool", std::move(parameter)).Valued(value ? 1.f : 0.f);
}
// The state is compared whole by a test of its own, since the detail field would let "Run" match
// "RunFast" as well.
Sign Entered(std::string object, std::string state) {
    Sign sign = Make(Kind::Motion, std::move(object), "state");
    return sign.Where([state = std::move(state)](const Entry& entry) { return entry.detail == state; },
                      "state " + state);
}
Sign Animated(std::string object, std::string clip) {
    // The kind of entry is left open here because a clip may be journaled under either of two
    // words, which the test below checks.
    Sign sign = Make(Kind::Motion, std::move(object), "");
    return sign.Where(
        [clip = std::move(clip)](const Entry& entry) {
            return (entry.what == "clip" || entry.what == "animation") && entry.detail == clip;
        },
        "clip " + clip);
}
// Narrows a sign that already names a clip; the entry's x component holds 1 for a loop.
Sign Looping(Sign animated) {
    return animated.Where([](const Entry& entry) { return entry.vector.x == 1; }, "looping");
}
Sign Tweened(std::string object, std::string label) {
    Sign sign = Make(Kind::Motion, std::move(object), "tween");
    return sign.Where([label = std::move(label)](const Entry& entry) { return entry.detail == label; },
                      "tween " + label);
}
Sign CameraMoved(std::string camera) {
    return Make(Kind::Motion, std::move(camera), "camera");
}
// The subject stays empty so that the test can ask for the whole scene name and not a part of it.
Sign Loaded(std::string scene) {
    Sign sign = Make(Kind::Flow, "", "load");
    return sign.Where([scene = std::move(scene)](const Entry& entry) { return entry.subject == scene; },
                      "scene " + scene);
}
Sign Pressed() {
    return Make(Kind::Flow, "finger", "press");
}
Sign Released() {
    return Make(Kind::Flow, "finger", "release");
}

// Finds the entries that `Player::Mark` writes, which carry the name in `what`.
Sign Marked(std::string name) {
    Sign sign = Make(Kind::Flow, "test", "");
    return sign.Where([name = std::move(name)](const Entry& entry) { return entry.what == name; }, "mark " + name);
}

// A zero value or vector is left out of the line, so its absence there can also mean that it was
// zero.
std::string Describe(const Entry& entry) {
    return fmt::format(
        "{:8.3f} {} {} \"{}\"{}{}{}", entry.time, ToString(entry.kind), entry.what, entry.subject,
        entry.detail.empty() ? "" : " (" + entry.detail + ")", entry.value != 0 ? fmt::format(" {}", entry.value) : "",
        entry.vector != Vec3{} ? fmt::format(" ({}, {}, {})", entry.vector.x, entry.vector.y, entry.vector.z) : "");
}

std::string CheckStoryboard(const std::vector<Entry>& journal, const Storyboard& storyboard, double start) {
    double previous = start;
    for (std::size_t row = 0; row < storyboard.size(); ++row) {
        const Beat& beat = storyboard[row];
        // If the last beat was at 2.0 s and this one is due 0.5 to 1.0 s later, the window runs
        // from 2.5 to 3.0 s, widened by the slack at both ends.
        const double begin = previous + beat.when.from - kBeatSlack;
        const double end = previous + beat.when.to + kBeatSlack;
        std::optional<double> earliest;
        for (const Sign& sign : beat.seen) {
            // The slack must not reach back past the previous beat, or an entry from before it
            // could satisfy this one.
            const auto found = FindSign(journal, sign, std::max(begin, previous), end);
            if (!found) {
                return fmt::format("beat {} \"{}\": no {} between {:.3f} and {:.3f} s\n{}", row + 1, beat.name,
                                   sign.Describe(), std::max(begin, previous), end, Around(journal, begin));
            }
            earliest = std::min(earliest.value_or(*found), *found);
        }
        // A beat's signs come together: when their first matches lie apart, the earliest time from which every one
        // of them is found within the beat's span is taken. A repeated sign has the length of its run besides.
        if (!beat.seen.empty() && std::isfinite(beat.span)) {
            // Only times of matching entries need trying as a start. With a span of 0.2 s, one
            // sign at 1.0 and 3.0 s and another at 3.1 s, the start at 1.0 fails and 3.0 holds, so
            // the beat lies at 3.0 s.
            std::vector<double> starts;
            for (const Sign& sign : beat.seen) {
                for (const Entry& entry : journal) {
                    if (entry.time >= std::max(begin, previous) && entry.time <= end && sign.Matches(entry)) {
                        starts.push_back(entry.time);
                    }
                }
            }
            // In order of time, the first start that works is also the earliest.
            std::ranges::sort(starts);
            const auto together = std::ranges::find_if(starts, [&](double from) {
                return std::ranges::all_of(beat.seen, [&](const Sign& sign) {
                    // Only the first of a run at any spacing need come with the rest.
                    Sign first = sign;
                    if (sign.period == 0) first.times = 1;
                    // Four times at 0.5 s apart take 1.5 s from first to last, which is added to
                    // the span so that the whole run fits.
                    const double run = first.times > 1 ? sign.period * (sign.times - 1) + kBeatSlack : 0;
                    return FindSign(journal, first, from, from + beat.span + run).has_value();
                });
            });
            if (together == starts.end()) {
                std::string firsts;
                for (const Sign& sign : beat.seen) {
                    // The search has the same bounds as the one above, which found every sign, so
                    // there is a result to read.
                    firsts += fmt::format("    first {} at {:.3f} s\n", sign.Describe(),
                                          *FindSign(journal, sign, std::max(begin, previous), end));
                }
                return fmt::format("beat {} \"{}\": its signs never come within {} s of each other\n{}", row + 1,
                                   beat.name, beat.span, firsts);
            }
            earliest = *together;
        }
        // In a beat that also has signs to be seen, the absent ones are forbidden only until the
        // beat arrives; otherwise for the whole window.
        const double until = beat.seen.empty() ? end : earliest.value_or(end);
        for (const Sign& sign : beat.absent) {
            // One occurrence is enough to break the rule, even for a sign described as repeated.
            Sign once = sign;
            once.times = 1;
            once.period = 0;
            // Starting just after the previous beat keeps the entry that made up that beat from
            // counting against this one.
            if (const auto found = FindSign(journal, once, previous + std::max(beat.when.from, 1e-6), until)) {
                return fmt::format("beat {} \"{}\": {} at {:.3f} s, which should not be\n{}", row + 1, beat.name,
                                   sign.Describe(), *found, Around(journal, *found));
            }
        }
        // The next window is measured from where this beat was actually found. A beat with nothing
        // to be seen moves the time on to the end of its window without the slack, or not at all
        // if that window is endless.
        if (earliest)
            previous = *earliest;
        else if (std::isfinite(end))
            previous = previous + beat.when.to;
    }
    return {};
}

}  // namespace tolvo::playtest
