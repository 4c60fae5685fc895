// A body as a signed distance field: balls and tapered tubes, blended by smooth union and mirrored in x.
// Besides where the skin is, the field knows which ink it has there and which bones move it.
#pragma once

#include <vector>

#include "art/sculpt/species.h"

namespace tolvo::art::sculpt {

struct Shape {
    Medium medium = Medium::Flesh;
    Vec3 origin;
    glm::mat3 toModel{1};
    glm::mat3 toLocal{1};
    std::vector<Ball> beads;  // In local space.
    Ink ink = Ink::Coat;
    float blend = 0;
    bool closeUpOnly = false;
    Bone bone = Bone::Torso;
    int boneCount = 1;  // A chain of so many bones shares its length evenly.

    // Through `beads` in model space, squashed and turned around the first of them.
    static Shape Through(std::vector<Ball> beads, Vec3 squash = kOne, Quat turn = kNoRotation);

    struct Nearest {
        float distance;
        float along;  // 0 at the first bead, 1 at the last.
    };
    Nearest Measure(Vec3 point) const;
    Vec3 PointAlong(float along) const;
    Bounds ComputeBounds() const;
    // Shares `weight` among the bones that move the shape at `along`.
    void AddWeight(float along, float weight, Per<Bone, float>& weights) const;
};

struct Field {
    std::vector<Shape> shapes;  // On the right side or in the middle.

    float Distance(Vec3 point) const;
    Vec3 Normal(Vec3 point, float step) const;
    Vec3 NearestSkin(Vec3 point) const;
    // Where a ray from inside comes out.
    Vec3 Exit(Vec3 from, Vec3 direction) const;
    Ink InkAt(Vec3 point) const;
    // They add up to 1. Shapes within about `softness` of the nearest have a share.
    Per<Bone, float> WeightsAt(Vec3 point, float softness) const;
    Bounds ComputeBounds() const;
    // A cheaper field with the same skin inside the ball.
    Field Within(Ball ball) const;
};

}  // namespace tolvo::art::sculpt
