/*
 * Builds a figure from a few measured balls: the parts add shapes to the skin, jaw or solids and
 * record joints and anchor frames, and features are then placed in those frames. Many steps
 * measure the skin made so far, so the order in Build matters. Only the middle and the right side
 * are worked out, and the left joints and spots are copied from the right at the end. One builder
 * holds the state for one species and is used once.
 */
#include "art/sculpt/body_plan.h"

namespace tolvo::art::sculpt {
namespace {

constexpr float kLimbBlend = 0.09f;
constexpr float kNeckBlend = 0.1f;
constexpr float kHeadBlend = 0.05f;
constexpr float kLipThickness = 0.021f;
constexpr float kEyesLookAhead = 0.14f;  // Eyes turn this much from the skin's normal towards the front.

// How far around the muzzle it goes to each side, and its heights in jaw radii.
struct LipLine {
    float degrees;
    float middle;
    float corner;
};
constexpr LipLine kSmile{66, -0.1f, 0.52f};
constexpr LipLine kPout{36, 0.14f, -0.3f};

// Where an anchor is, and how long its unit.
struct Frame {
    Vec3 origin;
    float unit = 1;
    Bone bone = Bone::Torso;
    Quat turn = kNoRotation;
    Vec3 stretch = kOne;  // Of positions, not of radii.
};

Ball Between(const Ball& a, const Ball& b, float t) {
    return {glm::mix(a.center, b.center, t), glm::mix(a.radius, b.radius, t)};
}

// Cuts the corners of a path, keeping its ends.
std::vector<Ball> Rounded(const std::vector<Ball>& beads) {
    if (beads.size() < 3) return beads;
    std::vector<Ball> round{beads.front()};
    for (std::size_t i = 1; i + 1 < beads.size(); ++i) {
        // Three beads replace each inner one. For a corner at (0, 0) between (-1, 0) and (0, 1),
        // in is (-0.4, 0), out is (0, 0.4) and the middle one is (-0.1, 0.1). Four beads thus
        // become eight.
        const Ball in = Between(beads[i], beads[i - 1], 0.4f);
        const Ball out = Between(beads[i], beads[i + 1], 0.4f);
        round.insert(round.end(), {in, Between(beads[i], Between(in, out, 0.5f), 0.5f), out});
    }
    round.push_back(beads.back());
    return round;
}

class FigureBuilder {
public:
    explicit FigureBuilder(const Species& species) : species(species) {}

    Figure Build() {
        // AddLimbs chooses between legs and an arm by this plan, so it has to be set first.
        anatomy.plan = species.plan;
        anatomy.hops = species.hops;
        AddTorso();
        // These need only the torso's frame, and coming first they are already there when the
        // neck, jaw and eyes are measured on the skin.
        AddFeatures([](Anchor anchor) { return anchor == Anchor::Body; });
        AddLimbs();
        AddTail();
        AddHead();
        // The first call gives features the eye's frame; the second sets the eyes on the skin as
        // those features have left it.
        PlaceEyes();
        AddFeatures([](Anchor anchor) { return anchor != Anchor::Body; });
        PlaceEyes();
        // Copies the skin before HollowMouth cuts it, so that spots and lips are found on a closed
        // muzzle and not in the cavity.
        GatherOutside();
        PlaceSpots();
        if (species.muzzle) {
            AddLips(Bone::Smile, kSmile);
            AddLips(Bone::Pout, kPout);
            HollowMouth();
        }
        MirrorAnatomy();
        return figure;
    }

private:
    // Leaves boneCount as it is, so a shape that Chain has prepared stays a chain. Callers use the
    // returned reference at once, before another shape joins the field.
    Shape& Add(Field& field, Shape shape, Bone bone, float blend, Ink ink = Ink::Coat) {
        shape.bone = bone;
        shape.blend = blend;
        shape.ink = ink;
        return field.shapes.emplace_back(std::move(shape));
    }

