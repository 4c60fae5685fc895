// The world progress bar: five numbered circles, a pointer under the current level, and the next world's picture.
// All its state is in the save, so the bar at a level's start and the one on its reward panel agree. The first bar
// shown after a win moves the pointer on; the reward panel's then fills by a fifth.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/storage/prefs.h"

namespace tolvo::ui {
class Image;
}

namespace tolvo::shell {

class EnvironmentUI : public Component {
public:
    // 1 from when the pointer has moved for this level until its win has filled the bar.
    static int isMainMenu() { return Prefs::GetInt("isMainMenu"); }
    static void SetIsMainMenu(int value) { Prefs::SetInt("isMainMenu", value); }
    // 1 while a step of the bar is owed.
    static int callOnce() { return Prefs::GetInt("callOnce"); }
    static void SetCallOnce(int value) { Prefs::SetInt("callOnce", value); }
    // These three read as the nearest value in range, whatever the save holds.
    static int pointerLevel();
    static void SetPointerLevel(int slot);
    static int circleNum();
    static void SetCircleNum(int count);
    int next() const;
    void SetNext(int world);

    void EnvironmentLevelUpgrade();
    void ShowPanel();
    void SetEnvironmentImage();
    void SetLevelNumber();

    std::vector<Sprite> environmentImg;
    Ref<ui::Image> nextEnv, fillBar;
    Ref<Object> pointer;
    std::vector<Ref<Object>> pointerPositions;  // Siblings of the pointer.
    std::vector<Ref<ui::Image>> levelCircles;   // Each one's first child is its number.
    Sprite greenCircle, greyCircle;

private:
    void OnEnable() override;
    Routine MovePointer();
    Routine BarFilling();
    Routine CircleFill();
    void LightCircles(int count);
    Vec3 PointerPlace() const;
};

}  // namespace tolvo::shell
