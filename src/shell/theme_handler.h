// Dresses a scene for the current level as soon as it is created: it shows the environment that the level's row
// names and puts the row's skin on the animal. `LevelController` then shows the row's set-up. Roots and records that
// a scene leaves empty are skipped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "shell/static_scene_flow.h"

namespace tolvo::shell {

// One of an animal's coats: the colours of its mesh, near and from afar, and the material over them. A mesh is made
// only when the coat is put on; a coat without one keeps the body's.
struct Coat {
    std::function<MeshPtr()> mesh;
    std::function<MeshPtr()> distantMesh;
    Material material;
};

struct Animal {
    bool hasEmission = false;
    Ref<Object> body;
    std::vector<Coat> skin;  // Its coats, by the row's skin.
};

class ThemeHandler : public Component {
public:
    static inline Ref<ThemeHandler> instance;

    void SetEnvironment();
    void ChangeColor();

    // The field that serves an environment or a level; null where none does.
    Ref<Object>* RootOf(EnvironmentForSkin environment);
    Animal* RecordOf(int level);

    // Not switched by the test variant.
    std::shared_ptr<StaticSceneFlow> staticSceneFlow;
    Ref<Object> greenEnvironment, snowEnvironment, bambooEnvironment, desertEnvironment, eveningEnvironment,
        autumnEnvironment, rainEnvironment, nightEnvironment;
    Material tigerMagicMaterial, TigerMagic2Material;
    // The names are only slots: each stands for whatever animal its level shows.
    Animal tiger, deer, bear, elephant, rabbit, gorilla, panda, giraffe, cat, cat2, lion, dog, wolf, horse, bear2,
        bear3, cowWouded, cat3, bear4, mooose, gorilla2, gorillaWound, dog2, crocodile, wolf2, elephantNail, tigerL1,
        tigerL12, elephantNailSnow, tempAnimal;

private:
    void OnCreate() override;
    void PutSkinOn(const Animal& animal);
};

// Needs the scene's `ThemeHandler` to have been added before it.
class LevelController : public Component {
public:
    static inline Ref<LevelController> instance;

    Ref<Object> allLevels;  // Its children are the set-ups.
    std::vector<Ref<Object>> levelsArray;
    int levelno = 0;

private:
    void OnCreate() override;
};

}  // namespace tolvo::shell
