// The cameras and overlays of the capture scenes. Their guns shoot far, so these sets are built larger than life:
// the landscape is magnified, and the animals are made tall to match.
#pragma once

#include <string>

#include "platform/input/drag_camera.h"
#include "platform/render/camera.h"
#include "scenes/shell/level_stage.h"
#include "scenes/stagecraft.h"

namespace tolvo::scenes {

// What the player holds. Only the camera at the player's eye sees it.
inline constexpr int kGunLayer = 8;
// What the player stands on. A camera that rides on a dart starts behind it, and does not see it.
inline constexpr int kPerchLayer = 10;

// Cameras that are on together draw in this order.
enum class Shot { Main, Gun, Scope, Flight, CutScene };

// How much room an animal takes in a picture, and the field of view that frames it well from that far.
float SpanOf(const art::Creature& animal);
float ViewOf(const art::Creature& animal, float distance);

Node ViewCamera(Place place, std::string name, Shot shot, float fieldOfView = 60);
// A sniper's opening is seen through a long lens, which then widens. The camera stands back as far as that lens needs,
// creeps in, and comes to its station as the view widens. All is in world space.
struct Opening {
    // Where the camera starts: the view from there must be clear.
    Vec3 Start() const;

    Vec3 station;
    Vec3 subject;
    float span = 6;  // What it shows across.
    float seconds = 2.1f;
    // 1 backs away along the line of sight; less stays lower, and shows more of the sky.
    float climb = 0.3f;
};
Node OpeningCamera(Place place, const Opening& opening);
// The place on the way from `subject` to `towards` from which a wide view shows that span well.
Vec3 StationFor(Vec3 subject, Vec3 towards, float span);
// Draws the gun over the main camera's picture at a steady size. It starts disabled.
Ref<Camera> GunCamera(Node mainCamera);
// Lets a drag turn the camera by up to `swing` degrees of yaw and pitch from how it stands now.
Ref<DragCamera> MakeAimable(Node camera, float fieldOfView, Vec2 swing);
// A hidden, aimable camera that kicks when it is fired, and that looks along its parent each time it is raised.
Node ScopeCamera(Place place, float fieldOfView, Vec2 swing);
// Glides from one pose to another in world space, always watching `subject`, and then hides.
Node CutSceneCamera(Vec3 from, Vec3 to, Ref<Object> subject, float fieldOfView, float seconds);
// Hidden. When shown it glides from the main camera to `offset` from its subject, and stays with it.
Node EndingCamera(Ref<Object> subject, Vec3 offset);

// Keeps a camera turned to `subject`, however it is moved.
void Watch(Node camera, Ref<Object> subject);

// Makes a landscape, and the depth of its haze, so many times larger.
void Magnify(Node landscape, float factor);
// Keeps `follower` at `offset` from `leader`, without turning it.
void Shadow(Node follower, Ref<Object> leader, Vec3 offset = {});

// The hidden view through a scope. The part is the caption above the lens.
art::Widget<ui::Text> ScopeOverlay(Node hud);
// A sheet that darkens the screen once its animator runs, and with `clearsAgain` then lifts. It is to be left either
// hidden or with that animator disabled.
Ref<Animator> Curtain(Node hud, float seconds, bool clearsAgain = false);

}  // namespace tolvo::scenes
