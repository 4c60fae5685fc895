#include "art/creatures/breed.h"

#include <fmt/core.h>

#include "platform/storage/assets.h"

namespace tolvo::art {
namespace {

constexpr float kFurGloss = 0.2f;

std::string SurfaceFor(PatternKind kind) {
    switch (kind) {
        case PatternKind::Stripes: return "coat_stripes";
        case PatternKind::Patches: return "coat_patches";
        case PatternKind::Blotches: return "coat_blotches";
        case PatternKind::Spots: return "coat_spots";
        default: return "";
    }
}

}  // namespace

const Model& ModelOf(std::string_view species) {
    static std::map<std::string, Model, std::less<>> models;
    if (const auto found = models.find(species); found != models.end()) return found->second;
    const std::string bytes = Assets::Read(fmt::format("creatures/{}.creature", species));
    return models.emplace(species, Model::FromBytes(bytes)).first->second;
}

std::shared_ptr<Breed> Breed::Of(std::string_view species, float height) {
    static std::map<std::pair<std::string, float>, std::weak_ptr<Breed>> breeds;
    std::weak_ptr<Breed>& known = breeds[{std::string(species), height}];
    if (const auto breed = known.lock()) return breed;
    Model model = ModelOf(species);
    if (height > 0) model.Resize(height);
    const auto breed = std::make_shared<Breed>(std::move(model));
    known = breed;
    return breed;
}

MeshPtr Breed::MeshFor(Detail detail, int skin) {
    MeshPtr& mesh = meshes[{detail, skin}];
    if (!mesh) mesh = Share(model.ToMesh(detail, skin));
    return mesh;
}

Material Breed::MaterialFor(int skin) const {
    const Pattern& pattern = model.coat.pattern;
    const Color ink = model.coat.skins.at(skin)[Ink::Pattern];
    return {.gloss = kFurGloss,
            .surface = SurfaceFor(pattern.kind),
            .parameters = {{ink.r, ink.g, ink.b, 1 / pattern.spacing}}};
}

}  // namespace tolvo::art
