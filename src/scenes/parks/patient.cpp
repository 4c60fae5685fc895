// An animal in the care centre: it waits with a plaster on its head, and once released it walks out, waves and runs.
#include "art/effects/effects.h"
#include "parks/animal_index.h"
#include "parks/lazy_model.h"
#include "platform/physics/collider.h"
#include "platform/physics/navigation.h"
#include "platform/tween/tween.h"
#include "scenes/parks/kit.h"
#include "scenes/parks/park_scenes.h"
#include "shell/sound_manager.h"

namespace tolvo::scenes {
namespace {

using art::Motion;

// Shared by Body and GuestGrowth, which have to size against the same frame for the guest's growth
// to be right.
constexpr Vec2 kStallFrame{1.9f, 2.25f};
constexpr float kRestingTurn = 24;
constexpr float kTurnTime = 0.4f;
constexpr float kWalkingSpeed = 1.25f;
constexpr float kRunningSpeed = 4;
constexpr float kWaveTime = 2;
constexpr float kCheerTime = 1.6f;
constexpr float kMostGuestGrowth = 2.2f;

Node Plaster(const art::Creature& animal) {
    const art::Shape strip = art::Box({1, 0.34f, 0.08f}, 0.04f).Paint(Rgb(0xFFF1DC));
    const art::Shape pad = art::Box({0.3f, 0.3f, 0.12f}, 0.04f).Paint(art::paint::kPink).Turned(0, 0, 35);
    const art::Shape cross = strip.Turned(0, 0, 35) + strip.Turned(0, 0, -55) + pad;
    // Hung from the forehead, so that it moves with the head, and sized by the head's radius to
    // suit large and small species alike.
    return park::Dressing(animal.Point(art::Spot::Forehead), "Plaster", cross)
        .Scaled(animal.Body().head.radius * 0.75f);
}

Node Body(Place place, const std::string& species, int skin, float turn) {
    const auto animal = park::FittedAnimal(place, species, skin, kStallFrame).Turned({0, turn, 0});
    animal.OnTrigger("walk", Motion::Walk);
    // The plaster is made once, as the model is built, and hidden on entering Walk. The body then
    // turns from its resting angle to zero, in line with its root's heading.
    animal.GetAnimator()->GetState("Walk").onEnter.Add([animal, plaster = Plaster(animal)] {
        plaster->Hide();
        animal.WithMood(art::Mood::Happy);
        tween::RotateLocalTo(animal, kZero, kTurnTime);
    });
    return animal;
}

class Farewell : public Component {
public:
    explicit Farewell(std::string kind) : species(std::move(kind)) {}

    void OnTriggerEnter(Ref<Collider> other) override {
        if (other->object->tag == "jungle" && !begun) StartRoutine(SayGoodbye());
    }

private:
    Routine SayGoodbye() {
        // Set before the first wait and never cleared, so that touching a second jungle collider
        // can't start another farewell.
        begun = true;
        const auto agent = object->Get<NavAgent>();
        const auto body = art::Creature::Of(object->Get<parks::LazyModel>()->Model());
        // Without this the animal would glide onwards while it waves. It is let go again after 2 +
        // 1.6 = 3.6 seconds.
        agent->isStopped = true;
        // This turn is in world space, whatever way the animal was heading; the local turn before
        // the run brings the body back in line with its root.
        tween::RotateTo(body, kNoRotation, kTurnTime);
        shell::SoundManager::instance->PlayOneShot(Sound("call_" + species));
        body.Play(Motion::Wave);
        co_await Seconds(kWaveTime);
        body.Play(Motion::Celebrate);
        co_await Seconds(kCheerTime);
        tween::RotateLocalTo(body, kZero, kTurnTime);
        body.Play(Motion::Run);
        agent->speed = kRunningSpeed;
        agent->isStopped = false;
    }

    std::string species;
    bool begun = false;
};

}  // namespace

float GuestGrowth(const std::string& species) {
    // An animal that would need to grow 4.25 times is held to 1.7 in its stall, which leaves 2.5,
    // and this cap cuts that to 2.2.
    return std::min(park::GrowthHeldBack(species, kStallFrame), kMostGuestGrowth);
}

Template PatientTemplate(int index, std::string species, int skin) {
    return [=](Place place) {
        const Node root = Create(place, species);
        const float turn = index % 2 ? kRestingTurn : -kRestingTurn;
        root.Add<parks::AnimalIndex>()->index = index;
        root.Add<parks::LazyModel>([=](Place under) { return Body(under, species, skin, turn); });
        root.Add<NavAgent>()->speed = kWalkingSpeed;
        root.Add<SphereCollider>(0.3f, kUp);
        root.Add<Farewell>(species);
        return root;
    };
}

}  // namespace tolvo::scenes
