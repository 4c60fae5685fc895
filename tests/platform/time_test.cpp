// Routines, delayed calls and tweens on their shared clock.
#include "platform/probe.h"
#include "platform/tween/designed_tween.h"

namespace tolvo {
namespace {

using Routines = WithEngine;
using Tweens = WithEngine;

// The line is taken by value: it is read after the wait, when a string that belonged to the caller
// could be gone.
Routine NoteAfter(float seconds, std::string line) {
    co_await Seconds(seconds);
    journal.push_back(line);
}

// Waits once on another routine and once on the clock, with the given action between them, so that
// a test can interfere halfway.
Routine Story(std::function<void()> middle) {
    journal.push_back("begin");
    co_await NoteAfter(0, "inner");
    middle();
    co_await Seconds(0.1f);
    journal.push_back("end");
}

TEST_F(Routines, RunAtOnceToTheirFirstWaitAndKeepExactTime) {
    // "begin" is written inside this call, before any frame has run.
    Silent()->StartRoutine(Story([] {}));
    EXPECT_EQ(Taken(), Lines{"begin"});
    Step();
    EXPECT_EQ(Taken(), Lines{"inner"});
    // A wait of 0.1 seconds is six frames at sixty a second: five bring nothing and the sixth
    // brings "end".
    Step(5);
    EXPECT_EQ(Taken(), Lines{});
    Step();
    EXPECT_EQ(Taken(), Lines{"end"});
}

TEST_F(Routines, AWaitOfZeroBegunInAnUpdateEndsInTheNextFrame) {
    const auto probe = Silent();
    // The routine is started while a frame is under way. Its wait of 0 must not end in that same
    // frame.
    probe->on["start"] = [probe] { probe->StartRoutine(NoteAfter(0, "woke")); };
    Step();
    EXPECT_EQ(Taken(), Lines{});
    Step();
    EXPECT_EQ(Taken(), Lines{"woke"});
}

TEST_F(Routines, WhatSurvivesDisablingHidingAndDestruction) {
    // Pairs an action with what is still heard after it. Disabling the component stops none of the
    // three, hiding the object ends the routine only, and destroying it ends them all.
    const std::pair<std::function<void(Ref<Probe>)>, Lines> cases[] = {
        {[](Ref<Probe> p) { p->SetEnabled(false); }, {"routine", "call", "tween"}},
        {[](Ref<Probe> p) { p->object->Hide(); }, {"call", "tween"}},
        {[](Ref<Probe> p) { p->object->DestroyNow(); }, {}}};
    for (const auto& [act, survivors] : cases) {
        const auto probe = Silent();
        probe->StartRoutine(NoteAfter(0.1f, "routine"));
        probe->After(0.1f, Note("call"));
        tween::After(probe->object, 0.1f, Note("tween"));
        act(probe);
        // Ten frames go well past the 0.1 seconds at which all three are due.
        Step(10);
        EXPECT_EQ(Taken(), survivors);
    }
}

TEST_F(Routines, OneThatDestroysItsOwnObjectNeverResumes) {
    const auto probe = Silent();
    // The destruction comes from inside the running routine, which may finish its present stretch
    // but is not woken for "end".
    probe->StartRoutine(Story([probe] { probe->object->DestroyNow(); }));
    Step(20);
    EXPECT_EQ(Taken(), (Lines{"begin", "inner"}));
}

TEST_F(Routines, AnErrorEndsTheRoutineAndIsCounted) {
    // The error is thrown between the two waits. It stops the routine, is logged as a failure and
    // does not reach the caller of the step.
    const RoutineHandle handle = Silent()->StartRoutine(Story([] { Fail("oops"); }));
    Step(20);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(Failures(), testing::ElementsAre(testing::HasSubstr("oops")));
    ClearFailures();
}

TEST_F(Routines, ThingsDueTogetherFireInTheOrderMadeAndMayCancelEachOther) {
    const auto probe = Silent();
    Timer victim;
    // A delay of 0.1 and a length of 0.09 come due at 0.19 like the others, so only the order of
    // making can decide.
    tween::After(probe->object, 0.09f, Note("1")).Delayed(0.1f);
    // Captures the timer before it is assigned, which works because the callback runs only later.
    // It then cancels a call due in the very same frame.
    probe->After(0.19f, [&] { victim.Cancel(); });
    probe->StartRoutine(NoteAfter(0.19f, "2"));
    victim = probe->After(0.19f, Note("never"));
    tween::MoveTo(probe->object, kOne, 0.19f).OnComplete(Note("3"));
    probe->After(0.19f, Note("4"));
    // At sixty frames a second 0.19 seconds is 11.4 frames, so everything fires together in the
    // twelfth.
    Step(12);
    EXPECT_EQ(Taken(), (Lines{"1", "2", "3", "4"}));
}

TEST_F(Routines, ATimeScaleOfZeroStopsAllButUpdatesAndUnscaledWaits) {
    const auto probe = Create({}, "A").Add<Probe>("a");
    Step();
    Taken();
    probe->notesFrames = true;
    probe->StartRoutine(NoteAfter(0, "routine"));
    // Fires first after 0 seconds and then every half second.
    probe->Every(0, 0.5f, Note("call"));
    tween::After(probe->object, 0, Note("tween"));
    tween::After(probe->object, 0, Note("unscaled")).Unscaled();
    Time::SetScale(0);
    Step();
    // Fixed updates stop with the scaled clock; update, late update and the unscaled tween go on.
    EXPECT_EQ(Taken(), (Lines{"a update", "unscaled", "a late"}));
    probe->notesFrames = false;
    Time::SetScale(1);
    Step(60);
    // Sixty frames are one second, with calls at 0, 0.5 and 1. The last fits only if repeats are
    // counted from the time due and not from the frame that ran them.
    EXPECT_EQ(Taken(), (Lines{"routine", "call", "tween", "call", "call"}));
}

TEST_F(Tweens, ADelayedOneTakesItsStartWhenItBeginsAndTheNewestWins) {
    const Node node = Create({}, "A");
    tween::MoveTo(node, {20, 0, 0}, 1).Delayed(0.5f);
    Step(10);
    node.At({10, 0, 0});
    Step(50);
    // The delay takes 30 of the 60 frames, so the motion is halfway from 10 to 20. A start taken
    // when the tween was made would give 10.
    EXPECT_THAT(node->Position(), IsNear(Vec3{15, 0, 0}));
    tween::MoveTo(node, {15, 6, 0}, 1);
    Step(30);
    // The older tween still has half a second to go and would bring x to 20; the newer one holds
    // it at 15.
    EXPECT_NEAR(node->Position().x, 15, 0.2f);
    EXPECT_NEAR(node->Position().y, 3, 1e-3f);
}

TEST_F(Tweens, CancellingByObjectSparesChildrenAndNeverCallsBack) {
    const Node parent = Create({}, "Parent");
    tween::ScaleTo(parent, kZero, 0.1f).OnComplete(Note("parent"));
    tween::ScaleTo(parent.Child("Child"), kZero, 0.1f).OnComplete(Note("child"));
    // Cancelled before any frame ran, so the scale is still 1. The completion of a cancelled tween
    // is not called.
    tween::Cancel(parent);
    Step(10);
    EXPECT_EQ(Taken(), Lines{"child"});
    EXPECT_EQ(parent->LocalScale(), kOne);
}

TEST_F(Tweens, SpinsAreUnwrappedAndPingPongsCountLegs) {
    const Node node = Create({}, "A").Turned({0, 0, 10});
    tween::Spin(node, {0, 0, -800}, 1);
    tween::MoveTo(node, kRight, 0.25f).PingPong(2).OnComplete(Note("back"));
    Step(30);
    // Half of -800 is -400, and 10 - 400 = -390 reads back as 330. Taking the shortest way to the
    // target would lose the full turns.
    EXPECT_THAT(node->EulerAngles(), IsNear(Vec3{0, 0, 330}));
    // Two legs of 0.25 seconds, out and back, fill the 30 frames, and the completion comes once,
    // after the second.
    EXPECT_EQ(node->Position(), kZero);
    EXPECT_EQ(Taken(), Lines{"back"});
}

TEST_F(Tweens, EveryMotionEndsWhereItShould) {
    using namespace tween;
    // Each tween starts at (1, 1, 1) and is paired with the position it must end at.
    const std::pair<std::function<Tween(Node)>, Vec3> cases[] = {
        {[](Node n) {
             return MoveTo(n, {5, 6, 7}, 0);
         },
         {5, 6, 7}},
        {[](Node n) {
             // Only y is driven, so x and z stay at 1.
             return MoveTo(n, {5, 6, 7}, 1, Axes::Y);
         },
         {1, 6, 1}},
        {[](Node n) {
             // Runs backwards: from the given point to where the node stands.
             return MoveTo(n, {5, 6, 7}, 1).From();
         },
         kOne},
        {[](Node n) {
             // Turned by 90 degrees, the node's own forward is +x. Three loops that build on each
             // other add 3 to x, from 1 to 4.
             return MoveBy(n.Turned({0, 90, 0}), kForward, 0.25f, Space::Self).Looped(3, Loop::Incremental);
         },
         {4, 1, 1}},
        {[](Node n) {
             return MoveAlong(n, {{3, 3, 3}, {0, 9, 0}}, 1);
         },
         {0, 9, 0}},
        {[](Node n) { return JumpTo(n, kZero, 2, 3, 1); }, kZero},
        {[](Node n) { return Punch(n, Property::Position, kOne, 1); }, kOne},
        {[](Node n) { return Shake(n, Property::Position, kOne, 1); }, kOne}};
    for (const auto& [start, end] : cases) {
        const Node node = Create({}, "A").At(kOne);
        start(node).OnComplete(Note("done"));
        Step(10);
        // Guards against a tween that does nothing, which would otherwise pass where the end
        // equals the start.
        EXPECT_NE(node->Position(), kOne);
        Step(50);
        EXPECT_THAT(node->Position(), IsNear(end));
        EXPECT_EQ(Taken(), Lines{"done"});
    }
}

TEST_F(Tweens, DesignedOnesPlayByIdAndRestartFromTheirFirstPose) {
    const Node node = Create({}, "A");
    const auto slide = node.Add<DesignedTween>([](Ref<Object> o) { return tween::MoveBy(o, kUp, 0.1f); }, "1");
    node.Add<DesignedTween>([](Ref<Object> o) { return tween::ScaleTo(o, kZero, 0.1f); }, "2");
    // Only the tween with this id plays, so the scale that "2" would shrink stays at 1.
    DesignedTween::PlayById(node, "1");
    Step(10);
    // Goes back to the pose before the first play. Continuing from the present one would end at
    // twice the height.
    slide->Restart();
    Step(10);
    EXPECT_EQ(node->Position(), kUp);
    EXPECT_EQ(node->LocalScale(), kOne);
}

TEST(Eases, NoneJumps) {
    // Relies on the values running without a gap from 0 to the one named here.
    for (int ease = 0; ease <= static_cast<int>(Ease::Punch); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring inputs are a thousandth apart, so a change above 0.05 means a break in
            // the curve.
            ASSERT_NEAR(Eased(Ease{ease}, i / 1000.f), Eased(Ease{ease}, (i + 1) / 1000.f), 0.05f)
                << "ease " << ease << " at " << i;
        }
    }
}

}  // namespace
}  // namespace tolvo
