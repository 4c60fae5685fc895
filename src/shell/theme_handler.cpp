/*
 * Looks things up in two ways: the level number picks the animal's record, while the row in
 * `staticSceneFlow` picks the environment and the index of the coat. `ThemeHandler` applies both
 * on creation and keeps the record it last dressed in `tempAnimal`. `LevelController` reads the
 * same row through `ThemeHandler::instance`, so that pointer must be set by then.
 */
#include "shell/theme_handler.h"

#include <map>

#include "platform/scene/scene.h"
#include "platform/services/log.h"
#include "shell/level_leadger.h"

namespace tolvo::shell {
namespace {

using T = ThemeHandler;

// Member pointers let one table serve whichever handler asks. A record may serve several levels,
// as `deer` does for 1 and 6.
const std::map<int, Animal T::*> kRecords = {
    {0, &T::tiger},
    {1, &T::deer},
    {2, &T::bear},
    {3, &T::elephant},
    {4, &T::gorilla},
    {5, &T::bear2},
    {6, &T::deer},
    {8, &T::rabbit},
    {9, &T::panda},
    {10, &T::giraffe},
    {11, &T::cat},
    {12, &T::cat2},
    {13, &T::lion},
    {14, &T::dog},
    {15, &T::bear3},
    {16, &T::horse},
    {18, &T::cowWouded},
    {21, &T::cat3},
    {22, &T::bear4},
    {23, &T::mooose},
    {24, &T::gorilla2},
    {32, &T::dog2},
    {35, &T::crocodile},
    {36, &T::wolf},
    {41, &T::wolf2},
    {48, &T::elephantNail},
    {51, &T::tigerL1},
    {54, &T::tigerL12},
    {67, &T::elephantNailSnow},
};
// For these levels the record is `tempAnimal` itself, so its body and coats have to be filled in
// beforehand.
constexpr int kWorkingRecordLevels[] = {7,  17, 19, 20, 26, 27, 29, 30, 31, 33, 34,
                                        38, 39, 40, 43, 44, 45, 49, 52, 55, 69};

// Anything else on the body, such as the colour a game tints it, stays; so does a body that a scene keeps from
// changing to a lighter mesh.
void Wear(MeshRenderer& renderer, const Coat& coat, bool glows) {
    if (coat.mesh) renderer.mesh = coat.mesh();
    if (coat.distantMesh && renderer.distantMesh) {
        // Compared before the distant mesh is replaced; afterwards the two would differ and the
        // shadow would keep the old shape.
        const bool sharedWithShadow = renderer.shadowMesh == renderer.distantMesh;
        renderer.distantMesh = coat.distantMesh();
        if (sharedWithShadow) renderer.shadowMesh = renderer.distantMesh;
    }
    Material& worn = renderer.material;
    worn.texture = coat.material.texture;
    worn.surface = coat.material.surface;
    worn.parameters = coat.material.parameters;
    if (glows) worn.emission = coat.material.emission;
}

Ref<MeshRenderer> RendererOf(const Animal& animal) {
    return animal.body ? animal.body->Get<MeshRenderer>() : nullptr;
}

}  // namespace

void ThemeHandler::OnCreate() {
    instance = this;
    SetEnvironment();
    ChangeColor();
}

Ref<Object>* ThemeHandler::RootOf(EnvironmentForSkin environment) {
    switch (environment) {
        case EnvironmentForSkin::Green: return &greenEnvironment;
        case EnvironmentForSkin::Snow: return &snowEnvironment;
        case EnvironmentForSkin::Bamboo: return &bambooEnvironment;
        case EnvironmentForSkin::Desert: return &desertEnvironment;
        case EnvironmentForSkin::Evening: return &eveningEnvironment;
        case EnvironmentForSkin::Rain: return &rainEnvironment;
        case EnvironmentForSkin::Autumn: return &autumnEnvironment;
        case EnvironmentForSkin::Night: return &nightEnvironment;
        default: return nullptr;
    }
}

Animal* ThemeHandler::RecordOf(int level) {
    // A level in neither table gives null, and `ChangeColor` then leaves the animals alone.
    if (const auto found = kRecords.find(level); found != kRecords.end()) return &(this->*found->second);
    return std::ranges::count(kWorkingRecordLevels, level) > 0 ? &tempAnimal : nullptr;
}

void ThemeHandler::SetEnvironment() {
    const Ref<Object>* chosen = RootOf(staticSceneFlow->CurrentRow().env);
    // Only these four are hidden; the evening, rain, autumn and night roots stay as the scene has
    // them unless chosen.
    for (const Ref<Object>* root : {&bambooEnvironment, &desertEnvironment, &greenEnvironment, &snowEnvironment}) {
        if (root != chosen && *root) (*root)->Hide();
    }
    if (chosen && *chosen) (*chosen)->Show();
}

void ThemeHandler::ChangeColor() {
    const Animal* record = RecordOf(LevelLeadger::Level());
    if (!record) return;
    // Records are told apart by address. These two take a whole material, ignore the row's skin
    // and do not update `tempAnimal`.
    if (record == &tigerL1 || record == &tigerL12) {
        const auto renderer = RendererOf(*record);
        if (renderer) renderer->material = record == &tigerL1 ? tigerMagicMaterial : TigerMagic2Material;
        return;
    }
    // The wounded body gets the same coat index first, so that `tempAnimal` ends up holding
    // `gorilla2`.
    if (record == &gorilla2 && Scenes::Current() == "Level2") PutSkinOn(gorillaWound);
    PutSkinOn(*record);
}

void ThemeHandler::PutSkinOn(const Animal& animal) {
    tempAnimal = animal;
    // With three coats, indices 0 to 2 are worn; any other leaves the body as it is, although the
    // record has already been copied.
    const int index = static_cast<int>(staticSceneFlow->CurrentRow().skin);
    const auto renderer = RendererOf(animal);
    if (!renderer || index < 0 || index >= std::ssize(animal.skin)) return;
    Wear(*renderer, animal.skin[index], animal.hasEmission);
    LogError("Skin is {}", index);
}

void LevelController::OnCreate() {
    if (!instance) instance = this;
    for (const Ref<Object>& setUp : allLevels->Children()) levelsArray.push_back(setUp);
    levelno = ThemeHandler::instance->staticSceneFlow->CurrentRow().arrIndex;
    // An index outside the children shows nothing. No set-up is hidden here.
    if (levelno >= 0 && levelno < std::ssize(levelsArray)) levelsArray[levelno]->Show();
}

}  // namespace tolvo::shell
