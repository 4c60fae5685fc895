// A hammer that swings at every tap. Each thing its trigger touches is a hit: the fourth cracks the trap and the sixth
// breaks it, which ends the level.
#pragma once

#include "platform/audio/audio.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace tolvo::rescue {

class HammerController : public Component {
public:
    static constexpr Vec3 kStruckAngles{58.355f, -107.387f, -12.763f};

    void OnTriggerEnter(Ref<Collider> other) override;
    void LevelUp();
    Routine LoadNextScene();

    Ref<Object> trap;
    Ref<Object> trapPiecesParent;
    Template hitParticle;
    Ref<Object> hitParticlePosition;
    Ref<MeshRenderer> trapMeshRenderer;
    Material trapMaterial;
    Ref<AudioSource> hammerHit;
    Ref<AudioSource> crash;

    int count = 0;

private:
    void Start() override;
    void Update() override;
    void BreakTrap();

    Vec3 eulerAngle;
};

}  // namespace tolvo::rescue
