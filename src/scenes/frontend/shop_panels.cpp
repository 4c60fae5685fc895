// The booster shop with its confirmation, and the two coin panels, on the map and on the board.
#include "frontend/bg2_controller.h"
#include "frontend/buy_coins_controller.h"
#include "frontend/coin_controller.h"
#include "frontend/get_coin_controller.h"
#include "frontend/panels.h"
#include "frontend/popup_start_controller.h"
#include "levels/popup_game.h"
#include "scenes/board/board_parts.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/kit.h"
#include "turns/booster.h"
#include "turns/game_play_controller.h"

namespace tolvo::scenes {
namespace front {
namespace {

using namespace frontend;
using Shop = PopupStartController;

constexpr Vec2 kOfferSize{120, 170};
// Cards 120 wide at this pitch leave gaps of 7, so three of them take 374.
constexpr float kOfferPitch = 127;
constexpr Vec2 kRowSize{370, 76};
// Leaves 8 between rows 76 high. The coin packs use the pitch for their positions, and the free
// coins turn it back into that gap for their column.
constexpr float kRowPitch = 84;

// Keeps the confirmation's picture and price on the offer that was chosen.
class ShowsChosenOffer : public Component {
public:
    Ref<ui::Image> picture;
    Ref<ui::Text> count, price;

private:
    // Copies the static Shop::chosen every time it runs instead of waiting to be told of a change,
    // so whoever changes the choice has nothing else to update.
    void LateUpdate() override {
        // Boosters are numbered from 1. A number outside 1 to 3 makes at() throw, so the choice
        // must be valid whenever this runs.
        picture->sprite = icons.at(Shop::chosen.booster - 1);
        count->text = "x" + std::to_string(Shop::chosen.count);
        price->text = std::to_string(Shop::chosen.price);
    }

