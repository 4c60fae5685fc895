// Drawing, judged on the pixels of an offscreen window.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/services/log.h"
#include "platform/window/window.h"

namespace tolvo {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// A unit square that faces a camera looking along +z.
Mesh Square() {
    Mesh mesh{.indices = {0, 2, 1, 0, 3, 2}};
    // Subtracting half centres the square on its origin, and uv (0, 0) lands on the lower left
    // corner.
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        mesh.vertices.push_back({{uv - 0.5f, 0}, -kForward, uv});
    return mesh;
}

// Draws small scenes and compares single pixels. Members are built in order, window first and then
// the engine, and destroyed in reverse, so the window outlives the scene drawn into it.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // Without perspective, a thing's depth does not change where it appears, so a world x and
        // y is enough to find its pixel.
        camera->orthographic = true;
        camera->clear = Camera::Clear::Color;
    }
    void TearDown() override { EXPECT_EQ(Failures().size(), 0u); }

    // Unlit, so the pixel has exactly the given colour. The default mesh is built anew at each
    // call; pass one MeshPtr to several calls to have them share it.
    Ref<MeshRenderer> Flat(Color color, Vec3 at, MeshPtr mesh = Share(Square())) {
        return Create({}, "Square").At(at).Add<MeshRenderer>(mesh, Material{.color = color, .lit = false});
    }
    Ref<SpriteRenderer> Patch(Color color, std::string layer, int order) {
        const auto patch = Create({}, "Patch").Add<SpriteRenderer>(Sprite::Solid(), layer, order);
        patch->color = color;
        return patch;
    }
    // Draws a frame, keeps its statistics in `stats`, then projects the world point through the
    // camera and the letterbox to a window pixel. Call it before reading `stats`; the letterbox
    // size must match the window's.
    Color Seen(Vec3 point = kZero) {
        stats = window.Draw();
        const Vec2 pixel = Letterbox({270, 480}).ToWindow(Vec2(camera->WorldToScreen(point)));
        return window.Capture().ColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Window window{{.size = {270, 480}, .offscreen = true}};
    Engine engine;
    Ref<Camera> camera = Create({}, "Camera").At({0, 0, -10}).Tagged("MainCamera").Add<Camera>();
    FrameStats stats;
};

TEST_F(Drawing, NearerSolidsHideFartherOnesAndBackFacesAreCulled) {
    const auto near = Flat(kRed, {1, 2, 0});
    Flat(kGreen, {1, 2, 1});
    EXPECT_EQ(Seen({1, 2, 0}), kRed);
    EXPECT_EQ(Seen({-1, 2, 0}), kBlack);
    // A negative scale reverses the winding of the triangles, yet the square still faces the
    // camera and must not be culled.
    near->object->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen({1, 2, 0}), kRed);
    // The half turn shows the camera the square's real back, so it is culled and the green one
    // behind appears.
    near->object->Rotate({0, 180, 0});
    EXPECT_EQ(Seen({1, 2, 0}), kGreen);
}

TEST_F(Drawing, PosesOfOneMeshShareACallAndWhatIsOffScreenIsCulled) {
    const MeshPtr square = Share(Square());
    // The square at y = 50 is out of view, leaving three squares of two triangles each. They
    // differ in colour and still share one call; casting no shadows keeps shadow drawing out of
    // the counts.
    for (const float y : {-2.f, 0.f, 2.f, 50.f}) Flat(y == 2 ? kBlue : kRed, {0, y, 0}, square)->castShadows = false;
    EXPECT_EQ(Seen({0, 2, 0}), kBlue);
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 6);
}

