// A tween that a scene sets up on an object and the logic plays later, by handle or by its id.
// An object may carry several.
#pragma once

#include <string>

#include "platform/tween/tween.h"

namespace tolvo {

class DesignedTween : public Component {
public:
    using Recipe = std::function<Tween(Ref<Object>)>;
    explicit DesignedTween(Recipe tweenRecipe, std::string tweenId = "")
        : recipe(std::move(tweenRecipe)), id(std::move(tweenId)) {}

    // Starts it unless it has been started before; resumes it after a pause.
    void Play();
    void Pause();
    // Puts the object back in the local pose it had at the first play, and starts again.
    void Restart();
    static void PlayById(Ref<Object> target, std::string_view id);

    Recipe recipe;
    std::string id;
    bool playOnStart = false;

private:
    void Start() override;

    Tween running;
    bool played = false;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

}  // namespace tolvo
