// The interface toolkit, driven through the pointer as a player would.
#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/overlay.h"
#include "platform/window/window.h"

namespace tolvo::ui {
namespace {

using testing::ElementsAre;

// The centre of the 540 by 960 screen. A box placed on the canvas with no offset lies around this
// point, so the expected numbers below are counted from here, with y growing upwards.
constexpr Vec2 kMiddle{270, 480};

// Compares x and y only, within a hundredth of a unit, so one matcher serves flat points and
// positions in space alike. The listener prints the actual point when an expectation fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return Distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

// Builds a small interface for each test and feeds it pointer events. An event is only queued by
// Input and takes effect in the engine step that follows, so each helper does both. The engine is
// declared before the canvas and therefore exists when the canvas is created and outlives it.
class Interface : public testing::Test {
protected:
    // Any failure logged along the way fails the test, even if its own expectations held. The
    // fixture's members are still alive at this point.
    void TearDown() override { EXPECT_THAT(Failures(), testing::IsEmpty()); }

    static Node Box(Place place, Vec2 size, Vec2 offset = {}, Color color = kWhite) {
        const Node box = CreateElement(place, "Box", size);
        box->Get<Element>()->SetAnchoredPosition(offset);
        box.Add<Image>(Sprite(), color);
        return box;
    }
    // Every button made here adds to the same counter, so a test with several buttons learns how
    // many clicks there were, not whose they were.
    Ref<Button> Counting(Node box) {
        const Ref<Button> button = box.Add<Button>();
        button->onClick.Add([this] { ++clicks; });
        return button;
    }
    void Press(Vec2 point, int finger = 0) {
        Input::QueuePress(point, finger);
        engine.Step();
    }
    void Move(Vec2 point, int finger = 0) {
        Input::QueueMove(point, finger);
        engine.Step();
    }
    void Release(int finger = 0) {
        Input::QueueRelease(finger);
        engine.Step();
    }
    // Press and release go into separate steps, so the interface sees the finger down for one
    // whole step before it lifts.
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    Engine engine;
    Node canvas = CreateCanvas({}, "Canvas");
    int clicks = 0;
};

TEST_F(Interface, AnchoredChildrenFollowAResizedParentFromWhereTheyWereMoved) {
    const auto parent = Box(canvas, {200, 100})->Get<Element>();
    const auto corner = Box(parent->object, {})->Get<Element>();
    const auto inner = Box(parent->object, {})->Get<Element>();
    const auto innermost = Box(inner->object, {})->Get<Element>();
    corner->Pin(kTopRight, {-10, -10}, {20, 20});
    inner->Stretch({10, 20, 30, 40});
    innermost->Stretch();
    // A move by position has to end up in the anchored offset, which goes from (-10, -10) to (-15,
    // -10). Otherwise the resize would put the corner back where it was pinned.
    corner->object->Translate({-5, 0, 0});

    parent->SetSize({400, 300});
    // The parent now spans (70, 330) to (470, 630). Its top right corner plus (-15, -10) gives
    // (455, 620); the insets of 10, 20, 30 and 40 leave inner, and innermost filling it, (80, 350)
    // to (440, 590).
    EXPECT_THAT(corner->object->Position(), IsAt(455, 620));
    EXPECT_THAT(innermost->ScreenArea().min, IsAt(80, 350));
    EXPECT_THAT(innermost->ScreenArea().max, IsAt(440, 590));
    EXPECT_THAT(inner->OffsetMax(), IsAt(-30, -40));

    corner->object->SetParent(canvas);
    // The anchor stays top right but now means the canvas corner (540, 960), so the offset is
    // recomputed: 455 - 540 = -85 and 620 - 960 = -340.
    EXPECT_THAT(corner->AnchoredPosition(), IsAt(-85, -340)) << "a new parent does not move it";
}

TEST_F(Interface, ThePointerFindsTheTopmostGraphicThatBlocksIt) {
    const Node under = Box(canvas, {300, 300});
    const Node window = CreateElement(canvas, "Window", {100, 100});
    const Node over = Box(window, {200, 200});
    // 75 units out lies inside both boxes, which reach 150 and 100 from the middle, but outside
    // the window, which reaches 50. The mask therefore cuts the upper box off there and leaves it
    // at the middle.
    EXPECT_EQ(HitTest(kMiddle + 75.f), over);
    window.Add<Mask>();
    EXPECT_EQ(HitTest(kMiddle + 75.f), under);
    EXPECT_EQ(HitTest(kMiddle), over);

    // Flattened in x the box has no area left to hit; flattened in z it looks the same from the
    // front and still counts.
    over.Scaled({0, 1, 1});
    EXPECT_EQ(HitTest(kMiddle), under);
    over.Scaled({1, 1, 0});
    EXPECT_EQ(HitTest(kMiddle), over);

    const auto group = window.Add<Group>();
    group->blocksPointer = false;
    EXPECT_EQ(HitTest(kMiddle), under);
    group->blocksPointer = true;
    // A canvas of its own with a higher order lifts the lower box above its later sibling, until
    // its image is switched off and there is nothing left to hit.
    under.Add<Canvas>()->sortingOrder = 1;
    EXPECT_EQ(HitTest(kMiddle), under);
    under->Get<Image>()->SetEnabled(false);
    EXPECT_EQ(HitTest(kMiddle), over);
}

TEST_F(Interface, ACameraCanvasFillsTheViewAndGoesWithItsCamera) {
    for (const bool orthographic : {true, false}) {
        const auto camera = Create({}, "Camera").Add<Camera>();
        camera->orthographic = orthographic;
        const Node box = Box(CreateCameraCanvas({}, "Near", camera, {480, 854}), {});
        box->Get<Element>()->Pin(kTop, {0, -42.7f}, {40, 40});
        Node(camera->object).At({3, 4, 5}).Turned({10, 70, 0});
        engine.Step();
        // The canvas is 854 units high and fills a 960 high view, so 42.7 units below the top
        // become 48 and the box centres on 912, however the camera is placed or turned.
        EXPECT_THAT(box->Get<Element>()->ScreenArea().Center(), IsAt(270, 912));
        EXPECT_EQ(HitTest({270, 912}), box);
        camera->SetEnabled(false);
        EXPECT_FALSE(HitTest({270, 912}));
    }
}

TEST_F(Interface, AButtonClicksOnlyWhenReleasedOverItWhileInteractable) {
    // With the clock stopped, the clicks below show that buttons do not depend on scaled time.
    Time::SetScale(0);
    const auto button = Counting(Box(canvas, {100, 100}));
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);

