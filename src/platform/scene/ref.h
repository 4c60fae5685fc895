// Checked handles to objects and components. A handle to something destroyed tests false, and using it throws,
// which ends the running callback as a failure instead of corrupting memory. `Ref<T>` works with an incomplete T.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace tolvo {

namespace detail {
inline std::vector<std::uint32_t> generations;
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
}  // namespace detail

// Who something is. Slots are reused, generations never.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsValid() const { return generation != 0 && detail::generations[slot] == generation; }
    auto operator<=>(const EntityId&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm of the check
};

// Anything a handle can point at.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityId Id() const { return entityId; }
    bool IsAlive() const { return entityId.IsValid(); }

protected:
    // Empties every handle. The memory may stay for longer, so that code still running inside is safe.
    void Retire();

private:
    EntityId entityId;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), id(target ? target->Id() : EntityId{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), id(other.Id()) {}

    explicit operator bool() const { return id.IsValid(); }
    T* operator->() const {
        if (!id.IsValid()) detail::ThrowEmptyHandle(typeid(T*));
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    // Null when empty. Never keep the result.
    T* Get() const { return id.IsValid() ? pointer : nullptr; }
    EntityId Id() const { return id; }

    // The same thing as a U, or empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    EntityId id;
};

}  // namespace tolvo
