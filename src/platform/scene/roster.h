// The live components of one kind, in the order they were enabled, for the engine part that runs them.
// A component joins in `OnEnable` and leaves in `OnDisable`.
#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace tolvo {

template <class T>
class Roster {
public:
    static void Join(T* member) { members.push_back(member); }
    static void Leave(T* member) {
        // From the back: a scene is torn down newest first.
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found != members.rend()) members.erase(std::next(found).base());
    }

    // For loops that run no game code.
    static const std::vector<T*>& Members() { return members; }

    // Runs `call` as a callback of each member. Members may come and go meanwhile.
    template <class Call>
    static void Each(Call call) {
        for (const std::vector<Ref<T>> snapshot(members.begin(), members.end()); const Ref<T>& handle : snapshot) {
            T* member = handle.Get();
            if (member && member->IsLive()) member->Guarded([&] { call(*member); });
        }
    }

private:
    static inline std::vector<T*> members;
};

}  // namespace tolvo
