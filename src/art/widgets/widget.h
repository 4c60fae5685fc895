// The handle that every widget builder returns: a node with chaining setters, which also converts to its element and
// to the component that logic wants of it. `hud->score = art::Label(canvas, "0").Pin(ui::kTop, {0, -60});`
// A widget starts in the middle of its parent. Offsets are canvas units to the widget's centre, with y up.
#pragma once

#include "platform/ui/controls.h"

namespace tolvo::art {

template <class Part>
class Widget : public Node {
public:
    Widget() = default;
    Widget(Node root, Ref<Part> main) : Node(root), part(main) {}

    operator Ref<Part>() const { return part; }
    operator Ref<ui::Element>() const requires(!std::same_as<Part, ui::Element>) { return Element(); }
    Ref<ui::Element> Element() const { return (*this)->template Get<ui::Element>(); }

    // From the parent's centre, or from one of its anchors such as `ui::kTopLeft`.
    Widget At(Vec2 offset) const { return Pin(ui::kCenter, offset); }
    Widget Pin(Vec2 anchor, Vec2 offset = {}) const {
        Element()->Pin(anchor, offset, Element()->Size());
        return *this;
    }
    Widget Sized(Vec2 size) const {
        Element()->SetSize(size);
        return *this;
    }
    // Fills the parent, less a margin at left, bottom, right and top.
    Widget Stretched(Vec4 margins = {}) const {
        Element()->Stretch(margins);
        return *this;
    }
    Widget Tilted(float degrees) const { return {Node::Turned({0, 0, degrees}), part}; }
    Widget Scaled(float scale) const { return {Node::Scaled(scale), part}; }
    Widget Named(std::string name) const { return {Node::Named(std::move(name)), part}; }
    Widget Tagged(std::string tag) const { return {Node::Tagged(std::move(tag)), part}; }
    Widget Hidden() const { return {Node::Hidden(), part}; }

    // For pictures and labels.
    Widget Tinted(Color color) const {
        part->color = color;
        return *this;
    }
    Widget Blocking(bool blocks = true) const {
        part->blocksPointer = blocks;
        return *this;
    }
    // For labels.
    Widget Aligned(Align horizontal) const {
        part->style.horizontal = horizontal;
        return *this;
    }

    // For controls. These take what `Event::Add` takes: `(gate, &Gate::Open)`, `(panel, &Object::Hide)`, a lambda.
    template <class... Handler>
    Widget OnClick(Handler... handler) const {
        part->onClick.Add(std::move(handler)...);
        return *this;
    }
    template <class... Handler>
    Widget OnDown(Handler... handler) const {
        part->onDown.Add(std::move(handler)...);
        return *this;
    }
    template <class... Handler>
    Widget OnUp(Handler... handler) const {
        part->onUp.Add(std::move(handler)...);
        return *this;
    }
    template <class... Handler>
    Widget OnChanged(Handler... handler) const {
        part->onChanged.Add(std::move(handler)...);
        return *this;
    }

    Ref<Part> part;
};

}  // namespace tolvo::art
