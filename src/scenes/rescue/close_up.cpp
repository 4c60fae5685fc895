/*
 * Sets up a close view of one part of an animal and gives the games played there their measures
 * and tools. The constructor poses the animal, then chooses the zoom and places the camera and the
 * bench, whose origin is the wound and whose axes are the view's. Next it surveys the posed skin
 * into a grid of depths in the bench's space. Wounds are placed and bent to shape by reading that
 * grid, so the animal has to keep still afterwards. Tools are dragged nearer the camera and reach
 * back along the line of sight.
 */
#include "scenes/rescue/close_up.h"

#include "art/clinic/instruments.h"
#include "art/clinic/troubles.h"

#include "art/effects/effects.h"
#include "art/landscape/landscape.h"
#include "art/props/prop.h"
#include "art/widgets/widgets.h"
#include "platform/input/drag_to_move.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/tween/tween.h"

namespace tolvo::scenes {
namespace {

// The part of the screen between the level canvas and the hint's line, in units from its centre.
constexpr Rect kWindow{{-1.3f, -1.45f}, {1.3f, 1.3f}};

constexpr float kFrontShare = 0.72f;  // Of the way from the camera to the wound.
constexpr float kToolReach = 3.2f;
constexpr float kSeatHeight = 0.75f;
constexpr Vec2 kKitPixel{478, 104};
// The hints' lines lie lower than in other games, below the tools that wait at the foot of the picture.
constexpr float kHintDrop = 72;
constexpr float kPutAwayTime = 0.45f;
constexpr Vec3 kLampAngles{40, 26, 0};

constexpr int kSurveyLines = 37;
// Beyond the animal's outline the skin is taken to lie this deep, so that a patch there merely overhangs.
constexpr float kDeepestSkin = 0.5f;
constexpr float kSurveyReach = 0.9f;
constexpr float kSkinGap = 0.012f;

Rect Joined(Rect a, Rect b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Vec2 OnSurveyGrid(Vec2 point) {
    return (point / kSurveyReach + 1.f) / 2.f * (kSurveyLines - 1.f);
}

// Draws a triangle into the grid of depths.
void KeepNearest(std::vector<float>& depths, Vec3 a, Vec3 b, Vec3 c) {
    // Here x and y are in grid lines and z is a depth. The box is clipped to the grid, so a
    // triangle wholly outside leaves the loops empty.
    const glm::ivec2 low = glm::max(glm::ceil(Vec2(glm::min(a, glm::min(b, c)))), 0.f);
    const glm::ivec2 high = glm::min(glm::floor(Vec2(glm::max(a, glm::max(b, c)))), kSurveyLines - 1.f);
    const auto area = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p(x, y);
            // A corner's share is the part of the triangle opposite it. Dividing by the signed
            // whole cancels the winding, so front and back faces are treated alike, and the
            // nearest depth decides between them.
            const Vec3 shares = Vec3{area(p, b, c), area(a, p, c), area(a, b, p)} / area(a, b, c);
            // The slight tolerance keeps a point on an edge shared by two triangles from being
            // missed by both.
            if (!glm::all(glm::greaterThanEqual(shares, Vec3(-1e-4f)))) continue;
            float& depth = depths[y * kSurveyLines + x];
            depth = std::min(depth, glm::dot(shares, Vec3{a.z, b.z, c.z}));
        }
    }
}

}  // namespace

