/*
 * Runs the row of task icons and the coin count at the end. OnTaskComplete redraws the row and
 * starts Tick, which flies the tick mark to the finished icon, hides that icon and moves the
 * counters on. CountReward works apart from these, paying first and then animating the numbers.
 */
#include "shell/task_canvas.h"

#include "platform/services/format.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"
#include "shell/sound_manager.h"
#include "shell/wallet.h"

namespace tolvo::shell {
namespace {

constexpr float kTickPause = 1;
constexpr float kTickFlight = 0.75f;
constexpr float kFrameSwell = 1.25f;
constexpr float kFrameSwellTime = 0.5f;
constexpr float kLingerAfterCount = 1.5f;

}  // namespace

int TaskCanvas::TasksTotal() const {
    return static_cast<int>(tasks.at(levelNo).taskImg.size());
}

void TaskCanvas::OnTaskComplete() {
    LogError("On Complete Task");
    // The call that finds `tickIndex` at 0 only brings up the row; no task is counted. From then
    // on `tickIndex - 1` is the slot the tick flies to.
    if (tickIndex == 0) {
        tickIndex = 1;
    } else {
        ++tasksDone;
        StartRoutine(Tick());
    }

    const Tasks& set = tasks.at(levelNo);
    for (int i = 0; i < TasksTotal(); ++i) {
        const Ref<ui::Image> slot = taskImg.at(i);
        // Finished slots keep their hidden icons, though their frames are shown. Tick has not yet
        // counted the task just done, so its icon is still there for the tick to land on.
        if (i >= taskCount) {
            slot->sprite = set.taskImg[i];
            slot->object->Show();
        }
        slot->object->Parent()->Show();
        Log("{}", slot->object->Parent()->name);
    }
    // Must follow the loop, which would put the plain icon back over the selected one.
    if (taskCount < std::ssize(set.SelectedImages)) taskImg.at(taskCount)->sprite = set.SelectedImages[taskCount];
}

Routine TaskCanvas::Tick() {
    tickTrans->Show();
    co_await Seconds(kTickPause);
    Tween flight;
    if (const auto slot = Slot(tickIndex - 1)) flight = tween::MoveTo(tickTrans, slot->object->Position(), kTickFlight);
    co_await Seconds(kTickFlight);
    flight.Cancel();
    tickTrans->Hide();
    // Returns the tick to its parent's origin, where the next flight starts.
    tickTrans->SetLocalPosition(kZero);
    if (const auto slot = Slot(tickIndex - 1)) slot->object->Hide();
    CountTask();
    ++tickIndex;
}

void TaskCanvas::CountTask() {
    if (const auto slot = Slot(taskCount)) {
        tween::ScaleTo(slot->object->Parent(), Vec3(kFrameSwell), kFrameSwellTime).While(this).OnComplete([this] {
            // By now `taskCount` has gone up, so one less is the frame that swelled: slot 2
            // swells, the count becomes 3, and 3 - 1 shrinks slot 2 again.
            if (const auto last = Slot(taskCount - 1)) tween::ScaleTo(last->object->Parent(), kOne, kFrameSwellTime);
        });
    }
    ++taskCount;
}

Ref<ui::Image> TaskCanvas::Slot(int index) const {
    return index >= 0 && index < std::ssize(taskImg) ? taskImg[index] : nullptr;
}

Routine TaskCanvas::CountReward(int amount, float duration, std::function<std::string(float)> bonusLabel) {
    if (SoundManager::instance) SoundManager::instance->Coins();
    const int start = Coins();
    // The wallet is paid before the count begins, so the animation is only for show.
    const int target = AddToWallet(amount);
    for (float elapsed = 0; elapsed < duration;) {
        // Going from 100 to 200 over 2 seconds, the text reads 125 after half a second.
        coinText->text = WithThousands(start + RoundToInt((target - start) * elapsed / duration));
        elapsed += Time::Delta();
        levelBonusTxt->text = bonusLabel(1 - Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    // The loop's last frame falls short of the target, and a duration of 0 skips the loop, so the
    // exact sum is written here.
    coinText->text = WithThousands(target);
    co_await Seconds(kLingerAfterCount);
    panel_LC->Hide();
}

}  // namespace tolvo::shell
