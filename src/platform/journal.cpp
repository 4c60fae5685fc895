/*
 * Hands entries to a single listener and finds by comparison the changes that nobody reports.
 * Entries come in two ways: other code calls `Note` where something happens, and `Watch` compares
 * cameras, renderers and graphics with the values remembered in `state` and notes the differences.
 * Without a listener `Note`, `Watch` and `Forget` return at once, so the journal costs next to
 * nothing. A component that leaves has to pass through `Forget`, because its remembered values are
 * found by its address.
 */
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

// What a renderer or graphic showed when last looked at. Its kind is found once, and pictures are told apart by
// identity, so that the watch casts nothing and copies no names in the frames where nothing changes.
enum class Look { None, SpriteRenderer, TextRenderer, MeshRenderer, Image, Text };

struct LookSeen {
    Look look = Look::None;
    // Only compared, never followed, so it may outlive the picture.
    const void* picture = nullptr;
    Color color;
    std::string text;
    float fill = 1;
};

struct State {
    Listener listener;
    // Both maps are keyed by address and own nothing. An entry left behind would lend its old
    // values, and in `looks` its old kind, to a new component at the same address.
    std::unordered_map<const Component*, CameraSeen> cameras;
    std::unordered_map<const Component*, LookSeen> looks;
} state;

bool Differ(Color a, Color b) {
    // One channel that differs by more than 0.001 is enough, alpha included.
    return glm::any(glm::greaterThan(glm::abs(Vec4(a.r, a.g, a.b, a.a) - Vec4(b.r, b.g, b.b, b.a)), Vec4(1e-3f)));
}

void WatchCameras() {
    for (const Ref<Camera>& camera : Camera::All()) {
        const Object& holder = *camera->object;
        const CameraSeen now{holder.Position(), holder.EulerAngles(), camera->fieldOfView};
        // On first sight this stores `now`, so the comparisons below would find no difference;
        // `first` is what makes both entries appear.
        const auto [seen, first] = state.cameras.try_emplace(&*camera, now);
        // A change of the field of view counts as a move, since the "camera" entry is the one that
        // carries it.
        const bool moved = first || Distance(seen->second.position, now.position) > kLeastMove ||
                           std::abs(seen->second.fieldOfView - now.fieldOfView) > kLeastFieldChange;
        const bool turned =
            first || glm::any(glm::greaterThan(glm::abs(seen->second.angles - now.angles), Vec3(kLeastTurn)));
        if (moved) Note(Kind::Motion, holder, "camera", {}, now.fieldOfView, now.position);
        if (turned) Note(Kind::Motion, holder, "camera turn", {}, 0, now.angles);
        seen->second = now;
    }
}

void Compare(LookSeen& last, bool first, const Object& holder, const Sprite* sprite, Color color,
             const std::string* text) {
    const void* picture = sprite ? sprite->picture.get() : nullptr;
    if (first || last.picture != picture) {
        last.picture = picture;
        Note(Kind::Sight, holder, "sprite", sprite ? sprite->Name() : std::string());
    }
    if (first || Differ(last.color, color)) {
        // Remembered only when noted, so a slow fade adds up: at 0.0004 a frame, the third frame
        // differs by 0.0012 and is noted.
        last.color = color;
        Note(Kind::Sight, holder, "color", {}, color.a, Vec3(color.r, color.g, color.b));
    }
    // A text that is empty when first seen is not noted, but one that becomes empty later is.
    if (text && (first ? !text->empty() : last.text != *text)) Note(Kind::Sight, holder, "text", *text);
    if (text && last.text != *text) last.text = *text;
}

Look LookOf(const Renderer& renderer) {
    if (dynamic_cast<const SpriteRenderer*>(&renderer)) return Look::SpriteRenderer;
    if (dynamic_cast<const TextRenderer*>(&renderer)) return Look::TextRenderer;
    if (dynamic_cast<const MeshRenderer*>(&renderer)) return Look::MeshRenderer;
    return Look::None;
}

Look LookOf(const ui::Graphic& graphic) {
    if (dynamic_cast<const ui::Image*>(&graphic)) return Look::Image;
    if (dynamic_cast<const ui::Text*>(&graphic)) return Look::Text;
    return Look::None;
}

template <class Watched>
void WatchLook(const Watched* member) {
    // Goes through the base class so that the key is the same address that `Forget` is given.
    const Component* watched = member;
    auto [seen, first] = state.looks.try_emplace(watched);
    LookSeen& last = seen->second;
    // The casts run for a new entry only; later frames rely on the stored kind, which is also what
    // makes the static casts below valid.
    if (first) last.look = LookOf(*member);
    const Object& holder = *watched->object;
    switch (last.look) {
        // Other kinds keep their entry too, which spares them the casts in the next frame.
        case Look::None: return;
        case Look::SpriteRenderer: {
            const auto& sprite = static_cast<const SpriteRenderer&>(*watched);
            return Compare(last, first, holder, &sprite.sprite, sprite.color, nullptr);
        }
        case Look::TextRenderer: {
            const auto& text = static_cast<const TextRenderer&>(*watched);
            return Compare(last, first, holder, nullptr, text.color, &text.text);
        }
        case Look::MeshRenderer: {
            const auto& mesh = static_cast<const MeshRenderer&>(*watched);
            return Compare(last, first, holder, &mesh.material.texture, mesh.material.color, nullptr);
        }
        case Look::Image: {
            const auto& image = static_cast<const ui::Image&>(*watched);
            // The override, where there is one, is what counts as shown, so setting or clearing it
            // is noted as a change of sprite.
            const Sprite& shown = image.overrideSprite ? image.overrideSprite : image.sprite;
            Compare(last, first, holder, &shown, image.color, nullptr);
            // An image that becomes a filled one later is compared with the last fill noted, or
            // with 1 if there was none.
            if (image.fill != ui::Image::Fill::None && (first || std::abs(last.fill - image.fillAmount) > 1e-4f)) {
                last.fill = image.fillAmount;
                Note(Kind::Sight, holder, "fill", {}, image.fillAmount);
            }
            return;
        }
        case Look::Text: {
            const auto& text = static_cast<const ui::Text&>(*watched);
            return Compare(last, first, holder, nullptr, text.color, &text.text);
        }
    }
}

void WatchLooks() {
    for (const Renderer* renderer : Roster<Renderer>::Members()) WatchLook(renderer);
    for (const ui::Graphic* graphic : Roster<ui::Graphic>::Members()) WatchLook(graphic);
}

}  // namespace

void Listen(Listener listener) {
    // Clears the remembered values as well, so a new listener is told at the next `Watch` how
    // everything looks, not just what changes from then on.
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
    // `Note` below checks this again; the test here saves building the path when nobody listens.
    if (!state.listener) return;
    Note(kind, subject.Path(), std::move(what), std::move(detail), value, vector);
}

std::string NameOfType(const std::type_info& type) {
    int status = 0;
    // `__cxa_demangle` allocates its result with malloc, so it has to be released with `free`, not
    // `delete`.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // If the name cannot be demangled, the raw one is used.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto colon = name.rfind("::");
    // Skips both colons: `tolvo::ui::Image` becomes `Image`.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Watch() {
    if (!state.listener) return;
    WatchCameras();
    WatchLooks();
}

void Forget(const Component* watched) {
    // Nothing can be left to erase here: `Listen` empties the maps, and `Watch` fills them only
    // while someone listens.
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
    // Reached only by a value outside the enumerators. With no `default` above, a compiler can
    // warn when a new kind lacks its case.
    return "?";
}

}  // namespace tolvo
