/*
 * Turns the accessors of a parsed glTF model into a Mesh. ReadRun checks a stretch of a buffer
 * view and converts its components to floats; Elements adds sparse replacements and hands out
 * vectors or matrices by index. For each primitive a PrimitiveReader appends vertices, blend
 * shapes and one submesh to the shared mesh, whose bind poses must already be set because joint
 * indices are checked against them. Positions, normals and bind poses are mirrored into the
 * engine's space on the way. Lightmap coordinates and skin weights that only some primitives have
 * are padded after the last one.
 */
#include "engine/render/gltf/GltfMesh.h"

#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/base/Error.h"

namespace Engine {
namespace {

using Attributes = std::map<std::string, int>;

/// Beyond any real model, and keeps a damaged count from exhausting memory.
constexpr size_t kMostElements = 1 << 24;

// Copies the bytes because they may lie at any alignment. Normalized integers are divided by the
// largest value of their type: a uint8_t of 51 gives 51 / 255 = 0.2. Floats pass unchanged.
template <class T>
double ReadAs(const uint8_t* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized && std::is_integral_v<T> ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double ReadComponent(const uint8_t* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, normalized);
        default: Fail("unknown component type {}", type);
    }
}

/// Where a run of elements lies in the file, and how they are stored.
struct Run {
    int view;
    size_t offset;
    size_t count;
    int components;
    int componentType;
    bool normalized = false;
};

std::vector<float> ReadRun(const tinygltf::Model& model, const Run& run) {
    const std::span<const uint8_t> view = GltfViewBytes(model, run.view);
    const int componentSize = tinygltf::GetComponentSizeInBytes(run.componentType);
    if (componentSize <= 0 || run.count > kMostElements) Fail("an accessor is malformed");
    // With no elements, count - 1 below would wrap around.
    if (run.count == 0) return {};

    const size_t elementSize = run.components * componentSize;
    // A byteStride of 0 means tightly packed, and the element's own size then wins. GltfViewBytes
    // has already checked run.view, so the lookup here needs no check.
    const size_t stride = std::max(model.bufferViews[run.view].byteStride, elementSize);
    // The last element needs no padding after it. Four elements of three floats at a stride of 32
    // take 3 * 32 + 12 = 108 bytes.
    const size_t length = (run.count - 1) * stride + elementSize;
    // Subtracting from the size, once the offset is known to fit, cannot wrap around as offset +
    // length could.
    if (run.offset > view.size() || length > view.size() - run.offset) Fail("an accessor reaches outside its view");

    std::vector<float> numbers;
    numbers.reserve(run.count * run.components);
    for (size_t element = 0; element < run.count; ++element) {
        const uint8_t* bytes = &view[run.offset + element * stride];
        for (int i = 0; i < run.components; ++i) {
            numbers.push_back(ReadComponent(bytes + i * componentSize, run.componentType, run.normalized));
        }
    }
    return numbers;
}

// The negated test also rejects NaN. Indices arrive as floats, which hold each whole number up to
// 2^24 exactly; kMostElements keeps the counts of accessors within that.
uint32_t ToIndex(float number, size_t count) {
    if (!(number >= 0 && number < count)) Fail("the index {} is not below {}", number, count);
    return static_cast<uint32_t>(number);
}

/// The numbers of one accessor.
class Elements {
public:
    Elements(const tinygltf::Model& model, int index) {
        const tinygltf::Accessor& accessor = model.accessors.at(index);
        m_components = tinygltf::GetNumComponentsInType(accessor.type);
        if (m_components <= 0 || accessor.count > kMostElements) Fail("an accessor is malformed");
        auto read = [&](int view, size_t offset, size_t count) {
            return ReadRun(model, {view, offset, count, m_components, accessor.componentType, accessor.normalized});
        };
        // An accessor without a buffer view starts as zeros, for the sparse part to fill in.
        m_numbers = accessor.bufferView < 0 ? std::vector<float>(accessor.count * m_components)
                                            : read(accessor.bufferView, accessor.byteOffset, accessor.count);
        if (!accessor.sparse.isSparse) return;

        const auto& [count, isSparse, places, values] = accessor.sparse;
        const std::vector<float> replacements = read(values.bufferView, values.byteOffset, count);
        const std::vector<float> indices = ReadRun(model, {places.bufferView, static_cast<size_t>(places.byteOffset),
                                                           static_cast<size_t>(count), 1, places.componentType});
        for (size_t i = 0; i < indices.size(); ++i) {
            // With three components, a replacement for element 5 overwrites numbers 15 to 17.
            std::copy_n(&replacements[i * m_components], m_components,
                        &m_numbers[ToIndex(indices[i], Count()) * m_components]);
        }
    }

