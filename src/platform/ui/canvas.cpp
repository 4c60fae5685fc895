/*
 * Draws canvases, fits them to a camera or the screen, and finds the object under a point and the
 * texts in sight. All but the fitting share one walk, VisitGraphics, which goes from back to front
 * and passes along the alpha, pointer blocking and masks gathered from above. HitTest and
 * VisibleTexts run it over ShownCanvases, which puts the canvases themselves in order.
 */
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/scene/roster.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

namespace tolvo::ui {
namespace {

// What the groups and masks above a graphic do to it.
struct Inherited {
    float alpha = 1;
    bool blocksPointer = true;
    std::vector<const Element*> masks;

    void Add(const Component& component) {
        if (const auto* group = dynamic_cast<const Group*>(&component)) {
            // Groups multiply: 0.5 inside 0.5 leaves 0.25. A single group that lets the pointer
            // through is enough for everything below it.
            alpha *= group->alpha;
            blocksPointer &= group->blocksPointer;
        } else if (dynamic_cast<const Mask*>(&component)) {
            if (const Ref<Element> frame = component.object->Get<Element>()) masks.push_back(frame.Get());
        }
    }
};

// The inherited state comes by value, so what one child adds never reaches its siblings.
template <class Visit>
void VisitBelow(const Object& object, const Canvas& owner, Inherited inherited, Visit& visit) {
    const Element* element = nullptr;
    const Graphic* graphic = nullptr;
    for (const Ref<Component>& handle : object.Components()) {
        const Component* component = handle.Get();
        // Without skipping the owner, the test for canvases below would end the walk at its root.
        if (!component || component == &owner) continue;
        if (const auto* asElement = dynamic_cast<const Element*>(component)) {
            element = asElement;
        } else if (const auto* asGraphic = dynamic_cast<const Graphic*>(component)) {
            if (asGraphic->IsEnabled()) graphic = asGraphic;
        } else if (dynamic_cast<const Canvas*>(component)) {
            return;
        } else if (component->IsEnabled()) {
            inherited.Add(*component);
        }
    }
    // Runs after the components are gathered, so a group or mask on this object counts for its own
    // graphic whatever their order, and before the children, which therefore lie in front.
    if (element && graphic) visit(*element, *graphic, inherited);
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Ref<Object> child = object.Child(i);
        if (child->IsActiveSelf()) VisitBelow(*child, owner, inherited, visit);
    }
}

// Goes through a canvas's own graphics from back to front.
template <class Visit>
void VisitGraphics(const Canvas& canvas, Visit visit) {
    Inherited inherited;
    // A nested canvas is walked on its own, so it has to collect the groups and masks above it
    // here.
    for (Ref<Object> above = canvas.object->Parent(); above; above = above->Parent()) {
        for (const Ref<Component>& component : above->Components()) {
            if (component && component->IsEnabled()) inherited.Add(*component);
        }
    }
    VisitBelow(*canvas.object, canvas, std::move(inherited), visit);
}

// The canvases that the player sees, from back to front.
std::vector<const Canvas*> ShownCanvases() {
    const std::vector<Ref<Camera>> cameras = Camera::OnScreen();
    const auto pass = [&](const Canvas* canvas) {
        return std::ranges::find(cameras, canvas->Viewer()) - cameras.begin();
    };
    std::vector<const Canvas*> shown;
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        if (canvas->IsOverlay() || pass(canvas) < std::ssize(cameras)) shown.push_back(canvas);
    }
    // An overlay has no camera to find, so its pass is the number of cameras: with two cameras the
    // passes are 0 and 1, and overlays come in front with 2. Ties keep the roster's order.
    std::ranges::stable_sort(shown, {}, [&](const Canvas* canvas) {
        return std::tuple(pass(canvas), canvas->IsOverlay() ? 0 : canvas->SortingLayerRank(), canvas->sortingOrder);
    });
    return shown;
}

bool Covers(const Element& element, Vec2 screenPoint) {
    const std::optional<Vec2> local = element.Project(screenPoint);
    return local && element.Area().Contains(*local);
}

Rect Intersection(Rect a, Rect b) {
    // Rectangles that don't meet give a max below the min: 0..10 and 20..30 make 20..10, a size of
    // -10, which IsInSight takes as unseen.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsInSight(const Element& element, const Inherited& inherited) {
    Rect seen = Intersection(element.ScreenArea(), {{}, kScreenSize});
    for (const Element* mask : inherited.masks) seen = Intersection(seen, mask->ScreenArea());
    return seen.Size().x > 0 && seen.Size().y > 0;
}

// Leaves an unchanged pose alone, which keeps the cached matrices of the whole canvas good.
void Pose(Object& object, Vec3 position, Quat rotation, float scale) {
    const Vec3 parentScale = object.Parent() ? object.Parent()->WorldScale() : kOne;
    // Turns the wanted world scale into a local one: 2 under a parent of 4 is 0.5. Under a parent
    // flattened on some axis this would divide by zero, so the scale is left alone.
    if (parentScale.x * parentScale.y * parentScale.z != 0 && object.LocalScale() != scale / parentScale) {
        object.SetLocalScale(scale / parentScale);
    }
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.Position() != position) object.SetPosition(position);
}

float ViewHeightAt(const Camera& camera, float distance) {
    // In perspective, 90 degrees at a distance of 10 gives 2 * 10 * tan(45) = 20.
    return 2 * (camera.orthographic ? camera.orthographicSize : distance * std::tan(Radians(camera.fieldOfView) / 2));
}

}  // namespace

