// The two reveals of the level canvas. Each films a model in a studio far below the scene and shows the picture.
#include "art/props/prop.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/tween/designed_tween.h"
#include "scenes/shell/campaign_content.h"
#include "scenes/shell/canvas_parts.h"
#include "scenes/shell/level_stage.h"
#include "scenes/shell/weapons.h"
#include "shell/character_unlock_manager.h"
#include "shell/developer_tools.h"
#include "shell/itwana.h"
#include "shell/small/wiring.h"
#include "shell/unlock_item_manager.h"

namespace tolvo::scenes {
namespace {

using namespace shell;
namespace theme = art::theme;

// Both studios share this layer, and a studio camera draws nothing else. What keeps one model out
// of the other's picture is distance: the studios stand 20 apart, and a camera sees no further
// than 6.
constexpr int kStudioLayer = 30;
constexpr int kPicturePixels = 512;
constexpr float kPictureSize = 400;
constexpr Color kBackdrop = Rgb(0xBDEBFF);

// Camera and light belong together and have to be shown and hidden as a pair. The picture is
// redrawn only while the camera is shown.
struct Studio {
    Node stand;  // What is under it, within about half a unit, is in the picture.
    Node camera;
    Node light;
    Sprite picture;
};

// Its camera and light start hidden.
Studio BuildStudio(Ref<LevelManager> manager, std::string name, Vec3 position) {
    // The studio is a child of the manager's object, so it lives and goes with the level canvas.
    const Node root = Create(manager->object, std::move(name)).At(position).OnLayer(kStudioLayer);
    const Studio studio{.stand = root.Child("Stand"),
                        .camera = root.Child("Camera").At({0, 0.42f, -2.5f}).Turned({8.5f, 0, 0}).Hidden(),
                        .light = root.Child("Light").Turned({42, 25, 0}).Hidden(),
                        .picture = Sprite::RenderTarget(kPicturePixels, kPicturePixels)};
    studio.light.Add<Sun>();
    const auto camera = studio.camera.Add<Camera>();
    camera->target = studio.picture;
    camera->mask = LayerBit(kStudioLayer);
    camera->fieldOfView = 27;
    camera->farPlane = 6;
    camera->clear = Camera::Clear::Color;
    // Alpha 0 leaves the picture clear around the model, so the spotlight behind it shows through.
    // The colour matches the spotlight's inner disc, so the model's soft edges blend into it.
    camera->background = kBackdrop.WithAlpha(0);
    return studio;
}

// The discs differ by 20, which leaves a white rim 10 wide. The pictures laid over it are larger
// than the disc, so a model may reach past the rim.
Node Spotlight(Place place) {
    const auto spot = art::Holder(place, "Spotlight");
    art::Sunburst(spot, 560);
    art::Disc(spot, 348, kWhite);
    art::Disc(spot, 328, kBackdrop);
    return spot;
}

// The turn starts from the angle the model already has, so it has to be set beforehand. The
// weapons come in at 65 degrees and swing to 130 and back, 2 seconds each way.
Node Swaying(Node model) {
    const auto sway = model.Add<itwana>();
    sway->type = itwana::Type::Rotate;
    sway->method = itwana::Method::To;
    sway->axis = itwana::Axis::Y;
    sway->y = 130;
    sway->time = 2;
    sway->easeType = itwana::EaseType::easeInOutSine;
    sway->loopType = itwana::LoopType::pingPong;
    return model;
}

Node NameCard(Node parent, const std::string& animal) {
    const auto card = art::Ribbon(parent, animal + " joins your park!", theme::kGreen, 460).At({0, -186}).Hidden();
    // The tween ends at full size from whatever scale the card has when it starts, and OutBack
    // carries it slightly past that before it settles.
    card.Add<DesignedTween>(
        [](Ref<Object> target) { return tween::ScaleTo(target, kOne, 0.35f).Eased(Ease::OutBack); });
    card.part->style.size = 28;
    card.Add<CharaterCard>()->characterName = card;
    return card;
}

}  // namespace

void AddAnimalReveal(Node panel, Ref<LevelManager> manager) {
    const auto place = art::Holder(panel, "Prize").At({0, 6});
    art::Pulses(art::Icon(place, "gift", 170), 0.12f);

    const Studio studio = BuildStudio(manager, "AnimalStudio", {0, -1000, 0});
    const auto root = art::Holder(place, "AnimalReveal").Hidden();
    const auto reveal = root.Add<CharacterUnlockManager>();
    reveal->safariAnimals = CampaignAnimals();
    reveal->AnimalParent = studio.stand;
    reveal->animalDisplay = Spotlight(root).Hidden();
    const auto picture = art::Picture(root, studio.picture, Vec2(kPictureSize)).Named("Animal").At({0, 14}).Hidden();
    reveal->rawImage = picture;
    // The name is read once, while the canvas is being built, so the card starts out with the
    // level that is current at that moment.
    reveal->banner = NameCard(root, CurrentLevelRow().name);
    art::PopsIn(reveal->animalDisplay);
    art::PopsIn(picture);

    // Camera and light follow the picture, so the studio costs nothing while nobody sees it. All
    // three start hidden, which keeps them in step from the beginning.
    const auto filming = picture.Add<EnableDisableEvents>();
    for (const Ref<Object>& part : {Ref<Object>(studio.camera), Ref<Object>(studio.light)}) {
        filming->onEnable.Add(part, &Object::Show);
        filming->onDisable.Add(part, &Object::Hide);
    }
    // The manager gets the hidden root here, and showing it is what brings the reveal to life. For
    // the weapons it gets the component instead.
    manager->characterUnlockManager = root;
}

void AddWeaponReveal(Node canvas, Ref<LevelManager> manager) {
    const Studio studio = BuildStudio(manager, "WeaponStudio", {20, -1000, 0});
    const auto panel = art::Dim(canvas).Named("WeaponPanel").Tinted(Rgb(0x2B2A66)).Hidden();
    const auto reveal = panel.Add<UnlockItemManager>();
    // Here the reveal holds the camera and light itself, instead of having them follow the picture
    // as the animal's do.
    reveal->itemCamera = studio.camera;
    reveal->light = studio.light;
    // This lifts the stand to the height where the camera's line of sight crosses it, so the
    // weapons are centred. The smaller scale leaves them room to turn.
    studio.stand.At({0, 0.05f, 0}).Scaled(0.9f);
    // The weapons stand in the same spot, so no more than one should be shown at a time. Their
    // order here is their order in the reveal's list, and whatever picks one by index depends on
    // it.
    for (const auto weapon : {RangerRifle, NetLauncher, DartBow}) {
        const Node item = Swaying(weapon(studio.stand).Turned({-24, 65, 0})).Hidden();
        item.Add<ItemController>();
        reveal->items.push_back(item);
    }

    art::PopsIn(Spotlight(panel).Scaled(1.2f).At({0, 30, 0}));
    art::Picture(panel, studio.picture, Vec2(kPictureSize * 1.2f)).At({0, 30});
    art::Ribbon(panel, "New gear!", theme::kPurple, 400).Pin(ui::kTop, {0, -136});
    const auto claim = art::Button(panel, "video", "Claim", theme::kGreen, {320, 88})
                           .Pin(ui::kBottom, {0, 190})
                           .OnClick(reveal, &UnlockItemManager::Claim);
    art::TextButton(panel, "Skip")
        .Named("SkipItem")
        .Pin(ui::kBottom, {0, 100})
        .OnClick(reveal, &UnlockItemManager::Skip);
    // The two events cover the two states of the claim button: one hands the button itself to
    // BtnEnable, the other fades just its film icon and leaves the caption bright.
    reveal->ClaimBtnActionAdAva.Add(reveal, &UnlockItemManager::BtnEnable, claim.part);
    reveal->ClaimBtnActionNoAdAva.Add(manager, &LevelManager::DecreaseOpacity,
                                      art::Face(claim)->FindChild("Icon")->Get<ui::Graphic>());
    manager->unlockItemManager = reveal;
}

}  // namespace tolvo::scenes
