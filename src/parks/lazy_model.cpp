#include "parks/lazy_model.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tolvo::parks {
namespace {

// Where its feet may be while some of it, or of its shadow, is on the screen.
constexpr Rect kInView{{-170, -300}, {kScreenWidth + 170, kScreenHeight + 60}};

}  // namespace

Ref<Object> LazyModel::Model() {
    if (!model) model = Instantiate(recipe, object);
    model->Show();
    return model;
}

void LazyModel::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 feet = camera->WorldToScreen(object->Position());
    if (feet.z > 0 && kInView.Contains(feet) && (camera->mask & LayerBit(object->layer))) {
        Model();
    } else if (model) {
        model->Hide();
    }
}

}  // namespace tolvo::parks