    void Chain(Shape& shape, Bone first, int count) {
        shape.bone = first;
        shape.boneCount = count;
        // Joints are spread by bead count, not by length. With two bones and the beads top, knee
        // and ankle they fall at 0 and 1/2, the top and the knee; the chain's far end gets none.
        for (int i = 0; i < count; ++i) anatomy.joints[first + i] = shape.PointAlong(static_cast<float>(i) / count);
    }

    void AddTorso() {
        anatomy.hips = species.hips;
        anatomy.chest = species.chest;
        const Ball middle = Between(species.hips, species.chest, 0.5f);
        // Gives a bone that no later step places a pivot inside the body.
        anatomy.joints.fill(middle.center);
        Add(figure.skin, Shape::Through({species.hips, species.chest}, {species.width, 1, 1}), Bone::Torso, 0);
        frames[Anchor::Body] = {middle.center, middle.radius};
        frames[Anchor::Chest] = {species.chest.center, species.chest.radius};
        frames[Anchor::Hips] = {species.hips.center, species.hips.radius};
    }

    void AddLimbs() {
        anatomy.hindShin = AddLeg(species.hind, species.hips, Bone::HindLegRight, Anchor::HindPaw);
        anatomy.frontShin = anatomy.OnAllFours()
                                ? AddLeg(species.front, species.chest, Bone::FrontLegRight, Anchor::FrontPaw)
                                : AddArm();
        frames[Anchor::Shoulder] = {anatomy.joints[Bone::FrontLegRight], species.chest.radius, Bone::FrontLegRight};
    }

    // Returns the shin.
    Ball AddLeg(const Limb& limb, const Ball& girdle, Bone bone, Anchor paw) {
        const bool sprawls = species.plan == BodyPlan::Reptile;
        const Ball top{{limb.spread * (sprawls ? 0.6f : 1), girdle.center.y - 0.25f * girdle.radius, girdle.center.z},
                       limb.topRadius};
        const Ball ankle{{limb.spread, 1.15f * limb.endRadius, girdle.center.z}, limb.endRadius};
        Ball knee = Between(top, ankle, 0.55f);
        knee.radius = glm::mix(top.radius, ankle.radius, 0.75f);
        // The hip is at 0.6 of the spread and the knee at 0.95, only a quarter of the way down, so
        // the knee stands out to the side.
        if (sprawls) knee.center = {limb.spread * 0.95f, glm::mix(top.center.y, ankle.center.y, 0.25f), top.center.z};
        Shape leg = Shape::Through({top, knee, ankle});
        // Comes before the plan is looked at, because a swimmer gets no leg shape here but still
        // needs the joints.
        Chain(leg, bone, 2);
        if (species.plan == BodyPlan::Bird) {
            Add(figure.solids, leg, bone, 0, Ink::Horn);
        } else if (species.plan != BodyPlan::Swimmer) {
            Add(figure.skin, leg, bone, kLimbBlend);
        }
        anatomy.joints[bone + 2] = ankle.center;
        // Paw features are measured from the ground under the ankle, whereas AddArm puts this
        // frame at the wrist itself.
        frames[paw] = {{ankle.center.x, 0, ankle.center.z}, limb.endRadius, bone + 2};
        return Between(knee, ankle, 0.3f);
    }

    // Wings and flippers have the same bones, but their shapes are features.
    Ball AddArm() {
        const Limb& limb = species.front;
        const Vec3 offset = Vec3{0.82f * species.width, 0.3f, 0} * species.chest.radius;
        const Ball shoulder{species.chest.center + offset, limb.topRadius};
        const Ball wrist{shoulder.center + limb.reach, limb.endRadius};
        Ball elbow = Between(shoulder, wrist, 0.5f);
        elbow.center += Vec3{0.12f, 0, -0.1f} * Length(limb.reach);
        Shape arm = Shape::Through({shoulder, elbow, wrist});
        Chain(arm, Bone::FrontLegRight, 2);
        // Birds and swimmers get only joints and a frame here.
        if (species.plan == BodyPlan::Upright) Add(figure.skin, arm, Bone::FrontLegRight, kLimbBlend / 3);
        anatomy.joints[Bone::FrontPawRight] = wrist.center;
        frames[Anchor::FrontPaw] = {wrist.center, wrist.radius, Bone::FrontPawRight};
        return Between(elbow, wrist, 0.5f);
    }

