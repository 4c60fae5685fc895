// The elements that answer the pointer. Each needs a graphic that blocks the pointer on or below its object.
// Pressing a control selects it (see `Pointer::Selected`). They all work while the time scale is 0.
#pragma once

#include <optional>
#include <string>

#include "platform/input/pointer.h"
#include "platform/scene/event.h"
#include "platform/ui/graphics.h"

namespace tolvo::ui {

class Control : public Component, public PointerHandler {
public:
    // Its own flag and those of the groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return heldBy.has_value(); }

    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerHold(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnPointerClick(const PointerEvent& event) final;

    bool interactable = true;

private:
    // These follow the one finger that pressed it while it was interactable.
    virtual void OnPressed() {}
    virtual void OnHeldAt(Vec2 /*screenPoint*/) {}
    virtual void OnReleased() {}
    virtual void OnClicked() {}

    void OnDisable() override;

    std::optional<int> heldBy;
    std::optional<int> releasedBy;
};

class Button : public Control {
public:
    Event<> onClick;
    Event<> onDown;
    Event<> onUp;

private:
    void OnPressed() override { onDown(); }
    void OnReleased() override { onUp(); }
    void OnClicked() override { onClick(); }
};

class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    // Fires `onChanged` if it changes.
    void SetOn(bool on);

    Ref<Object> checkMark;  // Shown while it is on.
    Event<bool> onChanged;

private:
    void OnCreate() override;
    void OnClicked() override { SetOn(!isOn); }

    bool isOn = false;
};

// Also a progress bar, when it is not interactable.
class Slider : public Control {
public:
    float Value() const { return Clamp(current, minValue, maxValue); }
    // Clamps, and fires `onChanged` if it changes.
    void SetValue(float value);

    float minValue = 0;
    float maxValue = 1;
    Ref<Element> fill;
    Ref<Element> handle;
    Event<float> onChanged;

private:
    void OnHeldAt(Vec2 screenPoint) override;
    void LateUpdate() override { ShowValue(); }
    void ShowValue() const;

    float current = 0;
};

// Takes the typed text while it is selected.
class TextField : public Control {
public:
    void Focus();

    std::string text;
    int characterLimit = 0;  // 0 for none.
    Ref<Text> label;
    Ref<Object> placeholder;
    Event<std::string> onChanged;
    Event<std::string> onEndEdit;  // On enter, or on losing the selection.

private:
    void OnPressed() override { Focus(); }
    void Update() override;
    void LateUpdate() override;
    void Type(std::string_view keys);
    void EndEdit();

    bool editing = false;
};

// An on-screen stick, fixed in its element's rectangle. Each follows its own finger.
class Joystick : public Component, public PointerHandler {
public:
    // Within the unit circle, and zero when let go or hidden.
    Vec2 Direction() const { return direction; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHold(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Element> handle;
    bool horizontal = true;
    bool vertical = true;

private:
    void OnDisable() override;
    void Deflect(Vec2 towards);

    Vec2 direction;
    std::optional<int> heldBy;
};

// Drags and flings `content` within its own rectangle, and never past the content's ends.
class ScrollView : public Component, public DragHandler {
public:
    // (0, 0) shows the content's bottom left and (1, 1) its top right. Both lay out first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<Element> content;  // A child of its object.
    bool horizontal = false;
    bool vertical = true;
    Event<Vec2> onScrolled;

private:
    void LateUpdate() override;
    void OnDisable() override;
    // The local positions that the content may take.
    Rect Travel() const;
    void MoveContent(Vec2 position);

    bool dragging = false;
    Vec2 grip;  // From the finger to the content's pivot.
    Vec2 lastPosition;
    Vec2 velocity;
};

}  // namespace tolvo::ui
