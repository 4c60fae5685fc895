/*
 * Pointer events drive these widgets: a control belongs to one finger from press to release, and a
 * click counts only if it follows that finger's release. Hooks turn the hold or click into events
 * or a new state. A text field also reads the typed keys while it stays selected, and the joystick
 * follows a finger of its own without the interactable check.
 */
#include "platform/ui/controls.h"

#include "platform/input/input.h"
#include "platform/time/time.h"

namespace tolvo::ui {
namespace {

constexpr float kCaretBlinksPerSecond = 1.2f;

// Bytes of the form 10xxxxxx follow the lead byte of a UTF-8 character; the mask works whether or
// not char is signed.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

bool Control::IsInteractable() const {
    for (Ref<Object> holder = object; holder; holder = holder->Parent()) {
        const Ref<Group> group = holder->Get<Group>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable && IsEnabled();
}

void Control::OnPointerDown(const PointerEvent& event) {
    releasedBy.reset();
    if (heldBy.value_or(event.finger) != event.finger || !IsInteractable()) return;
    heldBy = event.finger;
    Pointer::Select(object);
    OnHeldAt(event.position);
    OnPressed();
}

void Control::OnPointerHold(const PointerEvent& event) {
    if (heldBy == event.finger) OnHeldAt(event.position);
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (heldBy != event.finger) return;
    // The hold ends before the hook runs, so `IsPressed` is already false in a release handler,
    // and `releasedBy` is left for the click that may follow.
    releasedBy = std::exchange(heldBy, std::nullopt);
    OnReleased();
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (std::exchange(releasedBy, std::nullopt) == event.finger && IsInteractable()) OnClicked();
}

// A control that is merely hidden still hears of the release.
void Control::OnDisable() {
    if (!IsEnabled()) heldBy.reset();
}

// The check mark is set even when the state stays the same, which lets `OnCreate` bring it in line
// without firing.
void Toggle::SetOn(bool on) {
    if (checkMark) checkMark->SetActive(on);
    if (std::exchange(isOn, on) != on) onChanged(on);
}

void Toggle::OnCreate() {
    SetOn(isOn);
}

void Slider::SetValue(float value) {
    // Compares with the clamped value: if 5 is stored and `maxValue` drops to 3, setting 3 fires
    // nothing.
    const float before = Value();
    current = Clamp(value, minValue, maxValue);
    ShowValue();
    if (current != before) onChanged(current);
}

void Slider::OnHeldAt(Vec2 screenPoint) {
    const Ref<Element> track = (handle ? handle->object->Parent() : object)->Get<Element>();
    const Rect area = track->Area();
    // On a track from -50 to 50 with a range of 0 to 10, a finger at 25 gives 0.75, hence 7.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, track->ScreenToLocal(screenPoint).x)));
}

void Slider::ShowValue() const {
    const float share = InverseLerp(minValue, maxValue, current);
    if (fill) fill->SetAnchors(kBottomLeft, {share, 1});
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void TextField::Focus() {
    Pointer::Select(object);
    editing = true;
}

void TextField::Update() {
    if (!editing) return;
    if (Pointer::Selected() != object) return EndEdit();
    const std::string keys = Input::Typed();
    const std::size_t enter = keys.find('\n');
    Type(keys.substr(0, enter));
    if (enter != std::string::npos) EndEdit();
}

void TextField::LateUpdate() {
    const bool caret = editing && Repeat(Time::UnscaledNow() * kCaretBlinksPerSecond, 1) < 0.5f;
    if (label) label->text = caret ? text + "|" : text;
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
}

void TextField::Type(std::string_view keys) {
    const std::string before = text;
    bool full = false;
    for (const char key : keys) {
        if (!ContinuesCharacter(key)) {
            // Decided at each lead byte and kept for the bytes after it, so the limit doesn't
            // split a character; é is two bytes but counts as one.
            const auto length = std::ssize(text) - std::ranges::count_if(text, ContinuesCharacter);
            full = characterLimit > 0 && length >= characterLimit;
        }
        if (key == '\b') {
            DropLastCharacter(text);
        } else if (!full) {
            text += key;
        }
    }
    if (text != before) onChanged(text);
}

void TextField::EndEdit() {
    editing = false;
    // Another control may hold the selection by now and must keep it.
    if (Pointer::Selected() == object) Pointer::Select(nullptr);
    onEndEdit(text);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!heldBy) heldBy = event.finger;
    OnPointerHold(event);
}

void Joystick::OnPointerHold(const PointerEvent& event) {
    if (heldBy != event.finger) return;
    const Ref<Element> base = object->Get<Element>();
    const Vec2 reach = (base->ScreenToLocal(event.position) - base->Area().Center()) / (base->Size() / 2.f);
    const Vec2 allowed = reach * Vec2(horizontal, vertical);
    Deflect(Length(allowed) > 1 ? Normalized(allowed) : allowed);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (heldBy == event.finger) OnDisable();
}

void Joystick::OnDisable() {
    heldBy.reset();
    Deflect({});
}

void Joystick::Deflect(Vec2 towards) {
    direction = towards;
    const Ref<Element> base = object->Get<Element>();
    // With a base of 200 and a handle of 80, full tilt moves the handle by 80.
    if (handle && base) handle->SetAnchoredPosition(direction * (base->Size() - handle->Size() / 2.f) / 2.f);
}

}  // namespace tolvo::ui
