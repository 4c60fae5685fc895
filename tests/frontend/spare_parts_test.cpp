// What ordinary play never reaches: the popup stack, the fixed-button map, the social and advertising leftovers and the
// sprite demonstration. The coin reward that nothing pays is with the other rewards.
#include "board/grid.h"
#include "board/tile.h"
#include "board/tile_spawner.h"
#include "frontend/all_panel.h"
#include "frontend/demo_game_play.h"
#include "frontend/front_end.h"
#include "frontend/get_coin_controller.h"
#include "frontend/popup_manager.h"
#include "frontend/read_json_map.h"
#include "platform/storage/assets.h"
#include "turns/map_controller.h"

namespace tolvo::frontend {
namespace {

// Both the popups and the test write here, in the order things happen. toldAfter empties it with
// every reading, so each expected string holds only what came since the last one.
std::string told;

// Notes its name in capitals when it is shown, and in small letters when it is hidden.
struct NotingPopup : IPopupController {
    explicit NotingPopup(char letter) : name(letter) {}
    float OnShow() override { return (told += std::toupper(name)).size(); }
    // The returned 1 is the length of the exit in seconds. The next popup is due at half of it,
    // which is why the test looks at 0.4 s and again 0.2 s later.
    float OnHide() override {
        told += name;
        return 1;
    }
    bool OnBack() override { return true; }
    void OnMessage(const std::string& message, const std::string&) override { told += name + message; }