    void AddTail() {
        std::vector<Ball> beads = species.tail;
        for (Ball& bead : beads) bead.center += species.hips.center;
        if (beads.empty()) {
            const Vec3 rump = species.hips.center - kForward * species.hips.radius;
            // Without a tail, its bones and frame gather at the rump, so that PlaceSpots and
            // features anchored there still have a place to start from.
            for (int i = 0; i < 3; ++i) anatomy.joints[Bone::Tail1 + i] = rump;
            frames[Anchor::Tail] = {rump, species.hips.radius, Bone::Tail1};
            return;
        }
        Chain(Add(figure.skin, Shape::Through(Rounded(beads)), Bone::Tail1, kHeadBlend), Bone::Tail1, 3);
        frames[Anchor::Tail] = {beads.back().center, beads.back().radius, Bone::Tail3};
    }

    void AddHead() {
        const Ball& head = anatomy.head = species.head;
        const Vec3 toHead = Normalized(head.center - species.chest.center);
        // Both ends of the neck are buried in the chest and head balls, and the same two points
        // become the Neck and Head joints.
        const Ball base{species.chest.center + toHead * species.chest.radius * 0.4f, species.neckRadii.x};
        const Ball top{head.center - toHead * head.radius * 0.5f, species.neckRadii.y};
        Add(figure.skin, Shape::Through({base, top}), Bone::Neck, kNeckBlend);
        Add(figure.skin, Shape::Through({head}, species.skull), Bone::Head, kHeadBlend);
        const Vec3 collar =
            glm::mix(species.chest.center + toHead * species.chest.radius, head.center - toHead * head.radius, 0.5f);
        // Exit returns a position, whose x is the neck's half width as long as the collar lies in
        // the middle plane. The neck and head must already be in the skin.
        anatomy.neck = {collar, figure.skin.Exit(collar, kRight).x};
        anatomy.joints[Bone::Neck] = base.center;
        anatomy.joints[Bone::Head] = top.center;
        // The trunk's joints stay at the head's centre unless a trunk feature moves them. Jaw is
        // left to AddMuzzle or HingeBeak.
        for (Bone bone = Bone::Smile; bone <= Bone::Trunk3; bone = bone + 1) anatomy.joints[bone] = head.center;
        frames[Anchor::Neck] = {collar, anatomy.neck.radius, Bone::Neck};
        frames[Anchor::Head] = {head.center, head.radius, Bone::Head};
        const Vec3 ear = anatomy.joints[Bone::EarRight] = head.center + species.ear.center * head.radius;
        frames[Anchor::Ear] = {ear, species.ear.radius * head.radius, Bone::EarRight, species.earTurn};
        species.muzzle ? AddMuzzle(*species.muzzle) : HingeBeak();
    }

    void HingeBeak() {
        const Ball& head = species.head;
        // Both frames have the head's origin and unit, so the two halves of a beak are measured
        // alike, but only the jaw's moves with Jaw.
        frames[Anchor::Muzzle] = frames[Anchor::Head];
        frames[Anchor::Jaw] = {head.center, head.radius, Bone::Jaw};
        anatomy.joints[Bone::Jaw] = head.center + Vec3{0, -0.25f, 0.82f} * head.radius;
        anatomy.mouth = {head.center + Vec3{0, -0.3f, 1} * head.radius, 0.2f * head.radius};
    }

