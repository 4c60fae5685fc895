#include "parks/feeding_canvas.h"

#include "parks/visit.h"
#include "platform/services/format.h"
#include "platform/services/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "rescue/common/feedback.h"

namespace tolvo::parks {
namespace {

constexpr float kPanelDelay = 1.5f;
constexpr float kPanelLinger = 1.5f;
constexpr float kBonusCountedFrom = 50;
constexpr float kTickPause = 1;
constexpr float kTickFlight = 0.75f;
constexpr float kFrameSwell = 1.25f;
constexpr float kFrameSwellTime = 0.5f;

}  // namespace

void FeedingCanvas::Start() {
    levelText->text = "Level 1";
    coinText->text = WithThousands(Wallet());
    levelBonusTxt->text = "+" + std::to_string(kReward);
    loading->Hide();
    OnTaskComplete();
}

void FeedingCanvas::OnTaskComplete() {
    LogError("On Complete Task");
    if (tickIndex == 0) {
        tickIndex = 1;
    } else {
        StartRoutine(Tick());
    }
    const shell::Tasks& set = tasks.at(0);
    for (int i = 0; i < std::ssize(set.taskImg); ++i) {
        const Ref<Object> frame = taskImg.at(i)->object->Parent();
        frame->Show();
        Log("{}", frame->name);
        if (i < taskCount) continue;
        const bool current = i == taskCount && i < std::ssize(set.SelectedImages);
        taskImg[i]->sprite = current ? set.SelectedImages[i] : set.taskImg[i];
        taskImg[i]->object->Show();
    }
}

Routine FeedingCanvas::Tick() {
    tickTrans->Show();
    co_await Seconds(kTickPause);
    const Ref<Object> slot = tickIndex <= std::ssize(taskImg) ? taskImg[tickIndex - 1]->object : nullptr;
    if (slot) tween::MoveTo(tickTrans, slot->Position(), kTickFlight);
    co_await Seconds(kTickFlight);
    tween::Cancel(tickTrans);
    tickTrans->Hide();
    tickTrans->SetLocalPosition(kZero);
    if (slot) {
        slot->Hide();
        tween::ScaleTo(slot->Parent(), Vec3(kFrameSwell), kFrameSwellTime).PingPong(2);
    }
    ++taskCount;
    ++tickIndex;
}

void FeedingCanvas::LevelComplete() {
    TaskUI->Hide();
    taskCount = 0;
    After(kPanelDelay, [this] { panel_LC->Show(); });
}

void FeedingCanvas::LevelFailed() {
    panel_LC->Hide();
    panel_LF->Show();
}

void FeedingCanvas::AddCoinsAnimation(int noOfCoinsToAdd, float duration) {
    StartRoutine(CountCoins(noOfCoinsToAdd, duration));
}

Routine FeedingCanvas::CountCoins(int amount, float duration) {
    rescue::PlaySound(&shell::SoundManager::Coins);
    const int before = Wallet();
    const int after = Prefs::AddInt("coins", amount);
    for (float t = 0; t < duration;) {
        coinText->text = WithThousands(before + RoundToInt(static_cast<float>(after - before) * t / duration));
        t += Time::Delta();
        levelBonusTxt->text = TwoDigits(RoundToInt(Lerp(kBonusCountedFrom, 0, t / duration)));
        co_await NextFrame();
    }
    coinText->text = WithThousands(after);
    co_await Seconds(kPanelLinger);
    DisableLC();
}

}  // namespace tolvo::parks
