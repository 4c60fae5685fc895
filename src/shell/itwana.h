// Plays one tween on its own object, as its fields describe, so that game code has only to switch it on or off.
// Named axes are local values; `Axis::Gameobject` takes the whole value from `Location`. Disabling it stops the
// tween and puts the object back in the pose it had when it was enabled.
#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/tween/tween.h"

namespace tolvo::shell {

class itwana : public Component {
public:
    enum class Type { None, Scale, Move, Rotate, Stab, FollowPath, Audio };
    // `Add` is an offset. `By` multiplies a scale, counts whole turns of a rotation, and is an offset for a move.
    enum class Method { None, To, From, Add, Update, By, Punch, Shake };
    enum class Axis { None, X, Y, Z, XY, XZ, YZ, XYZ, Gameobject };
    enum class LoopType { none, loop, pingPong };
    // clang-format off
    enum class EaseType {
        easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic, easeInQuart, easeOutQuart,
        easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine, easeOutSine, easeInOutSine, easeInExpo,
        easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, linear, spring, easeInBounce, easeOutBounce,
        easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic, easeOutElastic, easeInOutElastic, punch,
    };
    // clang-format on

    // Prepares the tween, in place of any that it is playing, and plays it unless it waits for a click.
    void start();
    void OnClickTwana();

    void ScaleMethods();
    void MoveMethods();
    void RotateMethods();
    void StabMethod();
    void MovePathMethod();
    void AudioMethods();

    Type type = Type::None;
    Method method = Method::None;
    Axis axis = Axis::None;
    float x = 0, y = 0, z = 0;
    Ref<Object> Location;
    EaseType easeType = EaseType::easeInQuad;
    float time = 1;
    float delay = 0;
    LoopType loopType = LoopType::none;
    bool Onclick = false;
    bool repeat = false;  // Plays again each time it is enabled.
    bool ignoreTimeScale = false;
    Sound clip;
    float pitch = 1;
    float volume = 1;
    std::string pathName;  // An object whose children are the path's nodes.

    int a = 0;  // Which tween is prepared: 1 to 26, or 27 once a click has spent it.
    bool Onclickhelp = false;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void PrepareTransform(int firstCode, Vec3 current);
    void Prepare(int code);
    void Play();
    Tween TweenTransform();
    Tween TweenAudio();
    void Follow();
    Vec3 Named(Vec3 others) const;
    Vec3 Goal() const;
    Ref<AudioSource> Source();

    Tween running;
    Vec3 pos, rot, scal;
};

}  // namespace tolvo::shell
