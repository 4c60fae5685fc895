/*
 * Loads a species' model and hands out what its creatures share. Of finds or makes the Breed for a
 * species and height, and the Breed then builds its meshes as they are first asked for and
 * describes the coat's material.
 */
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

Model LoadModel(std::string_view species, Detail detail, float height) {
    Model model = Model::FromBytes(Assets::Read(fmt::format("creatures/{}.creature", species)), detail);
    if (height > 0) model.Resize(height);
    return model;
}

// Uses the parameters, not the members `species` and `height`, which are declared last and so are
// not yet set when the model loads.
Breed::Breed(std::string_view ofSpecies, float atHeight)
    : model(LoadModel(ofSpecies, Detail::Normal, atHeight)),
      skeleton(model),
      stances(skeleton),
      species(ofSpecies),
      height(atHeight) {}

std::shared_ptr<Breed> Breed::Of(std::string_view species, float height) {
    static std::map<std::pair<std::string, float>, std::weak_ptr<Breed>> breeds;
    // A new key yields an empty pointer, whose lock fails just as that of a breed already freed.
    std::weak_ptr<Breed>& known = breeds[{std::string(species), height}];
    if (const auto breed = known.lock()) return breed;
    const auto breed = std::make_shared<Breed>(species, height);
    known = breed;
    return breed;
}

MeshPtr Breed::MeshFor(Detail detail, int skin) {
    MeshPtr& mesh = meshes[{detail, skin}];
    if (mesh) return mesh;
    // Only the normal mesh comes from the model held here; the others load their own, at the same
    // height.
    mesh = Share(detail == Detail::Normal ? model.ToMesh(detail, skin)
                                          : LoadModel(species, detail, height).ToMesh(detail, skin));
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