    // Must stay in the order of the booster numbers, since booster n takes entry n - 1.
    std::array<Sprite, 3> icons{BoosterIcon(kRowBreaker), BoosterIcon(kColumnBreaker), BoosterIcon(kBreaker)};
};

Ref<ui::Text> TextOn(Node button) {
    // Hidden objects have to be included, because the map fills its shop and free coins pages
    // while they are hidden. Without that the text could be missed.
    return button->GetInChildren<ui::Text>(Include::Hidden);
}

Ref<ui::Text> OfferCard(Node shelf, Ref<Shop> shop, int itemType) {
    // Item types count from 1, so type 4 reads entry 3. A type beyond the table throws here, while
    // the scene is being built.
    const Shop::Offer& offer = Shop::kOffers.at(itemType - 1);
    // Booster 2 stands in the middle: boosters 1, 2 and 3 land at x -127, 0 and 127.
    const Node card = art::Plate(shelf, kOfferSize, theme::kSand).At({(offer.booster - 2) * kOfferPitch, 0});
    art::Picture(card, BoosterIcon(offer.booster), {92, 92}).At({0, 32});
    art::Label(card, "x" + std::to_string(offer.count), 26).At({34, -4}).Sized({50, 36});
    // The price starts as "0". The text is returned so that the shop can write the real one, and
    // the click passes the item type on to ShowBg2.
    return TextOn(art::Button(card, "coin", "0", theme::kGreen, {110, 54})
                      .At({0, -53})
                      .Named("Offer" + std::to_string(itemType))
                      .OnClick(shop, &Shop::ShowBg2, itemType));
}

Ref<ui::Text> StockCount(Node page, int booster) {
    // Uses the same columns as the cards, so each count stands over its booster. The shift of 6
    // makes up for the icon, which sticks out on the left.
    const Node pill = art::Plate(page, {96, 36}, theme::kSmoke).At({(booster - 2) * kOfferPitch + 6, 146});
    art::Picture(pill, BoosterIcon(booster), {46, 46}).Pin(ui::kLeft, {14, 0});
    return art::Label(pill, "0", 22).Stretched({38, 2, 8, 2});
}

// A way to earn coins. The part is the amount.
art::Widget<ui::Text> EarnRow(Node list, const char* icon, const char* caption, std::function<void()> onClick) {
    const Node row = art::Plate(list, kRowSize, theme::kSand).Named(caption);
    art::Icon(row, icon, 52).Pin(ui::kLeft, {40, 0});
    // The right margin of 130 keeps the caption clear of the button, whose left edge is 66 + 57 =
    // 123 from the row's right edge.
    art::Writing(row, caption, 22).Stretched({78, 4, 130, 4}).Aligned(Align::Start);
    const auto button = art::Button(row, "coin", "0", theme::kGreen, {114, 58}).Pin(ui::kRightEdge, {-66, 0});
    return {row, TextOn(button.Named(caption).OnClick(std::move(onClick)))};
}

}  // namespace

// Serves both the map's menu and the board's shop. It sets the fields for the coins, stocks and
// prices, so code that reads them, such as SellBoosters, must run afterwards.
void FillShop(Node page, Ref<Shop> shop) {
    shop->textCoins = art::CoinCounter(page).At({0, 204});
    shop->numberItem1 = StockCount(page, kRowBreaker);
    shop->numberItem2 = StockCount(page, kColumnBreaker);
    shop->numberItem3 = StockCount(page, kBreaker);
    const Node singles = art::Holder(page, "Singles").At({0, 32});
    // SideMenu looks this holder up by its name.
    const Node bundles = art::Holder(page, "Bundles").At({0, -146});
    // The last argument picks the entry of Shop::kOffers. Reordering that table would put prices
    // into the wrong fields, because the pairing is written out by hand here.
    shop->row1Price = OfferCard(singles, shop, 1);
    shop->column1Price = OfferCard(singles, shop, 2);
    shop->breaker1Price = OfferCard(singles, shop, 3);
    shop->row5Price = OfferCard(bundles, shop, 4);
    shop->column5Price = OfferCard(bundles, shop, 5);
    shop->breaker5Price = OfferCard(bundles, shop, 6);
}

// Builds the panel for both scenes and links shop and confirmation to the same panel, dim layer
// and coin counter. The caller supplies the dim layer and sets what differs, such as allPanel on
// the map or StartPopup on the board.
Ref<Bg2Controller> Confirmation(Place place, Ref<Shop> shop, Ref<Object> dim) {
    const Node panel = Popup(place, "Confirmation", {400, 480}, "Buy", theme::kGreen);
    const auto confirmation = panel.Add<Bg2Controller>();
    shop->bg2 = panel;
    shop->bg2Panel = confirmation->panel = dim;
    shop->ownCoins = confirmation->ownCoins = art::CoinCounter(panel).At({0, 160});

    const auto offer = panel.Add<ShowsChosenOffer>();
    art::Sunburst(panel, 230).At({-70, 40});
    // The picture, count and price stay blank until ShowsChosenOffer first runs.
    offer->picture = art::Picture(panel, {}, {130, 130}).At({-70, 40});
    offer->count = art::Label(panel, "", 34).At({-18, -8}).Sized({70, 46});
    art::Icon(panel, "coin", 54).At({58, 40});
    offer->price = art::Writing(panel, "", 44).At({128, 40}).Sized({76, 60}).Aligned(Align::Start);

    confirmation->testtt = art::Writing(panel, "", 24).At({0, -76}).Sized({350, 40});
    // Shares its row with the two buttons below and overlaps them, so it is an alternative to that
    // pair and should not be shown along with it.
    confirmation->buyButton =
        art::Button(panel, "Buy", theme::kGreen, {250, 74}).At({0, -158}).OnClick(shop, &Shop::BuyButtonClick);
    // This button and the next get no click handler here. The map and the board each add their
    // own, because they open different panels.
    confirmation->getFreeCoinsBT = art::Button(panel, "Free coins", theme::kBlue, {168, 66}).At({-89, -158});
    confirmation->buyCoinsBT = art::Button(panel, "Buy coins", theme::kOrange, {168, 66}).At({89, -158});
    CloseButton(panel).OnClick(confirmation, &Bg2Controller::CloseButton, false);
    return confirmation;
}

void FillFreeCoins(Node page, Ref<GetCoinController> offers) {
    offers->textCoins = art::CoinCounter(page).At({0, 204});
    const Node list = art::Column(page, "Ways", kRowPitch - kRowSize.y).At({0, -32});
    // The order of this list is the order of the rows and of watchVideo_Coins: Vungle 0, Adcolony
    // 1, AdMerrow 2.
    for (const auto watch :
         {&GetCoinController::ShowVungle, &GetCoinController::ShowAdcolony, &GetCoinController::ShowAdMerrow}) {
        // Captures by value, since the handler outlives both the loop variable and this call.
        const auto row = EarnRow(list, "video", "Watch a video", [=] { ((*offers).*watch)(); });
        if (watch == &GetCoinController::ShowAdcolony) row.Tagged("AdcolonyBT");
        offers->watchVideo_Coins.push_back(row);
    }
    const auto rate = EarnRow(list, "star", "Rate the game", [=] { offers->RateButton(); });
    offers->rate = rate;
    offers->rate_Coins = rate;
    offers->loginfbbt = art::Button(list, "globe", "Log in", theme::kBlue, {220, 58})
                            .OnClick(offers, &GetCoinController::LoginFacebook);
    // Starts hidden and without a handler. On the map AddInvitePanel makes it open the invite
    // panel.
    offers->inviteButton = art::Button(list, "share", "Invite", theme::kBlue, {220, 58}).Hidden();
}

// Returns the close button without a handler, because each caller closes the panel in its own way:
// through CoinController on the map's canvas, through BuyCoinsController in BuyCoins.
CoinPacks CoinPackPanel(Place place) {
    constexpr std::array kPacks{"100", "550", "1,200"};
    const Node panel = Popup(place, "CoinPacks", {420, 480}, "Coins", theme::kOrange);
    for (int pack = 0; pack < std::ssize(kPacks); ++pack) {
        // The rows stand at y 76, -8 and -92.
        const Node row = art::Plate(panel, kRowSize, theme::kSand).At({0, 76 - pack * kRowPitch});
        // Icons grow with the pack: 48, 57 and 66.
        art::Icon(row, pack == 0 ? "coin" : "coins", 48 + 9 * pack).Pin(ui::kLeft, {46, 0});
        art::Writing(row, kPacks[pack], 32).Stretched({94, 4, 130, 4}).Aligned(Align::Start);
        // The buttons cannot be pressed, in keeping with the notice below the rows.
        art::Button(row, "Buy", theme::kGreen, {114, 58}).Pin(ui::kRightEdge, {-66, 0}).part->interactable = false;
    }
    art::Writing(panel, "The store is closed. Rescue animals to earn coins!", 22).At({0, -172}).Sized({350, 60});
    return {panel, Wallet(panel).At({0, 160}), CloseButton(panel)};
}

Ref<BuyCoinsController> BuyCoins(Node layer) {
    const auto buyCoins = layer.Add<BuyCoinsController>();
    // Made before the packs, so that the shade lies behind them.
    const auto dim = Shade(layer, "BuyShade");
    const CoinPacks packs = CoinPackPanel(layer);
    dim->panels = {packs.panel};
    buyCoins->Panel = dim->object;
    buyCoins->BuyCoinsPanel = packs.panel;
    buyCoins->otherCoinNumbers = packs.balance;
    packs.close.OnClick(buyCoins, &BuyCoinsController::Hide_BuyCoinsPanel);
    return buyCoins;
}

namespace {

Ref<Shop> BoardShop(Node layer, Ref<CoinController> coins) {
    // The root is what gets hidden and moved, and it carries both controllers. The visible panel
    // is its child, so PopupStart and Shopsss refer to different objects.
    const Node root = art::Holder(layer, "Shop").At(kOutOfSight).Hidden();
    const Node panel = art::Panel(root, {436, 570}, "Shop");
    const auto shop = root.Add<Shop>();
    const auto closer = root.Add<ShopController>();
    FillShop(art::Holder(panel, "Offers").At({0, -10}), shop);
    CloseButton(panel).OnClick(PlayClick).OnClick(closer, &ShopController::Close);
    closer->coinController = coins;
    // Has to follow FillShop, which creates the counter.
    closer->ownCoins = shop->textCoins;
    shop->PopupStart = panel;
    coins->Shopsss = root;
    return shop;
}

void AddBoardFreeCoins(Node layer, Ref<CoinController> coins) {
    const auto dim = Shade(layer, "CoinShade");
    const Node panel = Popup(layer, "FreeCoins", {436, 570}, "Free Coins");
    const Node page = art::Holder(panel, "Offers").At({0, -10});
    FillFreeCoins(page, page.Add<GetCoinController>());
    CloseButton(panel).OnClick([coins] { coins->MoveDown(); });
    dim->panels = {panel};
    coins->CoinBg = dim->object;
    coins->Coinsss = panel;
}

void SellBoosters(const board::Wiring& board, Ref<Shop> shop, Ref<CoinController> coins, Ref<Object> dim) {
    // In the order of the boosters' types.
    const std::array counts{shop->numberItem3, shop->numberItem2, shop->numberItem1};
    for (const Ref<match3::Booster>& booster : board.hud->GetAllInChildren<match3::Booster>()) {
        // The type serves as an index: type 0 shows numberItem3 and type 2 numberItem1. Any type
        // beyond 2 makes at() throw.
        booster->shopCount = counts.at(static_cast<int>(booster->type));
        // Added next to whatever handlers the booster's button already has. The references are
        // captured by value, as this function has returned long before a click.
        booster->object->Get<ui::Button>()->onClick.Add([=] {
            SetDim(dim, true);
            coins->MoveDown(CoinController::kShopPanel);
        });
    }
}

}  // namespace
}  // namespace front

void AddBoardShop(const board::Wiring& board) {
    using namespace front;
    const Ref<match3::PopupGame> dialogs = board.driver->popupGame;
    const Node layer = art::Layer(board.hud, "CoinPanels");
    // One step above the dialogs, so a coin panel opened from a dialog covers it.
    board::Lift(layer, board::kDialogOrder + 1);
    const auto coins = layer.Add<CoinController>();
    // Comes before the shop and the confirmation, so it darkens the board behind both.
    const auto shopDim = Shade(layer, "ShopShade");
    const auto shop = BoardShop(layer, coins);
    const auto confirmation = Confirmation(layer, shop, shopDim->object);
    AddBoardFreeCoins(layer, coins);
    const auto buyCoins = BuyCoins(layer);

    shopDim->panels = {shop->object, shop->bg2};
    confirmation->StartPopup = shop->PopupStart;
    // One panel, the confirmation, is shared by the coin controller, the dialogs and the board's
    // driver.
    coins->Bg2 = dialogs->bg_2 = board.driver->bg2 = shop->bg2;
    coins->popupGame = buyCoins->popupGame = dialogs;
    board.driver->coinPanel = coins->Coinsss;
    SellBoosters(board, shop, coins, shopDim->object);

    // The return type is spelled out as a reference. Without it the lambda would return a copy,
    // and the handlers would be added to that copy instead of the button.
    const auto clickOf = [](Ref<Object> button) -> Event<>& { return button->Get<ui::Button>()->onClick; };
    // The dialogs' own buttons get this handler before the ones that open a coin panel. The
    // confirmation's buttons are left out, since they do not belong to that dialog.
    for (const Ref<Object>& button : {dialogs->getFreeCoinsBT, dialogs->buyCoinsBT}) {
        clickOf(button).Add(dialogs, &match3::PopupGame::MoveDown_dialogBuyMove);
    }
    for (const Ref<Object>& button : {dialogs->getFreeCoinsBT, confirmation->getFreeCoinsBT}) {
        // BoardShop puts ShopController on the same object as the shop, which is why it can be
        // fetched from there.
        clickOf(button).Add(shop->object->Get<ShopController>(), &ShopController::GetCoin);
    }
    for (const Ref<Object>& button : {dialogs->buyCoinsBT, confirmation->buyCoinsBT}) {
        clickOf(button).Add(buyCoins, &BuyCoinsController::Show_BuyCoinsPanel);
    }

    // The back key clears the whole layer away, since the pause dialog opens underneath it.
    dialogs->coinPanle = layer;
    // Passes true, whereas the confirmation's own close button passes false.
    dialogs->closeBoosterPanel.Add(confirmation, &Bg2Controller::CloseButton, true);
    dialogs->closeCoinPanel.Add([=] {
        // Both checks keep a panel that is not open from being closed again, while the shop slides
        // away in either case.
        if (IsShown(buyCoins->BuyCoinsPanel)) buyCoins->Hide_BuyCoinsPanel();
        if (IsShown(coins->objectTarget)) coins->MoveUp();
        SlideAway(shop->object, kAbove);
    });
}

}  // namespace tolvo::scenes
