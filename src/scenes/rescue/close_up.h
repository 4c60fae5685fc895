// The set of every treatment: the level's animal, posed and scaled until its face and its wound share the screen, in
// its landscape and under a camera that always shows 200 pixels to the unit at the wound. So a game is laid out once,
// in the two frames below, and fits every species.
#pragma once

#include "art/shapes/shape.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "scenes/rescue/bedside.h"
#include "scenes/rescue/patient_pose.h"
#include "scenes/shell/level_stage.h"

namespace tolvo::scenes {

struct Shot {
    Offered part = Offered::Flank;
    Rect room = Rect::Around({}, {1.2f, 1.2f});  // What must be seen around the wound, in the bench's units.
    float largestHead = 0.8f;                    // The head's radius on the bench, which limits the zoom.
    float largestGirth = 2;                      // And that of the offered part.
    float headShare = 1.12f;                     // How many of its radii must be seen around its middle.
    float fieldOfView = 38;
};

class CloseUp {
public:
    static constexpr float kPixelsPerUnit = 200;

    CloseUp(Scene& scene, const LevelStage& stage, Shot shot);

    // The point of the bench where the skin is, behind or before the given one.
    Vec3 OnSkin(Vec2 point) const;
    // Bends a shape in the xy plane to lie on the skin around a point. Its origin then belongs at `OnSkin(point)`.
    art::Shape Fitted(const art::Shape& flat, Vec2 point = {}) const;
    // So many points of the bench around the wound, all on the body, and that far apart if there is room.
    std::vector<Vec2> Spread(int count, float spacing) const;
    // A pink patch on the skin.
    Node Sore(float radius, Vec2 point = {}) const;
    // A cut at the wound, so many degrees anticlockwise from upright, which blend shape 0 opens to that width.
    Ref<MeshRenderer> Incision(float length, float width, float lean = 0) const;
    // The point of a frame that shows at this pixel, as far from the camera as `front` is.
    Vec3 AtPixel(Node frame, Vec2 pixel) const;

    // Lets the finger slide a tool about, and gives it a trigger that touches whatever shows under its origin.
    Ref<Collider> MakeDraggable(Node tool, float radius) const;
    // Once the patient is healed the thing shrinks away, and is not left hanging in the air.
    void PutAwayAtEnd(Node thing) const;
    // A parent in which `local` and `localRotation` are the pose of `place`, for logic that glides tools to fixed
    // poses.
    Node MountFor(Node place, std::string name, Vec3 local, Quat localRotation = kNoRotation) const;

    art::Creature animal;
    Ref<Patient> patient;  // Healed when the confetti shows, unless it is told otherwise.
    Ref<Camera> camera;
    Node hud;
    Node confetti;  // Hidden.

    // At the wound, with x to the right of the screen, y up it and z away from the camera.
    Node bench;
    // The same as seen on the screen, but nearer and smaller, where a tool is clear of the animal and the ground.
    Node front;
    // At the middle of the offered limb or neck, with z along it away from the body; and that part's measures.
    Node limb;
    art::Ball head;  // In the world.
    float girth = 0;
    float limbLength = 0;

private:
    void Frame(Scene& scene, const Shot& shot, const Posed& posed);
    void SurveySkin();
    bool IsBareSkin(Vec2 point, float radius) const;
    void DressSet(const LevelStage& stage, bool seated);
    void HoldOutLeg(Offered part) const;

    std::vector<float> skinDepths;
    float zoom = 1;
};

// One of `count` points that fill the unit disc evenly, from its middle outwards.
Vec2 SunflowerSeed(int index, int count);

}  // namespace tolvo::scenes