void Canvas::Paint(Painter& painter) const {
    std::vector<const Element*> clips;
    const auto clipTo = [&](const std::vector<const Element*>& masks) {
        // Graphics in a row under the same masks share the clips already pushed.
        if (masks == clips) return;
        for (; !clips.empty(); clips.pop_back()) painter.PopClip();
        for (const Element* mask : clips = masks) {
            painter.SetTransform(mask->object->WorldMatrix());
            painter.PushClip(mask->Area());
        }
    };
    VisitGraphics(*this, [&](const Element& element, const Graphic& graphic, const Inherited& inherited) {
        const Color tint = graphic.color.WithAlpha(graphic.color.a * inherited.alpha);
        if (tint.a <= 0) return;
        clipTo(inherited.masks);
        // Has to follow clipTo, which can leave a mask's transform in the painter.
        painter.SetTransform(element.object->WorldMatrix());
        graphic.Paint(painter, element.Area(), tint);
    });
    // Pops the clips that are left, so none of them leak into what is painted next.
    clipTo({});
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    const Ref<Canvas> root = Of(object);
    return root->inWorld ? Renderer::IsSeenBy(viewer) : root->camera.Get() == &viewer;
}

bool Canvas::IsOverlay() const {
    const Ref<Canvas> root = Of(object);
    return !root->inWorld && !root->camera;
}

Ref<Canvas> Canvas::Of(Ref<Object> shown) {
    Ref<Canvas> outermost;
    for (; shown; shown = shown->Parent()) {
        // Overwritten on the way up, so the outermost canvas stays; the result is empty if there
        // is none.
        if (const Ref<Canvas> canvas = shown->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Ref<Camera> Canvas::Viewer() const {
    const Ref<Canvas> root = Of(object);
    // An overlay gives an empty handle.
    return root->inWorld && !root->camera ? Camera::Main() : root->camera;
}

void Canvas::Fit() {
    const Ref<Element> frame = object->Get<Element>() ? object->Get<Element>() : object->Add<Element>();
    // Nested canvases and those in the world keep the size and pose they were given.
    if (inWorld || Of(object).Get() != this) return;
    const float aspect = camera ? camera->Aspect() : kScreenSize.x / kScreenSize.y;
    // The reference height is kept and the width follows the aspect, rounded to 1/16 so that float
    // noise doesn't resize the canvas: a height of 100 at 1.333 gives 133.3125.
    frame->SetSize({std::round(referenceSize.y * aspect * 16) / 16, referenceSize.y});
    if (camera) {
        const Object& eye = *camera->object;
        // Makes the reference height fill the view: a view 10 units high over a reference of 1000
        // is a scale of 0.01.
        const float scale = ViewHeightAt(*camera, planeDistance) / referenceSize.y;
        Pose(*object, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), scale);
    } else {
        // An overlay is posed in screen pixels around the middle: a screen 1080 high over a
        // reference of 540 gives a scale of 2.
        Pose(*object, {kScreenSize / 2.f, 0}, kNoRotation, kScreenSize.y / referenceSize.y);
    }
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Roster<Canvas>::Join(this);
    Fit();
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(this);
    Renderer::OnDisable();
}

Node CreateCanvas(Place place, std::string name, int sortingOrder) {
    return CreateCameraCanvas(place, std::move(name), nullptr, kScreenSize, sortingOrder);
}

Node CreateCameraCanvas(Place place, std::string name, Ref<Camera> camera, Vec2 referenceSize, int sortingOrder) {
    const Node node = CreateElement(place, std::move(name)).OnLayer(kUiLayer);
    node->Get<Element>()->Stretch();
    const Ref<Canvas> canvas = node.Add<Canvas>();
    canvas->camera = camera;
    canvas->referenceSize = referenceSize;
    canvas->sortingLayer = "UI";
    canvas->sortingOrder = sortingOrder;
    canvas->throughSolids = true;
    // The camera and reference size were set only after the component was added, so the canvas has
    // to be fitted with them now.
    canvas->Fit();
    return node;
}

Ref<Object> HitTest(Vec2 screenPoint) {
    const auto isUnder = [&](const Element* element) { return Covers(*element, screenPoint); };
    Ref<Object> topmost;
    for (const Canvas* canvas : ShownCanvases()) {
        VisitGraphics(*canvas, [&](const Element& element, const Graphic& graphic, const Inherited& inherited) {
            if (!graphic.blocksPointer || !inherited.blocksPointer) return;
            // Later graphics lie in front, so the last match wins. The point must be inside all
            // the masks too. Alpha plays no part here.
            if (isUnder(&element) && std::ranges::all_of(inherited.masks, isUnder)) topmost = element.object;
        });
    }
    return topmost;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : ShownCanvases()) {
        VisitGraphics(*canvas, [&](const Element& element, const Graphic& graphic, const Inherited& inherited) {
            const auto* label = dynamic_cast<const Text*>(&graphic);
            if (!label || label->text.empty() || label->color.a * inherited.alpha <= 0) return;
            if (IsInSight(element, inherited)) texts.push_back(label->text);
        });
    }
    return texts;
}

// Elements follow their parents as soon as those change, so only canvases and groups are left to do.
void LayOut() {
    // Canvases come first, so the groups inside them arrange themselves within settled frames.
    for (Canvas* canvas : Roster<Canvas>::Members()) canvas->Fit();
    // A group is enabled after those around it, and its size has to be settled before theirs.
    const std::vector<LayoutGroup*>& groups = Roster<LayoutGroup>::Members();
    std::for_each(groups.rbegin(), groups.rend(), [](LayoutGroup* group) { group->Arrange(); });
}

}  // namespace tolvo::ui
