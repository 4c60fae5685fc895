// The care centre: a lane of little houses at the edge of the jungle, with a bed in front of each.
// The set is laid out as if seen along +z, and then turned round.
#include "art/effects/effects.h"
#include "art/puzzle/collage.h"
#include "art/widgets/hint.h"
#include "parks/care_center_manager.h"
#include "platform/input/drag_camera.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "scenes/board/board_template.h"
#include "scenes/parks/kit.h"
#include "scenes/parks/park_scenes.h"
#include "scenes/shell/campaign_content.h"
#include "shell/developer_tools.h"
#include "shell/pelmora_game_constants.h"
#include "shell/scenes_loader.h"
#include "shell/sound_manager.h"

namespace tolvo::scenes::park {
namespace {

using parks::CareCenterManager;
using Centre = Ref<CareCenterManager>;

// There is one slot for each campaign level, so the row, its scenery and the camera's limits grow
// with the campaign.
constexpr int kSlotCount = shell::kLevelCount;
constexpr int kStallKinds = 6;
constexpr float kSlotSpacing = 2.75f;
constexpr float kRowLength = kSlotCount * kSlotSpacing;
// Well clear of the puzzle board, which stands at the world's origin.
constexpr Vec3 kSetPosition{0, 50, 0};
// Eye and focus are in the set's own space, before it is lifted and turned round.
constexpr Vec3 kEye{0, 4.5f, -13.2f};
constexpr Vec3 kFocus{0, 1.7f, 0};
constexpr float kFieldOfView = 44;
// Matches the camera's downward look, so signboards face it squarely: the eye is 2.8 above the
// focus and 13.2 away, which is about 12 degrees. Change it together with kEye and kFocus.
constexpr float kPitch = 12;
constexpr float kLaneZ = -4.1f;
constexpr float kThanksZ = -3.5f;
// So far off that every animal leaves its stall the same way, whichever it is.
constexpr Vec3 kExit{1500, 0, -2600};
constexpr float kGuestScale = 0.58f;
constexpr int kHomeBuildIndex = 1;  // "Home", the puzzle's front end.

// The fence stands on the right edge only, at half a slot's spacing, because the stall to the left
// brings the fence for the other side. Two fences would otherwise coincide between neighbours.
art::Shape Stall(int kind) {
    const Color color = art::PartyColor(kind);
    const float edge = kSlotSpacing / 2;
    return art::Hut(color).At(0, 0, 2.1f) + art::Cushion(1.12f, color).At(0, 0, -0.3f) +
           art::PicketFence({edge, 0, -0.1f}, {edge, 0, 2}) +
           art::FilledBowl(art::PartyColor(kind + 4), art::paint::kGlass).Scaled(0.27f).At(-0.95f, 0, -1.45f);
}

// The flower bed and bush stand on the boundary with the next slot, and three stones lead out
// towards the lane, shrinking from full size to 0.6.
art::Shape Verge(int kind) {
    const float edge = kSlotSpacing / 2;
    const art::Shape stone = art::Cylinder(0.3f, 0.06f, 0, 7).Scaled(1.3f, 1, 1).Paint(Rgb(0xFFF3DA));
    return art::FlowerBed(art::PartyColor(kind + 3), kind).Scaled(0.8f).At(edge, 0, -0.65f) +
           art::Bush().Scaled(0.9f).At(edge, 0, 2.9f) + stone.At(0.1f, 0, -1.9f) +
           stone.Scaled(0.8f).At(-0.25f, 0, -2.6f) + stone.Scaled(0.6f).At(0.2f, 0, -3.15f);
}

// Trees in blossom behind the houses, with pennants from one to the next.
void AddOrchard(Node set) {
    // One tree for every two slots. The pennants in each tree's mesh are exactly this long, so
    // they reach the next tree only while both use the same spacing.
    constexpr float kSpacing = 2 * kSlotSpacing;
    const art::Shape pennants = art::Bunting({0, 3.9f, -1}, {kSpacing, 3.9f, -1}, 11);
    const std::array<MeshPtr, 3> trees{art::RoundTree(Rgb(0xFFB4D8), 1, art::Fidelity::Near) + pennants,
                                       art::RoundTree(Rgb(0x86CC3C), 2, art::Fidelity::Near) + pennants,
                                       art::RoundTree(Rgb(0xFFC84A), 3, art::Fidelity::Near) + pennants};
    const Node orchard = set.Child("Orchard");
    // The trees run past both ends of the row by the same amount. With ten slots, i goes from 0 to
    // 8 and x from -8.25 to 35.75, which is 8.25 beyond a row of 27.5.
    for (int i = 0; i <= kSlotCount / 2 + 3; ++i) {
        Dressing(orchard, "Tree", trees[(i + 2) % trees.size()]).At({(i - 1.5f) * kSpacing, 0, 6});
    }
}

void AddGrounds(Node set) {
    art::EndlessStrip(set, art::Environment::Green,
                      {.start = {35, 0, kLaneZ}, .halfWidth = 10.5f, .nearSide = 12, .blockCount = 4});
    const Node stalls = set.Child("Stalls");
    // Each kind is modelled once and its mesh shared by every sixth place. Kind 2, for example,
    // takes places -4, 2, 8 and so on, so the six kinds together cover each place once.
    for (int kind = 0; kind < kStallKinds; ++kind) {
        const MeshPtr stall = Stall(kind), verge = Verge(kind);
        for (int place = kind - kStallKinds; place < kSlotCount + 2; place += kStallKinds) {
            // Negative places get a verge but no stall, which leaves room for the stores at place
            // -1. At the far end two stalls stand beyond the last slot, so the row does not stop
            // at the last patient.
            if (place >= 0) art::Prop(stalls, "Stall", stall).At({place * kSlotSpacing, 0, 0});
            Dressing(stalls, "Verge", verge).At({place * kSlotSpacing, 0, 0});
        }
    }
    AddOrchard(set);
    const art::Shape stores = art::HayBale().Turned(0, 20, 0).At(0, 0, 0.2f) + art::Balloons().At(0.3f, 0.6f, 0.3f) +
                              art::Crate(0.9f).At(-0.4f, 0, 1.6f) + art::BeachBall(0.3f).At(0.4f, 0, -1.3f);
    art::Prop(set, "Stores", stores).At({-kSlotSpacing, 0, 0});
}

// The picture pops and the hearts burst when the node is shown, so a won heart is revealed simply
// by activating it.
Node HeartEffect(Node effects, Vec2 at, const Sprite& heart) {
    const Node effect = art::Holder(effects, "Won").At(at).Hidden();
    art::PopsIn(art::Picture(effect, heart, Vec2(68)));
    art::Effect(effect, art::Fx::Hearts, 130);
    return effect;
}

// The order of children matters here: the bubble comes first and the row second, and the row
// starts with its empty hearts. AddSlots finds the first heart by these positions.
void AddHeartPanel(Node slot, Centre centre) {
    const Node panel = Signboard(slot, "Hearts", {0, 3.05f, -0.4f}, kPitch).Hidden();
    Bubble(panel, {262, 96});
    const Node row = art::Holder(panel, "Row");
    // Gives -76, 0 and 76, which centres a row of three. Another number of hearts would need a
    // different shift.
    const auto placeOf = [](int heart) { return Vec2(76 * (heart - 1), -1); };
    for (int heart = 0; heart < CareCenterManager::kHeartsToHeal; ++heart) {
        art::Picture(row, centre->emptyHeart, Vec2(68)).At(placeOf(heart));
    }
    // Added after the empty hearts so that they keep the first indices in the row. The filled
    // hearts lie at the same places and cover the empty ones when shown.
    const Node effects = art::Holder(row, "Effects");
    for (int heart = 0; heart < CareCenterManager::kHeartsToHeal; ++heart) {
        HeartEffect(effects, placeOf(heart), centre->filledHeart);
    }
    art::Label(panel, "Win puzzles to heal me!", 33).Named("Explanation").At({0, 78});
}

// Slot i stands at the same x as stall i in AddGrounds, and its position in the manager's list is
// the same i. FrameQueue turns a slot number back into a position with the same spacing.
void AddSlots(Node set, Centre centre) {
    const Node slots = set.Child("Slots");
    for (int i = 0; i < kSlotCount; ++i) {
        const Node slot = slots.Child("Slot").At({i * kSlotSpacing, 0, 0});
        AddHeartPanel(slot, centre);
        centre->slot.push_back(slot);
    }
    centre->slotParent = slots;
    // The path is first slot, its heart panel, the row, then the first empty heart. Adding a child
    // ahead of any of these would make it point at something else.
    centre->firstHeart = slots->Child(0)->Child(0)->Child(1)->Child(0);
    // Kept outside the set, so the animals do not inherit its lift and half turn from a parent.
    centre->animalParent = Create({}, "Animals");
    centre->newAnimalParticle = art::EffectTemplate(art::Fx::Healed, 2);
    centre->smileParticls = art::EffectTemplate(art::Fx::Hearts, 2);
}

void AddWayOut(Node set, Centre centre) {
    centre->outWayPath = {set.Child("WestExit").At(art::Mirrored(kExit)), set.Child("EastExit").At(kExit)};
    // A trigger across the way out, one unit beyond kThanksZ. It is twice the row's length and
    // centred on the row, so it reaches half a row past either end. An animal leaving slot 0 in a
    // straight line for the east exit crosses its middle at about x = 2.6.
    const Node jungle = set.Child("Jungle").Tagged("jungle").At({kRowLength / 2, 1, kThanksZ - 1});
    jungle.Add<shell::jungle>();
    AsTrigger(jungle.Add<BoxCollider>(Vec3{2 * kRowLength, 2, 2}));
    AddKinematicBody(jungle);

    // Bubble and confetti are both under this hidden node, so showing it starts them together.
    const Node thanks = set.Child("Thanks").Hidden();
    const auto bubble = Bubble(Signboard(thanks, "Board", {0, 2.95f, 0}, kPitch), {290, 84});
    art::Writing(bubble, "Thank you!", 38).Sized({210, 60}).At({-28, 0});
    art::Pulses(art::Icon(bubble, "heart", 54).At({102, 0}), 0.15f);
    art::PopsIn(bubble);
    art::Effect(thanks, art::Fx::Confetti).At({0, 2, 0});
    centre->ThanksDialogue = thanks;
}

// Opens the visit on the patient, and keeps a drag to the slots in use. It starts after they have been handed out.
class FrameQueue : public Component {
    void Start() override {
        const Centre centre = CareCenterManager::instance;
        // With nobody waiting there is no patient to look up, so the view opens on the first slot.
        const int first = CareCenterManager::IsAnyoneWaiting() ? centre->SlotOf(CareCenterManager::Patient()) : 0;
        object->SetLocalPosition({first * kSlotSpacing, 0, 0});
        // Searches back from the end for the last occupied slot and stops at 0 when none is found.
        int last = kSlotCount - 1;
        while (last > 0 && !Pelmora::GameConstants::GetOccupiedStatus(last)) --last;
        // Leaves one slot's width beyond the last one in use. If slot 3 is the last, the rig can
        // move from 0 to 11.
        object->Get<DragCamera>()->xLimits = {0, (last + 1) * kSlotSpacing};
    }
};

void AddCamera(Node set, Centre centre) {
    // The rig is what pans, with the camera at a fixed offset inside it, so its x can be compared
    // directly with slot positions.
    const Node rig = set.Child("CameraRig");
    const auto camera =
        rig.Child("Main Camera").Tagged("MainCamera").At(kEye).Facing(set->ToWorld(kFocus)).Add<Camera>();
    camera->fieldOfView = kFieldOfView;
    // Leaves out the puzzle layer, so this camera does not draw the guest standing by the board.
    camera->mask = LayerBit(0);
    const auto drag = rig.Add<DragCamera>();
    drag->mode = DragCamera::Mode::Pan;
    // The set has been turned round, so its right is the world's left. Taking the axis from the
    // set keeps the drag running along the row.
    drag->panX = set->Right();
    // No vertical speed, so a drag moves the view sideways only.
    drag->speed = {0.013f, 0};
    drag->glide = 0.9f;
    // FrameQueue reads the DragCamera from its own object, so both must sit on the rig.
    rig.Add<FrameQueue>();
    centre->_cam = rig;
}

// The board's camera looks along +z, so its guest has to be turned round, and needs a light from that side.
void AddGuestStand(Scene& scene, Centre centre) {
    const Node stand = Create(scene, "GuestStand").OnLayer(art::puzzle::kPuzzleLayer);
    stand.At(kBoardGuestSpot).Turned(kAboutFace).Scaled(kGuestScale);
    const Node light = Create(scene, "GuestLight").Turned({30, 25, 0}).Hidden();
    light.Add<Sun>()->shadowStrength = 0;
    // Runs on the stand because the light starts hidden. The light is on just while a board
    // exists, so it does not affect the lane at other times.
    stand.Add<EachFrame>([=] {
        light->SetActive(static_cast<bool>(centre->match3Temp));
        for (const Ref<Object>& guest : stand->Children()) {
            // Undoes, in each frame, whatever turn or scale the guest arrived with or has been
            // given since. Its size comes from its name alone, times the stand's own scale.
            guest->SetLocalRotation(kNoRotation);
            guest->SetLocalScale(Vec3(GuestGrowth(guest->name)));
        }
    });
    centre->AnimalParentMatch3 = stand;
    centre->match3Prefab = BoardTemplate;
}

// Builds the play button and hands its parts to the manager, which chooses its look. The two
// sprites and two colours are the alternatives for it.
void AddPlay(Node hud, Centre centre) {
    centre->simpleBtn = Sprite("parks/button_green");
    centre->videoBtn = Sprite("parks/button_orange");
    centre->enableColor = kWhite;
    centre->disableColor = Rgb(0xD8D8D8, 0.5f);
    const auto holder = art::Holder(hud, "PlayHolder").Pin(ui::kBottom, {0, 222}).Hidden();
    art::PopsIn(holder);
    const auto play = art::PictureButton(holder, centre->simpleBtn, {300, 108}).Named("Play");
    art::Pulses(play.OnClick(centre, &CareCenterManager::Match3Game), 0.04f);
    centre->hertObj = art::Icon(play, "heart", 64).At({-84, 5});
    // Shares its spot with the heart icon, so the two are meant to take turns.
    centre->videoObj = art::Icon(play, "video", 64).At({-84, 5});
    centre->txt = art::Label(play, "Play", 54).Sized({170, 80}).At({36, 7});
    centre->notificationImg = art::Icon(play, "puzzle", 52).At({136, 44}).Tilted(-12);
    centre->mainBtnImage = play->Get<ui::Image>();
    centre->playBtn = play;
    centre->play = holder;

    centre->onboarding = art::TapHint(hud, "", {118, -240}).Hidden();
}

// Pinned at the same spot as the play button's holder. Both start hidden, and showing them
// together would stack them.
void AddRescueButton(Node hud, Centre centre) {
    const auto holder = art::Holder(hud, "AllHealed").Pin(ui::kBottom, {0, 222}).Hidden();
    art::PopsIn(holder);
    art::Label(art::Plate(holder, {380, 50}, theme::kSmoke, 25).At({0, 86}), "Nobody is waiting here", 27);
    art::Pulses(art::Button(holder, "paw", "Rescue more", theme::kOrange, {370, 96})
                    .Named("Rescue")
                    .OnClick(centre, &CareCenterManager::BackToJungle),
                0.04f);
    centre->rescueBtn = holder;
}

void AddWay(Node bar, std::string_view icon, std::string caption, Color color, std::function<void()> open) {
    const auto way = art::RoundButton(bar, icon, color, 78).Named(caption).OnClick([open = std::move(open)] {
        shell::PlayClick();
        open();
    });
    // The caption is moved from here, after the button has been named with it; the other order
    // would leave the name empty.
    art::Label(way, std::move(caption), 23).Sized({120, 34}).Pin(ui::kBottom, {0, -12});
}

void AddWay(Node bar, std::string_view icon, std::string caption, Color color, std::string scene) {
    // A lambda selects the overload that takes a function; passing the string on would call this
    // one again.
    AddWay(bar, icon, std::move(caption), color, [scene = std::move(scene)] { Scenes::Load(scene); });
}

// All of this makes way for a board.
void AddFrame(Node hud, Centre centre) {
    // Everything built below hangs from this one layer, so the manager can hide it as a whole.
    const Node frame = art::Layer(hud, "Frame");
    Title(frame, "Care centre", theme::kPink);
    BackButton(frame).OnClick(centre, &CareCenterManager::BackToGame);
    const auto waiting = art::Counter(frame, "paw", "", 124).Pin(ui::kTopRight, {-76, kTopRow - 4});
    waiting.Add<EachFrame>([waiting] {
        // Taking the larger number keeps the count from going negative: 5 unlocked with patient 3
        // shows 2, while 2 unlocked with patient 3 shows 0.
        const int rescued = std::max(Pelmora::GameConstants::AnimalsUnlocked(), CareCenterManager::Patient());
        waiting.part->text = std::to_string(rescued - CareCenterManager::Patient());
    });
    const Node tray = art::Panel(frame, {530, 190}, "", theme::kOrange).Pin(ui::kBottom, {0, 42});
    const Node bar = art::Row(tray, "Ways", 42).At({0, 36});
    AddWay(bar, "island", "Islands", theme::kBlue, "SafariIslands");
    AddWay(bar, "feed", "Feeding", theme::kYellow, "FeedingPark");
    AddWay(bar, "forklift", "Forklift", theme::kPurple, "Forklift");
    // The puzzle's own front end is reached by build index, like its scenes among themselves.
    const auto puzzles = Create({}, "ScenesLoader").Add<shell::ScenesLoader>();
    puzzles->levelsIndex = {kHomeBuildIndex};
    AddWay(bar, "puzzle", "Puzzles", theme::kPink, [puzzles] {
        // The button keeps a reference to a separate object, so it checks that the loader still
        // exists before using it.
        if (puzzles) puzzles->LoadLevel();
    });
    centre->back = frame;
}

}  // namespace

// Creates the manager first and then lets each helper fill in its part. The heart sprites must be
// set before AddSlots, which copies them into the panels. The HUD is built last, with the frame
// before the play and rescue buttons that appear above it.
void BuildCareCentre(Scene& scene) {
    const Centre centre = Create(scene, "CareCenterManager").Add<CareCenterManager>();
    centre->safariAnimals = CampaignAnimals();
    centre->filledHeart = art::IconSprite("heart");
    centre->emptyHeart = art::IconSprite("heart_empty");
    PuzzleAudio(scene);

    const Node set = Create(scene, "Set").At(kSetPosition).Turned(kAboutFace);
    AddGrounds(set);
    AddSlots(set, centre);
    AddWayOut(set, centre);
    AddCamera(set, centre);
    AddGuestStand(scene, centre);

    AddFrame(scene.Hud(), centre);
    AddPlay(scene.Hud(), centre);
    AddRescueButton(scene.Hud(), centre);
}

}  // namespace tolvo::scenes::park
