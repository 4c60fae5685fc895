// Every species standing, walking and asleep ("creatures"), in its three skins ("skins"), from as near as a treatment
// ("close_ups"), and one sheet for each species of all its motions ("motions").
#include "art/creatures/creature.h"
#include "art/props/prop.h"
#include "art/shapes/shape.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "sheets/sheet.h"

namespace tolvo::sheets {
namespace {

using art::Creature;
using art::Motion;

constexpr int kColumns = 6;
constexpr float kFieldOfView = 30;
constexpr Color kLawn = Rgb(0x8FD65E);

// What is to fill the picture, and the way from there to the camera.
struct View {
    art::Ball subject;
    Vec3 from{0.75f, 0.24f, 1};
};

View Whole(const Creature& creature) {
    const Bounds bounds = creature.PosedBounds();
    const Vec3 size = bounds.Size();
    return {{bounds.Center(), 0.6f * std::max(size.y, 0.64f * (size.x + size.z / 1.4f))}};
}

// From the side, where a stride shows best.
View Side(const Creature& creature) {
    const Bounds bounds = creature.PosedBounds();
    const Vec3 size = bounds.Size();
    return {{bounds.Center(), 0.6f * std::max(size.y, 0.8f * size.z + 0.3f * size.x)}, {1, 0.22f, 0.3f}};
}

View Paw(const Creature& creature) {
    creature.KeepStill().WithMood(art::Mood::Sad).RaisePaw();
    // As near as a treatment comes: the leg fills the picture, whatever the size of the animal.
    const art::Anatomy& body = creature.Body();
    const Vec3 paw = creature.Point(art::Spot::FrontPawRight)->Position();
    const float leg = Distance(body.joints[art::Bone::FrontLegRight], body.joints[art::Bone::FrontPawRight]);
    const float radius = std::max(0.75f * leg, 1.3f * body.head.radius);
    return {{Lerp(paw, Lerp(body.joints[art::Bone::FrontLegRight], body.head.center, 0.4f), 0.45f), radius},
            {0.5f, 0.1f, 1}};
}

View Mouth(const Creature& creature) {
    creature.KeepStill().OpenMouth();
    const art::Ball& mouth = creature.Body().mouth;
    return {{mouth.center, 3 * mouth.radius}, {0.25f, 0.1f, 1}};
}

Bitmap Portrait(Studio& studio, const std::string& species, art::CreatureOptions options,
                View (*frame)(const Creature&) = Whole) {
    const auto build = [&](Scene& scene) {
        art::Prop(scene, "Lawn", art::Disc(300, 24).Paint(kLawn));
        Create(scene, "Sun").Turned({40, 235, 0}).Add<Sun>();
        const auto [subject, from] = frame(Creature(scene, species, options));
        const float distance = subject.radius * 16 / 9 / std::tan(Radians(kFieldOfView / 2));
        const Node eye = Create(scene, "Camera").Tagged("MainCamera").At(subject.center + Normalized(from) * distance);
        eye.Facing(subject.center).Add<Camera>()->fieldOfView = kFieldOfView;
    };
    // A loop is caught in its widest stride, a motion that plays once a little before its middle.
    const float moment = art::LengthOf(options.motion) * (options.motion < Motion::Hit ? 0.25f : 0.45f);
    const Bitmap screen = studio.Shoot(build, options.motion == Motion::Idle ? 0.1f : moment);
    return screen.Cropped(0, (screen.height - screen.width) / 2, screen.width, screen.width);
}

std::vector<std::string> Cast(const Studio& studio) {
    std::vector<std::string> cast = art::SpeciesNames();
    std::erase_if(cast, [&](const std::string& species) { return !studio.Wants(species); });
    return cast;
}

void SaveLineUp(Studio& studio, const std::string& name, art::CreatureOptions options,
                View (*frame)(const Creature&) = Whole) {
    std::vector<Bitmap> tiles;
    for (const std::string& species : Cast(studio)) tiles.push_back(Portrait(studio, species, options, frame));
    if (!tiles.empty()) studio.Save(name, ContactSheet(tiles, std::min<int>(kColumns, tiles.size())));
}

const Sheet kCreatures("creatures", [](Studio& studio) {
    SaveLineUp(studio, "creatures_standing", {});
    SaveLineUp(studio, "creatures_walking", {.motion = Motion::Walk}, Side);
    SaveLineUp(studio, "creatures_asleep", {.motion = Motion::Sleep});
});

const Sheet kSkins("skins", [](Studio& studio) {
    SaveLineUp(studio, "creatures_skin_1", {.skin = 1});
    SaveLineUp(studio, "creatures_skin_2", {.skin = 2});
});

const Sheet kCloseUps("close_ups", [](Studio& studio) {
    SaveLineUp(studio, "creatures_paws", {.detail = art::Detail::CloseUp}, Paw);
    SaveLineUp(studio, "creatures_mouths", {.detail = art::Detail::CloseUp}, Mouth);
});

const Sheet kMotions("motions", [](Studio& studio) {
    for (const std::string& species : Cast(studio)) {
        std::vector<Bitmap> tiles;
        for (const Motion motion : art::AllOf<Motion>()) {
            tiles.push_back(Portrait(studio, species, {.motion = motion}).Shrunk(2));
        }
        studio.Save("motions_" + species, ContactSheet(tiles, 8));
    }
});

}  // namespace
}  // namespace tolvo::sheets
