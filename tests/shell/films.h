// What the campaign's screens show and sound, in the terms of a storyboard: the signs that the shell's films share.
#pragma once

#include "playtest/storyboard.h"

namespace tolvo::shell {

using playtest::Anytime;
using playtest::At;
using playtest::Beat;
using playtest::Storyboard;
using playtest::Within;

// A beat of a later tap than the beat before: each tap takes a few frames, and its signs cannot be those of the tap
// before it.
inline playtest::Window Later() {
    return Within(0.05, std::numeric_limits<double>::infinity());
}

// The click of every button of the canvas and its panels.
inline playtest::Sign Clicked() {
    return playtest::Heard("button");
}

// The sign for that object itself, and not for something below it: "SettingsPanel", not "SettingsPanel/Panel/...".
inline playtest::Sign Itself(playtest::Sign sign) {
    std::string name = "/" + sign.subject;
    return sign.Where([name](const Journal::Entry& entry) { return ("/" + entry.subject).ends_with(name); }, "itself");
}

// Anything of the loading overlay that a restart lays over the screen.
inline playtest::Sign LoadingOverlay() {
    return {.kind = Journal::Kind::Sight, .subject = "Loading/", .says = "the loading overlay"};
}

// A text that reads exactly so.
inline playtest::Sign Reads(std::string object, std::string text) {
    return playtest::Texted(std::move(object), {})
        .Where([text](const Journal::Entry& entry) { return entry.detail == text; }, "reading \"" + text + "\"");
}

// For a panel that stops the game's clock: its beats are measured in the player's own seconds.
inline std::vector<Journal::Entry> OnTheUnscaledClock(std::vector<Journal::Entry> journal) {
    for (Journal::Entry& entry : journal) entry.time = entry.unscaledTime;
    return journal;
}

}  // namespace tolvo::shell