TEST_F(Drawing, SpritesSortByLayerThenOrderAndShowFromBehind) {
    Patch(kGreen, "Tile", 1)->object->Rotate({0, 180, 0});
    Patch(kRed, "Tile", 0);
    // Order 9 does not help here, since the layer is compared before the order.
    Patch(kBlue, "Grid", 9);
    EXPECT_EQ(Seen(), kGreen);
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(Drawing, APictureIsUprightOnSpritesAndOnMeshes) {
    // SVG y runs downwards, so the red quarter is the upper left one.
    const Sprite flag = Sprite::FromSvg(
        "flag",
        R"(<svg width="100" height="100"><rect width="100" height="100" fill="#00f"/><rect width="50" height="50" fill="#f00"/></svg>)");
    Create({}, "Flag").Add<SpriteRenderer>(flag);
    Flat(kWhite, {0, 2, 0})->material.texture = flag;
    // The sprite is at y = 0 and the mesh at y = 2. Sampling above and below each centre tells an
    // upright picture from a flipped one.
    for (const float y : {0.f, 2.f}) {
        EXPECT_EQ(Seen({-0.25f, y + 0.25f, 0}), kRed);
        EXPECT_EQ(Seen({-0.25f, y - 0.25f, 0}), kBlue);
    }
}

// Far away, a mesh reads its picture from a smaller copy, which must still be the same picture.
TEST_F(Drawing, APictureOnAMeshStaysItselfFarAway) {
    const Sprite flag = Sprite::FromSvg(
        "flag",
        R"(<svg width="100" height="100"><rect width="100" height="100" fill="#00f"/><rect width="50" height="50" fill="#f00"/></svg>)");
    constexpr float kSmall = 0.25f;
    const auto square = Flat(kWhite, {0, 0, 0});
    square->material.texture = flag;
    square->object->SetLocalScale(Vec3(kSmall));
    // The square is 0.25 wide, so 0.0625 from the centre is the middle of a quarter, well away
    // from the colour edges.
    EXPECT_EQ(Seen({-kSmall / 4, kSmall / 4, 0}), kRed);
    EXPECT_EQ(Seen({kSmall / 4, -kSmall / 4, 0}), kBlue);
}

// About sixty of these fill the atlas: first in the course of many pictures, and then within one.
TEST_F(Drawing, PicturesStayThemselvesWhenTheAtlasOverflows) {
    const auto plain = [](Color color) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 250 * 250; ++i) {
            for (const float channel : {color.r, color.g, color.b, 1.f}) rgba.push_back(RoundToInt(channel * 255));
        }
        return Sprite::FromPixels(250, 250, std::move(rgba));
    };
    const auto show = [&](Color color, float y, int order) {
        return Create({}, "Picture").At({0, y, 0}).Add<SpriteRenderer>(plain(color), "Default", order);
    };
    show(kRed, 3, 0);
    const auto changing = show(kGreen, 0, 1);
    // Each round brings a new picture, so the atlas overflows during the loop while the red
    // picture stays in use. The last round, 79, is odd and leaves green, which the checks further
    // down rely on.
    for (int i = 0; i < 80; ++i) {
        changing->sprite = plain(i % 2 ? kGreen : kBlue);
        ASSERT_EQ(Seen({0, 3, 0}), kRed) << i;
        ASSERT_EQ(Seen(), i % 2 ? kGreen : kBlue) << i;
    }
    // These are all shown at once, so a single frame needs more pictures than the atlas holds.
    for (int i = 0; i < 150; ++i) show(kBlue, -3, 2);
    // Repeated frames show that what one overflowing frame leaves behind does not spoil the next.
    for (int picture = 0; picture < 3; ++picture) {
        EXPECT_EQ(Seen({0, 3, 0}), kRed);
        EXPECT_EQ(Seen(), kGreen);
        EXPECT_EQ(Seen({0, -3, 0}), kBlue);
    }
}

TEST_F(Drawing, CamerasDrawInDepthOrderThroughTheirMasksAndViewports) {
    Flat(kRed, kZero)->object->layer = 8;
    const auto inset = Create({}, "Inset").At({0, 0, -10}).Add<Camera>();
    inset->clear = Camera::Clear::Color;
    inset->background = kBlue;
    // The inset camera skips layer 8, where the red square is, so it shows just its blue
    // background.
    inset->mask = ~LayerBit(8);
    inset->viewport = {{0, 0.25f}, {1, 0.75f}};
    inset->depth = 1;
    EXPECT_EQ(Seen(), kBlue);
    // y = 4 lies above the middle half of the screen that the inset covers.
    EXPECT_EQ(Seen({0, 4, 0}), kBlack);
    // Now the inset draws first and the main camera clears over it.
    inset->depth = -1;
    EXPECT_EQ(Seen(), kRed);
}

TEST_F(Drawing, ACameraCanDrawIntoASprite) {
    // Placed far from the main camera, so the square can reach the window only by way of the
    // studio's target. It spans y from 0 to 1, filling the upper half of the picture with green.
    Flat(kGreen, {100, 0.5f, 0});
    const auto studio = Create({}, "Studio").At({100, 0, -2}).Add<Camera>();
    studio->target = Sprite::RenderTarget(100, 100);
    studio->clear = Camera::Clear::Color;
    studio->background = kBlue;
    Create({}, "Screen").Add<SpriteRenderer>(studio->target);
    EXPECT_EQ(Seen({0, 0.2f, 0}), kGreen);
    EXPECT_EQ(Seen({0, -0.2f, 0}), kBlue);
}

TEST_F(Drawing, BonesAndBlendShapesMoveVertices) {
    Mesh mesh = Square();
    // One skin entry for each of the four vertices; left at their defaults, they follow bone 0.
    mesh.skin.resize(4);
    mesh.bindPoses = {Mat4(1)};
    mesh.blendShapes = {{"up", std::vector<Vec3>(4, {0, 4, 0})}};
    // The renderer's own node is far out of view. The mesh must appear, and escape culling, by
    // where its bone is.
    const auto renderer = Flat(kRed, {500, 0, 0}, Share(mesh));
    renderer->bones = {Create({}, "Bone").At({2, 0, 0})};
    EXPECT_EQ(Seen({2, 0, 0}), kRed);
    // Weights are percentages: 50 of a shape that lifts by 4 raises the square by 2.
    renderer->SetBlendWeight(0, 50);
    EXPECT_EQ(Seen({2, 0, 0}), kBlack);
    EXPECT_EQ(Seen({2, 2, 0}), kRed);
}

TEST_F(Drawing, TheSunCastsShadowsAndFogHidesTheDistance) {
    const MeshPtr square = Share(Square());
    Create({}, "Sun").Turned({45, 0, 0}).Add<Sun>();
    Create({}, "Wall").Scaled(20).Add<MeshRenderer>(square, Material{.color = Rgb(0x808080)})->castShadows = false;
    // The sun shines down and forward at 45 degrees, so from y = 2, z = -2 the shadow falls on the
    // wall at the origin. The point at x = 2 stays lit.
    Create({}, "Awning").At({0, 2, -2}).Add<MeshRenderer>(square);
    EXPECT_LT(Seen().r, Seen({2, 0, 0}).r - 0.1f);

    Lighting::Current().fogColor = kBlue;
    Lighting::Current().fogStart = 0;
    // The wall is 10 from the camera, beyond the linear end. With density 1 the exponential modes
    // leave about e^-10 of its colour, less than one step of 255.
    Lighting::Current().fogEnd = 5;
    Lighting::Current().fogDensity = 1;
    for (const FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
        Lighting::Current().fogMode = mode;
        EXPECT_EQ(Seen(), kBlue);
    }
}

TEST_F(Drawing, LinesParticlesAndTextShow) {
    const auto line = Create({}, "Line").Add<LineRenderer>();
    line->points = {{-2, 3, 0}, {2, 3, 0}};
    line->SetColor(kRed);
    Create({}, "Puff")
        .At({0, -3, 0})
        .Add<ParticleSystem>(
            ParticleSettings{.sprite = Sprite::Solid(), .colors = {kGreen}, .burst = 1, .speed = {0, 0}});
    const auto label = Create({}, "Label").Add<TextRenderer>();
    label->text = "I";
    label->style.size = 2;
    // Lets the particle system emit its burst before the first frame is drawn.
    engine.Step();
    EXPECT_EQ(Seen({1, 3, 0}), kRed);
    EXPECT_EQ(Seen({0, -3, 0}), kGreen);
    EXPECT_EQ(Seen(), kWhite);
    engine.Run(1.1f);
    EXPECT_EQ(Seen({0, -3, 0}), kBlack);
}

TEST(Pictures, AMissingOrMalformedOneIsReportedByName) {
    // The plus turns each lambda into a plain function pointer, giving the list one element type.
    for (const auto& load : {+[] { Sprite("no/such"); }, +[] { Sprite::FromSvg("no/such", "<svg>"); }}) {
        try {
            load();
            ADD_FAILURE();
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("no/such"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tolvo
