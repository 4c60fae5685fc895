/*
 * Sets up how things are drawn, for the most part once in Start: viewport, sorting and the item
 * grid. The night filter instead follows its component's enabling. The frame-rate display splits
 * its work: Update smooths the frame time every frame, and a routine turns it into text twice a
 * second.
 */
#include "shell/small/display.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/services/log.h"
#include "platform/time/time.h"
#include "platform/ui/graphics.h"

namespace tolvo::shell {
namespace {

constexpr float kDesignAspect = 0.8f;
constexpr float kLetterboxBelow = 0.5f;
constexpr float kFpsSmoothing = 0.1f;
constexpr float kFpsRefresh = 0.5f;
constexpr float kMillisecondsPerSecond = 1000;

void Sort(Renderer& renderer, const std::string& layer, int order) {
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
}

}  // namespace

void NightVisionImageEffect::OnEnable() {
    // The filter is added on the first enabling and reused after that, since disabling only
    // switches it off.
    if (!filter) filter = object->Add<ImageFilter>();
    filter->shader = effectMaterial;
    filter->SetEnabled(true);
}

void NightVisionImageEffect::OnDisable() {
    if (filter) filter->SetEnabled(false);
}

Rect CameraScreenResolution::ViewportFor(Vec2 screenSize) {
    const float fit = screenSize.x / screenSize.y / kDesignAspect;
    // Both branches give 4:5 on screen. A 1600 by 1000 screen has a fit of 1.6 / 0.8 = 2, so the
    // viewport is half the width and the full height. At 1080 by 1920 the fit is about 0.7 and the
    // width about 1.42. Only below 0.5 is the height cut instead.
    return Rect::Around({0.5f, 0.5f}, fit < kLetterboxBelow ? Vec2(1, fit) : Vec2(1 / fit, 1));
}

void CameraScreenResolution::Start() {
    object->Get<Camera>()->viewport = ViewportFor(kScreenSize);
}

void ParticleSortingLayer::Start() {
    Sort(*object->Get<ParticleSystem>(), sortingLayerName, sortingOrder);
}

void SortText::Start() {
    Sort(*object->Get<Renderer>(), sortingLayerName, sortingOrder);
}

void ScrollableList::Start() {
    if (columnCount < 1) Fail("{} needs at least one column", object->name);
    const auto container = object->Get<ui::Element>();
    const float fullWidth = container->Size().x;
    // Rounds up so that a part-filled last row still counts: 10 items in 3 columns make (10 + 2) /
    // 3 = 4 rows.
    const int rows = (itemCount + columnCount - 1) / columnCount;

    for (int i = 0; i < itemCount; ++i) {
        // Rows count from 1 because the corner below is an item's lower left, one full item height
        // under the row's top.
        const int row = i / columnCount + 1;
        const Node item =
            Instantiate(itemPrefab, object).Named(fmt::format("{} item at ({},{})", object->name, i, row));
        const auto element = item->Get<ui::Element>();
        // Scales the item to its column and keeps its proportions: a 50 by 20 item in a column 100
        // wide becomes 100 by 40.
        const Vec2 size = element->Size() * (fullWidth / columnCount / element->Size().x);
        if (i == 0) {
            // A template has no size until there is a copy of it.
            const float half = size.y * rows / 2;
            container->SetOffsets({container->OffsetMin().x, -half}, {container->OffsetMax().x, half});
        }
        // Measured from the container's centre, so its height must be set first. With 3 columns of
        // 100 by 40 items in a 300 by 160 container, item 4 is in column 1 of row 2, and its
        // corner is (100 - 150, 80 - 80) = (-50, 0).
        const Vec2 corner{size.x * (i % columnCount) - fullWidth / 2, container->Size().y / 2 - size.y * row};
        element->SetOffsets(corner, corner + size);
    }
}

void FPSDisplay::Start() {
    StartRoutine(Refresh());
}

void FPSDisplay::Update() {
    // Closes a tenth of the gap each frame, so one slow frame barely shows: from 16 ms, a frame of
    // 36 ms gives 18 ms.
    deltaTime += (Time::Delta() - deltaTime) * kFpsSmoothing;
}

Routine FPSDisplay::Refresh() {
    while (true) {
        fps = deltaTime > 0 ? 1 / deltaTime : 0;
        msec = deltaTime * kMillisecondsPerSecond;
        textui->text = fmt::format("FPS: {:.0f} fps ({:.1f} ms)", fps, msec);
        co_await Seconds(kFpsRefresh);
    }
}

}  // namespace tolvo::shell
