/*
 * Builds the puzzle's characters from flat sprites and animates them with formulas instead of
 * keyframes. `Scissors` cuts the parts and layers them, `CutFigure` and `CutFace` hang them on a
 * small tree of nodes, and `Joints` remembers the nodes that move. For each clip, `Motion` turns
 * the time into a share from 0 to 1, a motion function turns that into a `Stance`, and `Strike`
 * writes the stance to the joints. The joints therefore have to be complete before a clip is made
 * from them.
 */
#include "art/puzzle/cast.h"

namespace tolvo::art::puzzle {
namespace {

// Picked by the number of the `Role`, so the table below has to keep the order of that enum.
struct Costume {
    const char* head;
    Palette fur;
    Palette shirt;
    bool tail = false;
};

constexpr Palette kMouseFur{0xeeeaf5, 0xbdb6d2, 0x8d84ab, 0x4e4670};
constexpr Palette kPenguinCoat{0x5a6c9c, 0x36436c, 0x242c4e, 0x141a34};
constexpr Palette kCatFur{0xc8b4ee, 0x9478cf, 0x654aa3, 0x34225e};
constexpr Palette kSkin{0xffeedd, 0xffd6b4, 0xf0b088, 0xa8623a};

// In the order of `Role`.
constexpr Costume kCostumes[]{
    {"cast/monkey", kToast, kYellow, true},
    {"cast/panda", kSlate, kGreen},
    {"cast/bunny", kMilk, kPurple},
    {"cast/fox", kOrange, kBlue, true},
    {"cast/mouse", kMouseFur, kRed, true},
    {"cast/polar_bear", kMilk, kRed},
    {"cast/dog", kToast, kBlue},
    {"cast/penguin", kPenguinCoat, kMilk},
    {"cast/cat", kCatFur, kSlate, true},
    {"cast/girl", kSkin, kPink},
};

// The size to which a booster's character grows during the first quarter of its clip.
constexpr float kStrikingSize = 1.6f;
// Used both to build the figure and by `Strike`, which sets the hips' position outright; a root
// joint placed elsewhere would jump here with the first pose.
constexpr Vec3 kHips{0, 0.22f, 0};
constexpr Vec3 kNeck{0, 0.52f, 0};
// Parts of one sorting order are told apart by depth.
constexpr float kLayerDepth = -0.002f;

// One moment of a clip. Angles are degrees; arms count outwards from hanging down.
struct Stance {
    // Height of the hips above `kHips`.
    float lift = 0;
    // The share by which the body gets wider and, at the same time, lower. Negative values stretch
    // it.
    float squash = 0;
    float lean = 0;
    float nod = 0;
    float leftArm = 18;
    float rightArm = 18;
    float stride = 0;
    float wag = 0;
    // Vertical scale of the open mouth. At 0 it vanishes and only the smile behind it is seen.
    float mouth = 0;
    float eyes = 1;
    // Shows the dizzy eyes, which lie in front of the normal ones.
    bool dizzy = false;
};

// Arms, legs and tail may stay empty, as they do for the cow. Hips, eyes, dizzy eyes and mouth
// have to be set, because `Strike` uses them unchecked.
struct Joints {
    Node hips, head, leftArm, rightArm, leftLeg, rightLeg, tail, eyes, dizzyEyes, mouth;
};

// Makes the parts of a character from back to front.
class Scissors {
public:
    Scissors(std::string layer, int order) : sortingLayer(std::move(layer)), sortingOrder(order) {}

