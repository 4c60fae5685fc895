/*
 * Finds the live cameras and converts points between the screen and the world. The conversions
 * share `HalfView` and `PixelRect`, so they follow the lens, the viewport and the target alike.
 * Cameras are in the roster only while enabled, and each lookup reads it afresh.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/input/input.h"
#include "platform/journal.h"
#include "platform/scene/roster.h"

namespace tolvo {
namespace {

// Half the size of the view at a distance in front of the camera.
Vec2 HalfView(const Camera& camera, float distance) {
    // At 60 degrees and a distance of 10 this is 10 * tan(30°), about 5.77. An orthographic view
    // ignores the distance.
    const float height =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(Radians(camera.fieldOfView) / 2);
    return {height * camera.Aspect(), height};
}

// A camera that clears only depth lets earlier pictures show through, so it covers nothing.
bool CoversScreen(const Camera& camera) {
    return camera.clear != Camera::Clear::DepthOnly && camera.viewport.Contains({0, 0}) &&
           camera.viewport.Contains({1, 1});
}

}  // namespace

Ref<Camera> Camera::Main() {
    const auto& cameras = Roster<Camera>::Members();
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* c) { return c->object->tag == "MainCamera"; });
    return found == cameras.rend() ? nullptr : *found;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras(Roster<Camera>::Members().begin(), Roster<Camera>::Members().end());
    // Stable, so cameras of equal depth keep their order in the roster.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

std::vector<Ref<Camera>> Camera::OnScreen() {
    std::vector<Ref<Camera>> shown;
    for (const Ref<Camera>& camera : All()) {
        if (camera->target) continue;
        // Those gathered so far draw earlier and would be painted over.
        if (CoversScreen(*camera)) shown.clear();
        shown.push_back(camera);
    }
    return shown;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    // The offset from the view's centre at a distance of 1, so it serves as the x and y of a
    // direction whose z is 1.
    const Vec2 slope = (point - PixelRect().Center()) / PixelRect().Size() * 2.f * HalfView(*this, 1);
    return {origin, object->Rotation() * (orthographic ? kForward : Normalized(Vec3{slope, 1}))};
}

// `point.z` is measured along the camera's axis, not along the ray through the point.
Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 fromCenter = (Vec2(point) - PixelRect().Center()) / PixelRect().Size() * 2.f;
    return object->Position() + object->Rotation() * Vec3{fromCenter * HalfView(*this, point.z), point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // The conjugate is the inverse only while the rotation has unit length.
    const Vec3 local = glm::conjugate(object->Rotation()) * (point - object->Position());
    const Vec2 half = HalfView(*this, local.z);
    // In perspective the view has no height at the camera's own plane, and dividing by it would
    // fail. Points behind the camera come back mirrored with a negative z, so check z before using
    // x and y.
    if (half.y == 0) return {PixelRect().Center(), local.z};
    return {PixelRect().Center() + Vec2(local) / half * PixelRect().Size() / 2.f, local.z};
}

Rect Camera::PixelRect() const {
    const Vec2 size = target ? target.PixelSize() : kScreenSize;
    return {viewport.min * size, viewport.max * size};
}

float Camera::Aspect() const {
    return PixelRect().Size().x / PixelRect().Size().y;
}

Mat4 Camera::ViewMatrix() const {
    const Quat inverse = glm::conjugate(object->Rotation());
    // The inverse of the object's pose. Its scale is left out, so scaling a camera does not change
    // the view.
    return Compose(inverse * -object->Position(), inverse);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, 1);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearPlane, farPlane);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
    Journal::Forget(this);
}

}  // namespace tolvo
