// The elements that answer the pointer. Each needs a graphic that blocks the pointer on or below its object.
// Pressing a control selects it (see `Pointer::Selected`). They all work while the time scale is 0.
#pragma once

#include <string>

#include "platform/input/pointer.h"
#include "platform/scene/event.h"
#include "platform/ui/graphics.h"

namespace tolvo::ui {

class Control : public Component, public PointerHandler {
public:
    // Its own flag and those of the groups above it.
    bool IsInteractable() const;
    bool IsPressed() const;

    bool interactable = true;
};

class Button : public Control {
public:
    Event<> onClick;
    Event<> onDown;
    Event<> onUp;
};

class Toggle : public Control {
public:
    bool IsOn() const;
    // Fires `onChanged` if it changes.
    void SetOn(bool on);

    Ref<Object> checkMark;  // Shown while it is on.
    Event<bool> onChanged;
};

// Also a progress bar, when it is not interactable.
class Slider : public Control {
public:
    float Value() const;
    // Clamps, and fires `onChanged` if it changes.
    void SetValue(float value);

    float minValue = 0;
    float maxValue = 1;
    Ref<Element> fill;
    Ref<Element> handle;
    Event<float> onChanged;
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
};

// An on-screen stick, fixed in its element's rectangle. Each follows its own finger.
class Joystick : public Component, public PointerHandler {
public:
    // Within the unit circle, and zero when let go or hidden.
    Vec2 Direction() const;

    Ref<Element> handle;
    bool horizontal = true;
    bool vertical = true;
};

// Drags and flings `content` within its own rectangle, and never past the content's ends.
class ScrollView : public Component, public DragHandler {
public:
    // (0, 0) shows the content's bottom left and (1, 1) its top right. Both lay out first.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    Ref<Element> content;
    bool horizontal = false;
    bool vertical = true;
    Event<Vec2> onScrolled;
};

}  // namespace tolvo::ui
