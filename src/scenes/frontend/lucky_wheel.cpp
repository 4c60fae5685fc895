// The lucky wheel, its button on the map, and the panel that shows the prize.
#include "frontend/all_panel.h"
#include "frontend/panels.h"
#include "frontend/spins.h"
#include "platform/render/particle_system.h"
#include "platform/time/time.h"
#include "scenes/board/board_parts.h"
#include "scenes/frontend/kit.h"

namespace tolvo::scenes::front {
namespace {

using namespace art::puzzle;
using namespace frontend;

// The sunburst, the wheel, its knob and the pointer are all placed from this point, so they move
// together when it changes.
constexpr Vec2 kWheelCentre{0, 20};
constexpr float kWheelSize = 400;
// Distance of an icon from the wheel's centre. The amount sits 50 nearer, at 78, so both stay
// inside the wheel's radius of 200.
constexpr float kPrizeRadius = 128;

// Each peg that comes by pushes the pointer aside, and it springs back.
class Flapper : public Component {
public:
    explicit Flapper(Ref<Object> turning) : wheel(turning) {}

private:
    static constexpr float kPush = 26, kReturnPerSecond = 170;

    void Update() override {
        const int peg = static_cast<int>(wheel->LocalEulerAngles().z / Spins::kSegmentAngle);
        // std::exchange stores the new index and returns the old one, so the test holds just in
        // the frame where the index changes. Several pegs passed within one frame still give a
        // single push. A full push of 26 at 170 per second takes about 0.15 seconds to spring
        // back.
        angle = std::exchange(lastPeg, peg) != peg ? kPush : MoveTowards(angle, 0, kReturnPerSecond * Time::Delta());
        object->SetLocalEulerAngles({0, 0, angle});
    }

