// The short-faced bear with a shard of glass in its side, and the stitches that follow.
#include "art/clinic/troubles.h"
#include "art/props/prop.h"
#include "art/widgets/hint.h"
#include "platform/render/line_renderer.h"
#include "platform/tween/tween.h"
#include "rescue/bear/short_face_bear_level.h"
#include "scenes/rescue/close_up.h"
#include "scenes/rescue/small_rescues.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {
namespace {

using rescue::ShortFaceBearLevel;

constexpr float kCutLength = 0.66f;
constexpr float kCutWidth = 0.24f;
constexpr int kHoles = 8;
// One pull of this length is meant to do a whole job: stitchSpeed and glassSpeed are each a full
// range divided by it.
constexpr float kPullPixels = 170;

// The thread is laid once, so the scene keeps it on the holes as the wound draws them together.
void BuildThread(const CloseUp& set, Ref<ShortFaceBearLevel> game) {
    const Node stitches = set.bench.Child("Stitches");
    for (int hole = 0; hole < kHoles; ++hole) {
        // Holes run from y 0.297 down to -0.297 and switch sides each time, so the thread zigzags
        // in the order of AllPoints. The sideways offset shrinks from about 0.24 near the middle
        // of the cut to 0.18 at its ends.
        const float y = kCutLength * (0.45f - 0.9f * hole / (kHoles - 1));
        const float x = (hole % 2 ? -1.f : 1.f) * (0.25f - 0.25f * std::abs(y));
        game->AllPoints.push_back(stitches.Child("Hole").At(set.OnSkin({x, y}) - kForward * 0.08f));
    }
    game->stitches = stitches;
    game->lineRenderer = stitches.Add<LineRenderer>();
    game->lineRenderer->SetWidth(0.035f);
    game->lineRenderer->SetColor(Rgb(0x2456C8));
    // The points are scaled in place, so each frame multiplies by the new width over the last one,
    // which laidAt remembers. Going from 1 to 0.675 at half opening and then to 0.35 when closed
    // multiplies by 0.675 and then by about 0.52. Starting at 1 fits only a thread laid while the
    // wound is fully open.
    stitches.Add<EachFrame>([game, middle = set.bench->Position().x, laidAt = 1.f]() mutable {
        const float width = Lerp(0.35f, 1, game->woundRenderer->BlendWeight(0) / ShortFaceBearLevel::kWidestOpening);
        for (Vec3& point : game->lineRenderer->points) point.x = middle + (point.x - middle) * width / laidAt;
        laidAt = width;
    });
}

}  // namespace

void BuildBearShard(Scene& scene) {
    const LevelStage stage(scene);
    const CloseUp set(scene, stage, {.part = Offered::Flank, .room = Rect::Around({}, {1.2f, 1.2f})});
    const Node root = Create(scene, "Bear rescue");
    const auto game = root.Add<ShortFaceBearLevel>();
    // Weights count out of 100, but the wound opens only to kWidestOpening, so the width is scaled
    // up to leave a gap of kCutWidth at that weight.
    game->woundRenderer = set.Incision(kCutLength, kCutWidth * 100 / ShortFaceBearLevel::kWidestOpening);
    game->woundRenderer->SetBlendWeight(0, ShortFaceBearLevel::kWidestOpening);
    game->stitchSpeed = ShortFaceBearLevel::kWidestOpening / kPullPixels;
    game->stitchDelay = 0.06f;
    BuildThread(set, game);

    const Node shard =
        art::Prop(set.bench, "Shard", art::GlassShard().Scaled(1.3f).Turned(0, 0, 90).Turned(40, 35, 0), art::Glossy())
            .At(set.OnSkin({0, -0.15f}));
    game->glassPiece = shard;
    game->yOffset = 0.45f;
    game->glassSpeed = game->yOffset / kPullPixels;
    game->stitchSound = SoundOn(root, "stitching");
    game->stitchSound->loop = true;
    game->bearSound = SoundOn(root, "call_short_faced_bear");
    game->removeGlassTutorial = art::DragHint(set.hud, "Drag up to lift the glass out", {-40, -230}, {-40, -50});
    game->stitchTutorial =
        art::DragHint(set.hud, "Drag down to pull the stitches tight", {-40, -50}, {-40, -230}).Hidden();

    set.patient->isWorkedOn = Input::Held;
    game->onGlassRemoved.Add([=] {
        game->removeGlassTutorial->Hide();
        tween::MoveBy(shard, {2.5f, 1, -1.5f}, 0.6f).Eased(Ease::InQuad).OnComplete([shard] { shard->Hide(); });
        tween::Spin(shard, {0, 0, -400}, 0.6f);
    });
    // Copies just the handles it needs, because set is a local that is gone by the time the wound
    // is stitched.
    game->onStitched.Add([game, confetti = set.confetti] {
        game->stitchTutorial->Hide();
        confetti->Show();
    });
}

}  // namespace tolvo::scenes
