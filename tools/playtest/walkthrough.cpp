#include "playtest/walkthrough.h"

#include "platform/time/time.h"

namespace tolvo::playtest {
namespace {

// Looking for a game goes through the whole scene once for each walkthrough, so it is not done in every frame.
constexpr float kGlance = 0.25f;

void PlayStages(Player& player, const std::function<bool()>& done) {
    std::set<std::pair<int, const Walkthrough*>> played;
    while (!player.WaitFor(done, kGlance)) {
        for (const Walkthrough* walkthrough : Walkthrough::Registry()) {
            if (!walkthrough->applies() || !played.emplace(Scenes::LoadCount(), walkthrough).second) continue;
            walkthrough->play(player);
            break;
        }
    }
}

}  // namespace

std::vector<const Walkthrough*>& Walkthrough::Registry() {
    static std::vector<const Walkthrough*> all;
    return all;
}

void PlayUntil(Player& player, const std::function<bool()>& done, float seconds) {
    player.Boot();
    const std::optional<double> outer = std::exchange(player.deadline, Time::UnscaledNow() + seconds);
    try {
        PlayStages(player, done);
    } catch (...) {
        player.deadline = outer;
        throw;
    }
    player.deadline = outer;
}

}  // namespace tolvo::playtest
