// The figures in this file are the animation itself: degrees, and fractions of a motion's length.
#include "art/creatures/choreography.h"

namespace tolvo::art {
namespace {

using enum Bone;

// Builds the posture of one moment.
class Dancer {
public:
    // `progress` runs from 0 at the start of a motion to 1 at its end. The anatomy and stances are
    // held by reference and must outlive the dancer.
    Dancer(float progress, const Anatomy& anatomy, const Stances& stances)
        : t(progress), anatomy(anatomy), stances(stances) {}

    // The waves run whole cycles, so the posture at progress 1 equals that at 0 and the loop shows
    // no seam. A new looping motion has to keep to this.
    void Idle() {
        pose.breath = Wave(2);
        Nod(2.5f * Wave(2, 0.15f));
        // Multiplying the wave by its own size squares it but keeps the sign, so the head lingers
        // near the middle: half a swing becomes a quarter.
        Look(11 * Wave(1) * std::abs(Wave(1)), 4 * Wave(1, 0.2f));
        SwishTail(14, 2);
        FlickEars();
        if (!anatomy.OnAllFours()) pose.TurnBoth(FrontLegRight, {0, 0, 3 + 3 * Wave(2, 0.1f)});
    }

    void Walk() {
        if (anatomy.plan == BodyPlan::Swimmer) return Swim();
        anatomy.hops ? Hop(0.5f) : Step(26);
        SwishTail(12, 1);
    }

    void Run() {
        if (anatomy.plan == BodyPlan::Swimmer) return Swim();
        // Hopping is asked about before the body plan, so a four-legged animal that hops does not
        // gallop.
        if (anatomy.hops) return Hop(1);
        if (anatomy.plan == BodyPlan::FourLegged) return Gallop();
        Step(44);
        Lean(anatomy.OnAllFours() ? 0 : 12);
        pose.shift.y = 0.12f * std::abs(Wave(1));
        SwishTail(12, 1);
    }

    void Limp() {
        Step(16);
        Droop();
        // Assigned after Step, to replace the swing it gave this leg and hold the paw off the
        // ground. Before Step, the swing would be added on top.
        pose.turns[FrontLegRight] = {-42, 0, 0};
        pose.turns[FrontShinRight] = {anatomy.OnAllFours() ? 70 : -50, 0, 0};
        pose.turns[Body] += Vec3{3, 0, 4} * Wave(1);
    }

    void Sad() {
        pose.breath = Wave(2);
        Droop();
        Look(7 * Wave(1), 5);
        SwishTail(5, 1);
    }

    void Struggle() {
        Step(20, 2);
        pose.turns[Body] += Vec3{-4 + 4 * Wave(2), 9 * Wave(1), 5 * Wave(1, 0.25f)};
        pose.shift.z = 0.12f * Wave(2, 0.1f);
        Look(20 * Wave(2, 0.3f), 8 * Wave(2));
        SwishTail(28, 3);
        Gape(0.4f + 0.25f * Wave(2));
        pose.TurnBoth(EarRight, {-18, 0, -15});
        pose.frown = -1;
        if (!anatomy.OnAllFours()) pose.TurnBoth(FrontLegRight, {0, 0, 45 + 30 * Wave(3)});
    }

    void Sit() {
        // The stance replaces the whole posture, so it has to come first; Idle then adds its small
        // movements to it.
        pose = stances.sitting;
        Idle();
    }

    void Sleep() {
        pose = stances.asleep;
        pose.breath = 1.8f * Wave(1);
        pose.shut = 1;
        // Added to the stance, which has already bent the head.
        pose.turns[Head].x += 1.5f * Wave(1, 0.1f);
        pose.TurnBoth(EarRight, {8, 0, -14});
        SwishTail(3, 1);
    }

    void Lie() {
        pose = stances.onSide;
        pose.breath = Wave(2);
        pose.frown = -1;
        pose.turns[Head].x += 2 * Wave(1);
        pose.turns[Tail2].x += 10 * Wave(2);
        FlickEars();
    }

    void OnBack() {
        pose = stances.onBack;
        Paddle(26, 2);
        pose.turns[Body].z += 7 * Wave(1);
        pose.turns[Head].y += 14 * Wave(1, 0.2f);
        pose.frown = -1;
    }

    void Hang() {
        Paddle(11, 1);
        Droop();
        Look(12 * Wave(1), 0);
        pose.TurnBoth(FrontPawRight, {28, 0, 0});
        pose.TurnBoth(HindPawRight, {28, 0, 0});
    }