CloseUp::CloseUp(Scene& scene, const LevelStage& stage, Shot shot)
    : hud(art::Layer(scene.Hud(), "Hints").Stretched({0, -kHintDrop, 0, 0})) {
    animal = stage.Animal(scene, {.detail = art::Detail::CloseUp, .motion = StanceFor(shot.part)});
    animal.KeepStill().WithMood(art::Mood::Sad);
    // This near, the shadow of a coarser mesh would show as blotches on the coat.
    animal.GetRenderer()->shadowMesh = animal.GetRenderer()->distantMesh = nullptr;
    // The pose gives the wound in unscaled units. Frame then scales the animal and sets the bench
    // at the wound, and only after that can the skin be surveyed in the bench's space.
    const Posed posed = Offer(animal, shot.part);
    Frame(scene, shot, posed);
    SurveySkin();
    DressSet(stage, StanceFor(shot.part) == art::Motion::Sit);

    // Both rise from behind the head, so that the happy face is not lost in them.
    const Vec3 behindHead = head.center + bench->Forward() * (1.3f * head.radius);
    confetti = art::Effect(scene, art::Fx::Confetti, 1.5f)
                   .At({camera->object->Position().x, behindHead.y - 2.2f, behindHead.z + 1.6f})
                   .Hidden();
    patient = animal.Add<Patient>();
    patient->body = animal;
    patient->headPose = posed.headPose;
    patient->hearts = Create(scene, "Hearts").At(behindHead).Hidden();
    for (const float side : {-1.f, 1.f}) {
        art::Effect(patient->hearts, art::Fx::Hearts, 0.8f).At({side * 1.15f * head.radius, 0, 0});
    }
    // Showing the confetti is the sign of success that the patient watches for.
    patient->isHealed = [shown = confetti] { return shown->IsActiveSelf(); };
    HoldOutLeg(shot.part);
}

void CloseUp::HoldOutLeg(Offered part) const {
    using art::Bone;
    switch (part) {
        case Offered::LegToLeft: patient->heldLeg = Bone::FrontLegRight; break;
        case Offered::LegToRight: patient->heldLeg = Bone::FrontLegLeft; break;
        case Offered::Sole: patient->heldLeg = Bone::FrontLegRight; break;
        default: return;
    }
    // Adding steps moves on through the bones that follow the leg's first one. The return above
    // keeps parts without a held leg from reading an empty value.
    patient->legCarrier = *patient->heldLeg + (part == Offered::Sole ? 2 : 1);
    patient->onLeg = {bench, limb};
}

void CloseUp::Frame(Scene& scene, const Shot& shot, const Posed& posed) {
    const Quat view = Euler(posed.cameraPitch, 0, 0);
    // At this distance the screen's height spans kScreenHeight / kPixelsPerUnit units, so one unit
    // at the bench fills kPixelsPerUnit pixels.
    const float distance = kScreenHeight / kPixelsPerUnit / 2 / std::tan(Radians(shot.fieldOfView / 2));
    const Vec3 toHead = glm::inverse(view) * (posed.head.center - posed.wound);
    const auto seen = [&] {
        // A head deeper than the wound looks smaller: at zoom 1 and distance 10, one that lies 2
        // behind is seen at 10 / 12 = 0.83 of its size.
        const float size = zoom * distance / (distance + toHead.z * zoom);
        return Joined(shot.room,
                      Rect::Around(Vec2(toHead) * size, Vec2(2 * shot.headShare * posed.head.radius * size)));
    };
    // Starts at the largest zoom allowed and shrinks by 2 percent at a time until the room and the
    // head fit the window together. The room does not shrink with the zoom, so the floor of 0.2 is
    // what ends the loop if the room alone is too big.
    zoom = std::min(shot.largestHead / posed.head.radius, shot.largestGirth / posed.limb.radius);
    while (glm::any(glm::greaterThan(seen().Size(), kWindow.Size())) && zoom > 0.2f) zoom *= 0.98f;

    animal.Scaled(zoom);
    bench = Create(scene, "Bench").At(posed.wound * zoom);
    bench->SetRotation(view);
    const Node eye = Create(scene, "Main Camera").Tagged("MainCamera");
    // Shifting the camera by the difference of the centres puts the middle of what is to be seen
    // in the middle of the window, not of the screen.
    eye.At(bench->ToWorld(Vec3(seen().Center() - kWindow.Center(), -distance)))->SetRotation(view);
    camera = eye.Add<Camera>();
    camera->fieldOfView = shot.fieldOfView;
    // Scaled by its share of the distance, so a thing held here looks as large as it would on the
    // bench.
    front = Create(scene, "Front").At(Lerp(eye->Position(), bench->Position(), kFrontShare)).Scaled(kFrontShare);
    front->SetRotation(view);

    limb = Create(scene, "Limb").At(posed.limb.center * zoom);
    limb->SetRotation(LookRotation(posed.limbAxis, -eye->Forward()));
    head = {posed.head.center * zoom, posed.head.radius * zoom};
    girth = posed.limb.radius * zoom;
    limbLength = posed.limbLength * zoom;
}

