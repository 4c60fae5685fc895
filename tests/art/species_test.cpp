/*
 * Takes an animal from its JSON row through parsing, sculpting and serialized bytes back to a
 * model, and checks its size and colours. The same fox row, broken in one place at a time, shows
 * that parse errors name the species and the field. The last test meshes a small field directly,
 * without any species.
 */
#include <gtest/gtest.h>

#include "art/sculpt/sculptor.h"
#include "art/sculpt/surface.h"
#include "platform/base/json.h"
#include "platform/storage/assets.h"

namespace tolvo::art::sculpt {
namespace {

// The shipped shared features, with one new row.
Json WithFox() {
    // Only the species list is replaced, so the row's features are still resolved against the
    // shipped definitions, and the fox is at index 0.
    Json file = Json::parse(Assets::Read("species.json"));
    file["species"] = Json::parse(R"([{
        "name": "fox", "plan": "fourLegged", "height": 0.8,
        "hips": [0.5, -0.3, 0.25], "chest": [0.5, 0.15, 0.27], "head": [0.95, 0.4, 0.36], "neck": [0.2, 0.2],
        "legs": [0.16, 0.12, 0.08], "eyes": [28, 12, 0.24], "ears": [0.55, 0.65, 0, 0.4, 15, 10],
        "features": ["paws dark", "pointedEars", {"solid": [0, 0, 1, 0.1], "ink": "nose"}],
        "skins": [{"coat": "#FF8000"}, {"dark": "#000000"}, {"coat": "#FFFFFF"}]
    }])");
    return file;
}

TEST(Species, ANewRowIsAllThatANewAnimalNeeds) {
    const std::string bytes = Sculpt(ParseSpecies(WithFox().dump()).at(0)).ToBytes();
    const Model fox = Model::FromBytes(bytes, Detail::CloseUp);
    const Bounds bounds = fox.ToMesh(Detail::CloseUp, 0).ComputeBounds();
    // The finished mesh must stand on the ground and reach exactly the row's height of 0.8,
    // whatever its parts add up to.
    EXPECT_NEAR(bounds.min.y, 0, 1e-4);
    EXPECT_NEAR(bounds.max.y, 0.8, 1e-4);
    EXPECT_EQ(fox.coat.skins[1][Ink::Coat], Rgb(0xFF8000)) << "later skins change only what they name";
    // Skin 1 turns dark to black, but skin 2 must show skin 0's dark: each later skin starts from
    // the first, not from the one before it.
    EXPECT_EQ(fox.coat.skins[2][Ink::Dark], fox.coat.skins[0][Ink::Dark]);
    EXPECT_THROW(Model::FromBytes(bytes.substr(0, bytes.size() - 1), Detail::Crowd), std::runtime_error);
}

TEST(Species, ABadRowIsReportedByNameAndField) {
    // Each patch is merged into a valid fox row. A null removes the key, and an array replaces the
    // old one whole, so the index in "features[1]" counts within the patch. The plan "bird" is
    // itself accepted, but it needs arms, which the row does not have.
    const struct {
        const char* patch;
        const char* field;
    } cases[] = {
        {R"({"height": null})", "height"},
        {R"({"height": "tall"})", "height"},
        {R"({"plan": "snake"})", "plan"},
        {R"({"plan": "bird"})", "arms"},
        {R"({"hips": [0.5, 0]})", "hips"},
        {R"({"head": [1, 0, -0.3]})", "head"},
        {R"({"tial": []})", "tial"},
        {R"({"features": ["paws", "fins"]})", "features[1]"},
        {R"({"features": ["paws mauve"]})", "features[0]"},
        {R"({"features": [{"flesh": [0, 0, 1]}]})", "features[0].flesh"},
        {R"({"features": [{"flesh": [0, 0, 0, 1], "on": "wing"}]})", "features[0].on"},
        {R"({"skins": [{}]})", "skins"},
        {R"({"skins": [{}, {"coat": "#12345G"}, {}]})", "skins[1].coat"},
    };
    for (const auto& [patch, field] : cases) {
        Json file = WithFox();
        file["species"][0].merge_patch(Json::parse(patch));
        try {
            ParseSpecies(file.dump());
            ADD_FAILURE() << patch << " was accepted";
        } catch (const std::runtime_error& error) {
            // The closing quote after the field makes the match exact: a report of
            // "features[0].flesh" does not satisfy a case that expects "features[0]".
            EXPECT_TRUE(std::string(error.what()).starts_with(fmt::format(R"(species "fox", field "{}")", field)))
                << error.what();
        }
    }
}

TEST(Surface, FacesOutwardsAndIsCutAlongItsInks) {
    Field field{{Shape::Through({{kZero, 1}}), Shape::Through({{kUp, 1}})}};
    field.shapes[1].medium = Medium::Paint;
    field.shapes[1].ink = Ink::Pink;
    const Surface surface = MeshField(field, 0.1f);
    Per<Ink, float> areas{};
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
        const Vec3 a = surface.positions[surface.indices[i]];
        const Vec3 area =
            glm::cross(surface.positions[surface.indices[i + 1]] - a, surface.positions[surface.indices[i + 2]] - a);
        // The cross product is twice the triangle's area, and on a unit ball the corner is nearly
        // the outward normal, so the dot product adds the area, or subtracts it if the triangle
        // faces inwards. The whole triangle counts towards its first corner's ink, so triangles
        // straddling the colour border would blur the sums.
        areas[surface.inks[surface.indices[i]]] += glm::dot(area, a) / 2;
    }
    // The paint covers the cap above y = 0.5, which is a quarter of the ball.
    EXPECT_NEAR(areas[Ink::Pink], kPi, 0.03);
    // The rest of the ball's 4 pi; the paint colours the surface but must add none of its own.
    EXPECT_NEAR(areas[Ink::Coat], 3 * kPi, 0.05);
}

}  // namespace
}  // namespace tolvo::art::sculpt
