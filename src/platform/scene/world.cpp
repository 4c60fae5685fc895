/*
 * Holds the tree of objects from `roots` down and decides when the callbacks of components fire.
 * `Refresh` compares what a component was last told with what its flags and its object now call
 * for, and fires only the difference; activity changes and destruction both rely on it. Components
 * that go live queue in `unstarted`, from where `RunStarts` starts them and enters them in the
 * lists that the update phases walk. Destroyed things collect in `graveyard`, so `FreeDestroyed`
 * has to come after the phases that may still touch them.
 */
#include "platform/scene/world.h"

#include "platform/time/scheduler.h"
#include "platform/time/time.h"

namespace tolvo {
namespace {

// A postponed destruction. `RunDestruction` looks at the object first and at the component only if
// the object's handle is empty.
struct Sentence {
    Ref<Object> object;
    Ref<Component> component;
    double due = 0;
};

std::vector<Object*> roots;
int objectCount = 0;
std::uint64_t nextSerial = 0;

// Builds may nest; only the end of the outermost one wires the components collected in `unwired`.
int buildDepth = 0;
std::vector<Ref<Component>> unwired;
std::vector<Ref<Component>> unstarted;

// Oldest first. They grow only in the start phase and shrink only at the frame's end, so they are safe to run through.
std::vector<Component*> fixedUpdaters;
std::vector<Component*> updaters;
std::vector<Component*> lateUpdaters;
bool listsStale = false;

std::vector<Sentence> doomed;
std::vector<std::unique_ptr<Entity>> graveyard;

}  // namespace

// The base version strikes the component off: with the flag cleared, `FreeDestroyed` takes it from
// the list, so a type without its own version costs one call. An override that calls this one is
// struck off too. `Update` and `LateUpdate` work the same way.
void Component::FixedUpdate() {
    lifeCycle.fixedUpdates = false;
    listsStale = true;
}

void Component::Update() {
    lifeCycle.updates = false;
    listsStale = true;
}

void Component::LateUpdate() {
    lifeCycle.lateUpdates = false;
    listsStale = true;
}

Object* World::CreateObject(std::string name, Object* parent) {
    auto* object = new Object;
    object->name = std::move(name);
    object->parent = parent;
    if (parent) {
        object->layer = parent->layer;
        object->activeInHierarchy = parent->activeInHierarchy;
    }
    // `SiblingsOf` reads the parent, so that must be set by now.
    SiblingsOf(*object).push_back(object);
    ++objectCount;
    return object;
}

void World::Adopt(Object& object, Component* component) {
    component->object = &object;
    // Serials only grow, so they order components by age wherever they sit in the tree.
    component->lifeCycle.serial = nextSerial++;
    object.components.push_back(component);
    // During a build no callback fires yet; `EndBuild` makes up for it once everything is in
    // place.
    if (buildDepth > 0) {
        unwired.emplace_back(component);
        return;
    }
    component->lifeCycle.wired = true;
    Refresh(*component);
}

void World::BeginBuild() {
    ++buildDepth;
}

void World::EndBuild() {
    if (--buildDepth > 0) return;
    // Taken out first, because the callbacks below may run builds of their own, which fill
    // `unwired` again.
    const std::vector<Ref<Component>> built = std::exchange(unwired, {});
    // All are wired before the first callback runs. Otherwise a callback that switches a later
    // component of the same build would find `Refresh` ignoring it.
    for (const Ref<Component>& component : built) {
        if (component) component->lifeCycle.wired = true;
    }
    for (const Ref<Component>& component : built) {
        if (component) Refresh(*component);
    }
}

void World::Refresh(Component& component) {
    auto& life = component.lifeCycle;
    const auto isActive = [&] { return component.IsAlive() && !life.dying && component.object->activeInHierarchy; };
    if (!life.wired) return;
    // `enabled` is not asked here: a disabled component on an active object gets `OnCreate`, but
    // no `OnEnable`.
    if (!life.created && isActive()) {
        life.created = true;
        component.Guarded([&] { component.OnCreate(); });
    }
    // Activity is worked out anew, since `OnCreate` may have deactivated the object or destroyed
    // the component.
    const bool live = life.enabled && isActive();
    if (live == life.live) return;
    // Stored before the callback, so that a `Refresh` from inside it sees the new state and does
    // not fire the same callback again.
    life.live = live;
    // Switching off and on before the start phase queues a component twice; `RunStarts` starts it
    // once.
    if (live && !life.started) unstarted.emplace_back(&component);
    component.Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

// Only sets flags and collects components; the caller fires the callbacks afterwards. An object
// whose activity does not change ends the descent, because its children depend on nothing else
// above them. Hiding a parent thus passes over a child that was already hidden, with all below it.
void World::UpdateActivity(Object& object, std::vector<Ref<Component>>& affected) {
    const bool active = object.activeSelf && !object.dying && (!object.parent || object.parent->activeInHierarchy);
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    for (Component* component : object.components) {
        if (!active && component->lifeCycle.ranRoutines) Scheduler::StopRoutines(*component);
        affected.emplace_back(component);
    }
    for (Object* child : object.children) UpdateActivity(*child, affected);
}

void World::SortByAge(std::vector<Ref<Component>>& components) {
    // Empty handles sort to the front as 0; the callers skip them.
    std::ranges::sort(components, {}, [](const Ref<Component>& c) { return c ? c->lifeCycle.serial : 0; });
}

// The whole subtree has its new flags before the first callback runs, and callbacks then go by
// age, not by depth in the tree.
void World::Refresh(Object& object) {
    std::vector<Ref<Component>> affected;
    UpdateActivity(object, affected);
    SortByAge(affected);
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
}

void World::Reparent(Object& object, Object* parent) {
    // What leaves a kept tree for the top level is still kept.
    object.kept = !parent && object.Root()->kept;
    // `SiblingsOf` goes by the current parent: this call must precede the assignment to find the
    // old list, the next must follow it to find the new one. The object ends up last among its new
    // siblings.
    std::erase(SiblingsOf(object), &object);
    object.parent = parent;
    SiblingsOf(object).push_back(&object);
    object.MarkPoseStale();
}

std::vector<Object*>& World::SiblingsOf(const Object& object) {
    return object.parent ? object.parent->children : roots;
}

const std::vector<Object*>& World::Roots() {
    return roots;
}

int World::ObjectCount() {
    return objectCount;
}

void World::Doom(Ref<Object> object, Ref<Component> component, float delay) {
    doomed.push_back({object, component, Time::Now() + delay});
}

void World::NotifyDestroyed(Component& component) {
    // The flag lets the farewell run once, even if a callback asks for the same destruction again.
    // It also makes the component inactive for `Refresh`, which then fires `OnDisable` if it was
    // live.
    if (std::exchange(component.lifeCycle.dying, true)) return;
    Refresh(component);
    if (component.IsAlive() && component.lifeCycle.created) component.Guarded([&] { component.OnDestroy(); });
}

void World::Bury(Component& component) {
    if (component.lifeCycle.ranRoutines) Scheduler::Forget(component);
    component.Retire();
    graveyard.emplace_back(&component);
    // Makes `FreeDestroyed` drop the pointer from the update lists before the memory goes.
    listsStale = true;
}

void World::Bury(Object& object) {
    for (Object* child : std::exchange(object.children, {})) Bury(*child);
    for (Component* component : std::exchange(object.components, {})) Bury(*component);
    object.Retire();
    graveyard.emplace_back(&object);
    --objectCount;
}

void World::DestroyNow(Component& component) {
    if (component.lifeCycle.dying) return;
    NotifyDestroyed(component);
    // The callbacks may have destroyed the whole object, which buries this component too. Burying
    // it again would give `graveyard` two owners of one pointer.
    if (!component.IsAlive()) return;
    std::erase(component.object->components, &component);
    Bury(component);
}

// Unlike `UpdateActivity`, this also descends into inactive parts, since their components may have
// been created and are then owed an `OnDestroy`.
void World::MarkDying(Object& object, std::vector<Ref<Component>>& affected) {
    object.dying = true;
    object.activeInHierarchy = false;
    affected.insert(affected.end(), object.components.begin(), object.components.end());
    for (Object* child : object.children) MarkDying(*child, affected);
}

// In three sweeps, so that every farewell callback still finds its neighbours' handles good.
void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<Component>> affected;
    for (const Ref<Object>& object : objects) MarkDying(*object, affected);
    SortByAge(affected);
    for (const Ref<Component>& component : affected) {
        if (component) Refresh(*component);
    }
    for (const Ref<Component>& component : affected) {
        if (component) NotifyDestroyed(*component);
    }
    for (const Ref<Object>& object : objects) {
        // A callback may have destroyed it meanwhile, or it lay below another object of the list
        // and was buried with that one.
        if (!object) continue;
        std::erase(SiblingsOf(*object), object.Get());
        Bury(*object);
    }
}

void World::DestroyScene(bool keptToo) {
    // A farewell callback may make new objects, which go the same way.
    while (true) {
        // Gathered into a list of its own, because `DestroyNow` takes objects out of `roots`.
        std::vector<Ref<Object>> leaving;
        for (Object* root : roots) {
            if (keptToo || !root->kept) leaving.emplace_back(root);
        }
        if (leaving.empty()) break;
        DestroyNow(leaving);
    }
    std::erase_if(doomed, [](const Sentence& sentence) { return !sentence.object && !sentence.component; });
}

void World::Enlist(std::vector<Component*>& list, Component& component) {
    const auto serial = [](const Component* c) { return c->lifeCycle.serial; };
    // Keeps the list sorted by serial: among 2, 5 and 9, a component with serial 7 that starts
    // late goes before 9.
    list.insert(std::ranges::upper_bound(list, serial(&component), {}, serial), &component);
}

void World::RunStarts() {
    // `Start` may bring further components to life; they land in the emptied queue and start in
    // this same phase.
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
        SortByAge(batch);
        for (const Ref<Component>& handle : batch) {
            Component* component = handle.Get();
            // `IsLive` is asked before `started` is set. A component switched off in the meantime
            // thus stays unstarted, and `Refresh` queues it again when it next goes live.
            if (!component || !component->IsLive() || std::exchange(component->lifeCycle.started, true)) continue;
            for (auto* list : {&fixedUpdaters, &updaters, &lateUpdaters}) Enlist(*list, *component);
            component->Guarded([&] { component->Start(); });
        }
    }
}