void CloseUp::SurveySkin() {
    const Mat4 toBench = glm::inverse(bench->WorldMatrix());
    std::vector<Vec3> points;
    for (const Vertex& vertex : animal.PosedVertices()) {
        const Vec3 point = TransformPoint(toBench, vertex.position);
        points.emplace_back(OnSurveyGrid(point), point.z);
    }
    skinDepths.assign(kSurveyLines * kSurveyLines, kDeepestSkin);
    const std::vector<std::uint32_t>& corners = animal.GetRenderer()->mesh->indices;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        KeepNearest(skinDepths, points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]);
    }
}

void CloseUp::DressSet(const LevelStage& stage, bool seated) {
    // A seated animal is raised, which leaves the tools room below its paws.
    const float ground = seated ? -kSeatHeight : 0;
    const Vec3 eye = camera->object->Position();
    stage.Landscape(
        {.center = kUp * ground, .radius = 3.2f, .approach = {eye.x, eye.z - 2}, .scale = 0.8f, .seed = stage.level});
    if (seated) {
        const Vec3 seat = animal.BoneNode(art::Bone::Body)->Position();
        const float radius = Clamp(2.1f * animal.Body().hips.radius * zoom, 0.8f, 1.25f);
        art::Prop({}, "Seat", art::Pouffe(radius, kSeatHeight)).At({seat.x, ground, seat.z - 0.2f});
    } else {
        const Ray sight = camera->ScreenPointToRay(kKitPixel);
        // This is where the ray through the pixel meets the ground at y = 0. The scale below grows
        // with the distance, so the kit keeps its size on the screen.
        const Vec3 place = sight.At(-sight.origin.y / sight.direction.y);
        art::Prop({}, "FirstAidKit", art::FirstAidKit())
            .At(place)
            .Turned({0, -25, 0})
            .Scaled(0.07f * Distance(place, eye));
    }

    // The vet's lamp: however dark the place, the patient is lit from the front.
    const art::Daylight& daylight = art::DaylightOf(stage.environment);
    const auto lamp = Create({}, "Lamp").Turned(kLampAngles).Add<Sun>();
    lamp->color = Lerp(daylight.sunColor, lamp->color, 0.75f);
    lamp->intensity = std::max(daylight.sunIntensity, lamp->intensity);
}

bool CloseUp::IsBareSkin(Vec2 point, float radius) const {
    const Vec2 face = bench->ToLocal(head.center);
    // A patch must be clear of the face, and the four points round it must lie within 0.3 of the
    // bench's plane. The depth of 0.5 beyond the outline fails this, as does skin that curves far
    // away.
    if (Distance(point, face) < head.radius + radius) return false;
    return std::ranges::all_of(std::array{Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}, [&](Vec2 way) {
        return std::abs(OnSkin(point + way * radius).z) < 0.6f * kDeepestSkin;
    });
}

std::vector<Vec2> CloseUp::Spread(int count, float spacing) const {
    constexpr int kCandidates = 400;
    std::vector<Vec2> points;
    for (int index = 0; index < kCandidates && std::ssize(points) < count; ++index) {
        const Vec2 point = kSurveyReach * Vec2{1, 0.7f} * SunflowerSeed(index, kCandidates) - Vec2{0.3f, 0} * spacing;
        const bool apart = std::ranges::all_of(points, [&](Vec2 other) { return Distance(point, other) >= spacing; });
        if (apart && IsBareSkin(point, 0.4f * spacing)) points.push_back(point);
    }
    // Too few places mean a fresh start with 8 percent less spacing, for instance 0.46 after 0.5.
    return std::ssize(points) == count ? points : Spread(count, 0.92f * spacing);
}

Vec2 SunflowerSeed(int index, int count) {
    constexpr float kGoldenAngle = 2.39996f;
    // Area grows with the square of the radius, so the root spreads the seeds evenly over the unit
    // disc. The last of 400 lies at sqrt(399.3 / 400), just inside the rim.
    return std::sqrt((index + 0.3f) / count) * Vec2{std::cos(kGoldenAngle * index), std::sin(kGoldenAngle * index)};
}

