// The safari park's way to the saved progress, and the names of its keys.
// An indexed key is its name followed by the index.
#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/storage/prefs.h"

namespace tolvo::parks {

// Stores `candidate`, or destroys its object if another of its kind is there already. Both end with their scene.
template <class T>
bool BecomeOnlyOne(Ref<T>& instance, T* candidate) {
    if (instance) {
        candidate->object->Destroy();
        return false;
    }
    instance = candidate;
    return true;
}

class PrefsManager : public Component {
public:
    static inline Ref<PrefsManager> Instance;

    void SetPrefs(const std::string& name, int value) { Prefs::SetInt(name, value); }
    int GetPrefs(const std::string& name) const { return Prefs::GetInt(name); }
    void SetIndexedPrefs(const std::string& name, int index, int value) { SetPrefs(Key(name, index), value); }
    int GetIndexedPrefs(const std::string& name, int index) const { return GetPrefs(Key(name, index)); }
    void SetStringPrefs(const std::string& name, int index, const std::string& value) {
        Prefs::SetString(Key(name, index), value);
    }
    std::string GetStringPrefs(const std::string& name, int index) const { return Prefs::GetString(Key(name, index)); }

private:
    void OnCreate() override { BecomeOnlyOne(Instance, this); }
    static std::string Key(const std::string& name, int index) { return name + std::to_string(index); }
};

struct BriskConstant {
    static constexpr char PropLevel[] = "PropLevel";
    static constexpr char UnlockedAnimal[] = "UnlockedAnimal";
    static constexpr char AnimalNameString[] = "AnimalName";

    static int UnlockedAnimalCount() { return PrefsManager::Instance->GetPrefs(UnlockedAnimal); }
    static void SetUnlockedAnimalCount(int count) { PrefsManager::Instance->SetPrefs(UnlockedAnimal, count); }
};

}  // namespace tolvo::parks
