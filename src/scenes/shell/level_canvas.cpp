/*
 * Builds the object that carries the level manager together with what the player sees over a
 * level: objective, task list, buttons, end panels, wallet and settings. LevelCanvas makes the
 * manager first, because the Add functions take it, build their part of the screen and leave
 * handles to it in the manager's fields. Control comes back through the buttons, whose clicks call
 * the manager's methods. The order of the calls matters for drawing too, since later siblings lie
 * in front of earlier ones.
 */
#include "scenes/shell/level_canvas.h"

#include "platform/tween/tween.h"
#include "scenes/shell/campaign_content.h"
#include "scenes/shell/canvas_parts.h"
#include "shell/developer_tools.h"
#include "shell/scene_loader.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

using namespace shell;
namespace theme = art::theme;

// The checklist has this many slots, made once and reused for whichever task set is shown. With
// gaps of 6 the full row is 8 * 60 + 7 * 6 = 522 wide.
constexpr int kSlotCount = 8;
constexpr float kSlotSize = 60;
constexpr float kWipeTime = 0.35f;

void AddObjective(Node canvas, Ref<LevelManager> manager) {
    const auto briefing = art::Layer(canvas, "Briefing");
    manager->envBarMM = WorldBar(briefing).Pin(ui::kTop, {0, -122}).Hidden();
    const auto card = art::Plate(briefing, {468, 62}, theme::kSmoke, 31).Named("Objectives").Pin(ui::kTop, {0, -218});
    manager->objectiveTxt = art::Label(card, "", 27).Stretched({18, 4, 18, 4});
    manager->Objectives = card;
}

// Returns the picture and not the frame around it. The frame is what starts hidden, so a slot
// appears when the picture's parent is shown. The cream disc is 6 smaller than the ink one, which
// leaves a rim 3 wide, and the tick is made before the picture and so lies behind it.
Ref<ui::Image> TaskSlot(Node row, int index) {
    const auto frame = art::Disc(row, kSlotSize, theme::kInk).Named("Task" + std::to_string(index + 1)).Hidden();
    art::Disc(frame, kSlotSize - 6, theme::kCream);
    art::Icon(frame, "tick", kSlotSize * 0.72f);
    return art::Picture(frame, {}, Vec2(kSlotSize - 6));
}

void AddChecklist(Node canvas, Ref<LevelManager> manager) {
    const auto list = art::Holder(canvas, "Tasks").Pin(ui::kTop, {0, -116}).Hidden();
    art::PopsIn(list);
    const auto row = art::Row(list, "Slots", 6);
    // Slots are stored from left to right, so taskImg[0] is the object named Task1.
    for (int i = 0; i < kSlotCount; ++i) manager->taskImg.push_back(TaskSlot(row, i));

    // The marker hangs from a holder of its own, so its local position starts at zero and zero
    // remains its way home however it is moved.
    const auto marker = art::Holder(art::Holder(list, "TickHome").At({0, -90}), "Tick").Hidden();
    art::PopsIn(art::Icon(marker, "tick", 68));
    manager->tickTrans = marker;
    manager->TaskUI = list;
    manager->tasks = CampaignTaskSets();
}

void AddButtons(Node canvas, Ref<LevelManager> manager) {
    manager->settingsBtnObj = art::RoundButton(canvas, "gear", theme::kBlue, kCornerButtonSize)
                                  .Named("Settings")
                                  .Pin(ui::kTopLeft, {110, kTopRow})
                                  .OnClick(manager, &LevelManager::OnSettingsPanel);

    const auto park = art::RoundButton(canvas, "park", theme::kGreen, 76)
                          .Named("Park")
                          .Pin(ui::kTopRight, {-54, -306})
                          .OnClick(manager, &LevelManager::LoadLevelSelection)
                          .Hidden();
    art::PopsIn(park);
    art::Label(park, "Park", 22).Sized({90, 32}).Pin(ui::kBottom, {0, -8});
    // The badge is a child of the park button, so it can be seen only while both of them are
    // shown.
    const auto badge = art::Icon(park, "heart", 36).Named("Badge").Pin(ui::kTopLeft, {8, -8}).Hidden();
    art::Pulses(badge, 0.2f);
    manager->levelSelectionObj = park;
    manager->notificationObj = badge;
}

// It outlasts the change of scene just long enough to fade off the new one.
Node RestartWipe(Place place) {
    const Node wipe = ui::CreateCanvas(place, "Loading", kLevelCanvasOrder + 1);
    art::Fade(wipe).Tinted(theme::kBlue);
    art::Icon(wipe, "paw", 140);
    // The group fades disc and icon as one. The tween is unscaled so that it also runs while game
    // time is stopped, and destroying the wipe at its end is needed because a canvas kept across
    // scenes would not go away with one.
    tween::To(wipe.Add<ui::Group>(), &ui::Group::alpha, 0.f, kWipeTime).Eased(Ease::InQuad).Unscaled().OnComplete([=] {
        wipe->Destroy();
    });
    wipe->KeepAcrossScenes();
    return wipe;
}

}  // namespace

Node LevelCanvas(Place place) {
    const Node root = Create(place, "LevelCanvas");
    const auto manager = root.Child("LevelManager").Add<LevelManager>();
    manager->LoadCatalogues();
    // This hands over the function itself, so no wipe is made until the manager calls for one.
    manager->loadingobj = RestartWipe;
    manager->disableColor = kWhite.WithAlpha(0.55f);
    root.Add<DontReload>();
    root.Add<Quit>();
    root.Add<MiscQuell>();

    const Node canvas = ui::CreateCanvas(root, "Screen", kLevelCanvasOrder);
    AddObjective(canvas, manager);
    AddChecklist(canvas, manager);
    AddButtons(canvas, manager);
    AddRewardPanel(canvas, manager);
    AddFailurePanel(canvas, manager);

    // The level number and the wallet stay bright over the end panels, and the coins vanish behind the wallet.
    manager->levelText = art::Label(canvas, "", 36).Sized({200, 54}).Pin(ui::kTop, {-4, kTopRow});
    const auto wallet = art::Counter(canvas, "coin", "0", 146).Named("Wallet").Pin(ui::kTopRight, {-85, kTopRow});
    manager->coinText = wallet;
    AddCoinEffects(canvas, manager, wallet->FindChild("Icon"));
    // The coin effects need the wallet's icon as their target, so the wallet has to be made before
    // them and would be drawn behind them. Moving it to the last index puts it in front. The
    // weapon reveal and the settings are added afterwards and so cover it.
    wallet->SetSiblingIndex(canvas->ChildCount() - 1);

    AddWeaponReveal(canvas, manager);
    AddSettingsPanel(canvas, manager);
    return root;
}

}  // namespace tolvo::scenes
