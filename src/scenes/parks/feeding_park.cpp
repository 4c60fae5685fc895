// The feeding park: ten round pens along a garden path, seen from above without perspective.
// The set is laid out at the animals' own scale, and then enlarged to the camera's.
#include "art/effects/effects.h"
#include "art/widgets/hint.h"
#include "parks/animal_manager.h"
#include "parks/camera_drag.h"
#include "parks/feed_animal_control.h"
#include "parks/visit.h"
#include "platform/input/drag_camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/tween/designed_tween.h"
#include "scenes/parks/kit.h"
#include "shell/pelmora_game_constants.h"

namespace tolvo::scenes::park {
namespace {

using art::Shape;
using parks::AnimalManager;
using parks::CameraDrag;
using Park = Ref<AnimalManager>;

constexpr int kPenCount = std::ssize(parks::FeedAnimalControl::kEnclosures);
constexpr float kSetScale = 20;
constexpr float kPenRadius = 2.15f;
constexpr Vec2 kStep{1, 8.2f};  // To either side, and onwards.
constexpr float kPitch = 36;
constexpr float kCameraHeight = 238;
constexpr float kLongestTap = 14;  // Pixels of travel.

// Even pens stand to the left and odd ones to the right: pen 3 lies at (1, 0, 24.6). Negative
// numbers carry the zigzag on backwards, since -1 % 2 is -1, which counts as true, and AddGarden
// relies on this.
Vec3 PenPlace(int pen) {
    return {pen % 2 ? kStep.x : -kStep.x, 0, pen * kStep.y};
}

// A tap on a collider, which leaves a drag that starts there to the camera.
class TapArea : public Component, public PointerHandler {
public:
    explicit TapArea(Ref<ui::Button> standsFor) : button(standsFor) {}
    void OnPointerClick(const PointerEvent& event) override {
        // Travel is measured from where the press began, so a swipe across an animal chooses
        // nothing. A real tap goes through the button's own onClick, so the animal and its name
        // tag can't come to behave differently.
        if (Distance(event.position, event.pressPosition) < kLongestTap) button->onClick();
    }

private:
    Ref<ui::Button> button;
};

// The emitter is the one switch for hunger: the bubble copies it frame by frame, so code that
// starts or stops the twinkles needn't know of the bubble. The check sits on the sign, which stays
// shown, rather than on the bubble that it shows and hides.
void AddHungerBubble(Node animal, Ref<ParticleSystem> hunger) {
    const Node sign = Signboard(animal, "Hungry", {1.15f, 3.2f, 0}, kPitch);
    const auto bubble = Bubble(sign, {124, 112}).Tilted(-14).Hidden();
    art::Pulses(art::Icon(bubble, "feed", 84), 0.1f);
    art::PopsIn(bubble);
    sign.Add<EachFrame>([=] { bubble->SetActive(hunger->IsEmitting()); });
}

// Makes a recipe for one animal, not the animal itself. The row is captured by value, because
// FeedingAnimals drops its list of residents before the recipe runs. The body is turned 158
// degrees since models face +z, the way this camera looks; that leaves it 22 degrees short of
// facing the viewer squarely.
Template Boarder(const Row& animal) {
    return [animal](Place place) {
        const Node root = Create(place, animal.species);
        const auto hunger = art::Emitter(root.Child("Hunger").At(kUp), art::Fx::Twinkle, 1.5f);
        art::Emitter(root.Child("Upgraded").At(kUp), art::Fx::Confetti);
        AddHungerBubble(root, hunger);
        AddCall(root, animal.species);
        root.Add<DesignedTween>(
            [](Ref<Object> target) { return tween::ScaleTo(target, kZero, 1).From().Eased(Ease::OutBack); });
        // Ten pens are few enough to build with the park, rather than in the frame in which each comes into view.
        FittedAnimal(root, animal.species, static_cast<int>(animal.skin), {2.2f, 2.5f}).Turned({0, 158, 0});
        return root;
    };
}

void AddGarden(Node set) {
    art::Site site{.radius = kPenRadius, .approach = {0, -9}, .scale = 0.5f};
    for (int pen = 0; pen < kPenCount; ++pen) {
        // The first pen has no predecessor, so its trail comes from the place of pen -3, at (1, 0,
        // -24.6), off to the right and well before the row begins.
        const Vec3 here = PenPlace(pen), before = PenPlace(pen == 0 ? -3 : pen - 1);
        site.trails.push_back(art::Corridor({before.x, before.z}, {here.x, here.z}, 0.55f));
        site.clearings.push_back(art::Corridor({here.x, here.z - 1.5f}, {here.x, here.z}, kPenRadius + 0.3f));
    }
    art::Landscape(set, art::Environment::Green, site);
    const Shape flowers =
        art::FlowerBed(art::paint::kPink).At(0.2f, 0, -1.5f) + art::FlowerBed(kWhite, 1).At(-0.3f, 0, -2.4f);
    const std::array<MeshPtr, 3> groves{
        art::RoundTree(art::paint::kLeaf, 1, art::Fidelity::Near).Scaled(0.55f) + flowers,
        art::RoundTree(Rgb(0xFFB4D8), 2, art::Fidelity::Near).Scaled(0.5f) + flowers,
        art::Pine(Rgb(0x2F9A5C), false, art::Fidelity::Near).Scaled(0.55f) + flowers};
    // Runs one place past either end, so that the planting doesn't stop short at the first and
    // last pens. Adding 1 before the remainder makes the index 0 for pen -1.
    for (int pen = -1; pen <= kPenCount; ++pen) {
        const Vec3 place = PenPlace(pen);
        // The factor -2.8 puts the grove across the path from its pen: pen 0, at x = -1, has its
        // trees at 2.8.
        art::Prop(set, "Grove", groves[(pen + 1) % groves.size()]).At({-2.8f * place.x, 0, place.z + 0.4f});
    }
    // From so far off, the landscape's haze would whiten everything.
    set.Add<EachFrame>([] { Lighting::Current().fog = false; });
}

// Each shows once the pen has had that many upgrades.
void AddComforts(Node pen, int index) {
    const Color color = art::PartyColor(index);
    const std::array<Shape, AnimalManager::kMostUpgrades> comforts{
        art::Hut(color).Scaled(0.72f).Turned(0, -20, 0).At(-0.85f, 0, 1.45f) +
            art::HayBale().Scaled(0.6f).At(1.2f, 0, 1.1f),
        art::BuntingOnPoles({-2, 0, 0.9f}, {2, 0, 0.9f}, 2.9f) + art::BeachBall(0.28f).At(-1.4f, 0, -0.7f) +
            art::Balloons(index).Scaled(0.8f).At(2.05f, 0, -0.4f)};
    for (int stage = 0; stage < std::ssize(comforts); ++stage) {
        const Node comfort = art::Prop(pen, "Comfort", comforts[stage]).Hidden();
        art::PopsIn(comfort);
        // Level 1 shows stage 0 but not stage 1. The level is read afresh on each frame, so an
        // upgrade bought while the park is open shows without a rebuild.
        pen.Add<EachFrame>([=] { comfort->SetActive(parks::IslandLevel(index) > stage); });
    }
}

// The selector's place among its siblings must equal the pen's index, and its chest must keep the
// name ZoomPoint, because AddHungerHint finds the chest by that index and name.
void AddSelector(Node selectors, int index, Park park, Ref<CameraDrag> camera) {
    const Node selector = selectors.Child("Selector").At(PenPlace(index)).Hidden();
    const Node chest = selector.Child("ZoomPoint").At(kUp);
    const auto tag =
        art::Button(Signboard(selector, "Tag", {0, 0, -kPenRadius - 0.5f}, kPitch), " ", theme::kOrange, {270, 84});
    tag.Named("Animal" + std::to_string(index))
        .OnClick(park, &AnimalManager::ShowButtons, index)
        .OnClick(camera, &CameraDrag::GetZoomPoint, Ref<Object>(chest))
        .OnClick(camera, &CameraDrag::GetLevel, index);
    // The lookup is done once, while the selector is still hidden, hence Include::Hidden. The text
    // is copied on each frame so that a new name shows on the tag at once.
    tag.Add<EachFrame>([=, caption = tag->GetInChildren<ui::Text>(Include::Hidden)] {
        caption->text = park->animalData->animals[index].animalName;
    });
    chest.Add<SphereCollider>(1.7f);
    chest.Add<TapArea>(tag.part);
}

// One index ties together the row of the table, the pen, the selector and the placeholder, so they
// have to be added in pen order. The table must be filled before this runs.
void AddPens(Node set, Park park, Ref<CameraDrag> camera) {
    const MeshPtr fence = art::FenceRing(kPenRadius, 70, 0.8f);
    const Node selectors = set.Child("Selectors");
    for (int i = 0; i < kPenCount; ++i) {
        const Color color = art::PartyColor(i);
        const Node pen = art::Prop(set, "Pen", fence).At(PenPlace(i));
        Dressing(pen, "Floor",
                 art::Cushion(kPenRadius - 0.1f, Rgb(0xF3C45E)) +
                     art::FilledBowl(color, art::paint::kCream).Scaled(0.36f).At(1.05f, 0.04f, -1.1f));
        // Decided once, as the park is built: a pen whose animal is acquired later has no comforts
        // until the scene is built again.
        if (park->animalData->animals[i].isAcquired) AddComforts(pen, i);
        AddSelector(selectors, i, park, camera);

        const Node placeholder = Node(park->object).Child("Placeholder").Scaled(kSetScale);
        placeholder.At(pen->Position() - kUp * AnimalManager::kStandingHeight);
        art::Icon(Signboard(placeholder, "Locked", kUp, kPitch), "lock", 130);
    }
    park->touchtn = selectors;
    park->spawnParent = Create({}, "Animals").Scaled(kSetScale);
}

Ref<CameraDrag> AddCamera(Scene& scene) {
    const Node node = Create(scene, "Main Camera").Tagged("MainCamera").Turned({kPitch, 0, 0});
    const auto camera = node.At({CameraDrag::kRowX, kCameraHeight, -AnimalManager::kViewDistance}).Add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = CameraDrag::kWideSize;
    // The dive starts from nearly the same picture.
    camera->fieldOfView = 32;
    camera->nearPlane = 5;
    camera->farPlane = 1200;

    const float unitsPerPixel = 2 * CameraDrag::kWideSize / kScreenHeight;
    const auto drag = node.Add<DragCamera>();
    drag->mode = DragCamera::Mode::Pan;
    // The ground is seen at 36 degrees, which squashes its depth to sin 36, about 0.59. Dividing
    // by that, or multiplying by about 1.7, lets the ground keep up with a vertical drag. Sideways
    // the view moves at half the finger's pace.
    drag->speed = {unitsPerPixel / 2, unitsPerPixel / std::sin(Radians(kPitch))};
    drag->glide = 0.6f;
    drag->xLimits = {CameraDrag::kRowX - kSetScale, CameraDrag::kRowX + kSetScale};
    // The camera stands kViewDistance before the pen it shows, so both ends are shifted back by
    // that much. With ten pens the last one is at 9 * 8.2 * 20 = 1476.
    drag->yLimits = {-AnimalManager::kViewDistance,
                     PenPlace(kPenCount - 1).z * kSetScale - AnimalManager::kViewDistance};
    const auto control = node.Add<CameraDrag>();
    control->cam = camera;
    return control;
}

void AddAnimalPanel(Node hud, Park park, Ref<CameraDrag> camera) {
    const Node panel = art::Holder(hud, "AnimalPanel").Pin(ui::kBottom, {0, 132}).Hidden();
    const Node paper = art::Panel(panel, {508, 236});
    paper.Add<DesignedTween>(
        [](Ref<Object> target) { return tween::ScaleTo(target, Vec3(0.7f), 0.25f).From().Eased(Ease::OutBack); });
    const auto name =
        NameField(paper, 360, [park] { return park->animalData->animals[park->selectedLevelIndex].animalName; });
    name.At({-42, 58}).part->onEndEdit.Add([park](const std::string&) { park->OnEditting(); });
    park->editName = name;
    art::RoundButton(paper, "cross", theme::kRed, 60)
        .Named("Close")
        .At({190, 58})
        .OnClick(park, &AnimalManager::BtnClickClose)
        .OnClick(panel, &Object::Hide);

    const auto upgrade = art::Button(paper, "", theme::kBlue, {246, 96}).Named("Upgrade").At({-100, -38});
    const Node face = art::Row(art::Face(upgrade.OnClick(park, &AnimalManager::Upgrade)), "Offer", 40);
    park->levelText = art::Label(face, "", 25).Sized({130, 72});
    park->currencyValue = art::Label(face, std::to_string(AnimalManager::kUpgradePrice), 30).Sized({46, 44});
    art::Icon(park->currencyValue->object, "coin", 38).Pin(ui::kLeft, {-18, 0});
    camera->feedBtn = art::Button(paper, "feed", "Feed", theme::kGreen, {192, 96})
                          .At({128, -38})
                          .OnClick(camera, &CameraDrag::AnimalZoom);
    park->panel = panel;
}

// Once the camera has come to the hungry animal, a hand taps it, clear of its name, until an animal is chosen.
void AddHungerHint(Node hud, Park park) {
    // The mark is a node of its own in the world, so its check goes on while the hint on the HUD
    // is hidden. It is moved before the hint is shown, and the chest is looked up anew each time
    // because the index may change.
    const Node mark = Create({}, "HungerMark");
    const auto hint = art::TapHint(hud, "Tap the hungry animal", Ref<Object>(mark)).Hidden();
    mark.Add<EachFrame>([=] {
        const bool waiting = park->IsGlideOver() && !park->panel->IsActive();
        if (waiting) mark->SetPosition(park->touchtn->Child(park->index)->FindChild("ZoomPoint")->Position());
        hint->SetActive(waiting);
    });
}

void AddHud(Node hud, Park park, Ref<CameraDrag> camera) {
    Title(hud, "Feeding park", theme::kGreen);
    BackButton(hud).OnClick(park, &AnimalManager::BackToForest);
    park->currency = WalletCounter(hud);
    AddAnimalPanel(hud, park, camera);
    AddHungerHint(hud, park);
    camera->fade = art::Fade(hud, theme::kCream);
}

}  // namespace

Ref<parks::AnimalData> FeedingAnimals() {
    Ref<parks::AnimalData> data = FindFirst<parks::AnimalData>();
    const bool isFirstUse = !data;
    if (isFirstUse) {
        data = Create({}, "AnimalData").Add<parks::AnimalData>();
        const std::vector<Row> residents = Residents();
        // at() throws if the campaign has fewer animals than there are pens. Braces evaluate from
        // left to right, so the unchecked residents[i] is reached after that test.
        for (int i = 0; i < kPenCount; ++i) data->animals.push_back({i, residents.at(i).name, Boarder(residents[i])});
    }
    for (int i = 0; i < std::clamp(Pelmora::GameConstants::AnimalsUnlocked(), 1, kPenCount); ++i) {
        // exchange marks the row and returns its former state, so the flag rises just for a row
        // that turns over now: with 3 acquired before and 4 unlocked, row 3 raises it. The first
        // use fills its rows without raising it.
        if (!std::exchange(data->animals[i].isAcquired, true) && !isFirstUse) data->newAnimalAcquired = true;
    }
    return data;
}

// The order matters: AddPens reads animalData, and both the pens and the HUD wire their buttons to
// the camera control, so the table and the camera come first.
void BuildFeedingPark(Scene& scene) {
    const Park park = Create(scene, "AnimalManager").Add<AnimalManager>();
    park->animalData = FeedingAnimals();
    park->upgradeLevel = Sound("level_up");
    Create(scene, "TimeCalculations").Add<parks::TimeCalculations>();

    const Ref<CameraDrag> camera = AddCamera(scene);
    const Node set = Create(scene, "Set").At({CameraDrag::kRowX, 0, 0}).Scaled(kSetScale);
    AddGarden(set);
    AddPens(set, park, camera);
    AddHud(scene.Hud(), park, camera);
}

}  // namespace tolvo::scenes::park