    void AddMuzzle(const Species::Muzzle& muzzle) {
        const float unit = species.head.radius;
        const Vec3 center = species.head.center + muzzle.center * unit;
        const Vec3 radii = muzzle.radii * unit;
        Add(figure.skin, Shape::Through({{center, 1}}, radii), Bone::Head, muzzle.blend * unit, muzzle.ink);
        // The stretch puts a bead that is 1 away along an axis on the muzzle's surface. With radii
        // {0.4, 0.2, 0.6}, {0, 0, 1} is stretched to 1.5 and multiplied by 0.4, which gives 0.6.
        frames[Anchor::Muzzle] = {center, radii.x, Bone::Head, kNoRotation, radii / radii.x};

        // The jaw is a dish whose rim hides inside the muzzle while the mouth is shut.
        jawCenter = center - Vec3{0, 0.5f * radii.y, 0.16f * radii.z};
        jawRadii = radii * Vec3{0.84f, 0.78f, 0.98f};
        const auto part = [&](Medium medium, Vec3 offset, Vec3 size, Ink ink) {
            const Shape shape = Shape::Through({{jawCenter + offset * jawRadii, 1}}, size * jawRadii);
            Add(figure.jaw, shape, Bone::Jaw, 0.25f * jawRadii.y, ink).medium = medium;
        };
        // The order counts: the hollow cuts only flesh added before it, the paint covers only ink
        // set before it, and GatherOutside takes the first shape for the whole dish.
        part(Medium::Flesh, kZero, kOne, muzzle.jawInk);
        // Its lowest point is 1.12 - 1.05 = 0.07 jaw radii above the jaw's centre, and as it is
        // three times as wide as the jaw, the cut is almost level. The tongue is centred at that
        // height.
        part(Medium::Hollow, {0, 1.12f, 0}, {3, 1.05f, 3}, Ink::Mouth);
        part(Medium::Paint, {0, 0.2f, -0.15f}, {0.88f, 0.5f, 1.03f}, Ink::Mouth);
        const Vec3 tongue = jawCenter + Vec3{0, 0.07f, 0.08f} * jawRadii;
        Add(figure.solids, Shape::Through({{tongue, 1}}, jawRadii * Vec3{0.5f, 0.2f, 0.58f}), Bone::Jaw, 0, Ink::Tongue)
            .medium = Medium::Solid;
        // Hinged any deeper than the throat, the open jaw would come out of the neck rather than the mouth.
        const Vec3 back = jawCenter - Vec3{0, 0.7f, 0.9f} * jawRadii;
        // A back point already outside the skin makes throat equal to back.z, and the hinge stays
        // there. Otherwise the hinge lies 55% of the way from it to where the skin ends in front.
        const float throat = figure.skin.Distance(back) < 0 ? figure.skin.Exit(back, kForward).z : back.z;
        anatomy.joints[Bone::Jaw] = {0, jawCenter.y - 0.35f * jawRadii.y, glm::mix(back.z, throat, 0.55f)};
        anatomy.mouth = {jawCenter, jawRadii.x};
        frames[Anchor::Jaw] = {jawCenter, jawRadii.x, Bone::Jaw, kNoRotation, jawRadii / jawRadii.x};
    }

    // A line that starts along the lips and curls up into the cheeks, or down. Only one shows at a time.
    void AddLips(Bone bone, LipLine line) {
        constexpr int kSteps = 5;
        const Vec3 from = jawCenter - kForward * jawRadii.z * 0.2f;
        std::vector<Ball> beads;
        for (int i = -kSteps; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            // For the smile, t = 0 gives -0.1 and t = 1 gives 0.52, but t = 0.4 still only about
            // -0.04: the power keeps the middle flat and bends the ends.
            const float lift = (glm::mix(line.middle, line.corner, std::pow(std::abs(t), 2.5f))) * jawRadii.y;
            const Vec3 aside = Euler(0, line.degrees * t, 0) * kForward * jawRadii;
            const float radius = species.head.radius * kLipThickness * (1 - 0.3f * t * t);
            // Moved out by half its radius, a bead stays partly sunk in the skin, so the line
            // shows without floating.
            beads.push_back({outside.Exit(from + kUp * lift, aside) + Normalized(aside) * radius / 2.f, radius});
        }
        Add(figure.solids, Shape::Through(beads), bone, 0, Ink::Lip).medium = Medium::Solid;
    }

