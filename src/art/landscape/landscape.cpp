/*
 * Assembles outdoor sets from terrain, plants, ground and horizon. Both entry points build the
 * terrain, scatter plants on it and then make the ground, in that order, because the plants'
 * shadows are painted into the ground. Landscape hangs one clearing with its ponds under a node,
 * while EndlessStrip makes a single block and repeats it.
 */
#include "art/landscape/landscape.h"

#include "art/landscape/ground.h"
#include "art/landscape/water.h"
#include "art/props/prop.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace tolvo::art {
namespace {

constexpr float kHorizon = 215;  // Beyond the clearings.
constexpr float kTrackHalfWidth = 2;
// The shares of the screen's height below which a plant is drawn with its lighter mesh.
constexpr float kTreeDetailShare = 0.24f;
constexpr float kShrubDetailShare = 0.09f;
constexpr float kCoverDetailShare = 0.022f;
constexpr float kTreeHeight = 2.5f;
constexpr float kShrubHeight = 0.5f;

// Keeps the horizon of an endless strip abreast of the camera.
class FollowCamera : public Component {
    // Only x is taken from the camera, the first one if there are several; height and depth stay
    // as built. Without a camera the horizon stays where it was.
    void LateUpdate() override {
        const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
        if (cameras.empty()) return;
        const Vec3 position = object->Position();
        object->SetPosition({cameras.front()->object->Position().x, position.y, position.z});
    }
};

Node LayGround(Node root, const Ground& ground) {
    const Node node = root.Child("Ground");
    // Collisions use the undivided mesh, while the chunks serve only for drawing.
    node.Add<MeshCollider>(ground.whole);
    for (const MeshPtr& chunk : ground.chunks) node.Add<MeshRenderer>(chunk, ground.material)->castShadows = false;
    return node;
}

float DetailShare(const PlantKind& kind) {
    // Uses the kind's own height, without the random scale of a specimen, so all plants of a kind
    // share one threshold. A kind 4 high with size 0.42 counts as 1.68 and gets the share of the
    // shrubs.
    const float height = kind.bounds.max.y * kind.size;
    return height > kTreeHeight ? kTreeDetailShare : height > kShrubHeight ? kShrubDetailShare : kCoverDetailShare;
}

void SetPlants(Node root, const std::vector<Plant>& plants) {
    const Node bed = root.Child("Plants");
    for (const Plant& plant : plants) {
        const Node node = bed.Child("Plant").At(plant.position).Turned({0, plant.yaw, 0}).Scaled(plant.scale);
        const Ref<MeshRenderer> renderer =
            node.Add<MeshRenderer>(plant.kind->near, Material{.color = plant.tint, .gloss = 0.05f});
        renderer->distantMesh = plant.kind->far;
        renderer->distantBelow = DetailShare(*plant.kind);
        // The plants' shadows are already in the ground's picture, so live ones would darken it
        // twice.
        renderer->castShadows = renderer->receiveShadows = false;
    }
}

Site TrackSite(const StripPlan& plan) {
    const auto along = [&](float z, float halfWidth) {
        // Reaches a whole block length to either side of the middle, so the rounded ends fall
        // outside the block and its edges stay straight where blocks meet.
        return Corridor({-plan.blockLength, z}, {plan.blockLength, z}, halfWidth);
    };
    // With 5 on the far side and 30 on the near one, the clearing is centred on z = -12.5 with a
    // half width of 17.5, and so spans -30 to 5.
    return {.radius = 0,
            .approach = {},
            .clearings = {along((plan.halfWidth - plan.nearSide) / 2, (plan.halfWidth + plan.nearSide) / 2)},
            .trails = {along(0, std::min(kTrackHalfWidth, plan.halfWidth))}};
}

}  // namespace

// The terrain is measured from the site's centre. With the centre at {42, -11, -127}, a query for
// (45, -120) asks the terrain at (3, 7) and adds -11.
float Land::HeightAt(float x, float z) const {
    const Vec3 center = terrain->site.center;
    return center.y + terrain->HeightAt({x - center.x, z - center.z});
}

Land Landscape(Place place, Environment environment, const Site& site) {
    // Shared with the returned Land, which needs it to answer height queries later.
    const auto terrain = std::make_shared<const Terrain>(site);
    const std::vector<Plant> plants = Scatter(FloraOf(environment), *terrain);
    const Node root = Create(place, fmt::format("{}Landscape", NameOf(environment))).At(site.center);
    Ground made = MakeGround(*terrain, environment, plants);
    // The turf's grain is painted in world space, and has to grow with a set that is enlarged.
    made.material.parameters.front().w /= root->WorldScale().x;
    const Node ground = LayGround(root, made);
    SetPlants(root, plants);
    FillPonds(root, environment, site.ponds);
    const Rect open = terrain->Surroundings(0);
    // Half the diagonal keeps the mountains clear of the corners: an open area of 60 by 80 puts
    // them 215 + 50 = 265 from its centre.
    Backdrop(root, environment, kHorizon + Length(open.Size()) / 2).At({open.Center().x, 0, open.Center().y});
    return {root, ground, terrain};
}

Strip EndlessStrip(Place place, Environment environment, const StripPlan& plan) {
    const Terrain terrain(TrackSite(plan), plan.blockLength);
    const std::vector<Plant> plants = Scatter(FloraOf(environment), terrain);
    const Ground ground = MakeGround(terrain, environment, plants);
    Strip strip{Create(place, fmt::format("{}Strip", NameOf(environment))).At(plan.start)};
    for (int i = 0; i < plan.blockCount; ++i) {
        // The first block lies behind the start. With a length of 60 the origins are at -60, 0, 60
        // and so on. All blocks share the same meshes and plants, which is why they join in any
        // order.
        const Node block = strip.blocks.emplace_back(strip.root.Child("Block").At({(i - 1) * plan.blockLength, 0, 0}));
        LayGround(block, ground);
        SetPlants(block, plants);
    }
    const Node backdrop = Backdrop(strip.root, environment);
    backdrop.Add<FollowCamera>();
    // Plain ground fills the view where the blocks end before the horizon does.
    const Shape plain =
        Lathe({{kHorizon * 1.5f, -0.3f}, {plan.blockLength / 2, -0.3f}}).Paint(PaletteOf(environment).patches);
    // As a child of the backdrop the plain follows the camera too. It lies 0.3 lower, so that the
    // blocks can cover it.
    Prop(backdrop, "Plain", plain, {.gloss = 0})->Get<MeshRenderer>()->castShadows = false;
    return strip;
}

}  // namespace tolvo::art
