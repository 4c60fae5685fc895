// The journal: what each part of the platform notes while someone listens, and that nothing is noted otherwise.
#include "platform/journal.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/probe.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/services/outside.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"

namespace tolvo {
namespace {

// Collects what the journal reports while a test runs, for comparison as text or by field.
class Journaling : public WithEngine {
protected:
    Journaling() {
        Journal::Listen([this](const Journal::Entry& entry) { heard.push_back(entry); });
    }
    // The listener holds `this`, so it must go before `heard` is destroyed; the engine in the base
    // class is torn down later still.
    ~Journaling() override { Journal::Listen({}); }

    // "kind what subject (detail)" for each entry that `keep` keeps.
    Lines Heard(const std::function<bool(const Journal::Entry&)>& keep = {}) const {
        Lines lines;
        for (const Journal::Entry& entry : heard) {
            // An empty function tests as false, so by default nothing is filtered out.
            if (keep && !keep(entry)) continue;
            lines.push_back(fmt::format("{} {} {}{}", ToString(entry.kind), entry.what, entry.subject,
                                        entry.detail.empty() ? "" : " (" + entry.detail + ")"));
        }
        return lines;
    }
    static bool Of(const Journal::Entry& entry, Journal::Kind kind) { return entry.kind == kind; }

    std::vector<Journal::Entry> heard;
};

TEST_F(Journaling, SoundsAreNotedWhenHeardWithTheirPitchAndWhenStoppedPausedOrEnded) {
    const auto source = Create({}, "Source").Add<AudioSource>(Sound("level_up"));
    source->pitch = 1.5f;
    source->Play(0.5f);
    engine.Run(0.2f);
    EXPECT_THAT(Heard(), testing::IsEmpty()) << "a delayed clip is not heard before its delay";
    engine.Run(0.4f);
    // Assigning the pitch notes nothing by itself. The next step notices the change, which is why
    // it is listed after the pause and the resume.
    source->pitch = 2;
    source->SetPaused(true);
    source->SetPaused(false);
    Step();
    source->Stop();
    source->PlayOneShot(Sound("coin"));
    // Muted before the beep, so the beep has an end but no play entry: it ran without being heard.
    // The coin, already playing, keeps its own end.
    source->mute = true;
    source->PlayOneShot(Sound("beep"));
    engine.Run(Sound("coin").Seconds() + 0.1f);
    EXPECT_EQ(Heard(),
              (Lines{"sound play level_up (Source)", "sound pause level_up (Source)", "sound resume level_up (Source)",
                     "sound pitch level_up (Source)", "sound stop level_up (Source)", "sound play coin (Source)",
                     "sound end beep (Source)", "sound end coin (Source)"}));
    EXPECT_FLOAT_EQ(heard.front().value, 1.5f);
    EXPECT_FLOAT_EQ(heard[3].value, 2);
    // The time noted is when the sound began, after its delay, and not when Play was called.
    EXPECT_NEAR(heard.front().time, 0.5, 0.02);
}

// As when a video takes the screen: each voice that sounds is noted once as it pauses and as it resumes.
TEST_F(Journaling, AllSoundPausingIsNotedForEachVoiceThatSounds) {
    const auto source = Create({}, "Source").Add<AudioSource>(Sound("level_up"));
    source->Play();
    // Never played, so pausing all sound must not mention it.
    Create({}, "Quiet").Add<AudioSource>(Sound("coin"));
    Step();
    // The second pause changes nothing and must not be noted again.
    for (const bool paused : {true, true, false}) Audio::SetPaused(paused);
    EXPECT_EQ(Heard(), (Lines{"sound play level_up (Source)", "sound pause level_up (Source)",
                              "sound resume level_up (Source)"}));
}

TEST_F(Journaling, VibrationsEffectsAnimationsAndTweensAreNotedAsTheyBegin) {
    Device::Vibrate(80);
    // Begins playing when added, which accounts for the first "effect play" in the list.
    const auto sparks = Create({}, "Sparks").Add<ParticleSystem>();
    sparks->Stop();
    sparks->Play();
    sparks->Emit(3);
    const auto animator = Create({}, "Girl").Add<Animator>();
    animator->AddState(Clip("Idle", 1).Looping());
    animator->AddState(Clip("Wave", 1));
    animator->FromAny("Wave").OnTrigger("wave");
    animator->SetBool("happy", true);
    // Setting the same value again is no change, so "happy" is listed once.
    animator->SetBool("happy", true);
    animator->SetTrigger("wave");
    animator->speed = 2;
    const auto box = Create({}, "Box");
    tween::ScaleTo(box, Vec3(1.3f), 0.2f).Delayed(0.5f);
    engine.Run(0.6f);
    EXPECT_EQ(
        Heard([](const auto& entry) { return entry.kind != Journal::Kind::Sight; }),
        (Lines{"haptic vibrate vibrator", "effect play Sparks", "effect stop Sparks", "effect play Sparks",
               "effect emit Sparks", "motion bool Girl (happy)", "motion trigger Girl (wave)", "motion speed Girl",
               "motion state Girl (Idle)", "motion state Girl (Wave)", "motion tween Box (scale)"}));
    const auto& scale = heard.back();
    EXPECT_NEAR(scale.time, 0.5, 0.02) << "a delayed tween is noted when it begins";
    // A tween's value is its duration, and its vector the target.
    EXPECT_FLOAT_EQ(scale.value, 0.2f);
    EXPECT_EQ(scale.vector, Vec3(1.3f));
}

TEST_F(Journaling, EachFurtherLegOfALoopedTweenIsNotedAsItBegins) {
    const auto box = Create({}, "Box");
    // Three legs of 0.1 seconds, starting at 0, 0.1 and 0.2. The first is noted as the tween
    // itself and the other two as legs.
    tween::RotateTo(box, {0, 0, 30}, 0.1f).PingPong(3);
    tween::ScaleTo(box, Vec3(2), 0.25f);
    engine.Run(0.5f);
    std::vector<std::pair<std::string, double>> tweens;
    for (const Journal::Entry& entry : heard) {
        if (entry.kind == Journal::Kind::Motion) tweens.emplace_back(entry.what + " " + entry.detail, entry.time);
    }
    ASSERT_EQ(tweens.size(), 4);
    EXPECT_EQ(tweens[0].first, "tween rotate");
    EXPECT_EQ(tweens[1].first, "tween scale");
    // Entries 0 and 1 are the starts of the two tweens, so leg 1 is at index 2 and leg 2 at index
    // 3.
    for (const int leg : {1, 2}) {
        EXPECT_EQ(tweens[leg + 1].first, "tween leg rotate");
        EXPECT_NEAR(tweens[leg + 1].second - tweens[0].second, 0.1 * leg, 0.02);
    }
}

TEST_F(Journaling, ObjectsPicturesTextsAndCamerasAreNotedWhenTheyChange) {
    const auto panel = Create({}, "Panel");
    const auto icon = Create(panel, "Icon").Add<ui::Image>(Sprite("icons/coin"));
    const auto camera = Create({}, "Eye").Add<Camera>();
    Step();
    // Drops what was noted when the objects were first seen, so that just the changes remain.
    heard.clear();
    panel->Hide();
    // Already hidden, so this adds no second entry.
    panel->Hide();
    panel->Show();
    icon->sprite = Sprite("icons/star");
    icon->color = kBlack;
    camera->fieldOfView = 40;
    Step();
    // Nothing changed since the step before, so this one must add nothing.
    Step();
    // Noted at once, with no step needed, unlike the sprite, colour and camera changes.
    icon->SetEnabled(false);
    EXPECT_EQ(Heard(), (Lines{"sight hide Panel", "sight show Panel", "motion camera Eye",
                              "sight sprite Panel/Icon (icons/star)", "sight color Panel/Icon",
                              "sight disable Panel/Icon (Image)"}));
}

TEST_F(Journaling, AFilledImageNotesHowMuchOfItShowsWhenFirstSeenAndWhenThatChanges) {
    const auto bar = Create({}, "Bar").Add<ui::Image>(Sprite("icons/star"));
    bar->fill = ui::Image::Fill::Horizontal;
    bar->fillAmount = 0.5f;
    Step();
    bar->fillAmount = 0.25f;
    Step();
    // The amount is the same as in the last step, so no third entry may appear.
    Step();
    std::vector<float> fills;
    for (const auto& entry : heard) {
        if (entry.what == "fill") fills.push_back(entry.value);
    }
    EXPECT_EQ(fills, (std::vector<float>{0.5f, 0.25f}));
}

TEST_F(Journaling, NothingIsNotedWhileNobodyListens) {
    Journal::Listen({});
    Device::Vibrate(40);
    // With a listener this would note an effect, as the vibration would note a haptic entry.
    Create({}, "Sparks").Add<ParticleSystem>();
    Step();
    EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
}  // namespace tolvo
