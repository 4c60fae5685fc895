// Fingers, and where their presses go.
#include "platform/input/input.h"
#include "platform/input/drag_camera.h"
#include "platform/input/drag_to_move.h"
#include "platform/physics/collider.h"
#include "platform/probe.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/window/window.h"

namespace tolvo {
namespace {

constexpr Vec2 kMiddle{270, 480};
constexpr Vec2 kCorner{20, 20};

// Notes each pointer event it receives, so a test can compare their exact order.
class Pressable : public Component, public PointerHandler {
    void OnPointerDown(const PointerEvent&) override { journal.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { journal.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { journal.push_back("click"); }
};

class Touching : public WithEngine {
protected:
    // Queues a whole gesture at once and then steps four times, because a press and its release
    // are handed out over successive frames.
    void Drag(Vec2 from, Vec2 to) {
        Input::QueuePress(from);
        Input::QueueMove(to);
        Input::QueueRelease();
        Step(4);
    }

    Node camera = Create({}, "Camera").At({0, 0, -10}).Tagged("MainCamera").Add<Camera>()->object;
};

TEST_F(Touching, AClickShorterThanAFrameStillPressesAndOnlyTheFirstFingerIsThePointer) {
    Silent()->on["update"] = [] {
        journal.push_back(fmt::format("{:d}{:d}{:d}", Input::Pressed(), Input::Held(), Input::Released()));
    };
    Input::QueuePress(kMiddle);
    Input::QueueRelease();
    // The second finger is never lifted, so it is the one still counted at the end, yet it must
    // not move the pointer's position.
    Input::QueuePress(kCorner, 1);
    Step(3);
    EXPECT_EQ(Taken(), (Lines{"110", "001", "000"}));
    EXPECT_EQ(Input::Position(), kMiddle);
    EXPECT_EQ(Input::Fingers().size(), 1u);
}

TEST_F(Touching, AReleaseGoesToWhatTookThePressAndADimPanelShieldsColliders) {
    const Node box = Create({}, "Box");
    box.Add<BoxCollider>();
    box.Add<Pressable>();
    Drag(kMiddle, kMiddle);
    Drag(kMiddle, kCorner);
    // The first drag is a full click. The second ends off the box, so it gets the release but no
    // click. This one starts off the box, so the box hears nothing.
    Drag(kCorner, kMiddle);
    EXPECT_EQ(Taken(), (Lines{"down", "up", "click", "down", "up"}));
    ui::CreateElement(ui::CreateCanvas({}, "Canvas"), "Dim", kScreenSize).Add<ui::Image>();
    Drag(kMiddle, kMiddle);
    EXPECT_EQ(Taken(), Lines{});
}

TEST_F(Touching, APressOnEmptySpaceClearsTheSelectionBeforeTheUpdates) {
    const Node button = ui::CreateElement(ui::CreateCanvas({}, "Canvas"), "Button");
    button.Add<ui::Image>();
    button.Add<ui::Button>();
    Silent()->on["update"] = [] {
        // Read in the frame of the press itself: selection must already have changed when updates
        // run.
        if (Input::Pressed()) journal.push_back(Pointer::Selected() ? "selected" : "none");
    };
    Drag(kMiddle, kMiddle);
    Drag(kCorner, kCorner);
    EXPECT_EQ(Taken(), (Lines{"selected", "none"}));
}

TEST_F(Touching, SwipesTapsAndTheBackKeyAreToldApart) {
    Input::Events().tap.Add([](const Finger&) { journal.push_back("tap"); });
    Input::Events().swipe.Add(
        [](const Swipe& swipe) { journal.push_back(swipe.direction == SwipeDirection::Left ? "left" : "other"); });
    // Mostly sideways, so it counts as left despite the 40 units of height.
    Drag(kMiddle, kMiddle + Vec2{-90, 40});
    // Three units of movement are still within a tap.
    Drag(kMiddle, kMiddle + Vec2{3, 0});
    EXPECT_EQ(Taken(), (Lines{"left", "tap"}));
    Input::QueueBack();
    Step();
    EXPECT_TRUE(Input::BackPressed());
    Step();
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(Touching, DragsStayWithinTheirLimits) {
    const Node tool = Create({}, "Tool");
    tool.Add<DragToMove>();
    Drag(kCorner, kCorner + Vec2{500, 100});
    // The tool moves by the drag's distance, not to the finger. From the middle, 270 + 500 is held
    // at 520, 20 short of the right edge, while 480 + 100 = 580 is within bounds. Its depth of 10
    // is kept.
    EXPECT_THAT(camera->Get<Camera>()->WorldToScreen(tool->Position()), IsNear(Vec3{520, 580, 10}));

    camera.Add<DragCamera>()->xLimits = {-5, 5};
    Drag(kMiddle, kMiddle + Vec2{-200, 40});
    // The sideways drag turns the camera about y and is held at the limit of -5, read as 355. The
    // upward drag tilts it by -2, read as 358.
    EXPECT_THAT(camera->EulerAngles(), IsNear(Vec3{358, 355, 0}));
}

TEST(Letterboxes, TheScreenIsCentredWithItsOriginAtTheBottomLeft) {
    const Letterbox wide({1000, 480});
    // At this height the screen is drawn at half size, 270 wide, leaving (1000 - 270) / 2 = 365 on
    // each side. Window y runs down, so the screen's origin is at the window's y of 480.
    EXPECT_EQ(wide.ToScreen({365, 480}), Vec2(0, 0));
    EXPECT_EQ(wide.ToWindow(kScreenSize), Vec2(635, 0));
}

}  // namespace
}  // namespace tolvo
