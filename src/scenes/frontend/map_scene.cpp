// The scene "MapLevel": the trail, the buttons over it, the side menu and the panels that open from them.
// Later children lie on top, and the quit popup with the dim layer "Panel" must be able to cover the wheel.
#include "frontend/all_button.h"
#include "frontend/all_panel.h"
#include "frontend/bg2_controller.h"
#include "frontend/buy_coins_controller.h"
#include "frontend/coin_controller.h"
#include "frontend/daily_rewarded_controller.h"
#include "frontend/get_coin_controller.h"
#include "frontend/home_controller.h"
#include "frontend/panels.h"
#include "frontend/popup_start_controller.h"
#include "frontend/size_scroll.h"
#include "platform/scene/scene.h"
#include "scenes/frontend/kit.h"

namespace tolvo::scenes::front {
namespace {

using namespace frontend;

constexpr Vec2 kMenuSize{436, 660};
constexpr Vec2 kMenuIn{0, -10};
// Same height as kMenuIn, so the menu travels sideways only. With a width of 436 its right edge
// waits at x -520 + 218 = -302.
constexpr Vec2 kMenuOut{-520, -10};
constexpr float kHudButton = 62;

// Serves both the buttons over the map and the tabs inside the menu. The tab string is the key
// that OnClickButton receives, and it is moved into the handler, which outlives this call.
art::Widget<ui::Button> TabButton(Place place, Ref<AllPanel> menu, const char* icon, Color color, std::string tab) {
    return art::RoundButton(place, icon, color, kHudButton).OnClick(menu, &AllPanel::OnClickButton, std::move(tab));
}

// On the side that faces the map, where its pulsing ring has room and covers neither button beside it.
Ref<NotifyRwd> RewardBadge(Node button) {
    // The button is 62 wide, so its left edge is at -31 and the badge's centre lies 9 beyond it.
    constexpr Vec2 kCorner{-40, 0};
    const auto badge = button.Add<NotifyRwd>();
    // Made before the disc, so the ring lies behind it. At a scale of 0.4 it starts 44 wide.
    badge->circle = art::Picture(button, Sprite("ui/ring"), {110, 110}).Tinted(theme::kYellow).At(kCorner).Scaled(0.4f);
    badge->notifyObj = art::Disc(button, 28, theme::kRed).At(kCorner).Named("RewardBadge");
    art::Label(badge->notifyObj, "!", 22).Sized({26, 28});
    return badge;
}

// Needs menu->buyCoinsController, which BuildMap sets just before, and a DailyRewardedController
// already on the dailyReward page, which SideMenu prepares. Calling it earlier would reach through
// empty references.
void AddHud(Node hud, Ref<AllPanel> menu) {
    CampaignButton(hud);
    const auto wallet = Wallet(hud).Pin(ui::kTop, {-10, -44});
    menu->buyCoinsController->CoinNumbers = wallet;
    // A child of the wallet, so it stays at the wallet's right edge wherever that is pinned.
    art::RoundButton(wallet, "plus", theme::kGreen, 46)
        .Pin(ui::kRightEdge, {14, 0})
        .Named("BuyCoins")
        .OnClick(menu->buyCoinsController, &BuyCoinsController::Show_BuyCoinsPanel);
    TabButton(hud, menu, "gear", theme::kBlue, "setting").Pin(ui::kTopRight, {-44, -46}).Named("Settings");
    TabButton(hud, menu, "shop", theme::kPurple, "shop").Pin(ui::kTopRight, {-44, -198}).Named("Shop");
    const Node gift =
        TabButton(hud, menu, "gift", theme::kPink, "reward").Pin(ui::kTopRight, {-44, -122}).Named("Daily");
    menu->dailyReward->Get<DailyRewardedController>()->notifyRwd = RewardBadge(gift);
}

void AddTabs(Node panel, Ref<AllPanel> menu) {
    struct Tab {
        const char* name;
        const char* icon;
        Color color;
    };
    // In the order of the highlights.
    constexpr std::array<Tab, 4> kTabs{{{"reward", "gift", theme::kPink},
                                        {"getcoin", "coins", theme::kGreen},
                                        {"shop", "shop", theme::kPurple},
                                        {"setting", "gear", theme::kBlue}}};
    const Node strip = art::Plate(panel, {380, 88}, theme::kSand, 30).Pin(ui::kBottom, {0, 78}).Named("Tabs");
    for (int i = 0; i < std::ssize(kTabs); ++i) {
        // Centres the four tabs on the strip: i = 0 gives x -141 and i = 3 gives 141. With plates
        // 90 wide, a step of 94 leaves a gap of 4.
        const Vec2 place{(i - 1.5f) * 94, 0};
        // The highlight is made before its button so that it lies behind it. The index ties it to
        // the tab, so the table and allButtongBg must keep the same order.
        menu->allButtongBg[i] = art::Plate(strip, {90, 80}, theme::kYellow, 27).At(place).Hidden();
        TabButton(strip, menu, kTabs[i].icon, kTabs[i].color, kTabs[i].name).At(place).Named(kTabs[i].name);
    }
}

// Builds one blank row. AddInvitePanel stores the function itself in menu->friendItem, so rows can
// be made later, when the friends are known.
Node FriendRow(Place place) {
    const Node row = art::Holder(place, "Friend", {340, 56});
    art::Plate(row, {340, 56}, theme::kSand);
    art::Disc(row, 48).At({-138, 0});
    art::Picture(row, {}, {44, 44}).At({-138, 0});
    art::Writing(row, "", 22).At({-24, 0}).Sized({160, 40});
    art::Toggle(row, false).At({114, 0});
    return row;
}

// Must run after SideMenu, which creates the three invite buttons that are wired at the end.
void AddInvitePanel(Node canvas, Ref<AllPanel> menu) {
    // Taking away twice the menu's offset of -10 makes the popup 20 taller, 680 in all. Centred on
    // the canvas it reaches from -340 to 340, and so covers the open menu, which spans -340 to
    // 320.
    const Node panel = Popup(canvas, "InvitePanel", kMenuSize - 2.f * Vec2(0, kMenuIn.y), "Invite");
    panel.Add<FBInvitePanel>();
    menu->invitePanel = panel;
    menu->friendItem = FriendRow;
    menu->friendListBoard = art::Column(panel, "Friends", 6).At({0, 50});
    art::Writing(panel, "Select all").At({-70, -180}).Sized({160, 40});
    // The new state of the toggle is dropped here, because SellectAll takes no argument.
    menu->selectAll =
        art::Toggle(panel, false).At({80, -180}).Named("SelectAll").OnChanged([menu](bool) { menu->SellectAll(); });
    art::Button(panel, "Send", theme::kGreen, {220, 68}).At({0, -260}).OnClick(menu, &AllPanel::SendButton);
    CloseButton(panel).Named("CloseInvite").OnClick(PlayClick).OnClick(menu, &AllPanel::CloseButtonOther, panel);

    // The pages carry ShopSidePanel and GetCoinSidePanel, and asking for the base types
    // PopupStartController and GetCoinController finds them.
    const Ref<Object> inShop = menu->shop->Get<PopupStartController>()->inviteButton;
    const Ref<Object> inFreeCoins = menu->getCoinFree->Get<GetCoinController>()->inviteButton;
    for (const Ref<Object>& button : {menu->invitefb, inShop, inFreeCoins}) {
        button->Get<ui::Button>()->onClick.Add([menu] { menu->OnClickButton("invite"); });
    }
}

void FillSettings(Node page, Ref<AllPanel> menu) {
    FillAudioSettings(art::Holder(page, "Switches").At({0, 80}));
    // Searches upwards from the page, so LoginFB must already be on the canvas. BuildMap adds it
    // before it builds the menu.
    const auto login = page->GetInParents<LoginFB>();
    // The three buttons made with this share one spot, so they replace one another instead of
    // standing side by side.
    const auto social = [&](const char* icon, const char* caption, Color color) {
        return art::Button(page, icon, caption, color, {260, 70}).At({0, -110});
    };
    menu->loginfb = social("globe", "Log in", theme::kBlue).OnClick(login, &LoginFB::LoginFacebook);
    menu->invitefb = social("share", "Invite", theme::kBlue);
    menu->hideInvitefb = social("tick", "Invite", theme::kGrey).Named("Inviting").Hidden();
}

Ref<AllPanel> SideMenu(Node canvas) {
    const auto panel = art::Panel(canvas, kMenuSize).Named("SideMenu").At(kMenuOut);
    const auto menu = panel.Add<AllPanel>();
    // An empty holder that marks where the open menu belongs, while the panel itself starts at
    // kMenuOut.
    menu->sidePPos = art::Holder(canvas, "SideMenuPlace").At(kMenuIn);
    menu->title = art::Ribbon(panel, "", theme::kOrange, 390).Pin(ui::kTop, {0, -6});
    // The four pages share one place and start hidden, so opening a tab means showing its page and
    // hiding the others.
    const auto page = [&](const char* name) { return art::Holder(panel, name, {400, 480}).At({0, 36}).Hidden(); };
    menu->getCoinFree = page("FreeCoins");
    menu->shop = page("Shop");
    menu->dailyReward = page("DailyReward");
    menu->Setting = page("Setting");

    const auto offers = menu->getCoinFree->Add<GetCoinSidePanel>();
    FillFreeCoins(menu->getCoinFree, offers);
    const auto shop = menu->shop->Add<ShopSidePanel>();
    FillShop(menu->shop, shop);
    shop->inviteButton = art::RoundButton(menu->shop, "share", theme::kBlue, 48).At({-150, 204}).Named("Invite");
    // Must follow FillShop, which creates the holder named "Bundles". Renaming that holder breaks
    // this lookup.
    menu->combo = menu->shop->FindChild("Bundles")->Get<ui::Element>();
    DailyCalendar(menu->dailyReward);
    FillSettings(menu->Setting, menu);
    // Added after the pages, so the tabs lie above them.
    AddTabs(panel, menu);
    CloseButton(panel).OnClick(menu, &AllPanel::CloseButton, false);
    return menu;
}

void AddPurchasePanels(Node canvas, Ref<AllPanel> menu, Ref<AllButton> keys) {
    const auto shop = menu->shop->Get<PopupStartController>();
    // Uses menu->firstPanel as the dim layer, so BuildMap has to assign it before this call.
    const auto confirmation = Confirmation(canvas, shop, menu->firstPanel);
    shop->allPanel = confirmation->allPanel = menu;

    // Made after the confirmation, so this shade can cover it when the coin packs open on top.
    const auto dim = Shade(canvas, "CoinShade");
    const CoinPacks packs = CoinPackPanel(canvas);
    const auto coins = canvas.Add<CoinController>();
    dim->panels = {packs.panel};
    coins->Coinsss = keys->coinPanle = menu->getCoin = packs.panel;
    // Four fields share the confirmation's panel. BuildMap reads menu->bg2 afterwards to list it
    // under the dim layer.
    coins->Bg2 = keys->bg_2 = menu->bg = menu->bg2 = confirmation->object;
    coins->CoinBg = dim->object;
    coins->allPanel = menu;
    // MoveDown is used here without an argument and below with one, so lambdas spell out the call.
    // A pointer to a member function would not carry a default argument.
    packs.close.OnClick([coins] { coins->MoveDown(); });

    // Trying to buy with too few coins is what opens the Free Coins tab.
    confirmation->getFreeCoinsBT->Get<ui::Button>()->onClick.Add(shop, &PopupStartController::BuyButtonClick);
    confirmation->buyCoinsBT->Get<ui::Button>()->onClick.Add([coins] { coins->MoveDown(CoinController::kCoinsPanel); });
    keys->coinController = coins;
    keys->bg2Controller = confirmation;
}

Node QuitPopup(Node canvas, Ref<AllButton> keys) {
    const Node panel = Popup(canvas, "Quit", {400, 380}, "Quit", theme::kRed);
    art::Picture(panel, Portrait("bunny"), {130, 130}).At({0, 66});
    art::Writing(panel, "Do you want to quit the game?", 24).At({0, -32}).Sized({350, 40});
    art::Button(panel, "Yes", theme::kRed, {160, 72}).At({-88, -112}).OnClick(keys, &AllButton::Quit_Yes);
    // The panel is bound to the click, so MoveOut_Popup is told which popup to move.
    art::Button(panel, "No", theme::kGreen, {160, 72}).At({88, -112}).OnClick(keys, &AllButton::MoveOut_Popup, panel);
    return panel;
}

}  // namespace

// The order of creation is also the order of drawing, and many steps read fields that earlier ones
// set. Moving a line can therefore change what covers what, or hand on a reference that is still
// empty.
void BuildMap(Scene& scene) {
    const Node canvas = Stage(scene);
    canvas.Add<LoginFB>();
    canvas.Add<AdconlonyController>();
    const auto map = LevelTrail(canvas);
    const Node hud = art::Layer(canvas, "Hud");
    const auto buyCoins = BuyCoins(art::Layer(canvas, "BuyCoins"));
    // Made after the hud and before the menu, so it darkens the map's buttons and leaves the menu
    // bright.
    const auto dim = Shade(canvas, "Panel");
    const auto menu = SideMenu(canvas);
    const auto keys = canvas.Add<AllButton>();

    // These links come before the Add calls below, several of which read them from menu at once.
    menu->firstPanel = map->panel1 = dim->object;
    menu->sizeScroll = keys->sizeScroll = map;
    menu->buyCoinsController = buyCoins;
    menu->allButton = keys;
    buyCoins->allPanel = keys->allPanel = menu;
    AddHud(hud, menu);
    // The wheel goes into the hud, which puts it beneath the dim layer.
    AddLuckyWheel(hud, menu);
    AddInvitePanel(canvas, menu);
    AddLevelPopup(canvas, map);
    AddPurchasePanels(canvas, menu, keys);
    keys->Popup_Quit = QuitPopup(canvas, keys);
    // Read after AddLevelPopup, which is given the map to work on.
    keys->playPopup = map->PopupLevel;
    menu->_start = map->forground;
    // Comes late because menu->bg2 is set in AddPurchasePanels and Popup_Quit just above. Listed
    // sooner, they would be empty.
    dim->panels = {menu->object, map->forground, menu->bg2, keys->Popup_Quit};
    // The last child of the canvas, so loading covers everything else.
    map->loading = LoadingScreen(canvas);
}

}  // namespace tolvo::scenes::front
