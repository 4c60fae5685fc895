// An animal that runs to and fro behind the fire, between random points, until it is sent to safety.
// It tells its animator the gait through the float "Speed": 0 idle, 1 walk, 2 run.
#pragma once

#include "platform/scene/object.h"

namespace tolvo {
class Animator;
class NavAgent;
}  // namespace tolvo

namespace tolvo::rescue {

class KangrooMovement : public Component {
public:
    // The zero vector stands for a random one of `movePoints`.
    void ChangePoint(Vec3 target);
    void Run();
    void Walk();
    void Idle();

    Ref<NavAgent> agent;
    Ref<Animator> anim;
    std::vector<Ref<Object>> movePoints;
    int destinationIndex = 0;
    float distance = 0;
    float minDistance = 5;
    float runSpeed = 9;
    float walkSpeed = 5;
    bool isTrapped = true;

private:
    void Start() override;
    void Update() override;
    enum class Gait { Idle, Walk, Run };

    void SetGait(Gait gait, float speed);
};

}  // namespace tolvo::rescue
