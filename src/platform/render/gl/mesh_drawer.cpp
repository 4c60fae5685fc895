/*
 * Puts meshes in GL buffers and draws runs of items as instanced calls. Draw binds the first
 * item's mesh, which uploads it if it is new, refreshes the vertices when the blend weights have
 * changed, fills the shared instance buffer with one pose and colour per item and issues a single
 * call. Uploads are found by mesh address and stay until EndFrame drops them.
 */
#include "platform/render/gl/mesh_drawer.h"

#include <GLES3/gl3.h>

namespace tolvo::gl {
namespace {

// As assets/shaders/mesh.vert numbers them.
enum Attribute : unsigned { kPosition, kNormal, kUv, kColor, kBones, kWeights, kFirstInstanceRow };

// One element of the instance buffer. Upload reads it as four consecutive Vec4 attributes, so it
// must hold nothing else.
struct Instance {
    std::array<Vec4, 3> rows;
    Vec4 color;
};

// GLM stores columns, so the matrix is transposed to reach its rows. The fourth is dropped because
// an affine matrix has 0, 0, 0, 1 there.
std::array<Vec4, 3> RowsOf(const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

template <class T>
void Fill(GLenum kind, const Name& buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

// Ties the attribute to the buffer now bound to GL_ARRAY_BUFFER, so Fill or a bind has to come
// first. Integers arrive unnormalised: bone 7 reads as 7.0.
template <class Record>
void Point(unsigned attribute, int count, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, GL_FALSE, sizeof(Record), reinterpret_cast<const void*>(offset));
}

// The normals turn by as much as the faces around them do, which keeps whatever smoothing they were modelled with.
std::vector<Vertex> Blended(const Mesh& mesh, const std::vector<float>& weights) {
    Mesh rest{.vertices = mesh.vertices, .indices = mesh.indices};
    Mesh bent = rest;
    // Weights are percentages: 50 adds half of each offset. Surplus weights or shapes are ignored,
    // but a shape with fewer offsets than vertices throws.
    for (std::size_t shape = 0; shape < std::min(weights.size(), mesh.blendShapes.size()); ++shape) {
        for (std::size_t i = 0; i < bent.vertices.size(); ++i)
            bent.vertices[i].position += mesh.blendShapes[shape].offsets.at(i) * (weights[shape] / 100);
    }
    rest.ComputeNormals();
    bent.ComputeNormals();
    for (std::size_t i = 0; i < bent.vertices.size(); ++i)
        bent.vertices[i].normal += mesh.vertices[i].normal - rest.vertices[i].normal;
    return std::move(bent.vertices);
}

void SetBones(Program& program, const MeshRenderer& renderer, const Mesh& mesh) {
    std::vector<Vec4> rows;
    // Each bone takes three rows. A null bone follows the renderer's own object instead.
    for (std::size_t i = 0; i < std::min<std::size_t>(mesh.bindPoses.size(), Mesh::kMaxBones); ++i) {
        const Ref<Object>& bone = renderer.bones.at(i);
        for (const Vec4& row : RowsOf(bone ? bone->WorldMatrix() * mesh.bindPoses[i] : renderer.object->WorldMatrix()))
            rows.push_back(row);
    }
    program.Set("uBones", rows);
}

}  // namespace

bool MeshItem::IsMirrored() const {
    return glm::determinant(glm::mat3(renderer->object->WorldMatrix())) < 0;
}

// Bones are uniforms, blend weights are baked into the vertex buffer and winding is state of the
// whole call, so none of these can differ between instances.
bool MeshItem::SharesGeometryWith(const MeshItem& other) const {
    return mesh == other.mesh && !renderer->IsSkinned() && !other.renderer->IsSkinned() &&
           renderer->BlendWeights() == other.renderer->BlendWeights() && IsMirrored() == other.IsMirrored();
}

void MeshDrawer::Upload(const Mesh& mesh, const Uploaded& uploaded) const {
    Fill(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, mesh.indices, GL_STATIC_DRAW);
    Fill(GL_ARRAY_BUFFER, uploaded.vertices, mesh.vertices, GL_STATIC_DRAW);
    Point<Vertex>(kPosition, 3, offsetof(Vertex, position));
    Point<Vertex>(kNormal, 3, offsetof(Vertex, normal));
    Point<Vertex>(kUv, 2, offsetof(Vertex, uv));
    Point<Vertex>(kColor, 4, offsetof(Vertex, color));
    if (!mesh.skin.empty()) {
        Fill(GL_ARRAY_BUFFER, uploaded.skin, mesh.skin, GL_STATIC_DRAW);
        Point<SkinWeights>(kBones, 4, offsetof(SkinWeights, bones), GL_UNSIGNED_BYTE);
        Point<SkinWeights>(kWeights, 4, offsetof(SkinWeights, weights));
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Four attributes at offsets 0, 16, 32 and 48 that advance once per instance. Draw can refill
    // the buffer without pointing them again.
    for (unsigned i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        Point<Instance>(kFirstInstanceRow + i, 4, i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceRow + i, 1);
    }
}

MeshDrawer::Uploaded& MeshDrawer::Bind(const MeshPtr& mesh) {
    // A new mesh can get the address of a dead one; the expired pointer then shows that the
    // buffers are stale.
    std::unique_ptr<Uploaded>& uploaded = meshes[mesh.get()];
    const bool isNew = !uploaded || uploaded->mesh.expired();
    if (isNew) uploaded = std::make_unique<Uploaded>();
    // Bound before Upload, as the attribute pointers and the index buffer are recorded in the
    // current vertex array.
    glBindVertexArray(uploaded->vertexArray);
    if (isNew) Upload(*mesh, *uploaded);
    uploaded->mesh = mesh;
    uploaded->drawn = true;
    return *uploaded;
}

int MeshDrawer::Draw(Program& program, std::span<const MeshItem> items) {
    const MeshRenderer& first = *items[0].renderer;
    const Mesh& mesh = *items[0].mesh;
    Uploaded& uploaded = Bind(items[0].mesh);
    // Renderers that share a mesh but not their weights cause a refill at every switch between
    // them.
    if (!mesh.blendShapes.empty() && uploaded.blendWeights != first.BlendWeights()) {
        uploaded.blendWeights = first.BlendWeights();
        Fill(GL_ARRAY_BUFFER, uploaded.vertices, Blended(mesh, uploaded.blendWeights), GL_DYNAMIC_DRAW);
    }
    if (first.IsSkinned()) SetBones(program, first, mesh);

    std::vector<Instance> poses;
    for (const MeshItem& item : items)
        poses.push_back({RowsOf(item.renderer->object->WorldMatrix()), ToVec4(item.renderer->material.color)});
    Fill(GL_ARRAY_BUFFER, instances, poses, GL_STREAM_DRAW);
    // A mirroring transform reverses the winding, so the front face flips with it.
    glFrontFace(items[0].IsMirrored() ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(items.size()));
    return mesh.TriangleCount() * static_cast<int>(items.size());
}

void MeshDrawer::EndFrame(bool sceneChanged) {
    // An undrawn mesh survives ordinary frames and goes only when the scene changes; a dead one
    // goes at once.
    std::erase_if(meshes, [&](const auto& entry) {
        return entry.second->mesh.expired() || (sceneChanged && !entry.second->drawn);
    });
    for (auto& entry : meshes) entry.second->drawn = false;
}

}  // namespace tolvo::gl
