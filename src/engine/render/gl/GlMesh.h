/// A mesh's buffers on the device.
#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

class GlMesh final : public GpuCopy::Resource {
public:
    GlMesh();
    ~GlMesh() override;

    /// Uploads the mesh first if it has changed.
    void Draw(const Mesh& mesh, size_t submesh);

private:
    enum Buffer { kIndices, kVertices, kNormals, kLightmapUvs, kSkin, kBufferCount };

    void Upload(const Mesh& mesh);

    unsigned m_vertexArray = 0;
    std::array<unsigned, kBufferCount> m_buffers{};
    uint64_t m_revision = 0;
};

}  // namespace Engine
