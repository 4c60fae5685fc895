// The owner of all objects and components, and the keeper of the rules of their lives. It is private to the platform.
// What is destroyed loses its handles at once but keeps its memory to the end of the frame, so a callback may destroy
// the very thing it runs in.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/scene/object.h"

namespace tolvo {

std::string ReadableName(const std::type_info& type);

class World {
public:
    static Object* CreateObject(std::string name, Object* parent);
    static void Adopt(Object& object, Component* component);
    static void BeginBuild();
    static void EndBuild();

    // Each of these fires the callbacks that a change of flag or of parent calls for.
    static void Refresh(Component& component);
    static void Refresh(Object& object);
    static void Reparent(Object& object, Object* parent);

    static std::vector<Object*>& SiblingsOf(const Object& object);
    static const std::vector<Object*>& Roots();
    static int ObjectCount();

    static void Doom(Ref<Object> object, Ref<Component> component, float delay);
    static void DestroyNow(Component& component);
    static void DestroyNow(const std::vector<Ref<Object>>& objects);
    static void DestroyScene(bool keptToo);

    // The frame's phases.
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
    static void FreeDestroyed();

private:
    static void UpdateActivity(Object& object, std::vector<Ref<Component>>& affected);
    static void MarkDying(Object& object, std::vector<Ref<Component>>& affected);
    static void SortByAge(std::vector<Ref<Component>>& components);
    static void Enlist(std::vector<Component*>& list, Component& component);
    static void NotifyDestroyed(Component& component);
    static void Bury(Component& component);
    static void Bury(Object& object);
};

}  // namespace tolvo
