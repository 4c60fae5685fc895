// Bits of stagecraft that the capture games have in common: the opening zoom, the gun's recoil, the jolt of a hit
// and the hand-over to the treatment.
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/object.h"
#include "shell/touches.h"

namespace tolvo {
class Animator;
class Camera;
class SceneLoad;
}  // namespace tolvo

namespace tolvo::capture {

inline constexpr float kCloseUpView = 15;
inline constexpr float kWideView = 60;

// Dwells on the scene for two seconds, then widens the view. `eachFrame` runs during the widening.
Routine LookThenZoomOut(Ref<Camera> camera, float fromView, float duration, std::function<void()> eachFrame = {});
// Eases a camera to a field of view.
void ZoomTo(const Ref<Camera>& camera, float view, float seconds);
// False for a touch that began on a button, and while the settings have stopped time.
inline bool TouchIsForTheGun() {
    return shell::TouchIsForTheGame();
}
// Does nothing without a level canvas.
void OfferParkButton();

// A gun's first child carries its animator.
Ref<Animator> GunAnimator(const Ref<Object>& gun);
// Switches the tween that a scope camera carries.
void SetRecoiling(const Ref<Object>& scope, bool recoiling);
// Shakes the camera that watches a hit, and the phone.
void Jolt(const Ref<Object>& camera);

// The scene that treats a sleeping animal in this test variant.
std::string_view TreatmentScene();
// Starts a held load in the next frame. `load` is a field of the component that runs this routine.
Routine PreloadInto(SceneLoad* load, std::string_view scene);

}  // namespace tolvo::capture
