/*
 * An element's position lives in its object's local position; here it is translated to and from
 * anchors, pivot and offsets. The anchor point and span depend on the parent, so they are cached
 * and measured again when the parent turns out to be another one or has been resized. Setters that
 * change anchors or pivot read the anchored position first, then go through `Reshape`, which
 * measures, moves and has the children follow.
 */
#include "platform/ui/element.h"

#include "platform/journal.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"

namespace tolvo::ui {

void Element::Pin(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = anchor;
    sizeBeyondAnchors = size;
    Reshape(offset);
}

void Element::Stretch(Vec4 margins) {
    anchorMin = kBottomLeft;
    anchorMax = kTopRight;
    SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
}

void Element::SetAnchors(Vec2 min, Vec2 max) {
    // A slider sets its anchors every frame, and this spares the children a pass when nothing
    // changed.
    if (min == anchorMin && max == anchorMax) return;
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Reshape(position);
}

Vec2 Element::Pivot() const {
    return pivot;
}

void Element::SetPivot(Vec2 fraction) {
    const Vec2 position = AnchoredPosition();
    pivot = fraction;
    Reshape(position);
}

Vec2 Element::AnchoredPosition() const {
    NoticeParent();
    return Vec2(object->LocalPosition()) - anchorPoint;
}

void Element::SetAnchoredPosition(Vec2 position) {
    NoticeParent();
    object->SetLocalPosition({anchorPoint + position, object->LocalPosition().z});
}

Vec2 Element::Size() const {
    NoticeParent();
    return anchorSpan + sizeBeyondAnchors;
}

void Element::SetSize(Vec2 size) {
    if (size == Size()) return;
    // With a parent 400 wide and anchors at 0.25 and 0.75 the span is 200, so a width of 150 is
    // kept as -50.
    sizeBeyondAnchors = size - anchorSpan;
    ResizeChildren();
}

Vec2 Element::OffsetMin() const {
    return AnchoredPosition() - sizeBeyondAnchors * pivot;
}

Vec2 Element::OffsetMax() const {
    return OffsetMin() + sizeBeyondAnchors;
}

void Element::SetOffsets(Vec2 min, Vec2 max) {
    sizeBeyondAnchors = max - min;
    Reshape(min + sizeBeyondAnchors * pivot);
}

Rect Element::Area() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.f - pivot)};
}

Rect Element::ScreenArea() const {
    const Ref<Canvas> canvas = Canvas::Of(object);
    const Ref<Camera> viewer = canvas ? canvas->Viewer() : nullptr;
    const Rect area = Area();
    Bounds seen;
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec3 point = object->ToWorld({corner, 0});
        seen.Include(viewer ? viewer->WorldToScreen(point) : point);
    }
    return {Vec2(seen.min), Vec2(seen.max)};
}

Vec2 Element::ScreenToLocal(Vec2 screenPoint) const {
    // A point that can't be projected comes back as (0, 0), which is also the pivot; call
    // `Project` to tell the two apart.
    return Project(screenPoint).value_or(Vec2());
}

// Meets the ray with the x and y axes alone, so that the z scale, even a zero one, plays no part.
std::optional<Vec2> Element::Project(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::Of(object);
    const Ref<Camera> viewer = canvas ? canvas->Viewer() : nullptr;
    const Ray ray = viewer ? viewer->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, kForward};
    const Mat4& pose = object->WorldMatrix();
    const glm::mat3 axes{Vec3(pose[0]), Vec3(pose[1]), -ray.direction};
    if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
    // Solves x * right + y * up - t * direction = ray origin - position; t, the way along the ray,
    // is dropped.
    return Vec2(glm::inverse(axes) * (ray.origin - Vec3(pose[3])));
}

void Element::NoticeParent() const {
    // Only the cached measures change here, so the object stays put and its anchored position may
    // become another one.
    if (object->Parent().Id() != measuredParent) Measure();
}

void Element::Measure() const {
    const Ref<Object> parent = object->Parent();
    const Ref<Element> frame = parent ? parent->Get<Element>() : nullptr;
    // Without an element on the parent the rectangle is empty, so point and span are zero and the
    // size is `sizeBeyondAnchors` alone.
    const Rect area = frame ? frame->Area() : Rect{};
    measuredParent = parent.Id();
    anchorSpan = area.Size() * (anchorMax - anchorMin);
    anchorPoint = area.min + area.Size() * anchorMin + anchorSpan * pivot;
}

void Element::FollowParent() {
    const Vec2 position = AnchoredPosition();
    const Vec2 oldPoint = anchorPoint;
    const Vec2 oldSpan = anchorSpan;
    Measure();
    if (anchorPoint != oldPoint) SetAnchoredPosition(position);
    // A child pinned to one anchor has a span of zero whatever the parent's size, so the walk ends
    // there.
    if (anchorSpan != oldSpan) ResizeChildren();
}

void Element::Reshape(Vec2 anchoredPosition) {
    Measure();
    SetAnchoredPosition(anchoredPosition);
    ResizeChildren();
}

void Element::ResizeChildren() const {
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (const Ref<Element> child = object->Child(i)->Get<Element>()) child->FollowParent();
    }
}

Node CreateElement(Place place, std::string name, Vec2 size) {
    const Node node = Create(place, std::move(name));
    node.Add<Element>()->Pin(kCenter, {}, size);
    return node;
}

void Graphic::OnEnable() {
    Roster<Graphic>::Join(this);
}

void Graphic::OnDisable() {
    Roster<Graphic>::Leave(this);
    Journal::Forget(this);
}

}  // namespace tolvo::ui
