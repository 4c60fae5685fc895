// A stage's film, written down as beats in order, and checked against what the journal heard while it played.
//
//     const Storyboard syringe = {
//         {"held", Anytime(), {Pressed(), Heard("injection"), Felt(kHeavy).Every(0.2, 3)}},
//         {"let go", Anytime(), {Released(), Silenced("injection")}, {Felt(kHeavy)}},
//     };
//     EXPECT_EQ(CheckStoryboard(player.Perceived(), syringe), "");
//
// Each beat's signs must all appear in its window, which is measured from the beat before (the first beat from the
// start of the journal), and come within its span of each other: half a second unless the beat says otherwise. A
// repeated sign needs only its first entry there. A beat's own time is that of the earliest entry of its signs, so a
// row may be read as "this long after the row above". Its `absent` signs must not appear between the beat before and
// its own time, or the end of its window when it has no signs. Entries that no beat names are free.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/journal.h"

namespace tolvo::playtest {

using Journal::Entry;
using Journal::Kind;

// Two frames and a little, the slack around every window.
inline constexpr double kBeatSlack = 0.045;
// How far apart the signs of one beat may lie, unless the beat says otherwise.
inline constexpr double kBeatSpan = 0.5;
inline constexpr double kAnySpan = std::numeric_limits<double>::infinity();

// One kind of entry: each named part must match, and `holds` too if it is set.
struct Sign {
    Kind kind = Kind::Sight;
    std::string subject;  // A part of the subject, or any.
    std::string what;     // The whole of it, or any.
    std::string detail;   // A part of the detail, or any.
    std::function<bool(const Entry&)> holds;
    std::string says;   // What it is, for a message; made from the parts when empty.
    int times = 1;      // This many entries, one after another,
    double period = 0;  // this far apart (0: at any spacing).

    bool Matches(const Entry& entry) const;
    std::string Describe() const;
    // Repeated: `count` entries, `seconds` apart (within the slack).
    Sign Every(double seconds, int count) const;
    Sign Where(std::function<bool(const Entry&)> test, std::string saying) const;
    // With its value close to `value`.
    Sign Valued(float value, float tolerance = 1e-3f) const;
};

// The common signs. `subject` is always a part of the name or path.
Sign Heard(std::string clip);
Sign Silenced(std::string clip);  // Stopped, not ended on its own.
Sign Felt(int milliseconds);
Sign AnyVibration();
Sign Played(std::string effect);
Sign Stopped(std::string effect);
Sign Emitted(std::string effect);
Sign Shown(std::string object);
Sign Hidden(std::string object);
Sign Enabled(std::string object, std::string component);
Sign Disabled(std::string object, std::string component);
Sign Pictured(std::string object, std::string sprite);
Sign Tinted(std::string object, std::function<bool(const Entry&)> test, std::string saying);
Sign Texted(std::string object, std::string text);
Sign Filled(std::string object, float part);  // A filled image showing that part of itself.
Sign Triggered(std::string object, std::string trigger);
Sign BoolSet(std::string object, std::string parameter, bool value);
Sign Entered(std::string object, std::string state);
Sign Animated(std::string object, std::string clip);  // A clip player's clip or a cut-out's animation.
Sign Looping(Sign animated);                          // Such an animation of a cut-out, set to loop.
Sign Tweened(std::string object, std::string label);
Sign CameraMoved(std::string camera = {});
Sign Loaded(std::string scene);
Sign Pressed();
Sign Released();
Sign Marked(std::string name);  // `Player::Mark`.

// When a beat may come, from the beat before.
struct Window {
    double from = 0;
    double to = std::numeric_limits<double>::infinity();
};
inline Window Anytime() {
    return {};
}
inline Window At(double seconds) {
    return {seconds, seconds};
}
inline Window Within(double from, double to) {
    return {from, to};
}

struct Beat {
    std::string name;
    Window when;
    std::vector<Sign> seen;
    std::vector<Sign> absent;
    double span = kBeatSpan;  // How far apart its signs may lie; `kAnySpan` for a row that spans a while.
};

using Storyboard = std::vector<Beat>;

// Empty when the journal follows the storyboard; otherwise which beat failed, why, and the entries around it.
std::string CheckStoryboard(const std::vector<Entry>& journal, const Storyboard& storyboard, double start = 0);
// For entries, one a line.
std::string Describe(const Entry& entry);

}  // namespace tolvo::playtest