    void Eat() {
        // Flattens the ends of the wave: the head stays fully down while the wave is above 0.3 and
        // fully up while it is below -0.7.
        const float dip = SmoothStep(-0.7f, 0.3f, Wave(1));
        if (anatomy.OnAllFours()) {
            // The neck's bend in the sleeping stance tells how far this animal can reach down,
            // with 42 degrees as the least. At 42 the neck moves between 16.8 and 39.9 degrees,
            // and the head turns back by half of that.
            const float reach = anatomy.plan == BodyPlan::Reptile ? 10 : std::max(stances.asleep.turns[Neck].x, 42.f);
            pose.turns[Neck].x = reach * (0.4f + 0.55f * dip);
            pose.turns[Head].x = -0.5f * pose.turns[Neck].x;
        } else {
            Nod(8 + 14 * dip);
        }
        if (anatomy.plan == BodyPlan::Upright) {
            pose.TurnBoth(FrontLegRight, {-50 - 15 * dip, -25, 0});
            pose.TurnBoth(FrontShinRight, {-55, 0, 0});
        }
        // Chews six times a loop; the jaw just closes at the bottom of the wave and never goes
        // past it.
        Gape(0.22f + 0.22f * Wave(6));
        SwishTail(18, 3);
    }

    void Celebrate() {
        // The absolute value makes two leaps of each cycle.
        const float air = std::abs(Wave(1));
        pose.shift.y = 0.6f * air;
        Lean(anatomy.OnAllFours() ? -16 * air : 0);
        Look(0, 11 * Wave(1));
        pose.TurnBoth(FrontLegRight, anatomy.OnAllFours() ? Vec3{-38, 0, 10} * air : Vec3{0, 0, 40 + 42 * air});
        pose.TurnBoth(HindLegRight, {22 * air, 0, 0});
        pose.TurnBoth(EarRight, {0, 0, 12 * Wave(2, 0.2f)});
        // Set before SwishTail, which adds its sway to the trunk.
        pose.turns[Trunk1].x = -35;
        SwishTail(30, 4);
        Gape(0.6f);
        pose.shut = 1;
        pose.beaming = true;
    }

    void WavePaw() {
        Look(0, 8);
        const bool reaches = anatomy.OnAllFours();
        Lean(reaches ? -6 : 0);
        pose.turns[FrontLegRight] = reaches ? Vec3{-78, 22 + 14 * Wave(2), 0} : Vec3{-15, 0, 92 + 10 * Wave(2)};
        pose.turns[FrontShinRight] = reaches ? Vec3{-18, 0, 0} : Vec3{0, 0, 25 + 25 * Wave(2, 0.1f)};
        SwishTail(20, 2);
        Gape(0.3f);
    }

    void Fly() {
        Lean(anatomy.OnAllFours() ? 0 : 38);
        pose.TurnBoth(FrontLegRight, {-20, 0, 85 + 48 * Wave(1)});
        pose.TurnBoth(HindLegRight, {35, 0, 0});
        pose.turns[Tail1].x = -20 + 8 * Wave(1, 0.2f);
        // Opposite to the wings, so the body sinks as they rise.
        pose.shift.y = -0.12f * Wave(1);
    }

    void Swim() {
        const bool flukes = anatomy.plan == BodyPlan::Swimmer;
        Lean(anatomy.OnAllFours() || flukes ? 0 : 55);
        pose.turns[Body].x += 3 * Wave(1);
        if (!flukes) {
            Paddle(30, 2);
            return SwishTail(18, 1);
        }
        pose.TurnBoth(FrontLegRight, {0, 10 * Wave(1), 14 + 14 * Wave(1, 0.25f)});
        // Each joint lags the one before by 0.12 of a cycle, so the beat travels down to the
        // flukes.
        for (int i = 0; i < 3; ++i) pose.turns[Tail1 + i].x = 12 * Wave(1, 0.12f * i);
    }

    void Hit() {
        // Strikes quickly, holds from 0.15 to 0.3 and then fades until the end, so the last
        // posture is neutral again.
        const float jolt = Swell(0, 0.15f, 0.3f, 1);
        Lean(-10 * jolt);
        Nod(-16 * jolt);
        pose.shift = Vec3{0, 0.3f * Swell(0, 0.2f, 0.2f, 0.5f), -0.2f * jolt};
        pose.TurnBoth(EarRight, Vec3{-25, 0, -20} * jolt);
        pose.turns[Tail1].x = 30 * jolt;
        Gape(0.6f * jolt);
        pose.shut = Swell(0, 0.08f, 0.45f, 0.6f);
        pose.frown = -jolt;
    }