    void HollowMouth() {
        // Has to follow all the flesh, which would otherwise fill the hollow again. The lining is
        // larger, 0.92 against 0.78, so that the cavity's walls lie inside it and take the mouth's
        // ink.
        const Shape cavity = Shape::Through({{jawCenter, 1}}, jawRadii * 0.78f);
        Add(figure.skin, cavity, Bone::Head, 0.3f * jawRadii.y).medium = Medium::Hollow;
        const Shape lining = Shape::Through({{jawCenter + Vec3{0, 0.03f, 0} * jawRadii, 1}}, jawRadii * 0.92f);
        Add(figure.skin, lining, Bone::Head, 0, Ink::Mouth).medium = Medium::Paint;
    }

    void PlaceEyes() {
        const Vec3 eye = figure.skin.Exit(species.head.center, species.eyeDirection);
        anatomy.eyeRadius = species.eyeRadius * species.head.radius;
        // Sampling half an eye's radius to each side evens out bumps smaller than the eye.
        const Vec3 normal = figure.skin.Normal(eye, anatomy.eyeRadius / 2);
        figure.eyeFacing = LookRotation(glm::mix(normal, kForward, kEyesLookAhead));
        anatomy.joints[Bone::EyeRight] = anatomy.joints[Bone::LashRight] = eye;
        anatomy.spots[Spot::EyeRight] = {eye + normal * anatomy.eyeRadius * 0.43f, normal, Bone::Head};
        anatomy.joints[Bone::BrowRight] =
            figure.skin.NearestSkin(eye + LookRotation(normal) * kUp * anatomy.eyeRadius * 1.55f);
        frames[Anchor::Eye] = {eye, anatomy.eyeRadius, Bone::Head, LookRotation(normal)};
    }

    void AddFeatures(bool (*wanted)(Anchor)) {
        for (const Feature& feature : species.features) {
            if (wanted(feature.anchor)) AddFeature(feature);
        }
    }

    void AddFeature(const Feature& feature) {
        const Frame& frame = frames[feature.anchor];
        std::vector<Ball> beads = Rounded(feature.beads);
        for (Ball& bead : beads) {
            // Positions are stretched, turned, scaled and then moved, while radii are only scaled.
            bead = {frame.origin + frame.turn * (bead.center * frame.stretch) * frame.unit, bead.radius * frame.unit};

            if (feature.snap) bead.center = figure.skin.NearestSkin(bead.center);
        }
        const bool onJaw = feature.anchor == Anchor::Jaw && species.muzzle;
        // Solids stay apart wherever they are anchored. Without a muzzle, the other jaw features
        // join the skin but still follow the Jaw bone.
        Field& field = feature.medium == Medium::Solid ? figure.solids : onJaw ? figure.jaw : figure.skin;
        Shape& shape = Add(field, Shape::Through(beads, feature.squash, frame.turn * feature.turn), frame.bone,
                           feature.blend * frame.unit, feature.ink);
        shape.medium = feature.medium;
        shape.closeUpOnly = feature.closeUpOnly;
        if (feature.isTrunk) Chain(shape, Bone::Trunk1, 3);
    }

    // Wings, beaks and flippers count as skin; horns and whiskers do not.
    void GatherOutside() {
        outside = figure.skin;
        // Takes the dish without its hollow, so the shut mouth counts as filled.
        if (species.muzzle) Add(outside, figure.jaw.shapes.front(), Bone::Jaw, 0);
        for (const Shape& solid : figure.solids.shapes) {
            if (species.plan != BodyPlan::Bird && solid.bone != Bone::FrontLegRight) continue;
            // Distance and WeightsAt pass over solids, so the copy has to become flesh.
            Add(outside, solid, solid.bone, 0).medium = Medium::Flesh;
        }
    }