    char name;
};

TEST(PopupStack, OnlyTheTopPopupShowsAndTheNextComesHalfwayThroughItsExit) {
    Engine engine;
    const Node root = Create({}, "Popups");
    const auto stack = root.Add<PopupManager>();
    stack->blackScreen = root.Child("Backdrop").Hidden();
    const auto a = root.Add<NotingPopup>('a'), b = root.Add<NotingPopup>('b'), c = root.Add<NotingPopup>('c');
    const auto toldAfter = [&](float seconds) {
        engine.Run(seconds);
        return std::exchange(told, "");
    };
    // With nothing on the stack, the back key has to be reported as not handled.
    EXPECT_FALSE(stack->BackKeyHandler());

    // The third call names a popup that is already on the stack and adds nothing. So A shows,
    // gives way to b with an "a", and B follows alone.
    stack->ShowPopup(a, false);
    stack->ShowPopup(b, false);
    stack->ShowPopup(a, false);
    EXPECT_EQ(toldAfter(0.4f), "Aa");
    EXPECT_EQ(toldAfter(0.2f), "B");
    // With true, the popup being covered leaves the stack for good: b goes out here, and when c is
    // hidden later it is a that returns. The message reaches c before its capital, so c is already
    // the top while b is still leaving.
    stack->ShowPopup(c, true);
    stack->SendMessageToPopup("!", "");
    EXPECT_EQ(toldAfter(1), "bc!C");
    stack->HideTopPopup();
    EXPECT_EQ(toldAfter(1), "cA");

    stack->ShowPopup(b, false);
    toldAfter(1);
    // Only b was visible, so only b is told to hide, and a does not come back. The backdrop waits
    // for the whole exit: still there at 0.9 s, gone by 1.1 s.
    stack->HideAllPopup();
    EXPECT_EQ(toldAfter(0.9f), "b");
    EXPECT_TRUE(stack->blackScreen->IsActive());
    engine.Run(0.2f);
    EXPECT_FALSE(stack->blackScreen->IsActive());
}

TEST(FixedMap, ItNamesItsButtonsStoresTheirModesAndFlagsTheTenth) {
    Engine engine;
    // Two keys are set, and the check on the plates expects the first two opaque and the third
    // transparent.
    for (const char* won : {"Level0", "Level1"}) Prefs::SetString(won, "Finish");
    const Node content = ui::CreateElement(ui::CreateCanvas({}, "Canvas"), "Content");
    Ref<ReadJsonMap> map;
    Build([&] {
        map = content.Add<ReadJsonMap>();
        map->level = Assets::Read("_New/LevelList.json");
        map->bg = content->Get<ui::Element>();
        map->flag = content.Child("Flag");
        // One spare node stands in for four fields that the test never looks at.
        map->loading = map->P_star1 = map->P_star2 = map->P_star3 = content.Child("Spare");
        for (int i = 0; i < 12; ++i) {
            const Node button = ui::CreateElement(content, "Button").At({0, 100 * i, 0});
            // The order of the children matters: the plate must come second, because both the
            // number below and the alpha check reach it as Child(1).
            button.Child("Icon").Add<ui::Image>();
            button.Child("Plate").Add<ui::Image>();
            Node(button->Child(1)).Child("Number").Add<ui::Text>();
            map->item.push_back(button);
        }
    });
    engine.Step();
    EXPECT_EQ(Prefs::GetString("ModeLevel4"), "boss_battle");
    // A level's plate shows it played once the one before it is won.
    const auto plateAlpha = [&](int i) { return map->item[i]->Child(1)->Get<ui::Image>()->color.a; };
    EXPECT_EQ(std::vector({plateAlpha(0), plateAlpha(1), plateAlpha(2)}), std::vector({1.f, 1.f, 0.f}));
    EXPECT_EQ(map->flag->Position(), map->item[9]->Position());
    EXPECT_EQ(map->bg->AnchoredPosition().y, -1000);
    EXPECT_THAT(Failures(), testing::IsEmpty());
}

TEST(InvitePanel, ItListsTheChosenFriendsAndOpensAgainAfterClosing) {
    Visitor visitor;
    Prefs::SetInt("loginfb", 1);
    visitor.OpenMap();
    const Ref<AllPanel> menu = FindFirst<AllPanel>();
    // The two lists run in parallel: row 0 is Ada with 17, row 1 is Bo with 42.
    menu->friendName = {"Ada", "Bo"};
    menu->friendIDsFromFB = {"17", "42"};

    visitor.Taps({"Settings", "Invite"});
    for (const int row : {0, 1}) menu->LoadFriendImgFromID({}, row);
    visitor.Taps({"SelectAll", "Send"});
    EXPECT_TRUE(visitor.SeesText("Bo"));
    EXPECT_THAT(menu->listToSend, testing::ElementsAre("17", "42"));

    // Send is tapped without SelectAll this time, so an empty list proves that the earlier choice
    // did not outlive the closing.
    visitor.Taps({"CloseInvite", "Invite", "Send"});
    EXPECT_THAT(menu->listToSend, testing::IsEmpty());
    visitor.Back();
    visitor.Taps({"No"});
    EXPECT_FALSE(visitor.Reaches("Send"));
}

TEST(AdAdapter, ItTakesItsVideoOffTheListAndPutsItBack) {
    Visitor visitor;
    visitor.OpenMap();
    visitor.Taps({"Shop", "getcoin"});
    // Unavailable comes first, so the count falls to 2 and must then climb to 3. The other way
    // round, the return to the list would go unproved.
    for (const bool available : {false, true}) {
        FindFirst<AdconlonyController>()->OnAdAvailabilityChange(available, "");
        visitor.Step();
        EXPECT_EQ(std::ranges::count(visitor.Buttons(), "Watch a video", &playtest::ButtonSighting::name),
                  available ? 3 : 2);
    }
}

TEST(SpriteDemonstration, ItSeatsItsPieceOnItsCellAndKeepsGoing) {
    Visitor visitor;
    Visitor::HasWon(1);
    visitor.PlayLevel(2);
    const match3::MapController& board = match3::Board();
    const auto demo = Create({}, "Demo").Add<DemoGamePlay>();
    demo->grid = board.gridList.at(board.gridList.size() / 2);
    demo->tile = FindFirst<match3::Tile>();
    demo->mainRenderTileList = demo->enhanceRenderTileList = demo->mainRenderGridList = demo->staticRenderGridList =
        demo->dynamicRenderTileList = board.tileSpawner->matchObjectSprite;
    visitor.Step();
    // The piece is pushed off its place first. Otherwise the positions could agree without the
    // demonstration having moved anything.
    demo->tile->object->SetLocalPosition(kOne);
    visitor.Wait(3.1f);
    EXPECT_EQ(demo->tile->object->Position(), demo->grid->object->Position());
}

}  // namespace
}  // namespace tolvo::frontend
