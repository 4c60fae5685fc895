// What a player would perceive, as it happens: sounds started and stopped, vibrations, effects, animation triggers
// and clips, camera moves, objects and pictures shown or hidden, scenes loaded. The platform notes these at the few
// places where they happen, for every game alike, and only while someone listens; the game never reads it.
// Times are the game's scaled seconds (`Time::Now`), with the unscaled ones beside them.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "platform/base/math.h"

namespace tolvo {

class Component;
class Object;

namespace Journal {

enum class Kind { Sound, Haptic, Effect, Motion, Sight, Flow };

// What each kind notes. `subject` says what it happened to, `what` what happened, `detail` which one of it.
//   Sound   subject: the clip. what: "play", "stop", "end", "pause", "resume" or "pitch" (value: the pitch).
//           detail: the path of the source's object. All sound pausing and resuming notes each voice that sounds.
//   Haptic  subject: "vibrator". what: "vibrate", value: the milliseconds.
//   Effect  subject: the particle system's object. what: "play", "stop" or "emit" (value: the count).
//   Motion  subject: the object. what: "trigger", "bool", "int", "float" (detail: the parameter, value: its value),
//           "state" or "play" (detail: the state of an animator), "clip" or "stop clip" (a clip player),
//           "animation" (detail: the clip, value: the track, vector.x: 1 if it loops, of a jointed cut-out), "speed"
//           (value), "tween" (detail: "move", "scale", "rotate", "spin", "jump", "path", "punch", "shake" or "value";
//           value: seconds, vector: the goal, where there is one), "tween leg" (the same, as each further leg of a
//           looped or ping-pong tween begins), "camera" (vector: its position, value: its
//           field of view) and "camera turn" (vector: its Euler angles).
//   Sight   subject: the object. what: "show" or "hide" (its own flag), "enable" or "disable" (detail: the
//           component's type), "sprite" (detail: the picture's name; also when first seen), "color" (vector:
//           red, green, blue; value: alpha) or "text" (detail: the text), or "fill" (value: the part of a filled image
//           that shows; also when first seen).
//   Flow    subject: the scene, what: "load"; or subject: "finger", what: "press" or "release" (value: the finger,
//           vector: where, in virtual pixels); or subject: "back key", what: "press".
struct Entry {
    double time = 0;
    double unscaledTime = 0;
    Kind kind = Kind::Sight;
    std::string subject;
    std::string what;
    std::string detail;
    float value = 0;
    Vec3 vector{};
};

using Listener = std::function<void(const Entry&)>;

// One listener at a time; an empty one stops the journal.
void Listen(Listener listener);
bool IsListening();

void Note(Kind kind, std::string subject, std::string what, std::string detail = {}, float value = 0, Vec3 vector = {});
// The same, with the object's path as the subject.
void Note(Kind kind, const Object& subject, std::string what, std::string detail = {}, float value = 0,
          Vec3 vector = {});

// "Animator" for `tolvo::Animator`: the name without its namespaces.
std::string NameOfType(const std::type_info& type);

// For the frame loop: notes what changed this frame in what nobody is told of (cameras, pictures, colours, texts).
void Watch();
// For a renderer or graphic that leaves, so that its place in the watch is forgotten.
void Forget(const Component* watched);

}  // namespace Journal

const char* ToString(Journal::Kind kind);

}  // namespace tolvo
