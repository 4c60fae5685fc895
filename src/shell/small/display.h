// Small components that affect how things are drawn or laid out: a camera's filter and viewport, sorting, a grid of
// items and a frame-rate read-out. Each works on the camera, renderer or element of its own object.
#pragma once

#include <string>

#include "platform/scene/node.h"

namespace tolvo {
class ImageFilter;
}
namespace tolvo::ui {
class Text;
}

namespace tolvo::shell {

// While it is enabled, its camera's picture goes through the filter that `effectMaterial` names.
class NightVisionImageEffect : public Component {
public:
    std::string effectMaterial = "night_vision";

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ImageFilter> filter;
};

// Gives its camera a viewport of the shape 4:5. On a portrait screen that is wider than the screen.
class CameraScreenResolution : public Component {
public:
    static Rect ViewportFor(Vec2 screenSize);

private:
    void Start() override;
};

class ParticleSortingLayer : public Component {
public:
    std::string sortingLayerName = "Forground";
    int sortingOrder = 1;

private:
    void Start() override;
};

class SortText : public Component {
public:
    std::string sortingLayerName;
    int sortingOrder = 0;

private:
    void Start() override;
};

// Fills its element's width with a grid of copies, and makes the element as tall as they need.
class ScrollableList : public Component {
public:
    Template itemPrefab;
    int itemCount = 10;
    int columnCount = 1;

private:
    void Start() override;
};

class FPSDisplay : public Component {
public:
    Ref<ui::Text> textui;
    float deltaTime = 0;
    float fps = 0;
    float msec = 0;

private:
    void Start() override;
    void Update() override;
    Routine Refresh();
};

}  // namespace tolvo::shell
