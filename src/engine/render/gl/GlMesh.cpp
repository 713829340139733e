/*
 * Keeps a mesh's indices and vertex streams in device buffers and draws one submesh as indexed
 * triangles. Draw binds the vertex array and compares revisions; when they differ, Upload refills
 * every buffer and records the layout in that vertex array, so later draws need only bind it.
 */
#include "engine/render/gl/GlMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Engine {
namespace {

struct Attribute {
    GLuint location;  ///< As in shaders/Prelude.glsl.
    GLint count;
    GLenum type = GL_FLOAT;
    // In bytes from the start of one element of the stream.
    size_t offset = 0;
    // Maps bytes from 0 to 255 onto 0 to 1, as colours need; joints go without it, so joint 7
    // arrives as 7.
    bool normalized = false;
};

template <class T>
void UploadStream(GLuint buffer, GLenum usage, const std::vector<T>& values, std::initializer_list<Attribute> layout) {
    // With its array disabled, the attribute takes its constant value instead of data left from an
    // earlier upload.
    if (values.empty()) {
        for (const Attribute& attribute : layout) glDisableVertexAttribArray(attribute.location);
        return;
    }
    // glVertexAttribPointer remembers the buffer bound at that moment, so the binding has to come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, values.size() * sizeof(T), values.data(), usage);
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.count, attribute.type, attribute.normalized, sizeof(T),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

}  // namespace

GlMesh::GlMesh() {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(kBufferCount, m_buffers.data());
}

GlMesh::~GlMesh() {
    // Without the device its context may be gone, and the names would mean nothing, or something
    // else, in another.
    if (device.expired()) return;
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(kBufferCount, m_buffers.data());
}

void GlMesh::Draw(const Mesh& mesh, size_t submesh) {
    // Must precede Upload, since the index buffer's binding and the attribute layouts are stored
    // in the bound vertex array.
    glBindVertexArray(m_vertexArray);
    // The copy starts at revision 0, so a mesh has to carry another number to be uploaded at all.
    if (m_revision != mesh.m_revision) Upload(mesh);
    const Submesh range = mesh.SubmeshAt(submesh);
    // The offset is in bytes: a first index of 30 starts at byte 120.
    glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.firstIndex * sizeof(uint32_t)));
}

void GlMesh::Upload(const Mesh& mesh) {
    // A mesh uploaded a second time has shown that it changes, so the driver is told to expect
    // more.
    const GLenum usage = m_revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    m_revision = mesh.m_revision;

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[kIndices]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(), usage);
    UploadStream(m_buffers[kVertices], usage, mesh.vertices,
                 {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                  {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
                  {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true}});
    UploadStream(m_buffers[kNormals], usage, mesh.normals, {{3, 3}});
    UploadStream(m_buffers[kLightmapUvs], usage, mesh.lightmapUvs, {{4, 2}});
    UploadStream(
        m_buffers[kSkin], usage, mesh.skin,
        {{5, 4, GL_UNSIGNED_BYTE, offsetof(SkinWeights, joints)}, {6, 4, GL_FLOAT, offsetof(SkinWeights, weights)}});
}

}  // namespace Engine