Vec3 CloseUp::OnSkin(Vec2 point) const {
    const Vec2 grid = glm::clamp(OnSurveyGrid(point), 0.f, kSurveyLines - 1.001f);
    const glm::ivec2 cell(grid);
    const Vec2 within = grid - Vec2(cell);
    const auto along = [&](int line) {
        const int first = line * kSurveyLines + cell.x;
        return Lerp(skinDepths[first], skinDepths[first + 1], within.x);
    };
    return {point, Lerp(along(cell.y), along(cell.y + 1), within.y) - kSkinGap};
}

art::Shape CloseUp::Fitted(const art::Shape& flat, Vec2 point) const {
    const float middle = OnSkin(point).z;
    return flat.Warped([&](Vec3 p) { return p + kForward * (OnSkin(point + Vec2(p)).z - middle); });
}

Node CloseUp::Sore(float radius, Vec2 point) const {
    const Node sore = art::Prop(bench, "Wound", Fitted(art::Sore(radius, bench->ChildCount()), point), {.gloss = 0.5f});
    sore->Get<MeshRenderer>()->castShadows = false;
    return sore.At(OnSkin(point));
}

Ref<MeshRenderer> CloseUp::Incision(float length, float width, float lean) const {
    const auto shaped = [&](float opening) {
        return Fitted(art::Incision(length, width, opening).Turned(0, 0, lean).At(0, 0, -0.055f)).Geometry();
    };
    Mesh mesh = shaped(1);
    const Mesh shut = shaped(0);
    BlendShape& opening = mesh.blendShapes.emplace_back(BlendShape{"Open"});
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Vertices are paired by index, which works because both shapes come from the same call
        // with only the opening changed. The offset must be taken before the position is
        // overwritten. At weight 0 the wound is shut.
        opening.offsets.push_back(mesh.vertices[i].position - shut.vertices[i].position);
        mesh.vertices[i].position = shut.vertices[i].position;
    }
    const auto wound = art::Prop(bench, "Incision", Share(mesh), {.gloss = 0.5f}).At(OnSkin({}))->Get<MeshRenderer>();
    wound->castShadows = false;
    return wound;
}

Vec3 CloseUp::AtPixel(Node frame, Vec2 pixel) const {
    return frame->ToLocal(camera->ScreenToWorld(Vec3(pixel, camera->WorldToScreen(front->Position()).z)));
}

Ref<Collider> CloseUp::MakeDraggable(Node tool, float radius) const {
    tool.Add<DragToMove>()->camera = camera;
    AddKinematicBody(tool);
    const auto probe = AsTrigger(tool.Add<CapsuleCollider>(kZero, kZero, radius));
    tool.Add<EachFrame>([tool, probe, eye = camera->object] {
        // The probe runs from the tool away from the eye, so a tool floating at the front touches
        // what it covers on the screen. Changes under a quarter of the radius leave the collider
        // as it is.
        const Vec3 end = tool->ToLocal(tool->Position() + Normalized(tool->Position() - eye->Position()) * kToolReach);
        if (Distance(end, probe->end) > probe->radius / 4) probe->end = end;
    });
    return probe;
}

void CloseUp::PutAwayAtEnd(Node thing) const {
    WhenShown(patient->hearts, [thing] {
        tween::ScaleBy(thing, Vec3(0.01f), kPutAwayTime).Eased(Ease::InBack).OnComplete([thing] { thing->Hide(); });
    });
}

Node CloseUp::MountFor(Node place, std::string name, Vec3 local, Quat localRotation) const {
    // Solves for the mount under which a child with this local pose lands on `place`. Without
    // rotations, a place at (2, 0, 0) and a local offset of (0, 0, 1) give a mount at (2, 0, -1).
    const Quat rotation = place->Rotation() * glm::inverse(localRotation);
    const Node mount = Create({}, std::move(name)).At(place->Position() - rotation * local);
    mount->SetRotation(rotation);
    return mount;
}

}  // namespace tolvo::scenes
