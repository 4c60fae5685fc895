// The five-day reward calendar, and the badge that says a reward is waiting. A day falls due 24 hours after the last
// claim, by the device's clock; after the fifth a new cycle is rolled.
#pragma once

#include <array>

#include "platform/ui/controls.h"

namespace tolvo::frontend {

// Saved as a code: the type's digit followed by the quantity.
struct DailyReward {
    static constexpr int kCoins = 0;
    static constexpr int kBase = 10;
    static DailyReward FromCode(int code);
    int Code() const { return type * kBase + quantity; }

    int type = kCoins;  // Or a booster.
    int quantity = 0;
};

class NotifyRwd : public Component {
public:
    void SetShown(bool shown);

    Ref<Object> notifyObj, circle;

private:
    void OnCreate() override { notifyObj->Hide(); }
    void Start() override;
};

class DailyRewardedController : public Component {
public:
    static constexpr int kDays = 5;
    template <class T>
    using PerDay = std::array<Ref<T>, kDays>;

    void GetReward(int numberbutton);
    void SetReward();
    void SetPanel();
    void dayCheck();

    static inline bool isOverDay = false;  // A reward is due.

    PerDay<ui::Image> smallIreward, bg;
    PerDay<ui::Text> textReward, rewardNumber;
    PerDay<ui::Button> allBT;  // Each with an image on its object.
    PerDay<Object> rewarded, lockImage, starsEffect;
    std::array<Sprite, 4> iReward;              // By reward type.
    Sprite cReward, disableImage, normalImage;  // The button of today, a coming day and a claimed one.
    Ref<ui::Text> timeText, _coins;
    Ref<NotifyRwd> notifyRwd;
    // The type and quantity of each day that is not yet claimed, as laid out.
    std::array<int, kDays> Itype{}, IQuantity{};

private:
    enum class DayState { Claimed, Due, Coming };

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void Dress(int day, DayState state);

    int dateCount = 0;  // Days claimed in this cycle.
    bool isSetReward = false;
    bool isSetPanel = false;
};

}  // namespace tolvo::frontend
