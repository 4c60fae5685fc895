/*
 * Edits the campaign's lists from the scene, jumps between levels and moves a few sample objects.
 * The list tools find the animal list and the task sets through the managers below their own
 * object, and use one index for both, so a row has to mean the same level in each. The level
 * setters share one check, made before anything is stored.
 */
#include "shell/developer_tools.h"

#include "platform/input/key_axes.h"
#include "platform/physics/body.h"
#include "platform/physics/navigation.h"
#include "platform/services/format.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "shell/character_unlock_manager.h"
#include "shell/level_leadger.h"
#include "shell/level_manager.h"
#include "shell/pelmora_game_constants.h"

namespace tolvo::shell {
namespace {

// The result points into the manager's own list, so edits reach it directly. Null means that no
// manager was found, and the callers then skip this list.
std::vector<Animals>* AnimalsBelow(Ref<Object> root) {
    const auto reveal = root->GetInChildren<CharacterUnlockManager>(Include::Hidden);
    return reveal ? &reveal->safariAnimals->animals : nullptr;
}

std::vector<Tasks>* TasksBelow(Ref<Object> root) {
    const auto manager = root->GetInChildren<LevelManager>(Include::Hidden);
    return manager ? &manager->tasks : nullptr;
}

const std::string& NameOf(const Animals& animal) {
    return animal.name;
}

const std::string& NameOf(const Tasks& set) {
    return set.levelName;
}

template <class Row>
void Swap(std::vector<Row>* rows, int a, int b) {
    if (!rows) return;
    const auto print = [&](const char* when) {
        Log("{} \t\t{} {}\t{} {}", when, a, NameOf(rows->at(a)), b, NameOf(rows->at(b)));
    };
    // Naming both rows also checks both indexes: `at` throws on a bad one before anything is
    // swapped.
    print("Before");
    std::swap(rows->at(a), rows->at(b));
    print("After");
}

template <class Row>
void Copy(std::vector<Row>* rows, int from, int to) {
    if (!rows) return;
    // Names the row that is about to be overwritten.
    Log("Before \t{} {}", to, NameOf(rows->at(to)));
    rows->at(to) = rows->at(from);
    Log("After \t{} {}", to, NameOf(rows->at(to)));
}

bool StoreLevel(std::optional<int> level) {
    // An empty `level` is tested first, so it is never dereferenced.
    if (!level || !LevelLeadger::IsLevel(*level)) {
        LogError("A level is a number from 0 to {}", kLevelCount - 1);
        return false;
    }
    LevelLeadger::SetLevel(*level);
    return true;
}

}  // namespace

void MiscQuell::PrintData() {
    if (const auto* animals = AnimalsBelow(object)) Log("{}", NameOf(animals->at(levelIndex)));
    if (const auto* sets = TasksBelow(object)) Log("{}", NameOf(sets->at(levelIndex)));
}

void MiscQuell::SwitchLevels() {
    Swap(AnimalsBelow(object), swapA, swapB);
    Swap(TasksBelow(object), swapA, swapB);
}

void MiscQuell::CopyAndReplace() {
    Copy(TasksBelow(object), toCopy, toReplace);
    Copy(AnimalsBelow(object), toCopy, toReplace);
}

void Misc::RigAnimal() {
    Create(object, object->name);
    if (const auto agent = object->GetInChildren<NavAgent>(Include::Hidden)) agent->DestroyNow();
    // Last, because it destroys this component: nothing after it may use a member.
    DestroyNow();
}

void SpecificLevel::SetLevel() {
    // The campaign starts only once the number is stored; a refused one leaves the stored level as
    // it was.
    if (StoreLevel(ParseInt(levelNo->text))) LevelManager::instance->Begining();
}

void CustomLevelSetter::SetLevel() {
    StoreLevel(levelNumber);
}

void test::testing() {
    // Booked before the load, so that the new scene starts with the rescue counted.
    Pelmora::GameConstants::BookRescue();
    Scenes::Load("CareCenter");
}

void PlayerController::Update() {
    const Vec2 keys = Input::KeyAxes();
    // The keys' y becomes torque about z, and there is none about the vertical axis.
    object->Get<Body>()->AddTorque(Vec3(keys.x, 0, keys.y) * Speed * Time::Delta());
}

void RotateSample::Update() {
    object->Rotate(dir * Time::Delta());
}

void Reaction::Update() {
    Log("Reaction is not implemented");
}

}  // namespace tolvo::shell