    void Roar() {
        const float roar = Swell(0.15f, 0.3f, 0.75f, 1);
        // The head first dips by 10 degrees to wind up, then is thrown back by 20 as the roar
        // swells.
        Nod(10 * Swell(0, 0.15f, 0.15f, 0.3f) - 20 * roar);
        Look(6 * roar * Wave(5), 0);
        Lean(-5 * roar);
        Gape(roar);
        pose.turns[Trunk1].x = pose.turns[Trunk2].x = -42 * roar;
        pose.TurnBoth(EarRight, {-22 * roar, 0, 0});
        if (!anatomy.OnAllFours()) pose.TurnBoth(FrontLegRight, {0, 0, 55 * roar});
        pose.breath = 2 * roar;
        pose.frown = roar;
    }

    void Attack() {
        // The two overlap, so that rearing up flows into the lunge. At 0.35 the body is fully
        // reared and 0.2 back; by 0.64 it is 0.9 forward with the rearing gone.
        const float rear = Swell(0, 0.3f, 0.4f, 0.62f);
        const float lunge = Swell(0.35f, 0.55f, 0.65f, 1);
        Lean(-26 * rear + 8 * lunge);
        pose.shift.z = 0.9f * lunge - 0.2f * rear;
        pose.TurnBoth(FrontLegRight, {-65 * rear - 20 * lunge, 0, 12 * rear});
        if (anatomy.OnAllFours()) pose.TurnBoth(HindLegRight, {26 * rear, 0, 0});
        Gape(Swell(0.1f, 0.35f, 0.55f, 0.7f));
        pose.frown = Swell(0, 0.1f, 0.9f, 1);
    }

    void Jump() {
        const float flight = InverseLerp(0.15f, 0.9f, t);
        // A parabola over the time in flight, from 0 at take-off through 1 at half way to 0 at
        // landing. A quarter of the way through it is 0.75, which lifts the body by 1.2.
        const float air = 4 * flight * (1 - flight);
        pose.shift.y = 1.6f * air;
        // Tips one way on the rise and the other on the fall, and is level at take-off, at the top
        // and at landing.
        Lean(-20 * std::sin(kTau * flight));
        pose.TurnBoth(FrontLegRight, {-55 * air, 0, 0});
        pose.TurnBoth(HindLegRight, {48 * air, 0, 0});
        Nod(14 * Swell(0, 0.12f, 0.12f, 0.3f));
    }

    void FallAsleep() {
        const float dizzy = Swell(0, 0.15f, 0.4f, 0.7f);
        pose.turns[Body] = Vec3{2 * Wave(3, 0.25f), 0, 7 * Wave(3)} * dizzy;
        Look(12 * dizzy * Wave(3, 0.3f), 12 * dizzy * Wave(3, 0.1f));
        const float fall = InverseLerp(0.42f, 0.78f, t);
        // Squared, so that the fall gathers speed: half way through its time, at 0.6, only a
        // quarter of it is done.
        pose = Blend(pose, Asleep(), fall * fall);
        // The small bounce and the eyelids are set after the blend, which replaces the whole
        // posture.
        pose.shift.y = 0.1f * Swell(0.78f, 0.85f, 0.85f, 0.95f);
        // The lids droop to 0.55 by 0.2, wait there, and close fully by 0.65, before the body has
        // landed.
        pose.shut = 0.55f * SmoothStep(0, 0.2f, t) + 0.45f * SmoothStep(0.45f, 0.65f, t);
    }

    void WakeUp() {
        // Starts from the posture in which Sleep begins and ends at the neutral one; the yawn and
        // the shake are then laid over it.
        pose = Blend(Asleep(), {}, SmoothStep(0.2f, 0.65f, t));
        const float shake = Swell(0.6f, 0.7f, 0.85f, 1) * Wave(7);
        Look(10 * shake, 14 * shake);
        Gape(0.7f * Swell(0.1f, 0.3f, 0.4f, 0.55f));
        pose.shut = 1 - SmoothStep(0.35f, 0.55f, t);
    }

    Posture pose;

private:
    // A sine of so many cycles over the motion, late by a fraction of one.
    float Wave(float cycles, float lag = 0) const { return std::sin(kTau * (cycles * t - lag)); }
    // Rises from 0 to 1 between the first two moments, and falls back between the last two.
    float Swell(float start, float full, float fading, float end) const {
        // The moments have to be in order. Where `full` equals `fading` the peak lasts only an
        // instant, as in the bounce of FallAsleep.
        return SmoothStep(start, full, t) - SmoothStep(fading, end, t);
    }
    // The first moment of Sleep, made by a dancer of its own. Sleep must never call this, or the
    // two would call each other without end.
    Posture Asleep() const { return Perform(Motion::Sleep, 0, anatomy, stances); }

