// The storyboard check: a film that follows its beats passes, and one with a beat broken says which.
#include <gmock/gmock.h>

#include "playtest/storyboard.h"

namespace tolvo::playtest {
namespace {

Entry At(double time, Kind kind, std::string subject, std::string what, float value = 0) {
    return {.time = time, .kind = kind, .subject = std::move(subject), .what = std::move(what), .value = value};
}

// A syringe's film: dropped at 1, held at 2 with a pulse every 0.2 s, let go at 2.6.
std::vector<Entry> Film() {
    // The cases below change entries by index: 1 is the glide and 3 the start of the sound. Keep
    // those places when adding an entry.
    return {At(1.0, Kind::Flow, "finger", "release"),
            At(1.3, Kind::Motion, "Syringe", "tween"),
            At(2.0, Kind::Flow, "finger", "press"),
            At(2.0, Kind::Sound, "injection", "play"),
            At(2.0, Kind::Haptic, "vibrator", "vibrate", 100),
            At(2.2, Kind::Haptic, "vibrator", "vibrate", 100),
            At(2.4, Kind::Haptic, "vibrator", "vibrate", 100),
            At(2.6, Kind::Flow, "finger", "release"),
            At(2.6, Kind::Sound, "injection", "stop")};
}

// The defaults fit the film: the glide comes 0.3 s after the drop, inside its half second, and the
// three pulses are 0.2 s apart. The last list of "let go" holds what must not have happened before
// that beat is complete.
Storyboard Syringe(double pulse = 0.2, Window letGo = Anytime()) {
    return {{"dropped", Anytime(), {Released()}},
            {"glides", Within(0, 0.5), {Tweened("Syringe", "").Where([](const Entry&) { return true; }, "any")}},
            {"held", Anytime(), {Pressed(), Heard("injection"), Felt(100).Every(pulse, 3)}},
            {"let go", letGo, {Released(), Silenced("injection")}, {Heard("injection")}}};
}

TEST(Storyboards, AFilmThatFollowsItsBeatsPasses) {
    EXPECT_EQ(CheckStoryboard(Film(), Syringe()), "");
}

TEST(Storyboards, ABrokenBeatIsNamed) {
    struct Case {
        const char* fault;
        std::vector<Entry> film;
        Storyboard storyboard;
        const char* beat;
    };
    std::vector<Entry> silent = Film();
    // Only the start of the sound goes. The stop stays, so the fourth beat cannot be the one to
    // blame.
    std::erase_if(silent, [](const Entry& entry) { return entry.subject == "injection" && entry.what == "play"; });
    std::vector<Entry> late = Film();
    // That is 0.9 s after the drop, beyond the 0.5 s allowed.
    late[1].time = 1.9;
    std::vector<Entry> again = Film();
    // Falls between the hold at 2.0 and the release at 2.6, where the last beat forbids a new
    // start.
    again.push_back(At(2.5, Kind::Sound, "injection", "play"));
    std::vector<Entry> apart = Film();
    apart[3].time = 2.9;  // The injection sound starts long after the press.
    // Two cases leave the film alone and change the storyboard: pulses wanted every 0.33 s against
    // 0.2 s in the film, and a release wanted 1 to 2 s after the hold although it comes after 0.6
    // s at most.
    const std::vector<Case> cases = {
        {"the sound dropped", silent, Syringe(), "beat 3 \"held\""},
        {"the glide moved late", late, Syringe(), "beat 2 \"glides\""},
        {"the pulses a third of a second apart", Film(), Syringe(0.33), "beat 3 \"held\""},
        {"the release too early for its window", Film(), Syringe(0.2, Within(1, 2)), "beat 4 \"let go\""},
        {"a sound that must not start", again, Syringe(), "beat 4 \"let go\""},
        {"a beat's signs far apart", apart, Syringe(), "beat 3 \"held\""},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(CheckStoryboard(test.film, test.storyboard), testing::StartsWith(test.beat)) << test.fault;
    }
}

TEST(Storyboards, BeatsAreTakenInOrder) {
    // The sound stops at 2.6 and starts only at 2.0, so once the first beat has matched there is
    // no start left for the second.
    const Storyboard backwards = {{"let go", Anytime(), {Silenced("injection")}},
                                  {"held", Anytime(), {Heard("injection")}}};
    EXPECT_THAT(CheckStoryboard(Film(), backwards), testing::StartsWith("beat 2 \"held\""));
}

}  // namespace
}  // namespace tolvo::playtest
