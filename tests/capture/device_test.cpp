/*
 * Moves a simulated finger over the device that draws out the infected part and over two swipe
 * readers, and checks the state they leave behind. In the device test one press lasts through
 * several glides, and only a second press draws the part out. The swipe tests run in a bare scene
 * and expect a release to end what the drag began.
 */
#include "capture/capture_fixture.h"
#include "capture/device/device_controller.h"
#include "capture/device/swipe_logger.h"
#include "capture/device/swipe_manager.h"
#include "platform/physics/collider.h"

namespace tolvo::capture {
namespace {

TEST(Device, SticksToThePartAndOnlyAFreshSwipeDrawsItOut) {
    Hunt hunt(1);
    hunt.Load("Device");
    hunt.Wait(0.5f);
    const Ref<DeviceController> device = FindFirst<DeviceController>();
    const Ref<Object> part = FindObject("InfectedPart");
    // Stands halfway along the finger's path with a collider of its own, so the device first meets
    // something that is not the infected part.
    const Node pebble = Create({}, "Pebble").At(Lerp(device->object->Position(), part->Position(), 0.5f));
    pebble.Add<SphereCollider>(0.1f);
    hunt.Press(hunt.Locate(device->object));
    hunt.Glide(hunt.Locate(pebble), 0.5f);
    hunt.Wait(0.2f);
    EXPECT_TRUE(device->movefree) << "only the infected part holds it";
    pebble->Destroy();
    hunt.Glide(hunt.Locate(part), 0.5f);
    hunt.SecondsUntil([&] { return device->removethepart; });
    EXPECT_EQ(device->object->Position(), part->Position());

    hunt.Glide(hunt.FingerPosition() - Vec2(0, 300), 0.3f);
    hunt.Release();
    EXPECT_FALSE(device->runonce) << "the finger was down already";
    hunt.Drag({270, 200}, {270, 450});
    hunt.Wait(1.1f);
    EXPECT_EQ(part->LocalPosition().z, 0.69f);
}

// Runs the detection on each update, so that the test has a direction to read.
class Poller : public SwipeManager {
    void Update() override { SwipeDetection(); }
};

TEST(Swipes, AreSortedIntoEightDirections) {
    playtest::Player player;
    Scenes::Register("Bare", [](Scene& scene) { Create(scene, "Swipes").Add<Poller>(); });
    player.StartIn("Bare");
    const Vec2 middle = kScreenSize / 2.f;
    // The length of the drag must reach 200, so 199 gives nothing while (150, 150), about 212
    // long, counts. Sectors are 45 degrees wide: (200, 80) lies at 21.8 degrees, just short of the
    // edge at 22.5.
    const std::pair<Vec2, Swipes> drags[] = {
        {{0, 199}, Swipes::None},
        {{0, 200}, Swipes::Up},
        {{0, -200}, Swipes::Down},
        {{-200, 0}, Swipes::Left},
        {{-200, -20}, Swipes::Left},
        {{200, 0}, Swipes::Right},
        {{150, 150}, Swipes::TopRight},
        {{-150, 150}, Swipes::TopLeft},
        {{150, -150}, Swipes::BottomRight},
        {{-150, -150}, Swipes::BottomLeft},
        {{200, 60}, Swipes::Right},
        {{-60, -200}, Swipes::Down},
        // Just inside the edges of a sector, an eighth of a half turn from its middle.
        {{200, 80}, Swipes::Right},
        {{80, 200}, Swipes::Up}};
    for (const auto& [drag, direction] : drags) {
        player.Press(middle);
        player.Move(middle + drag);
        EXPECT_EQ(SwipeManager::direction, direction) << drag.x << ", " << drag.y;
        player.Release();
        EXPECT_EQ(SwipeManager::direction, Swipes::None);
    }
}

TEST(SwipeLogger, RisesWhileHeldAndSlidesFromALeftSwipeUntilTheRelease) {
    playtest::Player player;
    Scenes::Register("Bare", [](Scene&) {});
    player.StartIn("Bare");
    const auto mover = Create({}, "Mover").Add<SwipeLogger>();
    mover->targetPos = {1, 2, 3};
    mover->speed = 30;
    mover->xAxis = true;
    player.Drag({100, 300}, {400, 300});
    EXPECT_TRUE(mover->once);
    // Holding brings only the target's height; x waits for the left swipe below, and z stays 0
    // although the target has 3.
    EXPECT_LT(Distance(mover->object->Position(), Vec3(0, 2, 0)), 0.01f);
    player.Drag({400, 300}, {100, 300});
    EXPECT_LT(Distance(mover->object->Position(), Vec3(1, 2, 0)), 0.01f);
    EXPECT_FALSE(mover->moveToTight);
}

}  // namespace
}  // namespace tolvo::capture
