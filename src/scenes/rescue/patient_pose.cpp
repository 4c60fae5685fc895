/*
 * Turns a resting animal so that one part of it faces a camera looking along +z, then measures
 * where that part has ended up. `Offer` hands the work to one helper per part, which turns the
 * animal, aims its head and limbs, and reads the moved bones back into a `Posed`. Order matters: a
 * hold in world space works from the parent's current rotation, and a position is only right once
 * the bones that carry it have moved. `StanceFor` tells which motion the animal should be in
 * beforehand.
 */
#include "scenes/rescue/patient_pose.h"

namespace tolvo::scenes {
namespace {

using art::Bone;
using art::Creature;

// Toy legs are stubby, so the one that the game is about is drawn larger.
constexpr float kOfferedLegSize = 1.2f;
constexpr float kOfferedHoofSize = 1.7f;

// Where a point of the resting body is now.
Vec3 Carried(const Creature& animal, Bone bone, Vec3 restPoint) {
    // The offset from the joint is taken at rest and put through the bone's present transform,
    // which is right as long as the bone's axes matched the body's at rest.
    return animal.BoneNode(bone)->ToWorld(restPoint - animal.Body().joints[bone]);
}

// Holds a bone in a rotation given in world space, and returns the angles that this took.
Vec3 HoldInWorld(const Creature& animal, Bone bone, Quat rotation) {
    // A world rotation is the parent's times the local one, so the parent's inverse leaves the
    // local part. A parent turned later would carry the bone out of this rotation.
    const Vec3 angles = ToEuler(glm::inverse(animal.BoneNode(bone)->Parent()->Rotation()) * rotation);
    animal.Hold(bone, angles);
    return angles;
}

// The neck takes a share of the turn, so that no single joint is wrung.
Vec3 FaceCamera(const Creature& animal, float yaw, float tilt = 0) {
    const Quat facing = Euler(-4, 180 + yaw, tilt);
    // Neck first, since the head's angles are worked out against the neck as it now stands. If the
    // neck is 50 degrees away from `facing`, it turns by 20.
    HoldInWorld(animal, Bone::Neck, Slerp(animal.BoneNode(Bone::Neck)->Rotation(), facing, 0.4f));
    return HoldInWorld(animal, Bone::Head, facing);
}

void PointLeg(const Creature& animal, Bone leg, Vec3 direction) {
    // The way the leg would point if the animal were turned but the leg at rest. The indices rely
    // on a leg's bones following one another in `Bone`.
    const Vec3 resting = animal->Rotation() * (animal.Body().joints[leg + 2] - animal.Body().joints[leg]);
    HoldInWorld(animal, leg, FromToRotation(resting, direction) * animal->Rotation());
    // The lower joints go back to rest, or a bend left by the stance would spoil the direction
    // just set.
    animal.Hold(leg + 1, kZero).Hold(leg + 2, kZero);
}

// Where the skin is met by a camera that looks at a point inside the body.
Vec3 SkinBefore(const Creature& animal, Vec3 inside, float pitch, float reach) {
    const Vec3 view = Euler(pitch, 0, 0) * kForward;
    // The ray starts `reach` before the point, which has to be outside the skin for the near side
    // to be met. A miss gives back the inner point.
    const auto hit = animal.RaycastSkin({inside - view * reach, view});
    return hit ? hit->position : inside;
}

void OfferLeg(const Creature& animal, Posed& posed, Bone leg, Vec3 direction) {
    const art::Anatomy& body = animal.Body();
    animal.Enlarge(leg, kOfferedLegSize);
    PointLeg(animal, leg, direction);
    const Vec3 shin = leg == Bone::FrontLegRight ? body.frontShin.center : art::Mirrored(body.frontShin.center);
    posed.limb = {Carried(animal, leg + 1, shin), body.frontShin.radius * kOfferedLegSize};
    posed.limbAxis = Normalized(direction);
    // At rest, the height of the shin's middle is its distance to the ground: 0.25 becomes 0.3
    // after enlarging.
    posed.limbLength = shin.y * kOfferedLegSize;
    posed.wound = SkinBefore(animal, posed.limb.center, posed.cameraPitch, 1.5f * posed.limb.radius);
}

// The wound lies `forward` of the way from the hips to the chest.
void OfferFlank(const Creature& animal, Posed& posed, float heading, float forward) {
    const art::Anatomy& body = animal.Body();
    animal.Turned({0, heading, 0});
    posed.cameraPitch = 11;
    posed.headPose = FaceCamera(animal, -8, 5);
    const Vec3 inside = Carried(animal, Bone::Body, Lerp(body.hips.center, body.chest.center, forward));
    posed.limb = {inside, body.hips.radius};
    posed.wound = SkinBefore(animal, inside + kUp * (0.1f * body.hips.radius), posed.cameraPitch, 2 * body.hips.radius);
}

void OfferSide(const Creature& animal, Posed& posed) {
    // An ape's long arm would hang before its side.
    if (animal.Body().joints[Bone::FrontLegRight].y > 1.2f * animal.Body().hips.center.y) {
        // Done before `OfferFlank` casts its ray, so that the ray meets the side and not the arm.
        animal.Hold(Bone::FrontLegRight, {-42, 0, 0});
    }
    OfferFlank(animal, posed, 94, 0.35f);
}

void OfferBelly(const Creature& animal, Posed& posed) {
    const art::Anatomy& body = animal.Body();
    animal.Turned({0, 180, 0});
    posed.cameraPitch = 6;
    posed.headPose = FaceCamera(animal, 0, 5);
    PointLeg(animal, Bone::FrontLegRight, {-0.75f, -0.7f, -0.35f});
    PointLeg(animal, Bone::FrontLegLeft, {0.75f, -0.7f, -0.35f});
    const Vec3 inside = Carried(animal, Bone::Body, Lerp(body.hips.center, body.chest.center, 0.45f));
    posed.limb = {inside, body.chest.radius};
    posed.wound = SkinBefore(animal, inside, posed.cameraPitch, 3 * body.chest.radius);
}

void OfferSole(const Creature& animal, Posed& posed) {
    animal.Turned({0, 172, 0}).Enlarge(Bone::FrontPawRight, kOfferedHoofSize);
    posed.headPose = FaceCamera(animal, 8, -6);
    OfferLeg(animal, posed, Bone::FrontLegRight, {-0.7f, -0.05f, -1});
    const Vec3 view = Euler(posed.cameraPitch, 0, 0) * kForward;
    const Quat paw = animal.BoneNode(Bone::FrontPawRight)->Rotation();
    // With the paw's up axis along the view, the sole faces the camera. This has to follow
    // `OfferLeg`, which puts the paw back to rest and sets a wound on the shin that the next line
    // replaces.
    HoldInWorld(animal, Bone::FrontPawRight, FromToRotation(paw * kUp, view) * paw);
    posed.wound = animal.Point(art::Spot::FrontSoleRight)->Position();
    posed.limb.radius *= kOfferedHoofSize;
}

void OfferNeck(const Creature& animal, Posed& posed) {
    const art::Anatomy& body = animal.Body();
    animal.Turned({0, 128, 0});
    posed.cameraPitch = 4;
    posed.headPose = FaceCamera(animal, -38);
    const Vec3 root = animal.BoneNode(Bone::Neck)->Position();
    posed.limb = {Carried(animal, Bone::Neck, body.neck.center), body.neck.radius};
    posed.limbAxis = Normalized(animal.BoneNode(Bone::Head)->Position() - root);
    posed.limbLength = body.Height() - posed.limb.center.y;
    posed.wound = posed.limb.center;
}

void OfferMouth(const Creature& animal, Posed& posed) {
    const art::Ball& mouth = animal.Body().mouth;
    // Lifted as high as a small one, a broad snout would hide the eyes.
    const bool broad = mouth.radius > 0.6f * animal.Body().head.radius;
    animal.Turned({0, 180, 0}).OpenMouth().Hold(Bone::Head, {broad ? -7 : -17, 0, 0});
    posed.cameraPitch = 16;
    posed.limb = {Carried(animal, Bone::Jaw, mouth.center), mouth.radius};
    const Node jaw = animal.BoneNode(Bone::Jaw);
    posed.limbAxis = jaw->Forward();
    const Vec3 underRim = posed.limb.center - jaw->Up() * (0.05f * mouth.radius);
    // Shot back from outside, just under the rim, the ray strikes the lower lip instead of passing
    // into the open mouth.
    const auto lip = animal.RaycastSkin({underRim + posed.limbAxis * (3 * mouth.radius), -posed.limbAxis});
    posed.limbLength = lip ? Distance(lip->position, underRim) : mouth.radius;
    posed.wound = posed.limb.center + posed.limbAxis * (0.5f * posed.limbLength);
}

}  // namespace

art::Motion StanceFor(Offered part) {
    const bool stands =
        part == Offered::Flank || part == Offered::Side || part == Offered::Neck || part == Offered::Mouth;
    return stands ? art::Motion::Idle : art::Motion::Sit;
}

Posed Offer(const Creature& animal, Offered part) {
    Posed posed;
    // `side` is -1 for the right leg and 1 for the left. At -1 the body turns to 174 degrees, and
    // the face gets a yaw of 10 and a tilt of -7.
    const auto sitAndOffer = [&](float side, Vec3 direction) {
        animal.Turned({0, 180 + 6 * side, 0});
        posed.headPose = FaceCamera(animal, -10 * side, 7 * side);
        OfferLeg(animal, posed, side < 0 ? Bone::FrontLegRight : Bone::FrontLegLeft, direction);
    };
    switch (part) {
        case Offered::Flank: OfferFlank(animal, posed, 102, 0.1f); break;
        case Offered::Side: OfferSide(animal, posed); break;
        case Offered::Belly: OfferBelly(animal, posed); break;
        case Offered::LegToLeft: sitAndOffer(-1, {-1, -0.15f, -0.3f}); break;
        case Offered::LegToRight: sitAndOffer(1, {1, -0.22f, -0.45f}); break;

        case Offered::Sole: OfferSole(animal, posed); break;
        case Offered::Neck: OfferNeck(animal, posed); break;
        case Offered::Mouth: OfferMouth(animal, posed); break;
    }
    // Read last, since the helpers move the head.
    posed.head = {Carried(animal, Bone::Head, animal.Body().head.center), animal.Body().head.radius};
    return posed;
}

}  // namespace tolvo::scenes
