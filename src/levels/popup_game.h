// The board's dialogs: pause, win, the offer of more moves, and lose. They sit under `panelPopup`, which dims the
// board, and slide between the middle of the screen and points well above and below it. On a hosted board every way out
// leads back to the host; elsewhere the buttons load the puzzle's own scenes.
#pragma once

#include <string_view>

#include "platform/ui/controls.h"

namespace tolvo::match3 {

class PopupGame : public Component {
public:
    void Win();
    void BeforeLose();
    void Lose();
    // Fills the offer in from the wallet.
    void _Coins();  // NOLINT(bugprone-reserved-identifier): the name that the coin panels call

    void ButtonPause();
    void Button_Continue();
    void Button_Replay();
    void Button_Yes() { Button_Replay(); }
    void Button_Reset() { Button_Replay(); }
    void Button_Home();
    void Button_No() { Button_Home(); }
    void Button_Menu() { Button_Home(); }
    void Button_Next();
    void Button_Yes_BuyMove();
    void Button_Close_BuyMove();
    void MoveDown_dialogBuyMove();
    void Toggle_Sound();
    void Toggle_Music();
    void HandleNoMoreMove();
    void Button_Yes_Rate() {}
    void Button_No_Rate() {}
    void Reset();

    // Whether the last win raised its level's best score. The leaderboard clears it.
    static inline bool isNewBest = false;

    Ref<Object> panelPopup;
    Ref<Object> dialogPause, dialogWin, dialogLose, dialogBuyMove;
    Ref<ui::Toggle> tgSound, tgMusic;
    Ref<ui::Text> coint;

    Ref<ui::Text> textCoins_dialogBuyMove, content_dialogBuyMove;
    Ref<Object> dialogBuyMoveBT, getFreeCoinsBT, buyCoinsBT;

    // The coin panel and the booster shop, and how the back key closes each while it shows.
    Ref<Object> coinPanle, bg_2;
    Event<> closeCoinPanel, closeBoosterPanel;

    Ref<Object> star1, star2, star3;
    Ref<ui::Text> title, score, bestScore;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void CheckTitleAndScore();
    void CheckStars();
    // Time runs on: the pause flag alone holds the game.
    void TimeScalePause() {}
    void FinishMove();
    void Hide_BuyMove();
    void Open(Ref<Object> dialog);
    void LeaveFor(std::string_view scene);

    Timer pendingMute;
    bool offerOpen = false;
};

}  // namespace tolvo::match3
