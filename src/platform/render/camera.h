// A view of the scene along its object's +z. Every live camera draws, in order of depth.
// Screen points are virtual pixels from the bottom left, with z as the distance in front of the camera.
#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace tolvo {

class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };

    // The newest live camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    // The live cameras in the order they draw.
    static std::vector<Ref<Camera>> All();
    // Those of them that show on the screen: not drawing to a target, nor covered by a later one.
    static std::vector<Ref<Camera>> OnScreen();

    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    // The viewport in virtual pixels.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    bool orthographic = false;
    float fieldOfView = 60;      // Vertical, in degrees.
    float orthographicSize = 5;  // Half the height shown.
    float nearPlane = 0.3f;
    float farPlane = 600;
    float depth = 0;
    Rect viewport{{0, 0}, {1, 1}};
    LayerMask mask = kAllLayers;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    Sprite target;  // A `Sprite::RenderTarget`, to draw there instead of on the screen.

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Passes the picture of the camera on the same object through assets/shaders/filters/NAME.glsl, which defines
// `vec4 Filter(vec2 uv)` and may read `uImage`, `uTime` and `uParameters`.
class ImageFilter : public Component {
public:
    std::string shader;
    Vec4 parameters;
};

}  // namespace tolvo