    size_t Count() const { return m_numbers.size() / m_components; }

    /// Components that the element lacks are 1, as the alpha of a colour is.
    Vec4 Vector(size_t index) const {
        Vec4 vector(1);
        // A scalar lands in x, where ReadTriangles looks for it; a matrix gives its first four
        // numbers.
        for (int i = 0; i < std::min(m_components, 4); ++i) vector[i] = m_numbers[First(index) + i];
        return vector;
    }

    Mat4 Matrix(size_t index) const {
        if (m_components != 16) Fail("an accessor holds no matrices");
        return glm::make_mat4(&m_numbers[First(index)]);
    }

private:
    size_t First(size_t index) const {
        if (index >= Count()) Fail("an accessor has too few elements");
        return index * m_components;
    }

    int m_components;
    std::vector<float> m_numbers;
};

/// glTF counts v from the top of a picture.
Vec2 ToUv(const Vec4& value) {
    return {value.x, 1 - value.y};
}

// Negates x: (2, 3, 4) becomes (-2, 3, 4). Positions, normals and the offsets of blend shapes all
// go through here.
Vec3 ToDirection(const Vec4& value) {
    return Vec3(value) * kGltfMirror;
}

/// Appends one primitive to a mesh.
class PrimitiveReader {
public:
    // m_first is taken before anything is appended and marks where this primitive's vertices
    // begin; m_count, from the positions, is the length that its other attributes must reach.
    PrimitiveReader(const tinygltf::Model& model, const tinygltf::Primitive& primitive, Mesh& mesh)
        : m_model(model), m_primitive(primitive), m_mesh(mesh), m_first(mesh.vertices.size()) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("only triangles can be drawn");
        if (!primitive.attributes.contains("POSITION")) Fail("a primitive has no positions");
        m_count = Elements(model, primitive.attributes.at("POSITION")).Count();
    }

    void Read() {
        const Attributes& attributes = m_primitive.attributes;
        Fill(attributes, "POSITION", m_mesh.vertices, [](Vertex& to, Vec4 from) { to.position = ToDirection(from); });
        Fill(attributes, "TEXCOORD_0", m_mesh.vertices, [](Vertex& to, Vec4 from) { to.uv = ToUv(from); });
        Fill(attributes, "COLOR_0", m_mesh.vertices,
             [](Vertex& to, Vec4 from) { to.color = Color32::From({from.r, from.g, from.b, from.a}); });
        Fill(attributes, "TEXCOORD_1", m_mesh.lightmapUvs, [](Vec2& to, Vec4 from) { to = ToUv(from); });
        FillDirections(attributes, "NORMAL", m_mesh.normals);
        if (!m_mesh.bindPoses.empty()) ReadSkin();
        ReadBlendShapes();
        ReadTriangles();
    }

private:
    // A missing attribute leaves the stream as it was. Otherwise the stream grows to the end of
    // this primitive, which also gives default entries to earlier primitives that lacked it: after
    // 100 vertices without lightmap coordinates, 50 with them resize the stream to 150 and fill
    // entries 100 to 149. An accessor shorter than m_count fails in Vector; the surplus of a
    // longer one is ignored.
    template <class T, class Store>
    void Fill(const Attributes& attributes, const char* name, std::vector<T>& stream, Store store) {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return;
        const Elements elements(m_model, found->second);
        stream.resize(m_first + m_count);
        for (size_t i = 0; i < m_count; ++i) store(stream[m_first + i], elements.Vector(i));
    }

    void FillDirections(const Attributes& attributes, const char* name, std::vector<Vec3>& stream) {
        Fill(attributes, name, stream, [](Vec3& to, Vec4 from) { to = ToDirection(from); });
    }

    void ReadSkin() {
        Fill(m_primitive.attributes, "WEIGHTS_0", m_mesh.skin, [](SkinWeights& to, Vec4 from) { to.weights = from; });
        Fill(m_primitive.attributes, "JOINTS_0", m_mesh.skin, [&](SkinWeights& to, Vec4 from) {
            for (int i = 0; i < 4; ++i) to.joints[i] = ToIndex(from[i], m_mesh.bindPoses.size());
        });
    }

    // Blend shape i is shared by the primitives of the mesh, so the list only grows, up to the
    // largest number of targets that a primitive has.
    void ReadBlendShapes() {
        m_mesh.blendShapes.resize(std::max(m_mesh.blendShapes.size(), m_primitive.targets.size()));
        for (size_t i = 0; i < m_primitive.targets.size(); ++i) {
            FillDirections(m_primitive.targets[i], "POSITION", m_mesh.blendShapes[i].positions);
            FillDirections(m_primitive.targets[i], "NORMAL", m_mesh.blendShapes[i].normals);
        }
    }

