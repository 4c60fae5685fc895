// A swelling on a foreleg, and the syringe whose medicine makes it go down.
#include "art/clinic/instruments.h"
#include "art/widgets/hint.h"
#include "rescue/tools/syring.h"
#include "rescue/treatment/nail_trigger.h"
#include "scenes/rescue/close_up.h"
#include "scenes/rescue/treatments.h"

namespace tolvo::scenes {
namespace {

// Shared by the plunger and the healing, so the swelling is gone when the syringe is empty.
constexpr float kInjectionTime = 2.2f;
constexpr Vec2 kSyringePixel{120, 215};

// Its one state stands still until the logic sets "speed".
Ref<Animator> PlayedBySpeed(Node node, Clip clip) {
    const auto animator = node.Add<Animator>();
    // Syringe and sore each get their own animator, so the speed has to be set on both for them to
    // run together.
    animator->AddState(std::move(clip)).speedParameter = "speed";
    return animator;
}

Clip Injection(const art::Syringe& model, Ref<rescue::Syring> syringe) {
    // The plunger and the liquid move until 2.2 s, then the level is cleared, and the syringe
    // slides away during the last 0.5 s.
    return Clip("Inject", kInjectionTime + 0.5f)
        .Position(model.plunger, {{0, kZero}, {kInjectionTime, -kRight * art::kSyringeStroke, Ease::Linear}})
        .Scale(model.liquid, {{0, kOne}, {kInjectionTime, {0.01f, 1, 1}, Ease::Linear}})
        .Position(model.root, {{kInjectionTime, kZero}, {kInjectionTime + 0.5f, kRight * 3.f, Ease::InQuad}})
        .At(kInjectionTime, syringe, &rescue::Syring::LevelClear);
}

}  // namespace

Node BuildSyringe(Scene& scene, const LevelStage& stage) {
    const CloseUp set(scene, stage,
                      {.part = Offered::LegToLeft, .room = {{-0.9f, -0.9f}, {0.5f, 1.2f}}, .headShare = 1.35f});
    const Node game = Create(scene, "Injection");
    // A girth of 0.2 gives a sore of 0.16; from 0.3 upwards it stays at 0.24.
    const Node wound = set.Sore(std::min(0.24f, 0.8f * set.girth));
    AsTrigger(wound.Add<SphereCollider>(0.3f));
    wound.Add<rescue::NailTrigger>()->confetti = set.confetti;
    PlayedBySpeed(wound,
                  Clip("Heal", kInjectionTime).Scale(wound, {{0, kOne}, {kInjectionTime, Vec3(0.01f), Ease::InQuad}}));

    const Node tool = game.Child("Syring").At(set.AtPixel(game, kSyringePixel)).Scaled(0.85f);
    tool->SetRotation(set.bench->Rotation() * Euler(0, 0, 8));
    const art::Syringe model = art::MakeSyringe(tool);
    const auto syringe = tool.Add<rescue::Syring>();
    // Starts switched off; the hold hint below also stays hidden until it is switched on.
    syringe->SetEnabled(false);
    // The component must exist first, because the clip calls it when the injection ends.
    syringe->animator = PlayedBySpeed(tool, Injection(model, syringe));
    syringe->lerpSpeed = 8;
    // Forward points into the skin here, so this pose sinks 0.03 below the surface.
    syringe->finalPosSy = set.bench.Child("InjectionPose").At(set.OnSkin({}) + kForward * 0.03f);
    syringe->finalPosSy->SetLocalRotation(Euler(0, 0, 114) * Euler(0, 32, 0));
    tool.Add<AudioSource>(Sound("injection"));
    set.MakeDraggable(tool, 0.08f);

    const Node dragHint = art::DragHint(set.hud, "Drag the syringe to the sore spot", tool, wound);
    const Node holdHint = art::HoldHint(set.hud, "Hold to inject", {70, -230}).Hidden();
    // The drag hint goes at the first touch and is not brought back here. The hold hint comes and
    // goes with the state: shown when injecting is possible, hidden while pressed.
    game.Add<EachFrame>([=] {
        if (Input::Held()) dragHint->Hide();
        holdHint->SetActive(syringe->IsEnabled() && syringe->canInject && !syringe->pressedFlag);
    });
    set.patient->isWorkedOn = [syringe] { return syringe->pressedFlag; };
    return game;
}

}  // namespace tolvo::scenes
