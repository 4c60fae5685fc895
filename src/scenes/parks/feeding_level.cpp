// The bowl game: the chosen animal in its pen, beside a feeder that drops its favourite food.
// Of the ten enclosures only the chosen one is built.
#include "art/effects/effects.h"
#include "art/widgets/hint.h"
#include "parks/feed_animal_control.h"
#include "parks/feeding_canvas.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/parks/kit.h"
#include "scenes/shell/campaign_content.h"
#include "shell/coin_effects.h"
#include "shell/sound_manager.h"

namespace tolvo::scenes::park {
namespace {

using art::Motion;
using art::Shape;
using art::Snack;
using parks::FeedAnimalControl;
using parks::FeedingCanvas;
using Game = Ref<FeedAnimalControl>;

// Bowl, feeder and falling food all take their place from this, so they stay lined up when it
// moves.
constexpr Vec3 kBowlPlace{-0.62f, 0, -1.25f};
constexpr Vec3 kAnimalPlace{0.62f, 0, 0.35f};
constexpr float kBowlRadius = 0.8f;
constexpr float kSpoutHeight = 2.05f;
// Twelve pieces at 0.3 seconds apart give about 3.6 seconds of pouring before they run out.
constexpr int kPieceCount = 12;
constexpr float kPieceRadius = 0.17f;
constexpr float kPieceInterval = 0.3f;
// The coins have been counted by then.
constexpr float kReturnDelay = 2.2f;
// The order sets the numbers used by the animator: Idle is 1, Sad is 2 and Wave is 3.
constexpr std::array kIdles{Motion::Idle, Motion::Sad, Motion::Wave};

// The first snack is the one that even-numbered pieces use, the second goes to odd ones. Species
// not listed get carrots and apples.
std::array<Snack, 2> DietOf(const std::string& species) {
    if (species == "tiger" || species == "lion") return {Snack::Drumstick, Snack::Fish};
    if (species == "bear") return {Snack::Fish, Snack::Apple};
    if (species == "gorilla" || species == "elephant") return {Snack::Orange, Snack::Grapes};
    return {Snack::Carrot, Snack::Apple};
}

Shape Feeder(Color color, std::array<Snack, 2> diet) {
    using namespace art::paint;
    // The profile widens from a narrow spout at height 0 to the rim and then runs in to the axis,
    // which closes the top.
    Shape hopper = art::Lathe({{0.2f, 0}, {0.22f, 0.2f}, {0.58f, 0.6f}, {0.6f, 0.95f}, {0, 0.9f}}, 16)
                       .Paint(color.Shaded(0.9f), color) +
                   art::Torus(0.6f, 0.05f, 16, 5).Paint(kCream).At(0, 0.95f, 0) +
                   art::Torus(0.22f, 0.05f, 12, 5).Paint(kCream);
    for (int i = 0; i < 6; ++i) {
        // The order of the steps makes the ring: a snack is tilted about its own centre, moved 0.3
        // out, and then swung round the hopper by 60 degrees per piece. Swinging before moving
        // would pile all six on one side.
        hopper += art::SnackShape(diet[i % 2])
                      .Scaled(kPieceRadius)
                      .Turned(20, 0, 50.f * i)
                      .At(0.3f, 1.06f, 0)
                      .Turned(0, 60.f * i, 0);
    }
    // Lifts the spout's mouth to kSpoutHeight, the height from which Food measures its starting
    // point.
    return hopper.At(0, kSpoutHeight, 0) +
           art::Beam({-0.75f, 0, 0.75f}, {-0.75f, 3, 0.75f}, 0.17f, 0.03f).Paint(kDarkWood) +
           art::Beam({-0.75f, 2.75f, 0.75f}, {-0.2f, 2.75f, 0.2f}, 0.13f, 0.03f).Paint(kWood);
}

Node Food(Node enclosure, std::array<Snack, 2> diet) {
    // One piece's radius above the mouth of the spout, at a height of 2.22, so the food starts
    // inside the hopper.
    const Node food = enclosure.Child("Food").At(kBowlPlace + kUp * (kSpoutHeight + kPieceRadius));
    const std::array<MeshPtr, 2> shapes{art::SnackShape(diet[0]).Scaled(kPieceRadius),
                                        art::SnackShape(diet[1]).Scaled(kPieceRadius)};
    for (int i = 0; i < kPieceCount; ++i) {
        // Steps of 137 degrees round a small circle put successive pieces on different sides: 0,
        // 137, 274, then 51. They do not fall in a single stack.
        const Node piece = art::Prop(food, "Piece", shapes[i % 2]).At(Euler(0, 137.f * i, 0) * kRight * 0.07f);
        // Renderer and collider are off and the body is kinematic, so a waiting piece is neither
        // seen nor bumped and does not fall until it is released.
        piece.Turned({40.f * i, 0, 70.f * i})->Get<MeshRenderer>()->SetEnabled(false);
        // Slightly smaller than the visible snack, about 0.145 against 0.17, so the pieces settle
        // closer together in the bowl.
        piece.Add<SphereCollider>(kPieceRadius * 0.85f)->SetEnabled(false);
        const auto body = AddKinematicBody(piece);
        body->drag = 1;
        body->angularDrag = 6;
        piece.Add<parks::FoodItemScript>()->bowlImpactSounds = {Sound("puzzle_drop"), Sound("thud")};
    }
    return food;
}

// Wires the animator so that the game steers it with one number and one trigger. Each watched
// state reports to the feed state machine.
Ref<Animator> Diner(Node enclosure, const Row& row) {
    const auto animal = FittedAnimal(enclosure, row.species, static_cast<int>(row.skin), {2, 2.4f});
    const auto animator = animal.At(kAnimalPlace).Turned({0, 208, 0}).Hidden().GetAnimator();
    for (const Motion from : kIdles) {
        const std::string state(NameOf(from));
        // Links each idle to all three, itself included, so a repeated number plays the same idle
        // again. A change waits for the running clip to end and then blends over 0.3 seconds.
        for (int to = 0; to < std::ssize(kIdles); ++to) {
            animator->GetState(state)
                .To(std::string(NameOf(kIdles[to])))
                .WhenEquals("Idle", to + 1)
                .AtExitTime()
                .Fade(0.3f);
        }
        parks::AnimalFeedStateMachine::Watch(animator, state);
    }
    // Can cut in from whichever idle is playing, without waiting for it to finish.
    animator->FromAny("Celebrate").When("Celebrate");
    parks::AnimalFeedStateMachine::Watch(animator, "Celebrate");
    // Hearts and the happy face are tied to entering the state, so they come with the animation
    // however it was started. The hearts rise from the animal's full height.
    animator->GetState("Celebrate").onEnter.Add([animal] {
        art::Effect(animal.WithMood(art::Mood::Happy), art::Fx::Hearts, 0.7f).At(kUp * animal.Body().Height());
    });
    return animator;
}

// Builds one pen, hidden, and returns what the game needs to run it. The number picks both the
// resident and the party colour.
parks::FeedInfo Enclosure(Scene& scene, int number) {
    const Row row = Residents().at(number);
    const Color color = art::PartyColor(number);
    const Node enclosure = Create(scene, "Enclosure").Hidden();
    art::Landscape(enclosure, HomeOf(row), {.radius = 6, .seed = 2});
    art::Prop(enclosure, "Pen",
              art::FenceRing(4.2f, 170) + art::Hut(color).Turned(0, 15, 0).At(1.9f, 0, 5.2f) +
                  art::HayBale().Turned(0, -20, 0).At(-1.7f, 0, 2.6f) +
                  art::FlowerBed(art::paint::kPink).At(1.5f, 0, -2.3f) +
                  art::FlowerBed(kWhite, 1).Scaled(0.8f).At(-1.2f, 0, -3.1f));
    // Feeder and food ask for the same diet, so the snacks heaped on top are the ones that drop.
    art::Prop(enclosure, "Feeder", Feeder(color, DietOf(row.species))).At(kBowlPlace);

    const Shape sign =
        art::Box({1.3f, 0.44f, 0.08f}, 0.04f).Paint(art::paint::kCutWood).At(0, 0.5f, 0) +
        art::Beam({0.45f, 0, 0.07f}, {0.45f, 0.8f, 0.07f}, 0.09f).Paint(art::paint::kDarkWood).MirroredX();
    const Node post = art::Prop(enclosure, "Sign", sign).At({0.95f, 0, -1.55f}).Turned({8, 12, 0});
    // The number of idles comes from the list itself, so it agrees with the values 1 to 3 that
    // Diner's transitions test.
    return {.animalAnimator = Diner(enclosure, row),
            .foodParent = Food(enclosure, DietOf(row.species)),
            .environment = enclosure,
            .numberOfIdles = static_cast<int>(kIdles.size()),
            .foodInterval = kPieceInterval,
            .soundDelay = 0.4f,
            .clearSound = Sound("call_" + row.species),
            .signBoard = art::Writing(Signboard(post, "Board", {0, 0.5f, -0.05f}, 0), row.name, 28).Sized({120, 40})};
}

void AddBowl(Scene& scene, Game game) {
    const Node bowl = art::SolidProp(scene, "Bowl", art::Bowl(art::paint::kBlue).Scaled(kBowlRadius), art::Glossy());
    // Starts three units to the left of the feeder and is given the place under it as its target.
    game->bowl = bowl.At(kBowlPlace - kRight * 3.f).Add<parks::BowlMovement>();
    game->bowl->targetPos = kBowlPlace;
    game->bowl->speed = 3.2f;
    game->bowlSwish = Sound("whoosh");
}

void AddGameplayUi(Node hud, Game game) {
    const auto ui = game->levelUI = hud.Add<parks::FeedingUI>();
    const Node help = art::Layer(hud, "Help");
    const auto hint = art::HoldHint(help, "Hold to fill the bowl", {60, -240});
    // Runs on the help layer, not on the hint, because it has to bring the hint back after hiding
    // it. The hint shows whenever nothing is held and the feeding is not done.
    help.Add<EachFrame>([=] { hint->SetActive(!Input::Held() && !game->done); });
    const auto bar = art::Bar(hud, {340, 38}, theme::kOrange).Pin(ui::kBottom, {14, 52});
    art::Icon(bar, "feed", 70).Pin(ui::kLeft, {-14, 6});
    ui->helpOB = help;
    ui->tapButton = art::TapHint(hud, "");
    ui->barPanel = bar;
    ui->bar = bar;
}

void ReturnToPark() {
    Scenes::Load("FeedingPark");
}

void AddChecklist(Node hud, Ref<FeedingCanvas> canvas) {
    const auto frame = art::Disc(hud, 60, theme::kInk).Named("Task1").Pin(ui::kTop, {0, -116});
    canvas->taskImg = {art::Picture(frame, {}, Vec2(54))};
    // The tick has a small holder of its own, 90 below the disc, so its resting place is fixed
    // apart from the tick.
    canvas->tickTrans = art::Icon(art::Holder(frame, "TickHome").At({0, -90}), "tick", 68).Hidden();
    canvas->tasks = {TaskSet("Feeding", {"feed"})};
    canvas->TaskUI = frame;
}

// Builds the reward and failure panels, both hidden, and the coin payout that leads back to the
// park. The failure panel offers a restart and pays nothing.
void AddEndPanels(Node hud, Ref<FeedingCanvas> canvas, Game game) {
    const auto won = art::Dim(hud).Named("RewardPanel").Hidden();
    const auto paper = art::Panel(won, {420, 420}, "Yummy!", theme::kOrange);
    art::PopsIn(paper);
    art::Sunburst(paper, 280).At({0, 50});
    art::Icon(paper, "coins", 140).At({0, 70});
    canvas->levelBonusTxt = art::Label(paper, "", 52).At({0, -30}).Tinted(theme::kYellow);
    const auto collect = art::Button(paper, "Collect").At({0, -130});
    canvas->panel_LC = won;

    const auto lost = art::Dim(hud).Named("FailurePanel").Hidden();
    art::Button(art::Panel(lost, {420, 240}, "Oh no!"), "restart", "Try again")
        .OnClick(game, &FeedAnimalControl::Restart);
    canvas->panel_LF = lost;

    const auto wallet = WalletCounter(hud);
    // The coins fly to the wallet's icon, so the wallet has to be made first.
    const auto burst = CoinBurst(hud, {0, 70}, wallet->FindChild("Icon"));
    burst->creditWithoutLevel.Add(canvas, &FeedingCanvas::AddCoinsAnimation);
    // Moves the wallet to the end of the HUD's children, in front of the panels and the coins made
    // after it.
    wallet->SetSiblingIndex(hud->ChildCount() - 1);
    canvas->coinText = wallet;
    collect.OnClick([=] {
        // Switched off before the coins start, so a second tap cannot pay the reward twice or
        // start a second return.
        collect.part->interactable = false;
        burst->ShowAnim(FeedingCanvas::kReward);
        // The timer runs on the canvas, and the coins have until it ends to arrive before the
        // scene changes.
        canvas->After(kReturnDelay, ReturnToPark);
    });
}

// The order of calls is also the order of layers: the end panels come after the back and restart
// buttons, and the fades after those, so they cover what was built before.
void AddHud(Node hud, Game game) {
    const auto canvas = hud.Add<FeedingCanvas>();
    AddGameplayUi(hud, game);
    AddChecklist(hud, canvas);
    canvas->levelText = art::Label(hud, "", 36).Sized({200, 54}).Pin(ui::kTop, {0, kTopRow});
    // Once the animal is fed, the way out is through its reward.
    const Node ways = art::Layer(hud, "Ways");
    BackButton(ways).OnClick(shell::PlayClick).OnClick(ReturnToPark);
    art::RoundButton(ways, "restart", theme::kOrange, kCornerButtonSize)
        .Named("Restart")
        .Pin(ui::kTopLeft, {122, kTopRow - 6})
        .OnClick(game, &FeedAnimalControl::Restart);
    ways.Add<EachFrame>([=] { ways->SetActive(!game->done); });
    AddEndPanels(hud, canvas, game);
    canvas->loading = art::Fade(hud).Tinted(theme::kCream);
    // It lifts the fade that the park ended on.
    tween::FadeTo(art::Fade(hud).Tinted(theme::kCream).part, 0, 0.4f);
}

}  // namespace

// Hands the game its animals, finds which pen was chosen, builds that one and then adds camera,
// bowl and HUD around it. The HUD keeps a reference to the game for its frame checks and buttons,
// so the game object comes first.
void BuildFeedingLevel(Scene& scene) {
    DropLevelCanvas();
    const Game game = Create(scene, "FeedAnimalControl").Add<FeedAnimalControl>();
    game->animalData = FeedingAnimals();
    const auto& enclosures = FeedAnimalControl::kEnclosures;
    const int chosen = game->ChosenEnclosure();
    // The list has its full length although one entry is filled, so the game can use the chosen
    // number as an index. The other entries stay empty.
    game->animals.resize(enclosures.size());
    // Turns the enclosure number into a resident's number by its position in the list. If the list
    // began 3, 0 and enclosure 0 were chosen, resident 1 would be built and stored at index 0. The
    // chosen number must be in the list, because a miss gives the list's length.
    game->animals[chosen] =
        Enclosure(scene, static_cast<int>(std::ranges::find(enclosures, chosen) - enclosures.begin()));
    game->confetti = art::Emitter(Create(scene, "Confetti").At(kAnimalPlace + kUp * 2.f), art::Fx::Confetti);

    MainCamera(scene, {0, 3.5f, -9.2f}, {0, 1.3f, 0}, 44);
    AddBowl(scene, game);
    AddHud(scene.Hud(), game);
}

}  // namespace tolvo::scenes::park
