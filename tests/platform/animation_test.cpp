/*
 * Drives short clips through an Animator, a ClipPlayer, a Skeleton2D and a CameraBrain, and checks
 * the transforms they leave on real nodes. Tests build their states and shots first, advance time
 * through the shared engine, then read positions, scales or the current state. The clips last one
 * second, so elapsed seconds and clip progress are the same number. A few checks come right after
 * a call, before the next step, because the call itself must have set the pose.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/virtual_camera.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/services/log.h"

namespace tolvo {
namespace {

class AnimationTest : public testing::Test {
protected:
    // Comparing the list itself, not its size, makes a mismatch print the recorded messages.
    void TearDown() override { EXPECT_EQ(Failures(), std::vector<std::string>{}); }

    Clip Hold(std::string name, float x) { return Clip(name, 1).Position(bone, {{0, {x, 0, 0}}}); }
    // With linear easing x equals the seconds played, so X() doubles as a clock. The bone rests at
    // -1, which no clip here keys, so an unposed bone is recognisable.
    Clip Slide(std::string name) { return Clip(name, 1).Position(bone, {{0, kZero}, {1, kRight, Ease::Linear}}); }
    float X() const { return bone->LocalPosition().x; }

    Engine engine;
    Node body = Create({}, "Body");
    Node bone = body.Child("Bone").At({-1, 0, 0});
};

TEST_F(AnimationTest, CrossFadesAndPutsWhatTheNewClipLeavesOutToRest) {
    const auto animator = body.Add<Animator>();
    // Halfway through the fade x lies between 2 and 4, at 3. Up has no scale track, so scale heads
    // for its rest value: halfway from 3 to 1 is 2.
    animator->AddState(Hold("Idle", 2).Scale(bone, {{0, Vec3(3)}})).To("Up").When("up").Fade(1);
    animator->AddState(Hold("Up", 4));
    animator->SetBool("up", true);
    engine.Run(0.5f);
    EXPECT_NEAR(X(), 3, 0.1f);
    EXPECT_NEAR(bone->LocalScale().x, 2, 0.1f);
    engine.Run(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(bone->LocalScale(), kOne);
    // With the fade over, the playing state has no scale track and must leave a scale set by hand
    // alone.
    bone->SetLocalScale(Vec3(5));
    engine.Step();
    EXPECT_EQ(bone->LocalScale(), Vec3(5));
}

TEST_F(AnimationTest, DisabledItFreezesAndKeepsTriggersFromEitherSetter) {
    const auto animator = body.Add<Animator>();
    animator->AddState(Slide("Idle"));
    animator->AddState(Hold("Hit", 4)).Then("Idle");
    animator->FromAny("Hit").OnTrigger("hit");
    engine.Run(0.5f);
    animator->SetEnabled(false);
    const float frozen = X();
    // No transition uses this name. Setting it must neither throw nor leave an entry in
    // Failures().
    animator->SetTrigger("unheard of");
    animator->SetTrigger("hit");
    engine.Run(1);
    animator->SetEnabled(true);
    // Read before the next step: neither the second spent disabled nor enabling again may move the
    // pose.
    EXPECT_EQ(X(), frozen);
    engine.Step();
    EXPECT_EQ(animator->CurrentState(), "Hit");
    engine.Run(1.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // SetBool on a trigger's name works like SetTrigger: the transition uses it up, so it reads
    // false afterwards.
    animator->SetBool("hit", true);
    engine.Step();
    EXPECT_EQ(animator->CurrentState(), "Hit");
    EXPECT_FALSE(animator->GetBool("hit"));
}

TEST_F(AnimationTest, HiddenItStartsOverPosedAndKeepsItsSpeed) {
    const auto animator = body.Add<Animator>();
    animator->AddState(Slide("Idle")).To("Up").When("up");
    animator->AddState(Hold("Up", 4));
    animator->SetBool("up", true);
    engine.Run(0.5f);
    body->Hide();
    animator->speed = 0;
    body->Show();
    // No step has run since Show, so Show itself must apply the start of Idle, x = 0, rather than
    // the rest pose or Up's 4.
    EXPECT_EQ(X(), 0);
    engine.Run(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimationTest, CuesFireOncePerPassHoweverLongTheStep) {
    std::string heard;
    const auto animator = body.Add<Animator>();
    // Cues are added out of order on purpose; they fire by clip time, not in the order added.
    animator->AddState(Clip("Loop", 1).Looping().At(1, [&] { heard += 'z'; }).At(0, [&] { heard += 'a'; }));
    animator->speed = 0;
    engine.Step();
    EXPECT_EQ(heard, "");
    animator->speed = 1;
    engine.Run(1.5f);
    EXPECT_EQ(heard, "aza");
    animator->speed = 120;
    engine.Step();
    // One long step from 0.5 crosses the loop's end at least twice, adding "zaza" to "aza". The
    // rest depends on the step's length, so a prefix is compared.
    EXPECT_EQ(heard.substr(0, 7), "azazaza");
}

TEST_F(AnimationTest, ReportsEnteringAndLeavingAndSurvivesACueThatDestroysIt) {
    std::vector<float> exits;
    int entries = 0;
    const auto animator = body.Add<Animator>();
    animator->AddState(Slide("Play")).Then("Done").onExit.Add([&](float reached) { exits.push_back(reached); });
    // The cue destroys the body while its animator is still being updated, at about 1.5 seconds
    // into the run.
    animator->AddState(Slide("Done").At(0.5f, [&] { body->DestroyNow(); })).onEnter.Add([&] { ++entries; });
    engine.Run(2);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_NEAR(exits[0], 1, 0.02f);
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(body);
}

TEST_F(AnimationTest, LayersOverrideByWeightAndRootMotionMovesTheObject) {
    // The quarter turn points local +z along world +x, so root motion of 3 along z shows up as x =
    // 3.
    const auto animator = body.Turned({0, 90, 0}).Add<Animator>();
    animator->AddState(Hold("Walk", 2).RootMotion({0, 0, 3}));
    animator->AddState(Hold("Wave", 6), 1);
    // A quarter of the way from the base layer's 2 to this layer's 6 is 3.
    animator->SetLayerWeight(1, 0.25f);
    animator->applyRootMotion = true;
    engine.Run(1);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_NEAR(body->Position().x, 3, 0.1f);
}

TEST_F(AnimationTest, AClipPlayerEndsOnItsLastPoseAndLetsGo) {
    const auto player = body.Add<ClipPlayer>();
    player->AddClip(Slide("Slide"));
    player->Play();
    engine.Run(0.6f);
    // Playing the clip that already plays must not restart it: 0.6 + 0.6 seconds passes its end,
    // whereas a restart would leave it at 0.6.
    player->Play("Slide");
    engine.Run(0.6f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(X(), 1);
    bone.At({7, 0, 0});
    engine.Step();
    EXPECT_EQ(X(), 7);
}

TEST_F(AnimationTest, ASkeletonPlaysItsQueueAndResets) {
    std::string completed;
    const auto skeleton = body.Add<Skeleton2D>();
    skeleton->AddClip(Hold("a", 2));
    skeleton->AddClip(Hold("b", 4));
    skeleton->onComplete.Add([&](std::string name) { completed += name; });
    skeleton->SetAnimation(0, "a", false);
    // The queued clip waits for "a" to end plus 0.5, so it starts at 1.5. Its passes end at 2.5
    // and 3.5, giving two "b" by 3.7.
    skeleton->AddAnimation(0, "b", true, 0.5f);
    engine.Run(1.4f);
    EXPECT_EQ(X(), 2);
    engine.Run(2.3f);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(completed, "abb");
    skeleton->Reset();
    EXPECT_EQ(X(), -1);
    EXPECT_ANY_THROW(skeleton->SetAnimation(0, "c", false));
}

TEST_F(AnimationTest, TheBrainGlidesToTheNewestShotFollowsAndShakes) {
    const Node eye = Create({}, "Camera");
    eye.Add<Camera>();
    eye.Add<CameraBrain>()->blendTime = 1;
    Create({}, "Wide").At({0, 0, -10}).Add<VirtualCamera>();
    const auto close = Create({}, "Close").Hidden().Add<VirtualCamera>();
    close->follow = close->lookAt = body;
    close->followOffset = {0, 0, -2};
    engine.Step();
    EXPECT_EQ(eye->Position().z, -10);
    close->object->Show();
    engine.Run(0.5f);
    // Halfway through the one second blend from -10 to the follow position -2.
    EXPECT_NEAR(eye->Position().z, -6, 0.3f);
    // The target moves in mid blend, and the glide must still end at its new place: 5 - 2 = 3.
    body.At({0, 0, 5});
    engine.Run(0.6f);
    EXPECT_EQ(eye->Position().z, 3);
    EXPECT_LT(Angle(eye->Forward(), kForward), 0.05f);
    close->shakeAmplitude = 10;
    engine.Step();
    EXPECT_GT(Angle(eye->Rotation(), kNoRotation), 0.5f);
    close->priority = 0;
    engine.Run(1.1f);
    EXPECT_EQ(eye->Position().z, -10);
}

}  // namespace
}  // namespace tolvo