    // A whale's head is most of its body, so it hardly turns.
    void TurnHead(Vec3 degrees) {
        if (anatomy.plan == BodyPlan::Swimmer) degrees *= 0.2f;
        // Added and not assigned, so that several nods and looks in one motion pile up. A nod of
        // 10 gives the neck 4 and the head 6.
        pose.turns[Neck] += degrees * 0.4f;
        pose.turns[Head] += degrees * 0.6f;
    }
    void Nod(float degrees) { TurnHead({degrees, 0, 0}); }
    void Look(float aside, float tilt) { TurnHead({0, aside, tilt}); }
    void Gape(float amount) { pose.turns[Jaw].x += kWideGape * amount; }
    // The face stays level.
    void Lean(float degrees) {
        pose.turns[Body].x += degrees;
        // Turns the head back by most of the lean: at 12 degrees, neck and head together give back
        // 8.4.
        Nod(-0.7f * degrees);
    }

    void Droop() {
        Nod(13);
        pose.TurnBoth(EarRight, {10, 0, -24});
        if (anatomy.plan == BodyPlan::FourLegged) pose.turns[Tail1].x -= 22;
        pose.frown = -1;
        pose.shut = 0.12f;
    }

    void SwishTail(float degrees, float cycles) {
        for (int i = 0; i < 3; ++i) {
            // Relies on the three bones of the tail, and those of the trunk, following one another
            // in Bone. The growing lag makes the sway run towards the tip.
            pose.turns[Tail1 + i].y += 0.7f * degrees * Wave(cycles, 0.12f * i);
            pose.turns[Trunk1 + i] += Vec3{0.3f * Wave(cycles, 0.3f), 0.35f * Wave(cycles, 0.15f * i), 0} * degrees;
        }
    }

    void FlickEars() {
        pose.TurnBoth(EarRight, {0, 5 * Wave(2, 0.3f), 0});
        // One short flick for each ear, at different times; the signs differ because the ears
        // mirror each other.
        pose.turns[EarRight].z -= 16 * Swell(0.3f, 0.33f, 0.34f, 0.39f);
        pose.turns[EarLeft].z += 16 * Swell(0.75f, 0.78f, 0.79f, 0.84f);
    }

    // The knee folds while the leg comes forward, and the sole stays level while it goes back.
    void Swing(Bone leg, float degrees, float cycles, float lag) {
        const float swing = degrees * Wave(cycles, lag);
        // A quarter of a cycle behind the swing, and cut off below 0, so the knee bends only on
        // the way forward. With 20 degrees, one cycle and no lag, at progress 0.5 the swing is 0
        // and the fold 30: the leg turns by -16.5, the shin by 30 and the paw by -6.
        const float fold = 1.5f * degrees * std::max(0.f, Wave(cycles, lag + 0.25f));
        pose.turns[leg].x += swing - 0.55f * fold;
        // The shin and the paw must follow their leg in Bone.
        pose.turns[leg + 1].x += fold;
        pose.turns[leg + 2].x -= 0.8f * swing + 0.2f * fold;
    }

    void Step(float degrees, float cycles = 1) {
        Swing(HindLegRight, degrees, cycles, 0);
        Swing(HindLegLeft, degrees, cycles, 0.5f);
        if (anatomy.OnAllFours()) {
            // In step with the hind leg on the opposite side, so diagonal pairs move together.
            Swing(FrontLegRight, degrees, cycles, 0.5f);
            Swing(FrontLegLeft, degrees, cycles, 0);
        } else if (anatomy.plan == BodyPlan::Upright) {
            // The arms swing against the legs on the same side.
            pose.turns[FrontLegRight].x = -degrees * Wave(cycles);
            pose.turns[FrontLegLeft].x = degrees * Wave(cycles);
        } else {
            pose.TurnBoth(FrontLegRight, {0, 0, 0.6f * degrees});
        }
        const float roll = anatomy.plan == BodyPlan::Bird ? 7 : 1.5f;
        const float wriggle = anatomy.plan == BodyPlan::Reptile ? 6 : 1.5f;
        pose.turns[Body] += Vec3{0, wriggle * Wave(cycles), roll * Wave(cycles, 0.25f)};
        // Twice a cycle, once for each footfall.
        Nod(2.5f * Wave(2 * cycles, 0.2f));
        pose.TurnBoth(EarRight, {0, 0, 5 * Wave(2 * cycles, 0.35f)});
    }

