// What the level canvas and the feeding game's display have in common: a checklist whose tasks are ticked off in
// order, and a wallet that counts a reward up.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/object.h"
#include "shell/tasks.h"

namespace tolvo::ui {
class Image;
class Text;
}  // namespace tolvo::ui

namespace tolvo::shell {

class TaskCanvas : public Component {
public:
    // The first call, which is the canvas's own, only primes the checklist.
    void OnTaskComplete();

    // Tasks reported so far, whether or not their ticks have landed.
    int TasksDone() const { return tasksDone; }
    int TasksTotal() const;

    int levelNo = 0;  // The task set in use.
    std::vector<Tasks> tasks;
    std::vector<Ref<ui::Image>> taskImg;  // The checklist's slots; each one's parent is its frame.
    int taskCount = 0;
    int tickIndex = 0;  // 0 until primed, then one more than the slot that the next tick flies to.
    Ref<Object> tickTrans, TaskUI, panel_LC, panel_LF, loading;
    Ref<ui::Text> levelText, coinText, levelBonusTxt;

protected:
    // Pays at once, counts up, lingers and hides the reward panel. Meanwhile `bonusLabel` is given the share of the
    // count that is left.
    Routine CountReward(int amount, float duration, std::function<std::string(float)> bonusLabel);

private:
    Routine Tick();
    void CountTask();
    Ref<ui::Image> Slot(int index) const;

    int tasksDone = 0;
};

}  // namespace tolvo::shell
