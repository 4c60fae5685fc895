/*
 * Drives four machines with their sticks or a held finger, moving from phase to phase by watching
 * the games' own flags and positions. Steer is the core: it presses the middle of a stick, works
 * out the push again before each move, and lets go once its condition holds or throws when its
 * patience runs out. Push does the same with a push that stays constant.
 */
#include "playtest/walkthroughs/driving.h"

#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "playtest/walkthrough.h"
#include "rescue/bucket/game_control.h"
#include "rescue/bucket/parts.h"
#include "rescue/crane/crane_lifter_controller.h"
#include "rescue/crane/pick_animal.h"
#include "rescue/forklift/forklifter_controller.h"
#include "rescue/forklift/forklifter_game_controller.h"
#include "rescue/trucks/tow_truck.h"

namespace tolvo::playtest {
namespace {

using namespace rescue;

// In seconds of unscaled time, and for one Steer call, not for a whole game.
constexpr float kPatience = 20;
constexpr float kLookAround = 1;

void PlayBucketTruck(Player& player) {
    const auto game = FindFirst<GameControl>();
    const auto towardsRing = [](Ref<Object> bucket) {
        return FindFirst<TargetScript>()->object->Position() - bucket->Position();
    };
    player.Await("the truck's controls", [&] { return game->controlTruck; });
    player.Wait(kLookAround);
    // The sideways push is mirrored: a gap of (0.5, 0.2) to the ring gives a push of (-0.5, 0.2).
    Steer(
        player, "Joystick", [&] { return Vec2(towardsRing(game->bucket1)) * Vec2(-1, 1); },
        [&] { return !game->controlTruck; });
    player.Await("the bucket's controls", [&] { return game->bucketControl; });
    player.Wait(kLookAround);
    // This bucket is steered in the level plane: the gap's x and z, both negated, become the
    // stick's x and y, and its height is ignored. A gap of (0.5, 3, -0.2) gives (-0.5, 0.2).
    const auto level = [](Vec3 gap) { return -Vec2(gap.x, gap.z); };
    Steer(
        player, "Joystick", [&] { return level(towardsRing(game->bucket2)); }, [&] { return !game->bucketControl; });
}

void PlayCrane(Player& player) {
    constexpr float kLinedUp = 0.3f, kHighEnough = -7;
    const auto pick = FindFirst<PickAnimal>();
    const Ref<Object> hook = pick->object;
    const auto swingOver = [&](std::string_view tag) {
        const auto gap = [&] { return FindWithTag(tag)->Position().x - hook->Position().x; };
        // The push weakens as the hook gets near: the stick is at its limit down to a gap of 0.5,
        // and still at 0.6 when the swing ends at 0.3.
        Steer(
            player, "Joystick", [&] { return Vec2(gap() * 2, 0); }, [&] { return std::abs(gap()) < kLinedUp; });
    };
    player.Wait(3 * kLookAround);
    // A crane that already has its load goes straight on to raising it.
    if (!pick->IsCarrying()) {
        swingOver("pickables");
        Push(player, "Joystick", {0, -1}, [&] { return pick->IsCarrying(); });
    }
    Push(player, "Joystick", {0, 1}, [&] { return hook->LocalPosition().y > kHighEnough; });
    swingOver("dropplace");
    Push(player, "Joystick", {0, -1}, [] { return PickAnimal::DropPlease; });
}

void PlayRescueTruck(Player& player) {
    const auto truck = FindFirst<TowTruck>();
    player.Wait(3 * kLookAround);
    player.Press({150, 260});
    player.Await("the finish", [&] { return !truck->canMove; });
    player.Release();
}

void PlayForklift(Player& player) {
    const auto game = FindFirst<Forklifter_GameController>();
    const Ref<Object> forklift = Forklifter_Controller::instance->object;
    player.Await("the start", [&] { return game->gameStarted; });
    // The y of kTrack is compared with a z position here; it is not a height.
    Push(player, "Drive", {1, 0}, [&] { return forklift->Position().z >= Forklifter_Controller::kTrack.y; });
    Push(player, "Lift", {0, 1}, [&] { return game->moveBack_Msg->IsActive(); });
    // The same flag that was awaited at the start ends the game by turning false again.
    Push(player, "Drive", {-1, 0}, [&] { return !game->gameStarted; });
}

const Walkthrough kBucketTruck(
    "bucket truck", [] { return FindFirst<GameControl>(); }, PlayBucketTruck);
const Walkthrough kCrane(
    "crane", [] { return FindFirst<PickAnimal>(); }, PlayCrane);
const Walkthrough kRescueTruck(
    "rescue truck", [] { return FindFirst<TowTruck>(); }, PlayRescueTruck);
const Walkthrough kForklift(
    "forklift", [] { return FindFirst<Forklifter_GameController>(); }, PlayForklift);

}  // namespace

Vec2 OnStick(const Player& player, std::string_view stick, Vec2 push) {
    const Ref<Object> base = FindObject(stick);
    // A push longer than 1 is cut to length 1, which keeps the finger on the stick: (3, 4) becomes
    // (0.6, 0.8), and on a stick 200 wide and high that lies 60 and 80 from its middle.
    return player.Locate(base) + (Length(push) > 1 ? Normalized(push) : push) * base->Get<ui::Element>()->Size() / 2.f;
}

void Steer(Player& player, std::string_view stick, const std::function<Vec2()>& push,
           const std::function<bool()>& done) {
    player.Press(OnStick(player, stick, {}));
    const double deadline = Time::UnscaledNow() + kPatience;
    while (!done()) {
        if (Time::UnscaledNow() > deadline) throw std::runtime_error("the stick did not get the machine there");
        player.Move(OnStick(player, stick, push()));
    }
    player.Release();
}

void Push(Player& player, std::string_view stick, Vec2 push, const std::function<bool()>& done) {
    Steer(
        player, stick, [=] { return push; }, done);
}

}  // namespace tolvo::playtest
