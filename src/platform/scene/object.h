// A thing in the scene: a name, a pose, children in order, and the components that give it looks and behaviour.
// "Local" values are relative to the parent; the others are in world space. A look-up that may find nothing returns
// an empty handle, and a bad child index throws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tolvo {

// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}
inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr int kUiLayer = 5;

enum class Space { Self, World };
// Whether a search also looks into hidden objects.
enum class Include { Active, Hidden };

class Object final : public Entity {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // The names from the root down, joined by "/".
    std::string Path() const;

    void SetActive(bool shown);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsActiveSelf() const { return activeSelf; }
    // True when it and all its ancestors are shown.
    bool IsActive() const { return activeInHierarchy; }

    // At the end of the frame in which `delay` runs out, or at once. Children go with it; twice is harmless.
    void Destroy(float delay = 0);
    void DestroyNow();
    // Spares this object's root, and all below it, from scene changes.
    void KeepAcrossScenes();

    Ref<Object> Parent() const { return parent; }
    Ref<Object> Root();
    // Becomes the last child, or a root for an empty handle. `SetParent` keeps the world pose.
    void SetParent(Ref<Object> newParent);
    void SetParentKeepingLocalPose(Ref<Object> newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const;
    // A copy, so it is safe to re-parent or destroy while going through it.
    std::vector<Ref<Object>> Children() const;
    // By name or by a path such as "Panel/Title", hidden children too.
    Ref<Object> FindChild(std::string_view path) const;
    // This object and all below it, each before its children.
    std::vector<Ref<Object>> Descendants(Include include = Include::Active);
    // True for the object itself too.
    bool IsWithin(Ref<Object> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    // Along its own axes, unscaled, or along the world's.
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 degrees, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& WorldMatrix() const {
        if (poseStale) RefreshPose();
        return worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    // An axis scaled to zero is read as unscaled.
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes whenever the world pose may have, which lets a cache of it be checked cheaply.
    std::uint32_t PoseVersion() const {
        WorldMatrix();
        return poseVersion;
    }

    // Inside a scene or template builder the component's callbacks wait for the builder's end; elsewhere it is
    // created and enabled within this call.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        const Ref<T> handle = component;
        Adopt(component);
        return handle;
    }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FirstOwn(&Is<T>));
    }
    // These two start with the object itself.
    template <class T>
    Ref<T> GetInChildren(Include include = Include::Active) const {
        return static_cast<T*>(FirstBelow(&Is<T>, include));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FirstAbove(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
        std::vector<Component*> all;
        CollectBelow(&Is<T>, include, all);
        std::vector<Ref<T>> found;
        for (Component* component : all) found.emplace_back(static_cast<T*>(component));
        return found;
    }
    // A copy, in the order they were added.
    std::vector<Ref<Component>> Components() const;

private:
    friend class World;
    using Matcher = bool (*)(const Component*);

    Object() = default;

    template <class T>
    static bool Is(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    void Adopt(Component* component);
    Component* FirstOwn(Matcher matches) const;
    Component* FirstBelow(Matcher matches, Include include) const;
    Component* FirstAbove(Matcher matches) const;
    void CollectBelow(Matcher matches, Include include, std::vector<Component*>& found) const;
    void MarkPoseStale();
    void RefreshPose() const;

    Vec3 localPosition;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable bool poseStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool kept = false;
    bool dying = false;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable std::uint32_t poseVersion = 0;
};

// The roots of the scene and of the kept objects, oldest first.
std::vector<Ref<Object>> RootObjects();
int LiveObjectCount();

// These search the active objects in hierarchy order. `FindObject` takes a name, or a path from an object of that name.
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(Include include = Include::Active) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : RootObjects()) {
        for (const Ref<T>& component : root->GetAllInChildren<T>(include)) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Include include = Include::Active) {
    for (const Ref<Object>& root : RootObjects()) {
        if (const Ref<T> component = root->GetInChildren<T>(include)) return component;
    }
    return {};
}

}  // namespace tolvo
