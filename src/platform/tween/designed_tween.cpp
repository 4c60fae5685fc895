/*
 * Plays a tween built by a stored recipe: the first play saves the object's local pose and builds
 * the tween, later plays only unpause it, and a restart cancels it, restores that pose and plays
 * afresh.
 */
#include "platform/tween/designed_tween.h"

namespace tolvo {

void DesignedTween::Play() {
    if (std::exchange(played, true)) return running.SetPaused(false);
    position = object->LocalPosition();
    rotation = object->LocalRotation();
    scale = object->LocalScale();
    // Tied to this component as well, so destroying it ends the tween.
    running = recipe(object).While(this);
}

void DesignedTween::Pause() {
    running.SetPaused(true);
}

void DesignedTween::Restart() {
    if (std::exchange(played, false)) {
        running.Cancel();
        object->SetLocalPosition(position);
        object->SetLocalRotation(rotation);
        object->SetLocalScale(scale);
    }
    Play();
}

void DesignedTween::PlayById(Ref<Object> target, std::string_view id) {
    for (const Ref<Component>& component : target->Components()) {
        if (const auto designed = component.As<DesignedTween>(); designed && designed->id == id) designed->Play();
    }
}

void DesignedTween::Start() {
    if (playOnStart) Play();
}

}  // namespace tolvo
