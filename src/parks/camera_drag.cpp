/*
 * Moves the park's camera according to flags that the buttons set. `GetLevel` starts the approach
 * to a selected animal, `AnimalManager` asks for the zoom-out by setting `back`, and `AnimalZoom`
 * starts the dive that ends in the bowl game. `Update` checks these flags each frame. Approach and
 * dive both aim at `zoomPoint`, so `GetZoomPoint` has to be called before them.
 */
#include "parks/camera_drag.h"

#include "parks/animal_manager.h"
#include "parks/visit.h"
#include "platform/input/drag_camera.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "rescue/common/feedback.h"
#include "shell/level_manager.h"

namespace tolvo::parks {
namespace {

using namespace shell;

constexpr float kApproachRate = 0.8f;
constexpr float kApproachEnd = 0.3f;
constexpr float kZoomOutRate = 2;
constexpr float kRowSlack = 0.4f;
constexpr float kRealignRate = 20;
constexpr float kDiveRate = 2;
constexpr float kFadeRate = 0.8f;

AnimalManager& Park() {
    return *AnimalManager::Instance;
}

}  // namespace

void CameraDrag::GetLevel(int levelNo) {
    PlayClick();
    Park().selectedLevelIndex = levelNo;
    Park().selected = true;
    stop = true;
}

void CameraDrag::AnimalZoom() {
    PlayClick();
    Park().animalData->newAnimalAcquired = false;
    Report(&Analaytics::OnPlayFeedingLevel, Park().selectedLevelIndex + 1);
    rescue::Vibrate(HapticTypes::HeavyImpact);
    zoom = true;
    LevelManager::SetFeedingLevel(Park().selectedLevelIndex);
}

void CameraDrag::Update() {
    if (zoom) Dive();
    // Any animal can be selected, but only the hungry one can be fed.
    feedBtn->interactable = Park().selectedLevelIndex == Park().index;
    if (Park().selected && stop) Approach();
    if (Park().back) ZoomOut();
    if (Input::Pressed()) release = false;
    if (Input::Released()) release = true;
    // The dive sets the whole position, so the pull towards the row has to stay out of its way.
    if (release && !zoom) Realign();
}

void CameraDrag::Dive() {
    object->Get<DragCamera>()->SetEnabled(false);
    cam->orthographic = false;
    object->SetPosition(Lerp(object->Position(), zoomPoint, kDiveRate * Time::Delta()));
    fade->color.a = Clamp01(duration);
    if (duration <= 1) {
        duration += kFadeRate * Time::Delta();
    } else if (!std::exchange(once, true)) {
        Scenes::Load("FeedingLevel");
    }
}

// Blends from wherever the camera is now, so even small weights add up over the frames. The weight
// climbs to 0.3 in under 0.4 seconds, and then the approach ends and resets for the next
// selection.
void CameraDrag::Approach() {
    Vec3 position = object->Position();
    position.z = Lerp(position.z, zoomPoint.z - AnimalManager::kViewDistance, timeSet);
    object->SetPosition(position);
    cam->orthographicSize = Lerp(cam->orthographicSize, kCloseSize, timeSet);
    timeSet += kApproachRate * Time::Delta();
    if (timeSet < kApproachEnd) return;
    timeSet = 0;
    stop = false;
}

// Blends between two fixed sizes, unlike the approach, so the change is even: half way, after a
// quarter of a second, the size is 127.
void CameraDrag::ZoomOut() {
    backtime += kZoomOutRate * Time::Delta();
    cam->orthographicSize = Lerp(kCloseSize, kWideSize, backtime);
    if (backtime < 1) return;
    backtime = 0;
    Park().back = false;
}

// Leaves the camera alone within 0.4 of the row's middle. The weight comes from the previous
// frame's time and isn't summed up: a frame of 0.02 seconds makes the next one cover 0.4 of the
// distance left.
void CameraDrag::Realign() {
    Vec3 position = object->Position();
    if (std::abs(position.x - kRowX) <= kRowSlack || align >= 1) return;
    position.x = Lerp(position.x, kRowX, align);
    object->SetPosition(position);
    align = kRealignRate * Time::Delta();
}

}  // namespace tolvo::parks
