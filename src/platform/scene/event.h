// A list of handlers that run in the order they were added: a button's click, a wired event list, a static event.
// A handler that belongs to an object or component is dropped with it. Adding and removing from within a handler is
// safe: one that is added waits for the next call, one that is removed no longer runs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/ref.h"

namespace tolvo {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { entries.push_back(std::make_shared<Entry>(Entry{std::move(handler), {}, false})); }
    template <class T>
    void Add(Ref<T> owner, Handler handler) {
        entries.push_back(std::make_shared<Entry>(Entry{std::move(handler), (*owner).Id(), true}));
    }
    // `bound` are passed ahead of the event's own arguments: `onDone.Add(door, &Object::SetActive, false)`.
    template <class T, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method>
    void Add(Ref<T> owner, Method method, Bound... bound) {
        Add(owner, Handler([=](Args... args) { ((*owner).*method)(bound..., args...); }));
    }
    template <class T, class... Rest>
    requires std::derived_from<T, Entity>
    void Add(T* owner, Rest... rest) { Add(Ref<T>(owner), std::move(rest)...); }

    // Removes every handler of `owner`.
    void Remove(const Entity* owner) {
        for (const auto& entry : entries) entry->removed |= entry->owned && entry->owner == owner->Id();
        Prune();
    }
    void Clear() {
        for (const auto& entry : entries) entry->removed = true;
        entries.clear();
    }
    bool IsEmpty() const { return entries.empty(); }

    void operator()(Args... args) {
        Prune();
        for (const auto snapshot = entries; const auto& entry : snapshot) {
            if (entry->IsLive()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Handler handler;
        EntityId owner;
        bool owned = false;
        bool removed = false;
        bool IsLive() const { return !removed && (!owned || owner.IsValid()); }
    };

    void Prune() {
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

extern template class Event<>;

}  // namespace tolvo
