// The lucky wheel and its button on the map. A spin costs stars if there are enough and coins otherwise, and pays one
// of eight segments; segment k is under the pointer when the wheel has turned 23 + 45 k degrees clockwise.
#pragma once

#include <array>

#include "frontend/purse.h"
#include "platform/ui/controls.h"

namespace tolvo {
class ParticleSystem;
}

namespace tolvo::frontend {

class AllPanel;

class Spins : public Component {
public:
    enum class Cost { None, Stars, Coins };
    struct Prize {
        static constexpr int kCoins = 0, kEveryBooster = 4;

        int chance;  // In a hundred.
        int kind;    // One of the above, or a booster.
        int amount;
        const char* name;
        const char* unit;
    };

    static constexpr int kPrice = 15;
    static constexpr float kFirstSegmentAngle = 23, kSegmentAngle = 45;
    static constexpr std::array<Prize, 8> kPrizes{{{20, Prize::kCoins, 5, "Coins", ""},
                                                   {10, kColumnBreaker, 1, "Column Breaker", "item"},
                                                   {5, Prize::kCoins, 50, "Coins", ""},
                                                   {10, kRowBreaker, 1, "Row Breaker", "item"},
                                                   {20, Prize::kCoins, 10, "Coins", ""},
                                                   {20, kBreaker, 1, "Breaker", "item"},
                                                   {5, Prize::kEveryBooster, 3, "", "items"},
                                                   {10, Prize::kCoins, 20, "Coins", ""}}};
    // For a roll from 0 to 99.
    static int SegmentOf(int roll);

    void ShowSpins();
    void spin();
    void HideSpins();
    void Claim() { EffectPanel->Hide(); }
    void CheckStars();
    void AddRewards();
    void ResetSpins();
    void SetTexts();

    static inline Cost stateSpins = Cost::None;

    Ref<AllPanel> allpanel;
    Ref<Object> panel, spinsobj;     // The dim layer, and the panel on it.
    Ref<Object> obj;                 // The wheel.
    Ref<Component> btn_control_spn;  // Lets the pointer swing.
    std::vector<Ref<ParticleSystem>> spins_effect;
    Ref<ui::Button> spinsbtn, closebtn;
    Ref<ui::Image> spinsText;
    std::array<Sprite, 2> texts;  // The cost: stars, coins.
    Ref<ui::Text> starsText, CoinsText;

    Ref<Object> EffectPanel;
    Ref<ui::Image> iconsRewarded;
    std::array<Sprite, kPrizes.size()> icons;
    Ref<ui::Text> quantity;

    int numberItem = 0;  // The segment of the last spin.

private:
    void SetSpinning(bool spinning);
    void SetSparkLife(float seconds);
    void FinishSpin();

    bool isfirst = false;  // The wheel has been spun since it was opened.
};

class SpinsBT : public Component {
public:
    void ShowSpins();
    // Charges for a spin. False if it cannot be paid.
    bool SetStarsCount();

    Ref<AllPanel> allpanel;
    Ref<ui::Text> starsCount;
    Ref<Object> spins;  // The icon.

private:
    void Start() override;
    Routine Beckon();
};

}  // namespace tolvo::frontend