    Press(kMiddle);
    EXPECT_TRUE(button->IsPressed());
    Move({0, 0});
    Release();
    // The button must be interactable at the press as well: allowing it again before the release
    // earns no click.
    const auto group = canvas.Add<Group>();
    group->interactable = false;
    Press(kMiddle);
    group->interactable = true;
    Release();
    EXPECT_EQ(clicks, 1);

    bool released = false;
    button->onDown.Add(button->object, &Object::Hide);
    button->onUp.Add([&] { released = true; });
    Tap(kMiddle);
    EXPECT_TRUE(released) << "a held button that is hidden still lets go";
}

TEST_F(Interface, AScrollViewTakesTheDragFromAButtonAndStopsAtItsEnds) {
    const Node view = Box(canvas, {200, 200});
    const auto scroll = view.Add<ScrollView>();
    const Node content = CreateElement(view, "Content");
    scroll->content = content->Get<Element>();
    // Fitted to its five rows the content is 1000 high in a view of 200, which leaves 800 to
    // scroll. The drag of 80 is thus a tenth of the way, from 1 at the top to 0.9.
    content.Add<LayoutGroup>(LayoutGroup::kColumn)->fitToContent = true;
    for (int row = 0; row < 5; ++row) Counting(Box(content, {200, 200}));
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_THAT(content->Child(0)->Position(), IsAt(270, 480)) << "laid out within the frame";

    Press(kMiddle);
    Move(kMiddle + Vec2(0, 80));
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.9f, 1e-4);
    Release();
    EXPECT_EQ(clicks, 0);
    engine.Run(0.2f);
    EXPECT_LT(scroll->NormalizedPosition().y, 0.85f) << "it is flung";

    // Far beyond the end, the next step brings the content back until the last row fills the view.
    scroll->content->SetAnchoredPosition({0, 18000});
    engine.Step();
    EXPECT_THAT(content->Child(4)->Position(), IsAt(270, 480));
}

TEST_F(Interface, AGridSkipsHiddenChildrenAndCentresItsLastLine) {
    const Node grid = CreateElement(canvas, "Grid");
    grid.Add<LayoutGroup>(2, Vec2(10, 20));
    for (int i = 0; i < 4; ++i) Box(grid, {50, 40});
    grid->Child(1)->Hide();
    engine.Step();
    // The three visible boxes fill two columns. Centres lie 50 + 10 apart across and 40 + 20 down,
    // hence 30 either side of the middle, and the lone box of the second line sits at x = 0.
    EXPECT_THAT(grid->Child(0)->LocalPosition(), IsAt(-30, 30));
    EXPECT_THAT(grid->Child(2)->LocalPosition(), IsAt(30, 30));
    EXPECT_THAT(grid->Child(3)->LocalPosition(), IsAt(0, -30));
}

