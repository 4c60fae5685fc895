/*
 * Gives scenes their camera, animal sounds and timed cues by hanging small components and
 * callbacks on nodes. Most of it is set up once and then runs by itself: a cue waits for its node
 * to be shown, and per-frame steps go through EachFrame. Sounds made here follow the effects
 * setting as it stands at the time, not as it was at set-up.
 */
#include "scenes/stagecraft.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "shell/level_leadger.h"
#include "shell/level_three.h"
#include "shell/small/ambience.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {
namespace {

constexpr float kBarkPace = 1.6f;  // Times the speed of a roar.
constexpr float kBarkCue = 0.35f;  // Seconds into the roar, when the mouth is open.

}  // namespace

Node MainCamera(Place place, Vec3 position, Vec3 lookingAt, float fieldOfView) {
    // The position comes before Facing, since the direction to the target depends on where the
    // camera stands.
    const Node eye = Create(place, "Main Camera").Tagged("MainCamera").At(position).Facing(lookingAt);
    eye.Add<Camera>()->fieldOfView = fieldOfView;
    return eye;
}

void Barks(const art::Creature& dog, art::Motion rest, bool startWithBarking) {
    const auto script = dog.Add<shell::DogScript>();
    script->startWithBarking = startWithBarking;
    // One roar a bark, again and again while "Bark" holds.
    Animator::State& bark = dog.AddState("Bark", art::Motion::Roar);
    bark.speed = kBarkPace;
    bark.clip.At(kBarkCue, [script] {
        // The clip keeps this callback, so the script is checked in case it has gone by then.
        if (script) script->PlayBarkSound();
    });
    dog.GetAnimator()->GetState(art::NameOf(rest)).To("Bark").When("Bark");
}

void Sings(const art::Creature& bird, std::string_view species, art::Motion motion, float seconds, int everyRounds) {
    // Its own source, so that the volume is its own.
    const Node voice = Node(bird).Child("Song");
    voice.Add<AudioSource>();
    const auto song = voice.Add<shell::Bird_Sounds>();
    song->sound = Sound(fmt::format("call_{}", species));
    bird.Cue(motion, seconds, [song, everyRounds, round = 0]() mutable {
        // The round is counted before the other checks, so muting does not shift the rhythm. With
        // `everyRounds` at 3 the bird sings in rounds 0, 3 and 6; it must not be 0, as it divides.
        if (round++ % everyRounds == 0 && song && shell::LevelLeadger::SFXState() == 1) song->BirdSound();
    });
}

Ref<AudioSource> SoundOn(Node node, std::string_view clip, bool loop) {
    const auto source = node.Add<AudioSource>(Sound(clip));
    // A clip that does not loop stays quiet until someone plays it.
    source->loop = source->playOnEnable = loop;
    // Through the volume, since the games use `mute` themselves.
    const auto heedSetting = [source] { source->volume = shell::LevelLeadger::SFXState() == 1 ? 1 : 0; };
    // Applied at once as well, so that the volume is right before the first LateUpdate.
    heedSetting();
    node.Add<EachFrame>(heedSetting);
    return source;
}

Node Cue(Place place, float seconds, std::function<void()> call) {
    const Node cue = Create(place, "Cue").Hidden();
    const auto delayed = cue.Add<shell::DelayTriggerEvents>();
    delayed->_events.Add(std::move(call));
    // Showing the cue again starts the delay again.
    WhenShown(cue, [=] { delayed->Trigger(seconds); });
    return cue;
}

Node WinCue(const LevelStage& stage, float seconds, Vec3 confettiPosition, float confettiSize) {
    // CompleteInPlace runs now, while the scene is built; what waits for the cue is only the
    // enabling of its result.
    return Cue({}, seconds,
               [completion = stage.CompleteInPlace(confettiPosition, confettiSize)] { completion->SetEnabled(true); });
}

void WhenShown(Node node, std::function<void()> call) {
    node.Add<shell::EnableDisableEvents>()->onEnable.Add(std::move(call));
}

void HideAtFirstTouch(Node hint) {
    // The step stays on the hint, so a hint shown again goes at the next press.
    hint.Add<EachFrame>([hint] {
        if (Input::Pressed()) hint->Hide();
    });
}

}  // namespace tolvo::scenes
