// The popup stack and the fixed-button map, which no scene of the game carries.
#include "frontend/front_end.h"
#include "frontend/popup_manager.h"
#include "frontend/read_json_map.h"
#include "platform/storage/assets.h"

namespace tolvo::frontend {
namespace {

std::string told;

// Notes its name in capitals when it is shown, and in small letters when it is hidden.
struct NotingPopup : IPopupController {
    explicit NotingPopup(char letter) : name(letter) {}
    float OnShow() override { return (told += std::toupper(name)).size(); }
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
    EXPECT_FALSE(stack->BackKeyHandler());

    stack->ShowPopup(a, false);
    stack->ShowPopup(b, false);
    stack->ShowPopup(a, false);
    EXPECT_EQ(toldAfter(0.4f), "Aa");
    EXPECT_EQ(toldAfter(0.2f), "B");
    stack->ShowPopup(c, true);
    stack->SendMessageToPopup("!", "");
    EXPECT_EQ(toldAfter(1), "bc!C");
    stack->HideTopPopup();
    EXPECT_EQ(toldAfter(1), "cA");

    stack->ShowPopup(b, false);
    toldAfter(1);
    stack->HideAllPopup();
    EXPECT_EQ(toldAfter(0.9f), "b");
    EXPECT_TRUE(stack->blackScreen->IsActive());
    engine.Run(0.2f);
    EXPECT_FALSE(stack->blackScreen->IsActive());
}

TEST(FixedMap, ItNamesItsButtonsStoresTheirModesAndFlagsTheTenth) {
    Engine engine;
    const Node content = ui::CreateElement(ui::CreateCanvas({}, "Canvas"), "Content");
    Ref<ReadJsonMap> map;
    Build([&] {
        map = content.Add<ReadJsonMap>();
        map->level = Assets::Read("_New/LevelList.json");
        map->bg = content->Get<ui::Element>();
        map->flag = content.Child("Flag");
        map->loading = map->P_star1 = map->P_star2 = map->P_star3 = content.Child("Spare");
        for (int i = 0; i < 12; ++i) {
            const Node button = ui::CreateElement(content, "Button").At({0, 100 * i, 0});
            button.Child("Icon").Add<ui::Image>();
            button.Child("Plate").Add<ui::Image>();
            Node(button->Child(1)).Child("Number").Add<ui::Text>();
            map->item.push_back(button);
        }
    });
    engine.Step();
    EXPECT_EQ(Prefs::GetString("ModeLevel4"), "boss_battle");
    EXPECT_EQ(map->flag->Position(), map->item[9]->Position());
    EXPECT_EQ(map->bg->AnchoredPosition().y, -1000);
    EXPECT_THAT(Failures(), testing::IsEmpty());
}

}  // namespace
}  // namespace tolvo::frontend
