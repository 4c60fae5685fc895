// Decides which level file a board plays, and shows the swap tutorial on the first board ever.
// A board is either *hosted* by the care centre, where every win moves a saved counter on to the next file, or stands
// alone in the puzzle's own scene, where the level map picks the file.
#pragma once

#include "platform/scene/object.h"

namespace tolvo::match3 {

// What a scene that hosts boards derives from.
class BoardHost : public Component {
public:
    // The board removes itself right afterwards.
    virtual void Match3GameComplete() = 0;
};

class CustomLevelManager : public Component {
public:
    static constexpr int kLevelCount = 12;
    // Games that were not started from the level map book their records under this number.
    static constexpr int kUnmappedLevel = 57;

    static bool IsHosted();
    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int SwapTutorial();
    // From 1 to `kLevelCount`, whatever the saved counter or the map's number say.
    static int LevelFile();
    static int WrappedOntoFiles(int number);

    void IncreamentLevel();
    void SetCurrent();
    void ShowSwapTutorial();

    static inline Ref<CustomLevelManager> instance;

    Ref<Object> tutorialPanel;
    int customLevel = 1;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    bool hosted = false;
};

}  // namespace tolvo::match3