TEST_F(Interface, EachJoystickFollowsItsOwnFinger) {
    const auto left = Box(canvas, {200, 200}, {-150, 0}).Add<Joystick>();
    const auto right = Box(canvas, {200, 200}, {150, 0}).Add<Joystick>();
    right->horizontal = false;
    Press({170, 480}, 0);
    Press({420, 480}, 1);
    Move({0, 0}, 1);
    // The left finger is 50 from the centre of a stick that reaches 100. The right one is far
    // outside, and its sideways part is dropped before the length is limited, so it reads a full
    // -1 down.
    EXPECT_THAT(left->Direction(), IsAt(0.5f, 0));
    EXPECT_THAT(right->Direction(), IsAt(0, -1));
    Release(0);
    // The second finger is still down here; hiding the stick alone must bring it back to zero.
    right->object->Hide();
    EXPECT_THAT(left->Direction(), IsAt(0, 0));
    EXPECT_THAT(right->Direction(), IsAt(0, 0));
}

TEST_F(Interface, TogglesAndSlidersReportOnlyChanges) {
    std::vector<float> heard;
    const auto toggle = Box(canvas, {50, 50}, {0, 200}).Add<Toggle>();
    const auto slider = Box(canvas, {200, 50}).Add<Slider>();
    slider->maxValue = 8;
    slider->fill = Box(slider->object, {})->Get<Element>();
    toggle->onChanged.Add([&](bool on) { heard.push_back(on); });
    slider->onChanged.Add([&](float value) { heard.push_back(value); });
    Tap({270, 680});
    toggle->SetOn(true);
    // The slider starts at x = 170, so the press is 50 of 200 along, a quarter of 8. Both later
    // moves lie past its right end and give 8, which is reported once.
    Press({220, 480});
    EXPECT_EQ(slider->fill->Size().x, 50);
    Move({530, 100});
    Move({500, 100});
    EXPECT_THAT(heard, ElementsAre(1, 2, 8));
}

TEST_F(Interface, ATextFieldCountsCharactersAndEndsOnEnterOrATapElsewhere) {
    std::vector<std::string> ended;
    const auto field = Box(canvas, {200, 50}).Add<TextField>();
    field->characterLimit = 3;
    field->onEndEdit.Add([&](std::string text) { ended.push_back(text); });
    const auto type = [&](const char* keys) {
        Input::QueueText(keys);
        engine.Step();
    };
    type("x");
    Tap(kMiddle);
    // The limit counts characters, not bytes: the fourth letter is refused, the backspace takes
    // the third, and Enter ends the edit, so the last x goes nowhere. The second tap resumes with
    // the text kept.
    type("äöüß\b\nx");
    Tap(kMiddle);
    type("1");
    Tap({5, 5});
    EXPECT_THAT(ended, ElementsAre("äö", "äö1"));
}

TEST_F(Interface, TextsOffTheScreenOrFadedOutAreNotVisible) {
    CreateElement(canvas, "Shown").Add<Text>("shown");
    // 900 above the middle is well past the top edge, which is 480 away.
    CreateElement(canvas, "Away").At({0, 900, 0}).Add<Text>("away");
    const Node faded = CreateElement(canvas, "Faded");
    faded.Add<Group>()->alpha = 0;
    CreateElement(faded, "Text").Add<Text>("faded");
    EXPECT_THAT(VisibleTexts(), ElementsAre("shown"));
}

TEST_F(Interface, FillsMasksAndTheOverlayReachTheScreen) {
    struct TurnedBar : Overlay {
        void OnGui(Gui& gui) const override {
            // Upright, the bar is only 20 wide around x = 270; a quarter turn about the middle
            // lays it sideways, far enough to cover (450, 480).
            gui.RotateAround(90, kMiddle);
            gui.DrawTexture({{260, 480}, {280, 700}}, {}, Rgb(0x0000FF));
        }
    };
    Window window{{.size = {540, 960}, .offscreen = true}};
    Box(canvas, kScreenSize, {}, kBlack);
    const auto dial = Box(canvas, {200, 200}, {0, 300})->Get<Image>();
    dial->fill = Image::Fill::Radial;
    dial->fillAmount = 0.25f;
    const Node hole = CreateElement(canvas, "Hole").At({0, -300, 0});
    hole.Add<Mask>();
    Box(hole, {300, 300});
    Create({}, "Bar").Add<TurnedBar>();

    window.Draw();
    const Bitmap picture = window.Capture();
    // The bitmap counts its rows from the top, the interface from the bottom.
    const auto seen = [&](int x, int y) { return picture.ColorAt(x, kScreenHeight - y); };
    // The dial spans (170, 680) to (370, 880), and a quarter fill shows its top right part only.
    // The masked box below would reach 150 sideways but is cut off before 80.
    EXPECT_EQ(seen(350, 860), kWhite);
    EXPECT_EQ(seen(350, 760), kBlack);
    EXPECT_EQ(seen(250, 860), kBlack);
    EXPECT_EQ(seen(300, 180), kWhite);
    EXPECT_EQ(seen(350, 180), kBlack);
    EXPECT_EQ(seen(450, 480), Rgb(0x0000FF));
}

}  // namespace
}  // namespace tolvo::ui
