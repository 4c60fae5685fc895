// Steps through a list of scenes by build index. At the end of the list it stays, starts over, or turns to a random
// order, which is then remembered in the save.
#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "shell/service.h"

namespace tolvo::shell {

enum class RepeatType { Once, Restart, Random };

class ScenesLoader : public Component {
public:
    static inline Ref<ScenesLoader> instance;
    static Ref<ScenesLoader> Instance() { return instance; }

    static int RandomRepeat() { return Prefs::GetInt("RadnomLevels"); }
    static void SetRandomRepeat(int value) { Prefs::SetInt("RadnomLevels", value); }

    void LoadLevel() { Scenes::Load(levelsIndex.at(curSceneIndex)); }
    void Reload_Scene() { LoadLevel(); }
    void Next_Scene() {
        const int count = static_cast<int>(levelsIndex.size());
        const bool atEnd = ++curSceneIndex == count;
        if (atEnd && repeatType == RepeatType::Random) SetRandomRepeat(1);
        if (RandomRepeat() == 1) {
            curSceneIndex = Random().Range(0, count);
        } else if (atEnd) {
            curSceneIndex = repeatType == RepeatType::Restart ? 0 : count - 1;
        }
        LoadLevel();
    }

    std::vector<int> levelsIndex;
    RepeatType repeatType = RepeatType::Once;
    int curSceneIndex = 0;

private:
    void OnCreate() override { BecomeService(instance, this); }
};

}  // namespace tolvo::shell
