// The safari park: thirteen islands in a chain that zigzags away from the camera, each with three stages to build.
// The set is laid out as if seen along +z at the animals' own scale, and then turned round and enlarged.
#include "art/effects/effects.h"
#include "parks/island_manager.h"
#include "parks/lazy_model.h"
#include "parks/prefs_manager.h"
#include "parks/safari_manager.h"
#include "platform/animation/animator.h"
#include "platform/input/drag_camera.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/designed_tween.h"
#include "scenes/parks/kit.h"
#include "shell/itwana.h"
#include "shell/small/movers.h"
#include "shell/sound_manager.h"

namespace tolvo::scenes::park {
namespace {

using art::Environment;
using art::Fidelity;
using art::Shape;
using parks::SafariManager;
using Park = Ref<SafariManager>;

constexpr int kIslandCount = 13;
constexpr float kSetScale = 3.9f;
constexpr float kRadius = 3.3f;
constexpr float kSeaLevel = -0.55f;
constexpr Vec2 kStep{1.7f, 9.6f};  // To either side, and onwards.
constexpr float kPitch = 33;
constexpr float kFieldOfView = 28;
// The camera aims a little short of the animal, which lifts it above the panels.
constexpr float kCameraHeight = 71;
constexpr float kRevealNearness = 0.62f;
constexpr float kReturnTime = 0.9f;
constexpr float kAppearTime = 0.55f;
constexpr float kAppearStagger = 0.13f;
// Each boat sails round and round a circle of this radius, out at sea from its spot.
constexpr float kSailingRadius = 1.2f;
// The breeze comes and goes: world units a frame.
constexpr float kBreezeTime = 9;
constexpr float kLull = 0.02f, kGust = 0.045f;

// Holds for -1 and 13 too, which AddSea uses to reach past both ends: -1 % 2 is -1, which counts
// as true, so island -1 lies at (1.7, 0, -9.6).
Vec3 IslandPlace(int island) {
    return {island % 2 ? kStep.x : -kStep.x, 0, island * kStep.y};
}

Shape Ground(Environment home, int seed) {
    const art::Palette& colors = art::PaletteOf(home);
    const Color sand = Rgb(0xFBE6B0), turf = home == Environment::Desert ? Rgb(0xC9D45C) : colors.ground;
    // The swell depends on the angle alone, so layers that meet at a rim bulge together and leave
    // no gap. Whole numbers of waves, 3 and 5, make the outline close on itself. The swell adds at
    // most 5.5 percent, which takes a radius of 3.3 to about 3.48.
    const auto ragged = [seed](Vec3 p) {
        const float swell =
            1 + 0.035f * std::sin(3 * std::atan2(p.z, p.x) + seed) + 0.02f * std::sin(5 * std::atan2(p.z, p.x));
        return Vec3(p.x * swell, p.y, p.z * swell);
    };
    // The layers go up from the sand, whose foot is 0.25 under the sea so that no gap shows at the
    // waterline, by way of the bank to the flat turf. The patch in the middle is raised by 0.01 to
    // keep it from flickering against the turf.
    const Shape land =
        art::Lathe({{kRadius + 0.9f, kSeaLevel - 0.25f}, {kRadius + 0.2f, -0.4f}, {kRadius - 0.4f, -0.33f}}, 30)
            .Paint(sand) +
        art::Lathe({{kRadius - 0.3f, -0.36f}, {kRadius - 0.25f, -0.12f}, {kRadius - 0.45f, 0}}, 30)
            .Paint(turf.Shaded(0.72f), turf) +
        art::Disc(kRadius - 0.44f, 30).Paint(turf) + art::Disc(1.35f, 30).Paint(Lerp(turf, sand, 0.4f)).At(0, 0.01f, 0);
    Shape ground = land.Warped(ragged) +
                   art::Rock(colors.rock, seed, Fidelity::Near).Scaled(0.5f).At(2.9f, -0.5f, -1.9f) +
                   art::Extrude(art::StarOutline(5, 0.2f, 0.09f), 0.05f)
                       .Paint(art::paint::kRed)
                       .Turned(80, 0, 0)
                       .At(-1.3f, -0.33f, -3.1f);
    ground += art::Bush(colors.foliage, seed, Fidelity::Near).Scaled(0.5f).At(-1.3f, 0, 2.2f);
    for (int i = 0; i < 9; ++i) {
        const Shape plant = i % 3 ? art::GrassTuft(art::paint::kLeaf) : art::Flower(art::PartyColor(i + seed));
        // At comes before Turned, so the turn swings the plant round the island's centre instead
        // of spinning it on the spot. Steps of 137 degrees, with the distance growing from 1.5 to
        // 2.54, spread the nine plants without forming rows.
        ground += plant.Scaled(1.4f).At(1.5f + 0.13f * i, 0, 0).Turned(0, 137.f * i + 20 * seed, 0);
    }
    return ground;
}

Shape Tree(Environment home, int which) {
    const Color leaves = art::PaletteOf(home).foliage;
    switch (home) {
        case Environment::Bamboo:
            return which ? art::RoundTree(Rgb(0xFFB4D8), 3, Fidelity::Near)
                         : art::BambooClump(Rgb(0x86CC3C), 1, Fidelity::Near);
        case Environment::Desert:
            return which ? art::Acacia(art::paint::kLeaf, Fidelity::Near) : art::Palm(leaves, Fidelity::Near);
        case Environment::Autumn:
            return which ? art::Poplar(Rgb(0xFFC42E), Fidelity::Near) : art::RoundTree(leaves, 1, Fidelity::Near);
        default: return which ? art::RoundTree(leaves, 0, Fidelity::Near) : art::Palm(leaves, Fidelity::Near);
    }
}

// Islands of one kind share their meshes.
struct Piece {
    MeshPtr shape;
    Vec3 place;
};
using Stages = std::array<std::vector<Piece>, parks::kIslandStages>;

// The outer list holds the stages in order. Places are given as seen along +z, so trees, hut and
// bunting, at positive z, stand behind the animal, and the middle is left free for it. A piece's
// size is worked into its mesh here, because AppearsInTurn ends by setting the node's scale to 1.
Stages Furniture(Environment home) {
    const int kind = static_cast<int>(home);
    const Color color = art::PartyColor(kind);
    const Shape pool = art::Cushion(0.62f, art::paint::kStone) + art::Disc(0.54f).Paint(Rgb(0x5CD2F5)).At(0, 0.08f, 0);
    return {{{{Tree(home, 0).Scaled(0.62f), {-2.1f, 0, 1.1f}},
              {Tree(home, 1).Scaled(0.52f), {2.15f, 0, 1.3f}},
              {art::FlowerBed(art::PartyColor(kind + 3)), {-1.6f, 0, -1.8f}},
              {art::FlowerBed(kWhite, 1).Scaled(0.8f), {0.9f, 0, -2.3f}}},
             {{art::Hut(color).Scaled(0.8f), {0.2f, 0, 2}},
              {pool, {1.9f, 0, -0.9f}},
              {art::HayBale().Scaled(0.6f).Turned(0, 60, 0), {-2.25f, 0, -0.4f}}},
             {{art::BuntingOnPoles({-1.6f, 0, 0}, {1.6f, 0, 0}, 3.1f), {0.1f, 0, 2.3f}},
              {art::Parasol(art::PartyColor(kind + 4)).Scaled(0.75f).Turned(0, 0, -12), {2.5f, 0, -0.1f}},
              {art::Balloons(kind).Scaled(0.8f), {-2.5f, 0, -1}},
              {art::BeachBall(0.3f), {-0.5f, 0, -2.1f}}}}};
}

void AppearsInTurn(Node piece) {
    // The piece must already have its parent, as its place among the siblings is read here and
    // now: the third one waits 2 * 0.13 = 0.26 seconds.
    piece.Add<DesignedTween>([delay = kAppearStagger * piece->SiblingIndex()](Ref<Object> target) {
        return tween::ScaleTo(target, kOne, kAppearTime).Eased(Ease::OutBack).Delayed(delay);
    });
}

void AddStages(Node island, int index, const Stages& stages) {
    const Node all = island.Child("Stages");
    all.Add<parks::IslandManager>()->index = index;
    for (const std::vector<Piece>& pieces : stages) {
        const Node stage = all.Child("Stage").Hidden();
        for (const Piece& piece : pieces)
            AppearsInTurn(art::Prop(stage, "Piece", piece.shape).At(piece.place).Scaled(0));
        // Added last, so that its turn comes after the pieces of the stage.
        AppearsInTurn(art::Effect(stage, art::Fx::Healed, 2.5f).At(kUp).Hidden());
    }
}

// Its animal's name, or its kind while it has none, over a star for each stage.
void AddNameTag(Node island, int index, const Row& animal) {
    const Node tag = art::Plate(Signboard(island, "Tag", {0, -0.3f, -3.45f}, kPitch), {300, 66}, theme::kInk, 33);
    const auto name = art::Label(tag, "", 42).Stretched({16, 2, 16, 2});
    const auto kind = art::Label(tag, animal.name, 42).Stretched({16, 2, 16, 2});
    const auto label = name.Add<parks::NameChange>();
    label->index = index;
    label->animalName = name;
    std::vector<Ref<ui::Image>> stars;
    for (int i = 0; i < parks::kIslandStages; ++i)
        stars.push_back(art::Icon(tag, "star_empty", 54).At({56.f * (i - 1), 52}));
    // Stars are lit here but not put out again. The level bounds the walk through the stars
    // directly, so it may not exceed kIslandStages.
    tag.Add<EachFrame>([=, lit = art::IconSprite("star")] {
        kind->SetActive(name.part->text.empty());
        for (int i = 0; i < parks::IslandLevel(index); ++i) stars[i]->sprite = lit;
    });
}

void AddLock(Node island, bool isNext) {
    const Node sign = Signboard(island, "Locked", {0, 0.9f, 0}, kPitch);
    art::Icon(sign, "lock", 130).At({0, 20});
    if (isNext) art::Label(sign, "Rescue\nan animal", 44).Sized({300, 120}).At({0, -106});
}

Template Islander(const Row& animal) {
    return [animal](Place place) {
        const Node root = Create(place, animal.species);
        art::Emitter(root, art::Fx::Hearts);
        AddCall(root, animal.species);
        // Unlike the feeding park's animals, these need no about-turn: this scene's camera looks
        // along -z and models face +z, so a small turn of 22 degrees just sets them at an angle.
        root.Add<parks::LazyModel>([animal](Place under) -> Node {
            const auto body = FittedAnimal(under, animal.species, static_cast<int>(animal.skin), Vec2(2.3f, 2.6f));
            return body.WithMood(art::Mood::Happy).Turned({0, -22, 0});
        });
        return root;
    };
}

void AddIslands(Node set, Park park) {
    const std::vector<Row> residents = Residents();
    const int inUse = SafariManager::IslandsInUse(kIslandCount);
    std::map<Environment, Stages> furniture;
    for (int i = 0; i < kIslandCount; ++i) {
        // at() throws if the campaign has fewer than thirteen animals, so the plain residents[i]
        // further down stays in range.
        const Environment home = HomeOf(residents.at(i));
        if (!furniture.contains(home)) furniture[home] = Furniture(home);
        const Node island = set.Child("Island").At(IslandPlace(i));
        Dressing(island, "Ground", Ground(home, i));
        island.Add<BoxCollider>(Vec3{kRadius, 1, kRadius});
        island.Add<parks::Slots>()->index = i;
        AddStages(island, i, furniture[home]);
        // With 4 islands in use, islands 0 to 3 get name tags, island 4 a lock that says what
        // opens it, and the rest a bare lock.
        i < inUse ? AddNameTag(island, i, residents[i]) : AddLock(island, i == inUse);
        // The three lists are filled in step, so one index means the same island in all of them.
        // ViewOf and the camera's opening position rely on this order.
        park->animals.push_back(Islander(residents[i]));
        park->spawnPositions.push_back(island);
        park->slots.push_back(island);
    }
    // Kept outside the set, and so not turned round with it, but scaled alike: the animals keep
    // their +z facing and still match the islands in size.
    park->spawnParent = Create({}, "Animals").Scaled(kSetScale);
    park->confetii = art::Effect({}, art::Fx::Confetti, 1.6f * kSetScale).Hidden();
}

// Drives on with the breeze that its animator's "Speed" follows, and steers so that the circle keeps its size.
// `turn` is 1 to the right and -1 to the left.
void Sail(Node boat, const MeshPtr& hull, float turn, float phase) {
    // The rocking, from -5 to 5 degrees, is applied to the hull and the steering to the boat above
    // it, so neither undoes the other.
    const Node rocking = Dressing(boat, "Hull", hull).Turned({0, 90, -5});
    tween::Spin(rocking, {0, 0, 10}, 1.7f).Eased(Ease::InOutSine).PingPong();
    const auto breeze = boat.Add<Animator>();
    Clip gusts("Breeze", kBreezeTime);
    gusts.Looping().Value(
        [breeze](float speed) { breeze->SetFloat("Speed", speed); },
        {{0, kLull}, {kBreezeTime / 3, kGust}, {kBreezeTime * 2 / 3, kLull * 1.5f}, {kBreezeTime, kLull}});
    breeze->AddState(std::move(gusts));
    boat.Add<shell::MotionImp>();
    boat.Add<EachFrame>([=, started = false]() mutable {
        // Starts the clip once, on the first frame, at the point given by phase, so that
        // neighbouring boats don't speed up and slow down together.
        if (!std::exchange(started, true)) breeze->Play("Breeze", 0, phase);
        const float radius = kSailingRadius * boat->WorldScale().x;
        // An arc's angle is its length over its radius. In the set the radius is 1.2 * 3.9 = 4.68,
        // so a gust of 0.045 turns the boat by about 0.55 degrees in a frame.
        boat->Rotate(kUp * (turn * Degrees(breeze->GetFloat("Speed") / radius)));
    });
}

void AddSea(Node set) {
    std::vector<art::Patch> shores;
    const MeshPtr boat = art::Sailboat(art::paint::kOrange).Scaled(0.75f);
    const MeshPtr reef = art::Rock(art::paint::kStone, 3, Fidelity::Near).Scaled(0.6f) +
                         art::Rock(art::paint::kStone, 5, Fidelity::Far).Scaled(0.35f).At(0.6f, 0, -0.3f);
    // Runs from -1 to 13, so that reefs and boats go on past both ends of the chain; the water is
    // told of the shores of real islands alone.
    for (int i = -1; i <= kIslandCount; ++i) {
        const Vec3 place = IslandPlace(i);
        // The negative factor puts the boat across from the island: one at x = -1.7 has its boat
        // at 3.74.
        const Vec3 offshore{-2.2f * place.x, kSeaLevel, place.z - 1.2f};
        if (i >= 0 && i < kIslandCount) shores.push_back(art::Circle({place.x, place.z}, kRadius + 0.35f));
        Dressing(set, "Reef", reef).At({2.4f * place.x, kSeaLevel, place.z + 4.2f}).Turned({0, 70.f * i, 0});
        // Adding 1 keeps the phase from falling below 0 at i = -1, as fmod keeps the sign of its
        // argument. Island 3 gives 1.16 and so starts at 0.16.
        Sail(set.Child("Boat").At(offshore), boat, place.x > 0 ? -1.f : 1.f, std::fmod((i + 1) * 0.29f, 1.f));
    }
    art::Water(set, Environment::Green, {120, 340}, shores).At({0, kSeaLevel, 0});
    set.Child("Sun").Turned(art::DaylightOf(Environment::Green).sunAngles).Add<Sun>();
    Lighting::Current().ambient = art::DaylightOf(Environment::Green).ambient;
    Lighting::Current().fog = false;
    Lighting::Current().shadowDistance = 220;
}

// The camera's local position while it shows an island.
Vec3 ViewOf(Park park, int island) {
    // The floor of 0 keeps the clamp's limits in order when no island is in use. With 4 in use, a
    // request for island 6 shows island 3.
    const int last = std::max(SafariManager::IslandsInUse(kIslandCount) - 1, 0);
    return park->spawnPositions[std::clamp(island, 0, last)]->Position() + SafariManager::kViewOffset;
}

void AddCamera(Scene& scene, Park park) {
    const Vec3 angles{kPitch, 180, 0};
    const Node node = Create(scene, "CameraRig").At(kUp * kCameraHeight).Child("Main Camera").Tagged("MainCamera");
    const auto camera = node.Turned(angles).At(ViewOf(park, Prefs::GetInt("selectedindex"))).Add<Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->nearPlane = 10;
    camera->clear = Camera::Clear::Color;
    camera->background = art::PaletteOf(Environment::Green).water;
    // A reveal narrows the view the more, the more animals there are; the camera starts as much further back.
    if (const int count = SafariManager::IslandsInUse(kIslandCount); SafariManager::NewAnimal && count > 0) {
        const float distance = kRevealNearness * (1 + 0.05f * count);
        // With 4 animals the factor is 0.62 * 1.2 = 0.744. This sets a world position, so the
        // height of the rig is not added to it, as it is to the local one from ViewOf.
        node->SetPosition(park->spawnPositions[count - 1]->Position() +
                          (SafariManager::kViewOffset + kUp * 45.f) * distance);
    }

    const auto drag = node.Add<DragCamera>();
    drag->mode = DragCamera::Mode::Pan;
    // The camera faces -z, so its right is the world's -x and going onwards means -z; both axes
    // are reversed to match.
    drag->panX = -kRight;
    drag->panY = -kForward;
    drag->speed = {0.06f, 0.12f};
    drag->glide = 0.6f;
    drag->xLimits = {-kStep.x * kSetScale, kStep.x * kSetScale};
    // Measured along panY. The last island is 12 * 9.6 * 3.9 = 449.28 out, and the camera's offset
    // shifts both ends alike.
    drag->yLimits = {-SafariManager::kViewOffset.z,
                     IslandPlace(kIslandCount - 1).z * kSetScale - SafariManager::kViewOffset.z};

    const auto glideHome = [park](Ref<Object> target) {
        return tween::MoveLocalTo(target, ViewOf(park, park->selectedIndex), kReturnTime).Eased(Ease::InOutSine);
    };
    node.Add<DesignedTween>(
        [=](Ref<Object> target) { return glideHome(target).OnComplete(&*park, &SafariManager::ToDoAfterCam); }, "1");
    node.Add<DesignedTween>([=](Ref<Object> target) { return tween::RotateLocalTo(target, angles, kReturnTime); }, "2");
    node.Add<DesignedTween>(
        [=](Ref<Object>) { return tween::To(camera, &Camera::fieldOfView, kFieldOfView, kReturnTime); }, "3");
    // The panels speak of the island being built, so the view moves on with them.
    node.Add<EachFrame>([=, shown = -1]() mutable {
        const int before = std::exchange(shown, park->selectedIndex);
        if (before >= 0 && before != shown) glideHome(node);
    });
}

Node UpgradePanel(Node hud, Park park) {
    const Node panel = art::Holder(hud, "Main").Pin(ui::kBottom, {0, 84});
    park->upgradeImgOn = Sprite("parks/button_green");
    park->upgradeImgOff = Sprite("parks/button_grey");
    const auto button = art::PictureButton(panel, park->upgradeImgOn, {330, 116}).Named("Upgrade");
    park->UpgradeBtn = button.OnClick(park, &SafariManager::Upgrade)->Get<ui::Image>();
    const Node face = art::Row(button, "Face", 4).At({0, 6});
    park->levelText = art::Label(face, "", 30).Sized({160, 84});
    const Node price = art::Plate(face, {122, 56}, theme::kSmoke, 28);
    art::Icon(price, "coin", 42).Pin(ui::kLeft, {28, 0});
    park->ammount = art::Label(price, "", 30).Stretched({50, 0, 8, 0});
    park->currencyValue = price;

    const auto throb = button.Add<shell::itwana>();
    throb->type = shell::itwana::Type::Scale;
    throb->method = shell::itwana::Method::To;
    throb->axis = shell::itwana::Axis::XY;
    throb->x = throb->y = 1.05f;
    throb->time = 0.6f;
    throb->loopType = shell::itwana::LoopType::pingPong;
    throb->repeat = true;
    return panel;
}

Node NamePanel(Node hud, Park park) {
    const Node panel = art::Holder(hud, "Naming").Pin(ui::kBottom, {0, 186});
    const auto field = NameField(panel, 330, [park] {
        return parks::PrefsManager::Instance->GetStringPrefs(parks::BriskConstant::AnimalNameString,
                                                             park->selectedIndex);
    });
    field.part->onEndEdit.Add([park](const std::string&) { park->OnEditting(); });
    park->editName = field;
    const auto wait = art::Label(panel, "", 28);
    panel.Add<EachFrame>([=] {
        // With 5 animals unlocked, index 5 shows the wait for an animal, while index 13 is past
        // the last island and reports the chain complete. The check sits on the panel, which stays
        // in place while the field is shown and hidden.
        const bool building = park->selectedIndex < parks::BriskConstant::UnlockedAnimalCount();
        field->SetActive(building);
        wait.part->text = building                             ? ""
                          : park->selectedIndex < kIslandCount ? "The next island needs an animal"
                                                               : "Every island is complete!";
    });
    return panel;
}

void AddHud(Node hud, Park park) {
    Title(hud, "Safari park", theme::kOrange);
    BackButton(hud).OnClick([] {
        shell::PlayClick();
        Scenes::Load("SafariPark");
    });
    park->currency = WalletCounter(hud);
    const auto next = art::RoundButton(hud, "next", theme::kOrange, 76).Named("Next").Pin(ui::kBottomRight, {-52, 92});
    art::Label(next, "Next", 23).Sized({90, 34}).Pin(ui::kBottom, {0, -12});
    art::PopsIn(next.OnClick(park, &SafariManager::Next).Hidden());
    park->MainUI = {UpgradePanel(hud, park), next, NamePanel(hud, park)};
    park->unlockedMsg = art::Ribbon(hud, "New animal!", theme::kPurple).Pin(ui::kTop, {0, -170}).Hidden();
}

}  // namespace

// The set is turned and scaled before the islands join it, so their world positions run towards -z
// from the start. AddIslands has to fill spawnPositions before AddCamera calls ViewOf, and
// PrefsManager must exist before the name panel asks its Instance for a name.
void BuildSafariIslands(Scene& scene) {
    Create(scene, "PrefsManager").Add<parks::PrefsManager>();
    const Park park = Create(scene, "SafariManager").Add<SafariManager>();
    park->newAnimalSound = Sound("confetti");
    park->upgradeSound = Sound("level_up");

    const Node set = Create(scene, "Set").Turned(kAboutFace).Scaled(kSetScale);
    AddIslands(set, park);
    AddSea(set);
    AddCamera(scene, park);
    AddHud(scene.Hud(), park);
}

}  // namespace tolvo::scenes::park
