// Sends meshes to the card and draws them with whichever program is in use, many poses to a call.
// A mesh is uploaded when it is first drawn and dropped when it dies or a scene no longer shows it.
#pragma once

#include <unordered_map>

#include "platform/render/gl/gl.h"
#include "platform/render/mesh_renderer.h"

namespace tolvo::gl {

// A renderer as one camera sees it.
struct MeshItem {
    const MeshRenderer* renderer = nullptr;
    MeshPtr mesh;
    Bounds bounds;
    float depth = 0;

    bool IsMirrored() const;
    // Whether one call can draw both.
    bool SharesGeometryWith(const MeshItem& other) const;
};

class MeshDrawer {
public:
    // All the items must share their geometry. Returns the number of triangles.
    int Draw(Program& program, std::span<const MeshItem> items);
    void EndFrame(bool sceneChanged);

private:
    struct Uploaded {
        std::weak_ptr<const Mesh> mesh;
        Name vertexArray{Name::Kind::VertexArray};
        Name vertices{Name::Kind::Buffer};
        Name skin{Name::Kind::Buffer};
        Name indices{Name::Kind::Buffer};
        std::vector<float> blendWeights;
        bool drawn = false;
    };

    Uploaded& Bind(const MeshPtr& mesh);
    void Upload(const Mesh& mesh, const Uploaded& uploaded) const;

    std::unordered_map<const Mesh*, std::unique_ptr<Uploaded>> meshes;
    Name instances{Name::Kind::Buffer};
};

}  // namespace tolvo::gl
