/*
 * Picks which treatment game a scene gets and registers those scenes by name. In the two Level2
 * scenes a LevelStage supplies the level number, one LevelTwo is created, and the switch on the
 * level runs the builder that fills in the fields of that game. The placeholder step has to come
 * after the builder, since it only touches fields that are still empty. The scenes registered
 * through RegisterLevel have no LevelTwo and run one builder directly on a LevelStage.
 */
#include "scenes/rescue/treatments.h"

#include "platform/services/log.h"
#include "rescue/treatment/level_two.h"
#include "scenes/shell/level_stage.h"

namespace tolvo::scenes {
namespace {

using rescue::LevelTwo;

// Only the current level's game is built, so whatever else the stage switches stands empty.
void FillUnusedFields(Scene& scene, LevelTwo& two) {
    const Node unused = Create(scene, "Unused");
    for (Ref<Object>* field : {&two.tutorial, &two.tutorialHand, &two.tutorialBear, &two.tutorialTiger,
                               &two.tutorialHandBear, &two.tuser, &two.triggerObj, &two.thorn, &two.wound}) {
        // A field that the builder has set is left alone, so the placeholder cannot replace a real
        // object.
        if (!*field) *field = unused.Child("Nothing");
    }
    // The loop has made sure that tutorialHand is set. Whether it came from a builder or is the
    // placeholder, it leaves here with at least one child.
    if (two.tutorialHand->ChildCount() == 0) Create(two.tutorialHand, "Nothing");
}

void BuildGameOfLevel(Scene& scene, const LevelStage& stage, LevelTwo& two) {
    // clang-format off
    switch (stage.level) {
        case 0: case 46: case 54: return BuildRing(scene, stage, two, false);
        case 5: return BuildRing(scene, stage, two, true);
        case 1: case 15: case 18: case 37: case 47: case 64: return BuildPull(scene, stage, two, Stuck::Thorn);
        case 6: return BuildPull(scene, stage, two, Stuck::Splinter);
        case 3: return BuildPull(scene, stage, two, Stuck::Stick);
        case 29: case 48: case 67: return BuildPull(scene, stage, two, Stuck::Glass);
        case 44: return BuildPull(scene, stage, two, Stuck::Hook);
        case 2: case 22: return BuildBearTrap(scene, stage, two);
        // The builder returns its switch object shown, which suits a scene of its own. Here it
        // starts hidden and goes into a LevelTwo field. The next two cases do the same.
        case 4: two.injectionObj = BuildSyringe(scene, stage).Hidden(); return;
        case 8: two.sucktionPipeObj = BuildSuction(scene, stage).Hidden(); return;
        case 10: two.giraffePanelObj = BuildTyre(scene, stage).Hidden(); return;
        case 9: return BuildHammer(scene, stage);
        case 14: return BuildTweezers(scene, stage);
        case 24: case 49: return BuildSurgery(scene, stage);
        // A level number without a case is reported as a failure, so a new treatment level needs a
        // line here before it can use this stage.
        default: Fail("level {} has no treatment stage", stage.level);
    }
    // clang-format on
}

void BuildTreatmentStage(Scene& scene) {
    const LevelStage stage(scene);
    const Ref<LevelTwo> two = Create(scene, "LevelTwo").Add<LevelTwo>();
    BuildGameOfLevel(scene, stage, *two);
    FillUnusedFields(scene, *two);
}

// The builder is copied into the callback, and a new LevelStage is made each time the scene is
// built. Builders that return a Node fit too, because a std::function returning void drops the
// result.
void RegisterLevel(std::string name, std::function<void(Scene&, const LevelStage&)> buildGame) {
    Scenes::Register(std::move(name), [buildGame](Scene& scene) { buildGame(scene, LevelStage(scene)); });
}

}  // namespace

void RegisterTreatmentScenes() {
    Scenes::Register("Level2", BuildTreatmentStage);
    Scenes::Register("Level2 Old", BuildTreatmentStage);
    RegisterLevel("Syringe", BuildSyringe);
    RegisterLevel("Tyre", BuildTyre);
    RegisterLevel("Hammer", BuildHammer);
    RegisterLevel("Surgery", BuildSurgery);
    RegisterLevel("Tweezers", BuildTweezers);
    RegisterLevel("Spray And Bandage", BuildSprayAndBandage);
    RegisterLevel("Plasters", BuildPlasters);
    RegisterLevel("Teeth", BuildTeeth);
    RegisterLevel("Hoof", BuildHoof);
}

}  // namespace tolvo::scenes