    void Place(Spot spot, Vec3 from, Vec3 direction) {
        const Vec3 position = outside.Exit(from, direction);
        const Per<Bone, float> weights = outside.WeightsAt(position, kHeadBlend / 2);
        // The first bone wins a tie, so in the middle plane a right bone goes before its left
        // twin.
        const auto bone = static_cast<Bone>(std::ranges::max_element(weights) - weights.begin());
        anatomy.spots[spot] = {position, outside.Normal(position, kHeadBlend / 4), bone};
    }

    void PlaceLimbSpots(Spot leg, const Ball& shin, Bone paw) {
        const Vec3 ankle = anatomy.joints[paw];
        Place(leg, shin.center, kRight);
        // Relies on a leg, its paw and its sole being neighbours in Spot.
        Place(Next(leg, 1), ankle, {0, 0.1f, 1});
        Place(Next(leg, 2), ankle, {0, -1, 0.15f});
    }
    static Spot Next(Spot spot, int steps) { return static_cast<Spot>(static_cast<int>(spot) + steps); }

    void PlaceSpots() {
        const Vec3 head = species.head.center;
        const Vec3 middle = anatomy.joints[Bone::Body];
        const bool level = anatomy.OnAllFours() || species.plan == BodyPlan::Swimmer;
        Place(Spot::Head, head, kUp);
        Place(Spot::Forehead, head, {0, 0.8f, 1});
        Place(Spot::Nose, frames[Anchor::Muzzle].origin, {0, 0.2f, 1});
        Place(Spot::Mouth, species.muzzle ? jawCenter : head, {0, -0.25f, 1});
        Place(Spot::CheekRight, head, {1, -0.3f, 0.5f});
        Place(Spot::Neck, anatomy.neck.center, kRight);
        Place(Spot::Chest, species.chest.center, {0, level ? -0.3f : 0, 1});
        Place(Spot::Belly, middle, level ? -kUp : kForward);
        Place(Spot::Back, glm::mix(middle, species.hips.center, 0.3f), level ? kUp : -kForward);
        Place(Spot::Rump, species.hips.center, {0, 1, -0.5f});
        Place(Spot::Tail, frames[Anchor::Tail].origin, {0, 1, -0.5f});
        Place(Spot::ShoulderRight, species.chest.center, kRight);
        Place(Spot::FlankRight, middle, {1, 0.15f, 0});
        Place(Spot::ThighRight, species.hips.center, {1, -0.1f, 0});
        PlaceLimbSpots(Spot::FrontLegRight, anatomy.frontShin, Bone::FrontPawRight);
        PlaceLimbSpots(Spot::HindLegRight, anatomy.hindShin, Bone::HindPawRight);
    }

    void MirrorAnatomy() {
        for (const Bone bone : AllOf<Bone>()) {
            // Reads only right-hand joints and writes only left-hand ones, so no value is mirrored
            // twice.
            if (bone >= Bone::EarLeft) anatomy.joints[bone] = Mirrored(anatomy.joints[Mirrored(bone)]);
        }
        for (const Spot spot : AllOf<Spot>()) {
            if (spot < Spot::EyeLeft) continue;
            const SkinPoint& right = anatomy.spots[Mirrored(spot)];
            anatomy.spots[spot] = {Mirrored(right.position), Mirrored(right.normal), Mirrored(right.bone)};
        }
    }

    const Species& species;
    Figure figure;
    // Refers into the figure above, so a copy of the builder would still write to the first one's
    // anatomy.
    Anatomy& anatomy = figure.anatomy;
    Field outside;  // What the named points lie on.
    // Filled as the parts are built; a feature can only follow the step that sets its anchor.
    Per<Anchor, Frame> frames;
    Vec3 jawCenter;
    Vec3 jawRadii;
};

}  // namespace

Figure BuildFigure(const Species& species) {
    return FigureBuilder(species).Build();
}

}  // namespace tolvo::art::sculpt
