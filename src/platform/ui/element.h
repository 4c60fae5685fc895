// The frame of the interface: canvases, and the anchored rectangles laid out on them.
// A canvas paints the graphics below it in hierarchy order, later ones on top. An element's place is its object's
// local position, so elements are moved, turned and scaled, by tweens too, like any other object.
#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"

namespace tolvo::ui {

// Fractions of the parent's rectangle.
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRightEdge{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};

// A rectangle whose corners hang from two anchors in its parent's. It follows when the parent is resized.
class Element : public Component {
public:
    // Pins the pivot at `offset` from one anchor.
    void Pin(Vec2 anchor, Vec2 offset, Vec2 size);
    // Fills the parent, less a margin at left, bottom, right and top.
    void Stretch(Vec4 margins = {});
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 fraction);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // From the lower anchor to the bottom left corner, and from the upper one to the top right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    // In the object's own space.
    Rect Area() const;
    Rect ScreenArea() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    // Where a screen point falls on its plane; nothing if it is seen edge-on or squashed flat.
    std::optional<Vec2> Project(Vec2 screenPoint) const;

private:
    // Takes up a new parent without moving, as re-parenting promises.
    void NoticeParent() const;
    void Measure() const;
    void FollowParent();
    void Reshape(Vec2 anchoredPosition);
    void ResizeChildren() const;

    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    Vec2 pivot = kCenter;
    Vec2 sizeBeyondAnchors{100, 100};
    mutable EntityId measuredParent{.slot = ~0u};
    mutable Vec2 anchorPoint;  // In the parent's space; where the pivot is at an anchored position of zero.
    mutable Vec2 anchorSpan;
};

// Makes an object with an `Element` of that size, centred in its parent.
Node CreateElement(Place place, std::string name, Vec2 size = {100, 100});

// Without a camera it covers the screen, over every camera, with one unit to the virtual pixel: its object sits at
// the screen's centre, so world positions below it are screen positions. With a camera it stands `planeDistance` in
// front of that, scaled so that `referenceSize` fills the view, and sorts among sprites.
// It brings its own `Element`. A canvas below another one only lifts its graphics to its own sorting order.
class Canvas : public Renderer {
public:
    Ref<Camera> camera;
    float planeDistance = 10;
    Vec2 referenceSize{540, 960};
    bool inWorld = false;  // Stays where its object is put, for every camera to see: a sign, a bar over a head.

    void Paint(Painter& painter) const override;
    bool IsSeenBy(const Camera& viewer) const override;
    bool IsOverlay() const override;

    // The outermost canvas on or above an object, which decides how it is seen.
    static Ref<Canvas> Of(Ref<Object> shown);
    // The camera through which the player sees and touches it; none for an overlay.
    Ref<Camera> Viewer() const;
    // Covers the screen or its camera's view.
    void Fit();

private:
    void OnEnable() override;
    void OnDisable() override;
};

Node CreateCanvas(Place place, std::string name, int sortingOrder = 0);
Node CreateCameraCanvas(Place place, std::string name, Ref<Camera> camera, Vec2 referenceSize, int sortingOrder = 0);

// Something visible in an element's rectangle.
class Graphic : public Component {
public:
    virtual void Paint(Painter& painter, Rect area, Color tint) const = 0;

    Color color = kWhite;
    bool blocksPointer = true;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
};

// Fades, or lets the pointer through, all that is on and below its object.
class Group : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

// Clips what is below its object, for the eye and the pointer, to its rectangle.
class Mask : public Component {};

// The object of the topmost graphic that blocks the pointer here.
Ref<Object> HitTest(Vec2 screenPoint);
// Every text that can be seen now, for tools and tests.
std::vector<std::string> VisibleTexts();
// Brings every rectangle up to date. The frame loop calls it after the late updates; call it to read sizes sooner.
void LayOut();

}  // namespace tolvo::ui
