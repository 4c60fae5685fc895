#include "scenes/stagecraft.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "shell/level_leadger.h"
#include "shell/level_three.h"
#include "shell/small/wiring.h"

namespace tolvo::scenes {

Node MainCamera(Place place, Vec3 position, Vec3 lookingAt, float fieldOfView) {
    const Node eye = Create(place, "Main Camera").Tagged("MainCamera").At(position).Facing(lookingAt);
    eye.Add<Camera>()->fieldOfView = fieldOfView;
    return eye;
}

Ref<AudioSource> SoundOn(Node node, std::string_view clip, bool loop) {
    const auto source = node.Add<AudioSource>(Sound(clip));
    source->loop = source->playOnEnable = loop;
    // Through the volume, since the games use `mute` themselves.
    const auto heedSetting = [source] { source->volume = shell::LevelLeadger::SFXState() == 1 ? 1 : 0; };
    heedSetting();
    node.Add<EachFrame>(heedSetting);
    return source;
}

Node Cue(Place place, float seconds, std::function<void()> call) {
    const Node cue = Create(place, "Cue").Hidden();
    const auto delayed = cue.Add<shell::DelayTriggerEvents>();
    delayed->_events.Add(std::move(call));
    WhenShown(cue, [=] { delayed->Trigger(seconds); });
    return cue;
}

Node WinCue(const LevelStage& stage, float seconds, Vec3 confettiPosition, float confettiSize) {
    return Cue({}, seconds,
               [completion = stage.CompleteInPlace(confettiPosition, confettiSize)] { completion->SetEnabled(true); });
}

void WhenShown(Node node, std::function<void()> call) {
    node.Add<shell::EnableDisableEvents>()->onEnable.Add(std::move(call));
}

void HideAtFirstTouch(Node hint) {
    hint.Add<EachFrame>([hint] {
        if (Input::Pressed()) hint->Hide();
    });
}

}  // namespace tolvo::scenes
