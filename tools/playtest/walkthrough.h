// How each mini-game is won. A walkthrough may look at the scene to find where things are, but acts only through the
// player, at a person's pace, on what is visible. One file in walkthroughs/ declares each:
//     const Walkthrough kThorn("thorn", [] { return FindFirst<Thorn>(); }, PullThorn);
#pragma once

#include "playtest/player.h"

namespace tolvo::playtest {

class Walkthrough {
public:
    // `applies` tells whether its game is there to be played now. `play` plays one stage and may return as soon as
    // the last gesture is made; it is not asked again until the scene changes.
    template <class Applies>
    Walkthrough(std::string gameName, Applies test, std::function<void(Player&)> routine)
        : name(std::move(gameName)), applies([test] { return static_cast<bool>(test()); }), play(std::move(routine)) {
        Registry().push_back(this);
    }

    static std::vector<const Walkthrough*>& Registry();

    std::string name;
    std::function<bool()> applies;
    std::function<void(Player&)> play;
};

// Plays whichever walkthroughs apply, scene after scene, until `done`. Throws if that takes longer than `seconds`.
void PlayUntil(Player& player, const std::function<bool()>& done, float seconds = 180);

}  // namespace tolvo::playtest