void World::RunFixedUpdates() {
    for (Component* component : fixedUpdaters) {
        if (component->IsLive()) component->Guarded([&] { component->FixedUpdate(); });
    }
}

void World::RunUpdates() {
    for (Component* component : updaters) {
        if (component->IsLive()) component->Guarded([&] { component->Update(); });
    }
}

void World::RunLateUpdates() {
    for (Component* component : lateUpdaters) {
        if (component->IsLive()) component->Guarded([&] { component->LateUpdate(); });
    }
}

void World::RunDestruction() {
    const auto isDue = [](const Sentence& sentence) { return Scheduler::IsDue(sentence.due, Time::Now()); };
    // Callbacks may doom more things while a round runs. They gather in the emptied `doomed`
    // beside the sentences put back as not yet due, and another round follows while any is due.
    while (std::ranges::any_of(doomed, isDue)) {
        for (const Sentence& sentence : std::exchange(doomed, {})) {
            if (!isDue(sentence)) {
                doomed.push_back(sentence);
            } else if (sentence.object) {
                sentence.object->DestroyNow();
            } else if (sentence.component) {
                DestroyNow(*sentence.component);
            }
        }
    }
}

void World::FreeDestroyed() {
    // The lists are cleaned before the graveyard is cleared, since these tests read components
    // that the clearing frees.
    if (std::exchange(listsStale, false)) {
        std::erase_if(fixedUpdaters, [](const Component* c) { return !c->IsAlive() || !c->lifeCycle.fixedUpdates; });
        std::erase_if(updaters, [](const Component* c) { return !c->IsAlive() || !c->lifeCycle.updates; });
        std::erase_if(lateUpdaters, [](const Component* c) { return !c->IsAlive() || !c->lifeCycle.lateUpdates; });
    }
    graveyard.clear();
}

}  // namespace tolvo
