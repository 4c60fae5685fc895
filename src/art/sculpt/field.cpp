/*
 * Treats a shape as a chain of balls, squashed and turned as a whole, and joins the shapes into
 * one signed distance that is negative inside. Where the skin is, which way it faces and which
 * bones move it all follow from such measurements. Shapes describe the right side and are mirrored
 * for the left, and their order matters, since hollows and paint act on what came before.
 */
#include "art/sculpt/field.h"

namespace tolvo::art::sculpt {
namespace {

constexpr float kFar = 1e3f;
constexpr float kFineStep = 0.002f;
constexpr float kJointWidth = 0.3f;  // How much of a bone's length it shares with its neighbour.

float SmoothMin(float a, float b, float blend) {
    // Equal distances drop by a quarter of the blend: 0.1 and 0.1 with a blend of 0.08 give 0.08.
    // With a blend of 0 the overlap is never positive, so nothing is divided by zero.
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

Vec3 OnTheRight(Vec3 point) {
    return {std::abs(point.x), point.y, point.z};
}

// How far from a to b lies the ball, of all those between them, whose surface is nearest.
float NearestBetween(const Ball& a, const Ball& b, Vec3 point) {
    const Vec3 axis = b.center - a.center;
    const Vec3 offset = point - a.center;
    const float length2 = glm::dot(axis, axis);
    const float taper = b.radius - a.radius;
    // One ball swallows the other, so the larger stands for both. This also keeps the divisor
    // below positive.
    if (length2 <= taper * taper) return taper > 0 ? 1 : 0;
    const float t = glm::dot(offset, axis) / length2;
    const Vec3 aside = offset - axis * t;
    // Slides from the foot of the perpendicular towards the thicker end. With length 1, radii 0
    // and 0.6, and a point 0.4 aside at t = 0.5, it adds 0.6 * 0.4 / 0.8 = 0.3 and gives 0.8.
    return Clamp01(t + taper * std::sqrt(glm::dot(aside, aside) / (length2 * (length2 - taper * taper))));
}

}  // namespace

Shape Shape::Through(std::vector<Ball> beads, Vec3 squash, Quat turn) {
    Shape shape{.origin = beads.front().center, .toModel = glm::mat3(Compose(kZero, turn, squash))};
    shape.toLocal = glm::inverse(shape.toModel);
    // Undoing the squash on the centres keeps the beads where the caller put them, so only the
    // balls around them change shape. No part of the squash may be zero, or toModel has no
    // inverse.
    for (Ball& bead : beads) bead.center = shape.toLocal * (bead.center - shape.origin);
    shape.beads = std::move(beads);
    return shape;
}

Shape::Nearest Shape::Measure(Vec3 point) const {
    const Vec3 local = toLocal * (point - origin);
    Vec3 outward = local - beads[0].center;
    Nearest nearest{glm::length(outward) - beads[0].radius, 0};
    for (std::size_t i = 1; i < beads.size(); ++i) {
        const float t = NearestBetween(beads[i - 1], beads[i], local);
        const Vec3 offset = local - glm::mix(beads[i - 1].center, beads[i].center, t);
        const float distance = glm::length(offset) - glm::mix(beads[i - 1].radius, beads[i].radius, t);
        if (distance >= nearest.distance) continue;
        nearest = {distance, (i - 1 + t) / (beads.size() - 1)};
        outward = offset;
    }
    // Dividing by the slope turns a squashed distance back into a true one near the surface.
    const Vec3 slope = outward * toLocal;
    const float slope2 = glm::dot(slope, slope);
    // For a unit ball squashed to 0.5 and a point at 1 on that axis, the local distance is 2 - 1 =
    // 1, the offset 2 and the slope 4, so the result is 0.5. At a ball's centre the slope is zero
    // and nothing is scaled.
    if (slope2 > 0) nearest.distance *= std::sqrt(glm::dot(outward, outward) / slope2);
    return nearest;
}

Vec3 Shape::PointAlong(float along) const {
    const float place = along * (beads.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Vec3 next = beads[std::min(index + 1, beads.size() - 1)].center;
    return origin + toModel * glm::mix(beads[index].center, next, place - index);
}

Bounds Shape::ComputeBounds() const {
    const glm::mat3 rows = glm::transpose(toModel);
    const Vec3 reach{Length(rows[0]), Length(rows[1]), Length(rows[2])};
    Bounds bounds;
    for (const Ball& bead : beads) {
        for (const float side : {-1.f, 1.f})
            bounds.Include(origin + toModel * bead.center + reach * bead.radius * side);
    }
    return bounds;
}

void Shape::AddWeight(float along, float weight, Per<Bone, float>& weights) const {
    for (int i = 1; i < boneCount; ++i) {
        // The handover is centred on the joints that Chain sets. With two bones, along = 0.5 gives
        // each of them half, and up to 0.35 the first has it all.
        const float onward = weight * SmoothStep(i - kJointWidth, i + kJointWidth, along * boneCount);
        weights[bone + (i - 1)] += weight - onward;
        weight = onward;
    }
    weights[bone + (boneCount - 1)] += weight;
}

float Field::Distance(Vec3 point) const {
    point = OnTheRight(point);
    float distance = kFar;
    for (const Shape& shape : shapes) {
        if (shape.medium == Medium::Flesh) distance = SmoothMin(distance, shape.Measure(point).distance, shape.blend);
        // Cuts only what was added before it; later flesh can fill the hollow again.
        if (shape.medium == Medium::Hollow)
            distance = -SmoothMin(-distance, shape.Measure(point).distance, shape.blend);
    }
    return distance;
}

Vec3 Field::Normal(Vec3 point, float step) const {
    const auto slope = [&](Vec3 axis) { return Distance(point + axis * step) - Distance(point - axis * step); };
    return Normalized(Vec3{slope(kRight), slope(kUp), slope(kForward)} / step);
}

Vec3 Field::NearestSkin(Vec3 point) const {
    for (int i = 0; i < 6; ++i) point -= Normal(point, kFineStep) * Distance(point);
    return point;
}

Vec3 Field::Exit(Vec3 from, Vec3 direction) const {
    direction = Normalized(direction);
    for (float depth = -Distance(from); depth > 0; depth = -Distance(from)) {
        // Blended distances are not exact, so a step covers half the depth, and the smallest step
        // keeps the walk moving near the surface. A start outside skips the loop and goes straight
        // to the nearest skin.
        from += direction * std::max(depth / 2, kFineStep);
    }
    return NearestSkin(from);
}

Ink Field::InkAt(Vec3 point) const {
    point = OnTheRight(point);
    Ink ink = Ink::Coat;
    float nearest = kFar;
    for (const Shape& shape : shapes) {
        const float distance = shape.Measure(point).distance;
        // Leaves nearest alone, so later flesh takes over only where it is nearer than the flesh
        // before.
        if (shape.medium == Medium::Paint && distance < 0) ink = shape.ink;
        if (shape.medium == Medium::Flesh && distance < nearest) {
            nearest = distance;
            ink = shape.ink;
        }
    }
    return ink;
}

Per<Bone, float> Field::WeightsAt(Vec3 point, float softness) const {
    // Each bone counts once, by its nearest shape, so that a mane of many tufts does not outweigh the neck.
    Per<Bone, float> weights{};
    for (const Shape& shape : shapes) {
        if (shape.medium != Medium::Flesh) continue;
        for (const bool left : {false, true}) {
            // A right-hand shape also answers for the left: the mirrored point is measured and the
            // weight goes to the twin bone.
            const Shape::Nearest nearest = shape.Measure(left ? Mirrored(point) : point);
            Per<Bone, float> own{};
            // The limits keep the exponential above zero and within a float, so even a distant
            // point has a total to divide by. The field needs some flesh, or the total stays zero.
            shape.AddWeight(nearest.along, std::exp(-Clamp(nearest.distance / softness, -40, 40)), own);
            for (int i = 0; i < shape.boneCount; ++i) {
                float& weight = weights[left ? Mirrored(shape.bone + i) : shape.bone + i];
                weight = std::max(weight, own[shape.bone + i]);
            }
        }
    }
    float total = 0;
    for (const float weight : weights) total += weight;
    for (float& weight : weights) weight /= total;
    return weights;
}

Bounds Field::ComputeBounds() const {
    Bounds bounds;
    for (const Shape& shape : shapes) {
        if (shape.medium != Medium::Flesh && shape.medium != Medium::Solid) continue;
        const Bounds own = shape.ComputeBounds();
        for (const Vec3& corner : {own.min, own.max, Mirrored(own.min), Mirrored(own.max)}) bounds.Include(corner);
    }
    return bounds;
}

Field Field::Within(Ball ball) const {
    float widestBlend = 0;
    for (const Shape& shape : shapes) widestBlend = std::max(widestBlend, shape.blend);
    Field near;
    for (const Shape& shape : shapes) {
        if (shape.medium == Medium::Paint) continue;
        const float distance = shape.Measure(OnTheRight(ball.center)).distance;
        // Keeps shapes beyond the ball that can still bend the surface inside it: a radius of 0.1
        // and a widest blend of 0.1 keep all that is nearer than 0.4.
        if (distance < 2 * (ball.radius + widestBlend)) near.shapes.push_back(shape);
    }
    return near;
}

}  // namespace tolvo::art::sculpt