    void ReadTriangles() {
        std::vector<uint32_t> corners(m_count);
        std::iota(corners.begin(), corners.end(), 0);
        if (m_primitive.indices >= 0) {
            const Elements elements(m_model, m_primitive.indices);
            corners.resize(elements.Count());
            for (size_t i = 0; i < corners.size(); ++i) corners[i] = ToIndex(elements.Vector(i).x, m_count);
        }
        if (corners.size() % 3 != 0) Fail("a triangle is incomplete");

        // The submesh starts at the size that the index list has now, so it has to be recorded
        // before this primitive's indices are added.
        m_mesh.submeshes.push_back(
            {static_cast<uint32_t>(m_mesh.indices.size()), static_cast<uint32_t>(corners.size())});
        // Swaps the last two corners of each triangle and moves them past earlier primitives: with
        // m_first at 100, corners 0, 1, 2 become indices 100, 102, 101.
        for (size_t i = 0; i < corners.size(); i += 3) {
            // glTF's corners run counter-clockwise.
            for (const size_t corner : {i, i + 2, i + 1}) m_mesh.indices.push_back(m_first + corners[corner]);
        }
    }

    const tinygltf::Model& m_model;
    const tinygltf::Primitive& m_primitive;
    Mesh& m_mesh;
    size_t m_first;
    size_t m_count;
};

std::vector<Mat4> ReadBindPoses(const tinygltf::Model& model, const tinygltf::Skin& skin) {
    if (skin.joints.size() > Mesh::kMaxBones) Fail("a skin has more than {} joints", Mesh::kMaxBones);
    // Without matrices in the file each joint keeps the identity, as glTF prescribes.
    std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices < 0) return poses;

    const Elements elements(model, skin.inverseBindMatrices);
    const Mat4 mirror = glm::scale(Mat4(1), kGltfMirror);
    // A pose has to act on points that are already mirrored. The mirror undoes itself, so the
    // right-hand one takes a point back to glTF's space and the left-hand one returns the result
    // to ours. A translation of 2 along x becomes -2.
    for (size_t i = 0; i < poses.size(); ++i) poses[i] = mirror * elements.Matrix(i) * mirror;
    return poses;
}

void NameBlendShapes(const tinygltf::Value& extras, Mesh& mesh) {
    if (!extras.Has("targetNames")) return;
    const tinygltf::Value& names = extras.Get("targetNames");
    for (size_t i = 0; i < std::min(names.ArrayLen(), mesh.blendShapes.size()); ++i) {
        mesh.blendShapes[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
    }
}

/// A stream that only some primitives have still needs an entry for every vertex.
template <class T>
void Complete(std::vector<T>& stream, size_t vertexCount) {
    if (!stream.empty()) stream.resize(vertexCount);
}

}  // namespace

// The span points into the model's buffer, so the model must outlive it. An index that the model
// does not have, -1 included, throws std::out_of_range from at.
std::span<const uint8_t> GltfViewBytes(const tinygltf::Model& model, int index) {
    const tinygltf::BufferView& view = model.bufferViews.at(index);
    const std::span<const uint8_t> buffer = model.buffers.at(view.buffer).data;
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        Fail("a view reaches outside its buffer");
    }
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<Vec4> ReadGltfAccessor(const tinygltf::Model& model, int index) {
    const Elements elements(model, index);
    std::vector<Vec4> vectors(elements.Count());
    for (size_t i = 0; i < vectors.size(); ++i) vectors[i] = elements.Vector(i);
    return vectors;
}

std::shared_ptr<Mesh> ReadGltfMesh(const tinygltf::Model& model, const tinygltf::Mesh& source,
                                   const tinygltf::Skin* skin) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(source.name);
    if (skin) mesh->bindPoses = ReadBindPoses(model, *skin);
    for (const tinygltf::Primitive& primitive : source.primitives) PrimitiveReader(model, primitive, *mesh).Read();

    Complete(mesh->lightmapUvs, mesh->vertices.size());
    Complete(mesh->skin, mesh->vertices.size());
    const auto hasNormals = [](const tinygltf::Primitive& primitive) {
        return primitive.attributes.contains("NORMAL");
    };
    // One primitive without normals is enough to have ComputeNormals called for the whole mesh.
    if (!std::ranges::all_of(source.primitives, hasNormals)) mesh->ComputeNormals();
    NameBlendShapes(source.extras, *mesh);
    return mesh;
}

}  // namespace Engine
