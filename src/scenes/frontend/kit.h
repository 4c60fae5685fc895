// What the front end's screens share. Their canvas is the board's: 480 x 854 units over 10 world units of height.
#pragma once

#include "art/puzzle/collage.h"
#include "art/widgets/widgets.h"

namespace tolvo::frontend {
class AllPanel;
class Bg2Controller;
class BuyCoinsController;
class DailyRewardedController;
class DimLayer;
class GetCoinController;
class PopupStartController;
class SizeScroll;
}  // namespace tolvo::frontend

namespace tolvo::scenes::front {

namespace theme = art::theme;

// Where a panel waits: 11 world units up.
inline constexpr Vec2 kOutOfSight{0, 939.4f};

// The camera, the sound and music players, and the canvas.
Node Stage(Scene& scene);
// Hidden, and known to the `LoadingHandler`.
Node LoadingScreen(Node canvas);
// Shown with its image off.
Ref<frontend::DimLayer> Shade(Place place, std::string name);
// A hidden panel, out of sight.
Node Popup(Place place, std::string name, Vec2 size, std::string title, Color color = theme::kBlue);
art::Widget<ui::Button> CloseButton(Node panel);
art::Widget<ui::Button> CampaignButton(Node canvas);
// A coin counter that follows the wallet by itself.
art::Widget<ui::Text> Wallet(Place place);

Sprite BoosterIcon(int booster);
// One of the puzzle's characters, such as "fox".
Sprite Portrait(std::string_view character);

// The contents of panels that both the map and the board have. Each fills about 400 x 440 units.
void FillShop(Node page, Ref<frontend::PopupStartController> shop);
void FillFreeCoins(Node page, Ref<frontend::GetCoinController> offers);
void FillAudioSettings(Node page);
// The two ways to more coins are left for the caller to wire.
Ref<frontend::Bg2Controller> Confirmation(Place place, Ref<frontend::PopupStartController> shop, Ref<Object> dim);
struct CoinPacks {
    Node panel;
    Ref<ui::Text> balance;
    art::Widget<ui::Button> close;
};
CoinPacks CoinPackPanel(Place place);
Ref<frontend::BuyCoinsController> BuyCoins(Node layer);

// The sections of the map scene.
void BuildHome(Scene& scene);
void BuildMap(Scene& scene);
Ref<frontend::SizeScroll> LevelTrail(Node canvas);
void AddLevelPopup(Node canvas, Ref<frontend::SizeScroll> map);
void AddLuckyWheel(Node canvas, Ref<frontend::AllPanel> menu);
Ref<frontend::DailyRewardedController> DailyCalendar(Node page);

}  // namespace tolvo::scenes::front
