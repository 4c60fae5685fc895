// The blade of the felling saw. Every "TreePiece" that it touches flies off and adds to the bar; 250 of them fill
// it, which fells the tree and wins the level.
#pragma once

#include "platform/audio/audio.h"
#include "platform/scene/object.h"

namespace tolvo {
class Camera;
}
namespace tolvo::ui {
class Image;
}
namespace tolvo::shell {
class LevelThree;
}

namespace tolvo::rescue {

class TriggerDetection : public Component {
public:
    void Vibrate();
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Object> pingPongMover;
    Ref<Object> tree;
    Ref<Object> chainSaw;
    std::vector<Ref<Object>> objectToDisbale;
    std::vector<Ref<Object>> objectToEnableOne;
    Ref<Object> poofParticles;
    Ref<Object> fireParticles;
    // The pushes that a cut piece gets, along the world's axes.
    bool forward = false;
    bool back = false;
    bool left = false;
    bool right = false;
    bool cutting = false;
    Ref<ui::Image> fillBar;
    Ref<Camera> completeCam;
    Ref<AudioSource> drillSound;
    Ref<AudioSource> drillOff;
    Ref<AudioSource> drill;
    Ref<shell::LevelThree> levelThree;
    bool once = false;

private:
    void OnEnable() override { drill->Play(); }
    void Update() override;
    void EnterTree();
    void Cut(Ref<Object> piece);
    Vec3 Push() const;
    void Fell();
};

}  // namespace tolvo::rescue
