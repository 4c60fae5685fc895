#include "platform/journal.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"
#include "platform/time/time.h"
#include "platform/ui/graphics.h"

namespace tolvo {
namespace Journal {
namespace {

// Below these a camera is taken to stand still, so that rounding is not noted as a move.
constexpr float kLeastMove = 1e-4f;
constexpr float kLeastTurn = 1e-3f;
constexpr float kLeastFieldChange = 1e-3f;

struct CameraSeen {
    Vec3 position;
    Vec3 angles;
    float fieldOfView = 0;
};

// What a renderer or graphic showed when last looked at.
struct LookSeen {
    std::string picture;
    Color color;
    std::string text;
};

struct State {
    Listener listener;
    std::unordered_map<const void*, CameraSeen> cameras;
    std::unordered_map<const void*, LookSeen> looks;
} state;

bool Differ(Color a, Color b) {
    return glm::any(glm::greaterThan(glm::abs(Vec4(a.r, a.g, a.b, a.a) - Vec4(b.r, b.g, b.b, b.a)), Vec4(1e-3f)));
}

void WatchCameras() {
    for (const Ref<Camera>& camera : Camera::All()) {
        const Object& holder = *camera->object;
        const CameraSeen now{holder.Position(), holder.EulerAngles(), camera->fieldOfView};
        const auto [seen, first] = state.cameras.try_emplace(&*camera, now);
        const bool moved = first || Distance(seen->second.position, now.position) > kLeastMove ||
                           std::abs(seen->second.fieldOfView - now.fieldOfView) > kLeastFieldChange;
        const bool turned =
            first || glm::any(glm::greaterThan(glm::abs(seen->second.angles - now.angles), Vec3(kLeastTurn)));
        if (moved) Note(Kind::Motion, holder, "camera", {}, now.fieldOfView, now.position);
        if (turned) Note(Kind::Motion, holder, "camera turn", {}, 0, now.angles);
        seen->second = now;
    }
}

void Compare(const void* watched, const Object& holder, const LookSeen& now) {
    const auto [seen, first] = state.looks.try_emplace(watched, now);
    if (first || seen->second.picture != now.picture) Note(Kind::Sight, holder, "sprite", now.picture);
    if (first || Differ(seen->second.color, now.color)) {
        Note(Kind::Sight, holder, "color", {}, now.color.a, Vec3(now.color.r, now.color.g, now.color.b));
    }
    if ((first && !now.text.empty()) || (!first && seen->second.text != now.text)) {
        Note(Kind::Sight, holder, "text", now.text);
    }
    seen->second = now;
}

void WatchLooks() {
    for (const Renderer* renderer : Roster<Renderer>::Members()) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            Compare(sprite, *sprite->object, {sprite->sprite.Name(), sprite->color, {}});
        } else if (const auto* text = dynamic_cast<const TextRenderer*>(renderer)) {
            Compare(text, *text->object, {{}, text->color, text->text});
        } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
            Compare(mesh, *mesh->object, {mesh->material.texture.Name(), mesh->material.color, {}});
        }
    }
    for (const ui::Graphic* graphic : Roster<ui::Graphic>::Members()) {
        if (const auto* image = dynamic_cast<const ui::Image*>(graphic)) {
            const Sprite& shown = image->overrideSprite ? image->overrideSprite : image->sprite;
            Compare(image, *image->object, {shown.Name(), image->color, {}});
        } else if (const auto* text = dynamic_cast<const ui::Text*>(graphic)) {
            Compare(text, *text->object, {{}, text->color, text->text});
        }
    }
}

}  // namespace

void Listen(Listener listener) {
    state = {};
    state.listener = std::move(listener);
}

bool IsListening() {
    return static_cast<bool>(state.listener);
}

void Note(Kind kind, std::string subject, std::string what, std::string detail, float value, Vec3 vector) {
    if (!state.listener) return;
    state.listener({.time = Time::Now(),
                    .unscaledTime = Time::UnscaledNow(),
                    .kind = kind,
                    .subject = std::move(subject),
                    .what = std::move(what),
                    .detail = std::move(detail),
                    .value = value,
                    .vector = vector});
}

void Note(Kind kind, const Object& subject, std::string what, std::string detail, float value, Vec3 vector) {
    if (!state.listener) return;
    Note(kind, subject.Path(), std::move(what), std::move(detail), value, vector);
}

std::string NameOfType(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Watch() {
    if (!state.listener) return;
    WatchCameras();
    WatchLooks();
}

void Forget(const void* watched) {
    if (!state.listener) return;
    state.cameras.erase(watched);
    state.looks.erase(watched);
}

}  // namespace Journal

const char* ToString(Journal::Kind kind) {
    switch (kind) {
        case Journal::Kind::Sound: return "sound";
        case Journal::Kind::Haptic: return "haptic";
        case Journal::Kind::Effect: return "effect";
        case Journal::Kind::Motion: return "motion";
        case Journal::Kind::Sight: return "sight";
        case Journal::Kind::Flow: return "flow";
    }
    return "?";
}

}  // namespace tolvo