    Ref<Object> wheel;
    int lastPeg = 0;
    float angle = 0;
};

// The every-booster prize has to be tested first, because any other kind that is not coins goes to
// BoosterIcon as a booster. For coins, 19 shows the single coin and 20 the pile.
Sprite PrizeIcon(const Spins::Prize& prize) {
    if (prize.kind == Spins::Prize::kEveryBooster) return art::IconSprite("gift");
    if (prize.kind != Spins::Prize::kCoins) return BoosterIcon(prize.kind);
    return art::IconSprite(prize.amount < 20 ? "coin" : "coins");
}

Node Wheel(Node panel, Ref<Spins> spins) {
    const Node wheel = art::Picture(panel, Drawing("map/wheel"), Vec2(kWheelSize)).At(kWheelCentre).Named("Wheel");
    for (int segment = 0; segment < std::ssize(Spins::kPrizes); ++segment) {
        const Spins::Prize& prize = Spins::kPrizes[segment];
        // The spoke is tilted around the wheel's centre, so its children need just a distance
        // along it, with no sine or cosine. Segment 0 stands at the first angle and segment 2 two
        // segment angles further.
        const Node spoke =
            art::Holder(wheel, "Segment").Tilted(Spins::kFirstSegmentAngle + Spins::kSegmentAngle * segment);
        // Kept under the same index as kPrizes, so a segment number finds both the prize and its
        // picture.
        spins->icons[segment] = PrizeIcon(prize);
        art::Picture(spoke, spins->icons[segment], {64, 64}).At({0, kPrizeRadius});
        const std::string amount = (prize.kind == Spins::Prize::kCoins ? "" : "x") + std::to_string(prize.amount);
        art::Label(spoke, amount, 28).At({0, kPrizeRadius - 50}).Sized({60, 38});
    }
    return wheel;
}

// A side of -1 puts the sparks at x -190, and 1 puts them at 190.
Ref<ParticleSystem> Sparks(Node panel, float side) {
    const auto sparks =
        art::Holder(panel, "Sparks").At({side * 190, -150}).Scaled(board::kCanvasUnits).Hidden().Add<ParticleSystem>();
    sparks->sortingLayer = "UI";
    sparks->sortingOrder = 1;
    sparks->settings = {.sprite = art::IconSprite("star"),
                        .rate = 9,
                        .loop = true,
                        .coneAngle = 180,
                        .flat = true,
                        .speed = {0.5f, 1.2f},
                        .size = {0.14f, 0.3f},
                        .spin = {-200, 200},
                        .acceleration = {0, 1.4f, 0}};
    return sparks;
}

// The picture and the text are made blank and handed to spins, which has to fill them in before
// the panel is shown.
void AddPrizePanel(Node layer, Ref<Spins> spins) {
    spins->EffectPanel = art::Dim(layer).Named("Prize").Hidden();
    const Node panel = art::Panel(spins->EffectPanel, {400, 450}, "You won!", theme::kPurple);
    art::PopsIn(panel);
    art::Sunburst(panel, 270).At({0, 64});
    spins->iconsRewarded = art::Picture(panel, {}, {}).At({0, 70}).Scaled(1.15f);
    spins->quantity = art::Writing(panel, "", 25).At({0, -54}).Sized({330, 76});
    art::Button(panel, "Claim", theme::kGreen, {240, 74}).At({0, -146}).OnClick(spins, &Spins::Claim);
}

void AddWheelButton(Node hud, Ref<AllPanel> menu) {
    const auto button = art::RoundButton(hud, "wheel", theme::kYellow, 62).Pin(ui::kTopLeft, {44, -122}).Named("Wheel");
    const auto opener = button.Add<SpinsBT>();
    button.OnClick(opener, &SpinsBT::ShowSpins);
    opener->allpanel = menu;
    // Relies on the round button's face having a child named "Icon".
    opener->spins = art::Face(button)->FindChild("Icon");
    opener->starsCount = art::Counter(button, "star", "0", 110).At({4, -46}).Scaled(0.55f);
    menu->spinsbt = opener;
}

}  // namespace

void AddLuckyWheel(Node hud, Ref<AllPanel> menu) {
    AddWheelButton(hud, menu);
    const Node layer = art::Layer(hud, "LuckySpin");
    const auto spins = layer.Add<Spins>();
    menu->spins = spins;
    spins->allpanel = menu;
    // Made before the wheel's panel, so that it lies behind it.
    spins->panel = art::Dim(layer).Hidden();

    const Node panel = art::Holder(layer, "Spins", {440, 760}).At(kOutOfSight).Hidden();
    spins->spinsobj = panel;
    art::Sunburst(panel, 620).At(kWheelCentre);
    art::Ribbon(panel, "Lucky Spin", theme::kPink, 340).At({0, 335});
    spins->starsText = art::Counter(panel, "star").At({-115, 262});
    spins->CoinsText = art::CoinCounter(panel).At({125, 262});
    // Comes after spins exists, because Wheel fills its icons, and before the pointer, because the
    // Flapper takes spins->obj as the wheel to watch.
    spins->obj = Wheel(panel, spins);
    art::Icon(art::Picture(panel, Sprite("ui/knob"), {84, 84}).Tinted(theme::kYellow).At(kWheelCentre), "paw", 44)
        .At({0, 3});
    const auto pointer = art::Picture(panel, Drawing("map/pointer"), {54, 72});
    // Moves the turning point above the middle of the picture, so the pointer swings from its
    // upper part.
    pointer.Element()->SetPivot({0.5f, 0.68f});
    // Half the wheel's size plus 12 puts the pointer's pivot just above the rim, at y 20 + 200 +
    // 12 = 232.
    spins->btn_control_spn = pointer.At(kWheelCentre + Vec2(0, kWheelSize / 2 + 12)).Add<Flapper>(spins->obj);
    // The Flapper starts switched off, so it does not follow the wheel until it is enabled.
    spins->btn_control_spn->SetEnabled(false);
    spins->spins_effect = {Sparks(panel, -1), Sparks(panel, 1)};

    const auto spin = art::Button(panel, "", theme::kGreen, {310, 92}).At({0, -262}).Named("Spin");
    art::Label(art::Face(spin), "Spin", 42).At({-62, 2}).Sized({140, 60});
    art::Label(art::Face(spin), std::to_string(Spins::kPrice), 36).At({100, 2}).Sized({60, 50});
    spins->spinsText = art::Icon(art::Face(spin), "coin", 48).At({48, 0});
    // The order counts: index 0 is the star and index 1 the coin.
    spins->texts = {art::IconSprite("star"), art::IconSprite("coin")};
    spins->spinsbtn = spin.OnClick(spins, &Spins::spin);
    spins->closebtn = CloseButton(panel).At({200, 345}).OnClick(PlayClick).OnClick(spins, &Spins::HideSpins);
    // Added last, so that the prize covers the wheel and its buttons.
    AddPrizePanel(layer, spins);
}

}  // namespace tolvo::scenes::front