    void Gallop() {
        // The front pair follows half a cycle after the hind pair, and within a pair one leg
        // trails the other by 0.1.
        Swing(FrontLegRight, 44, 1, 0.5f);
        Swing(FrontLegLeft, 44, 1, 0.6f);
        Swing(HindLegRight, 42, 1, 0);
        Swing(HindLegLeft, 42, 1, 0.1f);
        Lean(-8 * Wave(1, 0.92f));
        pose.shift.y = 0.3f * std::max(0.f, Wave(1, 0.05f));
        pose.TurnBoth(EarRight, {-18 + 9 * Wave(1, 0.3f), 0, 0});
        for (int i = 0; i < 3; ++i) pose.turns[Tail1 + i].x = 10 * Wave(1, 0.2f + 0.12f * i);
    }

    void Hop(float effort) {
        // One arc for each loop, back to 0 at both ends, so every hop lands where the next takes
        // off. It peaks at 0.45 for a walk and 0.9 for a run.
        const float air = std::sin(kPi * t);
        pose.shift.y = 0.9f * effort * air;
        Lean(effort * ((anatomy.OnAllFours() ? 0 : 18) - 12 * Wave(1)));
        pose.TurnBoth(HindLegRight, {effort * (36 * Wave(1) + 12 * air), 0, 0});
        pose.TurnBoth(HindPawRight, {40 * effort * air, 0, 0});
        pose.TurnBoth(FrontLegRight, {-40 * effort * air, 0, 0});
        pose.TurnBoth(EarRight, {-16 * effort * Wave(1, 0.1f), 0, 0});
    }

    void Paddle(float degrees, float cycles) {
        float lag = 0;
        for (const Bone leg : {FrontLegRight, HindLegRight, FrontLegLeft, HindLegLeft}) {
            // The lag grows before each use, so the four legs move a quarter of a cycle apart.
            Swing(leg, degrees, cycles, lag += 0.25f);
        }
    }

    float t;
    const Anatomy& anatomy;
    const Stances& stances;
};

struct Number {
    std::string_view name;
    float seconds;
    void (Dancer::*perform)();
};

// Looked up by Motion, so the rows have to stay in the order of that enum. The seconds are the
// length of one pass, in which progress goes from 0 to 1.
constexpr Per<Motion, Number> kProgramme{{{
    {"Idle", 5, &Dancer::Idle},
    {"Walk", 0.9f, &Dancer::Walk},
    {"Run", 0.5f, &Dancer::Run},
    {"Limp", 1.1f, &Dancer::Limp},
    {"Sad", 5, &Dancer::Sad},
    {"Struggle", 1.4f, &Dancer::Struggle},
    {"Sit", 5, &Dancer::Sit},
    {"Sleep", 3.2f, &Dancer::Sleep},
    {"Lie", 4.5f, &Dancer::Lie},
    {"OnBack", 1.5f, &Dancer::OnBack},
    {"Hang", 2, &Dancer::Hang},
    {"Eat", 2.4f, &Dancer::Eat},
    {"Celebrate", 1.1f, &Dancer::Celebrate},
    {"Wave", 1.1f, &Dancer::WavePaw},
    {"Fly", 0.42f, &Dancer::Fly},
    {"Swim", 1.8f, &Dancer::Swim},
    {"Hit", 0.6f, &Dancer::Hit},
    {"Roar", 1.5f, &Dancer::Roar},
    {"Attack", 0.9f, &Dancer::Attack},
    {"Jump", 0.8f, &Dancer::Jump},
    {"FallAsleep", 1.6f, &Dancer::FallAsleep},
    {"WakeUp", 1.6f, &Dancer::WakeUp},
}}};

}  // namespace

std::string_view NameOf(Motion motion) {
    return kProgramme[motion].name;
}

float LengthOf(Motion motion) {
    return kProgramme[motion].seconds;
}

bool Loops(Motion motion) {
    // Depends on the order of Motion: those that loop come before Hit, and Hit and all after it
    // play once.
    return motion < Motion::Hit;
}

// Each call starts from a fresh dancer, so a posture depends on the arguments alone, and moments
// can be asked for in any order.
Posture Perform(Motion motion, float progress, const Anatomy& anatomy, const Stances& stances) {
    Dancer dancer(progress, anatomy, stances);
    (dancer.*kProgramme[motion].perform)();
    return dancer.pose;
}

}  // namespace tolvo::art
