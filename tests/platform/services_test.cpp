// Sound, and the offline forms of the outside services.
#include "platform/audio/audio.h"
#include "platform/probe.h"
#include "platform/services/outside.h"
#include "platform/ui/element.h"

namespace tolvo {
namespace {

using Services = WithEngine;

TEST_F(Services, OneShotsOverlapCountAsPlayingAndEndWithStopWithOrWithoutADevice) {
    for (const bool device : {false, true}) {
        // SDL's dummy driver lets the device be opened on a machine without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (device) Audio::OpenDevice();
        const Sound coin("coin");
        const auto source = Create({}, "Source").Add<AudioSource>();
        source->PlayOneShot(coin);
        engine.Run(coin.Seconds() * 0.6f);
        // The second shot starts at 0.6 of the clip's length. At 1.2 the first is over and the
        // second has 0.4 left, so the source still counts as playing.
        source->PlayOneShot(coin);
        engine.Run(coin.Seconds() * 0.6f);
        EXPECT_TRUE(source->IsPlaying());
        source->Stop();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(Audio::TakeStarted(), (Lines{"coin", "coin"}));
        Audio::CloseDevice();
    }
}

TEST_F(Services, AClipHeedsDelayPitchLoopMuteAndThePausedListener) {
    const auto source = Create({}, "Source").Add<AudioSource>(Sound("level_up"));
    // Double pitch halves the time the clip takes, hence the division by 2 below.
    source->pitch = 2;
    source->Play(1);
    Audio::SetPaused(true);
    // Five paused seconds must not use up the delay of one second; it only runs once the listener
    // goes on.
    engine.Run(5);
    EXPECT_EQ(Audio::TakeStarted(), Lines{});
    Audio::SetPaused(false);
    engine.Run(1.1f + source->clip.Seconds() / 2);
    EXPECT_EQ(Audio::TakeStarted(), Lines{"level_up"});
    EXPECT_FALSE(source->IsPlaying());

    source->loop = source->mute = true;
    source->Play();
    engine.Run(10);
    EXPECT_TRUE(source->IsPlaying());
    // A muted clip keeps playing, and by its loop outlasts ten seconds, but is not listed as
    // started.
    EXPECT_EQ(Audio::TakeStarted(), Lines{});
}

TEST_F(Services, ThePublisherIsReadyOnALaterFrameEachTimeItIsStarted) {
    for (int start = 0; start < 2; ++start) {
        Publisher::Start();
        const auto late = Silent();
        // Added after the start and still in time, since readiness is announced on a later frame.
        Publisher::Ready().Add(late, Note("ready"));
        Step(3);
        EXPECT_EQ(Taken(), Lines{"ready"});
        // Takes this round's handler off the event, or the second round would note "ready" twice.
        late->DestroyNow();
    }
}

TEST_F(Services, AVideoClosesAfterASecondEvenWhileTimeStandsStillAndTheSceneChanges) {
    Scenes::Register("Empty", [](Scene&) {});
    Ads::Start();
    // Stops game time as soon as the video opens. It still closes on the sixtieth frame, so its
    // second is not counted in scaled time.
    Ads::Video().opened.Add([] { Time::SetScale(0); });
    Ads::Video().closed.Add(Note("closed"));
    Ads::ShowRewardedVideo("Skip_Level");
    Scenes::Load("Empty");
    Step(59);
    // While the video is open something on the screen is hit at this point, and the change of
    // scene has not removed it.
    EXPECT_TRUE(ui::HitTest({10, 10}));
    EXPECT_EQ(Taken(), Lines{});
    Step();
    EXPECT_EQ(Taken(), Lines{"closed"});
    EXPECT_FALSE(ui::HitTest({10, 10}));
}

}  // namespace
}  // namespace tolvo