    // Every cut gets a depth of its own, so the order of calls is the order of layers: the first
    // lies at -0.002, the tenth at -0.02. The depth is relative to the parent, so a part cut onto
    // another part adds to that one's depth.
    Node Cut(Node parent, std::string name, Sprite sprite, Vec2 at) {
        const Vec3 position(at, kLayerDepth * ++parts);
        return Cutout(parent, std::move(name), sprite, sortingLayer, sortingOrder, position)->object;
    }

private:
    std::string sortingLayer;
    int sortingOrder;
    int parts = 0;
};

// Needs `joints.head` to be set already. The dizzy eyes and the mouth start at scale 0, so they
// stay hidden until a pose shows them.
void CutFace(Joints& joints, Scissors& scissors, const char* picture, float eyeHeight, float mouthHeight) {
    scissors.Cut(joints.head, "Face", Drawing(picture), {0, 0.42f});
    joints.eyes = scissors.Cut(joints.head, "Eyes", Drawing("cast/eyes"), {0, eyeHeight});
    joints.dizzyEyes = scissors.Cut(joints.head, "DizzyEyes", Drawing("cast/eyes_dizzy"), {0, eyeHeight}).Scaled(0);
    scissors.Cut(joints.head, "Smile", Drawing("cast/smile"), {0, mouthHeight});
    // The pivot near the top edge makes the mouth open downwards.
    const Sprite mouth = Drawing("cast/mouth").WithPivot({0.5f, 0.8f});
    joints.mouth = scissors.Cut(joints.head, "Mouth", mouth, {0, mouthHeight + 0.04f}).Scaled(0);
}

// Limbs have their pivots near one end, so a turn swings them from the shoulder or hip. The arms
// are cut last and so lie over the shirt and face.
Joints CutFigure(Node root, Role role, Scissors& scissors) {
    const Costume& costume = kCostumes[static_cast<int>(role)];
    const Sprite leg = Drawing("cast/leg", costume.fur).WithPivot({0.5f, 0.9f});
    const Sprite arm = Drawing("cast/arm", costume.fur).WithPivot({0.5f, 0.8f});
    const Sprite tail = costume.tail ? Drawing("cast/tail", costume.fur).WithPivot({0.1f, 0.1f}) : Sprite();

    Joints joints;
    joints.hips = root.Child("Hips").At(kHips);
    // Cut even without a tail, from an empty sprite, so the parts after it have the same depths
    // for every role.
    joints.tail = scissors.Cut(joints.hips, "Tail", tail, {0.24f, 0.08f});
    joints.leftLeg = scissors.Cut(joints.hips, "LeftLeg", leg, {-0.15f, 0.05f}).Scaled({-1, 1, 1});
    joints.rightLeg = scissors.Cut(joints.hips, "RightLeg", leg, {0.15f, 0.05f});
    scissors.Cut(joints.hips, "Shirt", Drawing("cast/shirt", costume.shirt), {0, 0.28f});
    joints.head = joints.hips.Child("Head").At(kNeck);
    CutFace(joints, scissors, costume.head, 0.34f, 0.1f);
    // Starts at the angle of a default stance, with the same signs as in `Strike`.
    joints.leftArm = scissors.Cut(joints.hips, "LeftArm", arm, {-0.28f, 0.42f}).Turned({0, 0, -Stance{}.leftArm});
    joints.rightArm = scissors.Cut(joints.hips, "RightArm", arm, {0.28f, 0.42f}).Turned({0, 0, Stance{}.rightArm});
    return joints;
}

// Writes every joint each time, including those a motion leaves at their defaults, so nothing
// lingers from the clip before. A positive turn takes a hanging right arm outwards; the left arm
// is negated to mirror it, and the legs swing against each other.
void Strike(const Stance& stance, const Joints& joints, Pose& pose) {
    const auto turn = [&](const Node& joint, float degrees) {
        if (joint) pose.SetRotation(joint, Euler(0, 0, degrees));
    };
    pose.SetPosition(joints.hips, kHips + kUp * stance.lift);
    pose.SetScale(joints.hips, {1 + stance.squash, 1 - stance.squash, 1});
    turn(joints.hips, stance.lean);
    turn(joints.head, stance.nod);
    turn(joints.leftArm, -stance.leftArm);
    turn(joints.rightArm, stance.rightArm);
    turn(joints.leftLeg, stance.stride);
    turn(joints.rightLeg, -stance.stride);
    turn(joints.tail, stance.wag);
    pose.SetScale(joints.eyes, {1, stance.eyes, 1});
    pose.SetScale(joints.dizzyEyes, Vec3(stance.dizzy ? 1 : 0));
    pose.SetScale(joints.mouth, {1, stance.mouth, 1});
}

// The motions take the share `t` of their clip that has passed.
float Swing(float t, float times) {
    return std::sin(t * times * kTau);
}

// Makes `times` bounces from 0 up to 1 and back. With 3, the peaks are at one sixth, a half and
// five sixths of the clip.
float Hop(float t, float times) {
    return std::abs(Swing(t, times / 2));
}

Stance Idle(float t) {
    const float breath = Swing(t, 2);
    // Zero at t = 0.7 and back to 1 within 1/32 on either side. In a clip of 3.2 seconds that is a
    // blink of 0.2 seconds. The eyes are kept at 0.1 or more below, so they close to a line and do
    // not vanish.
    const float blink = Clamp01(std::abs(t - 0.7f) * 32);
    return {.squash = 0.02f * breath,
            .nod = 4 * Swing(t, 1),
            .leftArm = 18 + 5 * breath,
            .rightArm = 18 + 5 * breath,
            .wag = 10 * breath,
            .eyes = std::max(blink, 0.1f)};
}

// Two bounces go with one full swing of the legs, so the body is highest when they are widest
// apart. At t = 0.25 the lift is 0.08, the stride 28 and the arms are at 47 and 3.
Stance Walk(float t) {
    const float step = Swing(t, 1);
    return {.lift = 0.08f * Hop(t, 2),
            .lean = 5 * step,
            .leftArm = 25 + 22 * step,
            .rightArm = 25 - 22 * step,
            .stride = 28 * step,
            .wag = 15 * step};
}

// On the ground the body is squashed by 0.06; at the top of each of three jumps it is stretched by
// 0.04.
Stance Cheer(float t) {
    const float arms = 120 + 20 * Swing(t, 3);
    return {.lift = 0.22f * Hop(t, 3),
            .squash = 0.06f - 0.1f * Hop(t, 3),
            .nod = 6 * Swing(t, 1),
            .leftArm = arms,
            .rightArm = arms,
            .stride = -18 * Hop(t, 3),
            .wag = 25 * Swing(t, 3),
            .mouth = 1};
}

Stance Eat(float t) {
    // Falls to -92 halfway through. Below zero the arms swing inwards across the body.
    const float arms = 18 - 110 * Hop(t, 1);
    return {.squash = 0.05f * Hop(t, 3),
            .leftArm = arms,
            .rightArm = arms,
            .mouth = 1.2f * Hop(t, 3),
            .eyes = 1 - 0.5f * Hop(t, 1)};
}

Stance Flinch(float t) {
    const float shock = Hop(t, 1);
    return {.squash = 0.1f * shock,
            .lean = 9 * Swing(t, 2),
            .nod = -10 * shock,
            .leftArm = 18 + 80 * shock,
            .rightArm = 18 + 80 * shock,
            .wag = -30 * shock,
            .mouth = shock,
            .eyes = 1 - 0.8f * shock};
}

// The nod runs a fifth of the clip ahead of the lean, so head and body sway out of step. The clip
// starts with the head already tilted by about 11 degrees.
Stance Reel(float t) {
    return {.squash = 0.05f,
            .lean = 10 * Swing(t, 1),
            .nod = 12 * Swing(t + 0.2f, 1),
            .leftArm = 40,
            .rightArm = 40,
            .wag = -50,
            .mouth = 0.7f,
            .dizzy = true};
}

Stance Dance(float t) {
    const float sway = Swing(t, 1);
    return {.lift = 0.08f * Hop(t, 4),
            .lean = 13 * sway,
            .nod = -9 * sway,
            .leftArm = 85 + 55 * sway,
            .rightArm = 85 - 55 * sway,
            .stride = 22 * Swing(t, 2),
            .mouth = 0.9f};
}

// Winds up, and lands the blow halfway through.
Stance Smash(float t) {
    // The two shares hand over between 0.36 and 0.5, where one falls as the other rises and their
    // sum stays 1. The right arm goes from 95 up to 165 degrees, is down at 10 by t = 0.5, and
    // returns to 95 at the end.
    const float raised = SmoothStep(0, 0.32f, t) - SmoothStep(0.36f, 0.5f, t);
    const float landed = SmoothStep(0.36f, 0.5f, t) - SmoothStep(0.65f, 1, t);
    return {.lift = 0.5f * raised,
            .squash = 0.14f * landed,
            .lean = 18 * raised - 22 * landed,
            .rightArm = 95 + 70 * raised - 85 * landed,
            .mouth = raised + landed};
}

Stance Ride(float t) {
    return {.squash = 0.08f * Hop(t, 1), .lean = -8 * Hop(t, 1), .leftArm = 90, .rightArm = 90, .mouth = 1};
}

// The lambda holds its own copy of the joints, since the caller's are gone by the time the clip
// plays. `seconds` is a divisor and must not be 0.
Clip Motion(std::string name, float seconds, const Joints& joints, Stance (*motion)(float)) {
    return Clip(std::move(name), seconds).Drive([=](float time, Pose& pose) {
        Strike(motion(time / seconds), joints, pose);
    });
}

// Starts the idle clip right away, so a figure already moves before its owner asks for another
// clip.
Ref<Skeleton2D> Idling(Node root, const Joints& joints) {
    const auto skeleton = root.Add<Skeleton2D>();
    skeleton->AddClip(Motion("idle", 3.2f, joints, Idle));
    skeleton->SetAnimation(0, "idle", true);
    return skeleton;
}

}  // namespace

Ref<Skeleton2D> Character(Place place, Role role, std::string sortingLayer, int order) {
    const Node root = Create(place, "Character").OnLayer(kPuzzleLayer);
    Scissors scissors(std::move(sortingLayer), order);
    const Joints joints = CutFigure(root, role, scissors);
    const auto skeleton = Idling(root, joints);
    skeleton->AddClip(Motion("walk", 0.5f, joints, Walk));
    skeleton->AddClip(Motion("win", kWinSeconds, joints, Cheer));
    skeleton->AddClip(Motion("eat", 0.6f, joints, Eat));
    skeleton->AddClip(Motion("hit", 0.45f, joints, Flinch));
    skeleton->AddClip(Motion("die", 1.4f, joints, Reel));
    skeleton->AddClip(Motion("jump", 2.2f, joints, Cheer));
    skeleton->AddClip(Motion("dance", 1.2f, joints, Dance));
    // The names under which a character of the shell plays the same three.
    skeleton->AddClip(Motion("normal", 3.2f, joints, Idle));
    skeleton->AddClip(Motion("walking", 0.5f, joints, Walk));
    skeleton->AddClip(Motion("eating", 0.6f, joints, Eat));
    return skeleton;
}

// Gives the figure a single clip, "animation", and does not start it; that is left to the caller.
// The tool's number picks the rider, so it has to be within the three entries of `kRiders`.
Ref<Skeleton2D> BoosterCharacter(Place place, Tool tool, float seconds, std::string sortingLayer, int order) {
    constexpr Role kRiders[]{Role::Panda, Role::Fox, Role::Bunny};
    const Node root = Create(place, "Character").OnLayer(kPuzzleLayer);
    // The mount takes the growth and travel of the whole figure, while `Strike` poses the joints
    // inside it. On separate nodes the two do not overwrite each other.
    const Node mount = root.Child("Mount");
    const Node figure = mount.Child("Figure").At({tool == Tool::Skateboard ? 0 : -0.28f, -0.75f, 0});
    Scissors scissors(std::move(sortingLayer), order);
    // Cut before the figure, so the rider is drawn in front of it. The skateboard below is treated
    // alike.
    if (tool == Tool::Rocket) scissors.Cut(figure, "Rocket", Drawing("effect/rocket"), {0.75f, 0.8f}).Scaled(1.7f);
    if (tool == Tool::Skateboard) {
        scissors.Cut(figure, "Skateboard", Drawing("booster/skateboard"), {0, -0.06f}).Scaled(1.45f);
    }
    const Joints joints = CutFigure(figure, kRiders[static_cast<int>(tool)], scissors);
    if (tool == Tool::Mallet) {
        // The arm starts where the first moment of `Smash` puts it, at 95 degrees, instead of the
        // default 18.
        joints.rightArm.Turned({0, 0, Smash(0).rightArm});
        const Sprite mallet = Drawing("booster/mallet").WithPivot({0.72f, 0.18f});
        // Hung on the arm, so it follows the swing without a track of its own.
        scissors.Cut(joints.rightArm, "Mallet", mallet, {0, -0.3f}).Turned({0, 0, -145}).Scaled(1.2f);
    }

    Clip strike = Motion("animation", seconds, joints, tool == Tool::Mallet ? Smash : Ride);
    // `OutBack` overshoots the final size a little before it settles.
    strike.Scale(mount, {{0, kOne}, {seconds / 4, Vec3(kStrikingSize), Ease::OutBack}});
    // The panda steps back, so that it is the mallet that comes down on the cell.
    if (tool == Tool::Mallet) strike.Position(mount, {{0, kZero}, {seconds / 3, {-1.1f, 0.75f, 0}}});
    if (tool == Tool::Rocket) {
        // Sinks by 0.8 during the first half, then speeds up to 20 units above its start.
        strike.Position(mount, {{0, kZero}, {seconds / 2, {0, -0.8f, 0}}, {seconds, {0, 20, 0}, Ease::InQuad}});
    }
    const auto skeleton = root.Add<Skeleton2D>();
    skeleton->AddClip(std::move(strike));
    return skeleton;
}

Ref<Skeleton2D> Cow(Place place) {
    const Node root = Create(place, "Cow").At({0, -0.5f, 0}).Scaled(0.78f).OnLayer(kPuzzleLayer);
    Scissors scissors("Tile", 1);
    Joints joints;
    // The cow is only a head, but `Strike` needs hips to lift and squash, so this node stands in
    // at `kHips`. The limbs stay empty and their turns are skipped.
    joints.hips = root.Child("Neck").At(kHips);
    joints.head = joints.hips.Child("Head");
    CutFace(joints, scissors, "cast/cow", 0.42f, 0.02f);
    const auto skeleton = Idling(root, joints);
    skeleton->AddClip(Motion("smile", 1, joints, Cheer));
    return skeleton;
}

}  // namespace tolvo::art::puzzle
