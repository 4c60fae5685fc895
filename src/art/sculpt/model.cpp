/*
 * Moves a finished model between its stored bytes, its form in memory and the coloured mesh that
 * is drawn. ToBytes and FromBytes walk anatomy, coat, then each level's vertices and indices in
 * the same order, because nothing in the bytes says which part comes next. Strongest cuts a full
 * set of bone weights down to what one vertex stores.
 */
#include "art/sculpt/model.h"

#include <stdexcept>

namespace tolvo::art {
namespace {

// Creases turn warm rather than grey.
constexpr Color kCreaseTint{0.66f, 0.56f, 0.58f, 1};
// Taken off each kept weight, so a bone with 2% or less of a vertex lets go of it without a jump.
constexpr float kSlightestWeight = 0.02f;

template <class T>
void Write(std::string& bytes, const T* items, std::size_t count = 1) {
    static_assert(std::is_trivially_destructible_v<T>);
    bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (bytes.size() < count) throw std::runtime_error("A baked creature is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
void Read(std::string_view& bytes, T& item) {
    std::ranges::copy(Take(bytes, sizeof(T)), reinterpret_cast<char*>(&item));
}

template <class T>
void WriteList(std::string& bytes, const std::vector<T>& items) {
    const auto count = static_cast<std::uint32_t>(items.size());
    Write(bytes, &count);
    Write(bytes, items.data(), count);
}

// With `keep` false the bytes are still taken, or the next list would be read from the wrong
// place.
template <class T>
void ReadList(std::string_view& bytes, std::vector<T>& items, bool keep) {
    std::uint32_t count = 0;
    Read(bytes, count);
    const std::string_view data = Take(bytes, count * sizeof(T));
    if (!keep) return;
    items.resize(count);
    std::ranges::copy(data, reinterpret_cast<char*>(items.data()));
}

}  // namespace

// The old floor and scale are worked out first, since the bounds themselves are moved below. With
// y from -0.5 to 1.5 and a height of 3, the scale is 1.5 and a point at y = 0.5 lands at 1.5.
void Model::Resize(float height) {
    const float floor = anatomy.bounds.min.y;
    const float scale = height / anatomy.bounds.Size().y;
    const auto place = [&](Vec3& point) { point = (point - kUp * floor) * scale; };
    for (InkedMesh& mesh : meshes) {
        for (InkedVertex& vertex : mesh.vertices) place(vertex.position);
    }
    for (Vec3& joint : anatomy.joints) place(joint);
    for (SkinPoint& spot : anatomy.spots) place(spot.position);
    for (Ball* ball : {&anatomy.head, &anatomy.neck, &anatomy.chest, &anatomy.hips, &anatomy.frontShin,
                       &anatomy.hindShin, &anatomy.mouth}) {
        place(ball->center);
        ball->radius *= scale;
    }
    place(anatomy.bounds.min);
    place(anatomy.bounds.max);
    anatomy.eyeRadius *= scale;
    // Stripe values in the vertices are lengths already divided by the spacing, so they need no
    // scaling.
    coat.pattern.spacing *= scale;
}

Mesh Model::ToMesh(Detail detail, int skin) const {
    const InkColors& palette = coat.skins.at(skin);
    Mesh mesh{.indices = meshes[detail].indices};
    mesh.vertices.reserve(meshes[detail].vertices.size());
    mesh.skin.reserve(meshes[detail].vertices.size());
    for (const InkedVertex& vertex : meshes[detail].vertices) {
        const Color color = palette[vertex.ink] * Lerp(kCreaseTint, kWhite, vertex.openness);
        mesh.vertices.push_back({vertex.position, vertex.normal, {vertex.stripe, vertex.cover}, color});
        mesh.skin.push_back(vertex.skin);
    }
    for (const Vec3& joint : anatomy.joints) mesh.bindPoses.push_back(Compose(-joint));
    return mesh;
}

std::string Model::ToBytes() const {
    std::string bytes;
    Write(bytes, &anatomy);
    Write(bytes, &coat);
    for (const InkedMesh& mesh : meshes) {
        WriteList(bytes, mesh.vertices);
        WriteList(bytes, mesh.indices);
    }
    return bytes;
}

Model Model::FromBytes(std::string_view bytes, Detail wanted) {
    Model model;
    Read(bytes, model.anatomy);
    Read(bytes, model.coat);
    for (const Detail detail : AllOf<Detail>()) {
        ReadList(bytes, model.meshes[detail].vertices, detail == wanted);
        ReadList(bytes, model.meshes[detail].indices, detail == wanted);
    }
    return model;
}

// Picks the largest weight and zeroes it in its own copy, once per slot, so the slots run from
// strongest to weakest. Weights of 0.6, 0.3, 0.09 and 0.01 become 0.58, 0.28, 0.07 and 0, then
// about 0.62, 0.30, 0.08 and 0. At least one must exceed kSlightestWeight, as the total is the
// divisor.
SkinWeights Strongest(Per<Bone, float> weights) {
    SkinWeights skin;
    float total = 0;
    for (std::size_t i = 0; i < skin.bones.size(); ++i) {
        const auto strongest = std::ranges::max_element(weights);
        skin.bones[i] = static_cast<std::uint8_t>(strongest - weights.begin());
        total += skin.weights[i] = std::max(std::exchange(*strongest, 0.f) - kSlightestWeight, 0.f);
    }
    for (float& weight : skin.weights) weight /= total;
    return skin;
}

}  // namespace tolvo::art
