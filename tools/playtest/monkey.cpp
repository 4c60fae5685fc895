/*
 * Draws random gestures from a seeded source and gives each one as text commands, keeping every
 * command in the order given. The loop goes on until the game time is used up or a failure is
 * recorded, then hands the list back. Repeating a run needs the same window size, since the
 * commands hold window pixels.
 */
#include "playtest/monkey.h"

#include "platform/base/random.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "playtest/console.h"

namespace tolvo::playtest {
namespace {

class Paw {
public:
    Paw(Player& monkeyPlayer, std::uint64_t seed) : player(monkeyPlayer), random(seed) {}

    // Out of 100: 35 taps anywhere, 10 on a button, 30 drags, 15 holds, 6 gestures with a second
    // finger resting, 4 back keys. A roll of 44 is still a button, 45 a drag.
    void Act() {
        const int dice = random.Range(0, 100);
        if (dice < 35) {
            Touch(Anywhere(), 0, 0);
        } else if (dice < 45) {
            TapAButton();
        } else if (dice < 75) {
            Touch(Anywhere(), random.Range(2, 12), 0.05f);
        } else if (dice < 90) {
            Touch(Anywhere(), 1, random.Range(0.3f, 2.5f));
        } else if (dice < 96) {
            Point("press", Anywhere(), 1);
            Touch(Anywhere(), 3, 0.1f);
            Give("release 1");
        } else {
            Give("back");
        }
        Pause(random.Value() < 0.7f ? random.Range(0.f, 0.2f) : random.Range(0.2f, 1.5f));
    }

    std::vector<std::string> given;

private:
    Vec2 Anywhere() { return {random.Range(0.f, kScreenSize.x), random.Range(0.f, kScreenSize.y)}; }

    void Give(std::string command) { Execute(player, given.emplace_back(std::move(command))); }
    void Pause(float seconds) { Give(fmt::format("step {:.2f}", seconds)); }
    void Point(std::string_view verb, Vec2 screenPoint, int finger = 0) {
        // A drag of 12 moves can stray up to 720 units, so points are clamped before they become
        // window pixels.
        const Vec2 point = Letterbox(player.WindowSize()).ToWindow(glm::clamp(screenPoint, Vec2{}, kScreenSize));
        Give(fmt::format("{} {:.0f} {:.0f} {}", verb, point.x, point.y, finger));
    }

    void Touch(Vec2 point, int moves, float secondsEach) {
        Point("press", point);
        const Vec2 stride = random.InsideUnitCircle() * 60.f;
        for (int move = 0; move < moves; ++move) {
            Point("move", point += stride);
            Pause(secondsEach);
        }
        Give("release");
    }

    // Often twice, since a second tap is what buttons are least ready for.
    void TapAButton() {
        const std::vector<ButtonSighting> buttons = player.Buttons();
        if (buttons.empty()) return;
        const Vec2 point = buttons[random.Range(0, static_cast<int>(buttons.size()))].position;
        // The upper bound is exclusive, so this is one tap or two, the second at the same point
        // even if the button has gone.
        for (int taps = random.Range(1, 3); taps > 0; --taps) Touch(point, 0, 0);
    }

    Player& player;
    RandomSource random;
};

}  // namespace

std::vector<std::string> Monkey(Player& player, float seconds, std::uint64_t seed) {
    // Booting first keeps the start-up out of the time allowed.
    player.Boot();
    Paw paw(player, seed);
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end && Failures().empty();) paw.Act();
    player.WaitFor([] { return Input::Fingers().empty(); });
    return paw.given;
}

}  // namespace tolvo::playtest
