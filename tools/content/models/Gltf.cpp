/*
 * Writes models and clips as binary glTF. Document collects the JSON and the binary data and hands
 * back indices by which elements refer to each other; Pack comes last and joins the two.
 * ModelWriter adds a model's nodes first, then hangs meshes and skins on them; a clip is written
 * over the bare nodes of its skeleton. Geometry and bone motion are mirrored in x on the way out,
 * so positions, rotations, triangle order and bind matrices must change together.
 */
#include "tools/content/models/Gltf.h"

#include <glm/gtx/transform.hpp>
#include <nlohmann/json.hpp>

namespace Content::Models {
namespace {

using Engine::ClipProperty;
using nlohmann::json;

const Vec3 kMirror{-1, 1, 1};

enum ComponentType { kUnsignedByte = 5121, kUnsignedInt = 5125, kFloat = 5126 };

template <glm::length_t kLength>
json ToJson(const glm::vec<kLength, float>& vector) {
    return std::vector<float>(&vector.x, &vector.x + kLength);
}

/// A quaternion as (x, y, z, w).
Vec4 MirrorRotation(const Vec4& rotation) {
    // Mirroring in x keeps turns about x and reverses those about y and z, so the factors are (1,
    // -1, -1, 1).
    return rotation * Vec4(-kMirror, 1);
}

void AppendWord(std::string& bytes, size_t word) {
    // Lowest byte first, and four bytes whatever the size of the argument: 12 becomes 12, 0, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(word >> shift));
}

void PadToWords(std::string& bytes, char filler) {
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

/// The JSON and the binary chunk of one file.
class Document {
public:
    json& operator[](const char* key) { return m_json[key]; }

    /// Gives the new element's index.
    size_t Add(const char* list, json element) {
        m_json[list].push_back(std::move(element));
        return m_json[list].size() - 1;
    }

    size_t AddView(std::string_view bytes) {
        // The offset is taken before the bytes go in, and the padding after them puts the next
        // view on a word boundary. The recorded length leaves the padding out: 5 bytes at offset 0
        // are followed by a view at 8.
        const size_t offset = m_binary.size();
        PadToWords(m_binary.append(bytes), 0);
        return Add("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
    }

    template <class T>
    size_t AddAccessor(const std::vector<T>& elements, const char* type, ComponentType components = kFloat) {
        // Elements are copied as they lie in memory, so T must have no gaps and must match `type`
        // and `components`.
        const size_t view = AddView({reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(T)});
        return Add("accessors",
                   {{"bufferView", view}, {"componentType", components}, {"count", elements.size()}, {"type", type}});
    }

    size_t AddPositions(const std::vector<Vec3>& positions) {
        Bounds bounds;
        for (const Vec3& position : positions) bounds.Include(position);
        const size_t accessor = AddAccessor(positions, "VEC3");
        // glTF requires the range of a position accessor. It is measured on the values as written,
        // after mirroring.
        m_json["accessors"][accessor].update({{"min", ToJson(bounds.min)}, {"max", ToJson(bounds.max)}});
        return accessor;
    }

    std::string Pack() {
        // The buffer's size is known once the last view is in. A second call would list a second
        // buffer, so a document is packed once.
        if (!m_binary.empty()) Add("buffers", {{"byteLength", m_binary.size()}});
        std::string text = m_json.dump();
        PadToWords(text, ' ');

        std::string chunks;
        AppendWord(chunks, text.size());
        chunks.append("JSON").append(text);
        if (!m_binary.empty()) {
            AppendWord(chunks, m_binary.size());
            // The explicit length keeps the zero that ends the chunk's type. AddView has already
            // padded the data.
            chunks.append("BIN\0", 4).append(m_binary);
        }
        // Magic, version and total length, four bytes each. A text of 100 bytes without binary
        // data makes a chunk of 108 and a file of 120.
        constexpr size_t kHeaderSize = 12;
        std::string file = "glTF";
        AppendWord(file, 2);
        AppendWord(file, kHeaderSize + chunks.size());
        return file + chunks;
    }

private:
    json m_json{{"asset", {{"version", "2.0"}}}};
    std::string m_binary;
};

// Nodes get the same index as in the model, which parent numbers, skins and channels rely on. A
// parent must come before its children, as its entry is extended when they are added.
void AddNodes(Document& document, const Model& model) {
    json tops = json::array();
    for (const ModelNode& node : model.nodes) {
        const Quat& turn = node.rotation;
        const size_t index =
            document.Add("nodes", {{"name", node.name},
                                   {"translation", ToJson(node.position * kMirror)},
                                   {"rotation", ToJson(MirrorRotation({turn.x, turn.y, turn.z, turn.w}))},
                                   {"scale", ToJson(node.scale)}});
        // Borrowed topmost bones are kept out of the scene but stay in the node list, where skins
        // refer to them. The test on the index expects the bones to be the first nodes.
        if (node.parent >= 0) {
            document["nodes"][node.parent]["children"].push_back(index);
        } else if (!model.borrowsBones || index >= model.skeleton.Bones().size()) {
            tops.push_back(index);
        }
    }
    // glTF does not allow an empty list of nodes, so the key is left out then.
    document.Add("scenes", tops.empty() ? json::object() : json{{"nodes", tops}});
}

class ModelWriter {
public:
    ModelWriter(const Model& model, const Painter& painter) : m_model(model), m_painter(painter) {}

    std::string Write() {
        AddNodes(m_document, m_model);
        for (size_t index = 0; index < m_model.nodes.size(); ++index) {
            const ModelNode& node = m_model.nodes[index];
            if (node.surface.triangles.empty()) continue;
            json contents{{"mesh", AddMesh(node)}};
            if (node.IsSkinned()) contents["skin"] = AddSkin(node.Joints());
            if (m_model.recipe["static"].Or(false)) contents["extras"]["static"] = true;
            m_document["nodes"][index].update(contents);
        }
        return m_document.Pack();
    }

private:
    size_t AddMesh(const ModelNode& node) {
        // A glTF primitive has one material, so the triangles are grouped by it.
        std::map<size_t, std::vector<Triangle>> byMaterial;
        for (const Triangle& triangle : node.surface.triangles) {
            byMaterial[MaterialIndex(triangle.material)].push_back(triangle);
        }
        json mesh{{"name", node.name}};
        for (const auto& [material, triangles] : byMaterial) {
            mesh["primitives"].push_back(Primitive(node, triangles));
            mesh["primitives"].back()["material"] = material;
        }
        for (const Morph& morph : node.morphs) mesh["extras"]["targetNames"].push_back(morph.name);
        return m_document.Add("meshes", std::move(mesh));
    }

    json Primitive(const ModelNode& node, const std::vector<Triangle>& triangles) {
        // Points are renumbered in order of first use, so that a primitive stores just those it
        // needs. Corners (7, 9, 8) and (8, 9, 4) are visited as 7, 8, 9 and 8, 4, 9, giving
        // indices 0, 1, 2, 1, 3, 2 and points 7, 8, 9, 4.
        std::vector<uint32_t> used;
        std::vector<uint32_t> indices;
        std::unordered_map<uint32_t, uint32_t> placeOf;
        for (const Triangle& triangle : triangles) {
            // Mirroring turns a triangle over, so two corners change places.
            for (const uint32_t corner : {triangle.corners[0], triangle.corners[2], triangle.corners[1]}) {
                const auto [place, isNew] = placeOf.emplace(corner, used.size());
                if (isNew) used.push_back(corner);
                indices.push_back(place->second);
            }
        }

        json primitive{{"indices", m_document.AddAccessor(indices, "SCALAR", kUnsignedInt)},
                       {"attributes", Attributes(node, used)}};
        for (const Morph& morph : node.morphs) {
            std::vector<Vec3> offsets;
            for (const uint32_t point : used) offsets.push_back(morph.offsets[point] * kMirror);
            primitive["targets"].push_back({{"POSITION", m_document.AddPositions(offsets)}});
        }
        return primitive;
    }

    json Attributes(const ModelNode& node, const std::vector<uint32_t>& used) {
        // Reads one value from each used point, so the attributes agree in count and order.
        const auto stream = [&](auto read) {
            std::vector<decltype(read(SurfacePoint()))> elements;
            for (const uint32_t point : used) elements.push_back(read(node.surface.points[point]));
            return elements;
        };
        // The texture's v is turned over because glTF counts it from the top.
        json attributes{
            {"POSITION", m_document.AddPositions(stream([](const auto& p) { return p.position * kMirror; }))},
            {"NORMAL", m_document.AddAccessor(stream([](const auto& p) { return p.normal * kMirror; }), "VEC3")},
            {"TEXCOORD_0",
             m_document.AddAccessor(stream([](const auto& p) { return Vec2(p.uv.x, 1 - p.uv.y); }), "VEC2")},
            {"COLOR_0", m_document.AddAccessor(stream([](const auto& p) { return p.color; }), "VEC4")}};
        // The node's first triangle decides for all its primitives. The second coordinates look
        // from above at the position before mirroring: x 0.25 and z 0.75 give (0.25, 0.25).
        if (const Source& material = node.surface.triangles.front().material; material && material.Has("lightmapped")) {
            const auto fromAbove = [](const SurfacePoint& p) { return Vec2(p.position.x, 1 - p.position.z); };
            attributes["TEXCOORD_1"] = m_document.AddAccessor(stream(fromAbove), "VEC2");
        }
        if (!node.IsSkinned()) return attributes;

        const std::vector<int> joints = node.Joints();
        const auto jointsOf = [&](const SurfacePoint& point) {
            glm::u8vec4 slots(0);
            // A vertex names a joint by its place in the skin's list, not by its bone number: with
            // joints 3, 7, 12, bone 7 becomes 1. Reading stops at the first weight of zero, so
            // used influences must come first; the other slots stay 0.
            for (int i = 0; i < 4 && point.influences[i].weight > 0; ++i) {
                slots[i] = std::ranges::find(joints, point.influences[i].bone) - joints.begin();
            }
            return slots;
        };
        const auto weightsOf = [](const SurfacePoint& point) {
            const auto& [a, b, c, d] = point.influences;
            return Vec4(a.weight, b.weight, c.weight, d.weight);
        };
        attributes["JOINTS_0"] = m_document.AddAccessor(stream(jointsOf), "VEC4", kUnsignedByte);
        attributes["WEIGHTS_0"] = m_document.AddAccessor(stream(weightsOf), "VEC4");
        return attributes;
    }

    size_t AddSkin(const std::vector<int>& joints) {
        const Mat4 mirror = glm::scale(kMirror);
        std::vector<Mat4> inverseBinds;
        for (const int joint : joints) {
            const Mat4 rest = glm::translate(m_model.skeleton.RestPosition(joint)) *
                              glm::mat4_cast(m_model.skeleton.Bones()[joint].rotation);
            // A mirrored point is flipped back, taken into the bone's space and flipped again. For
            // an unturned bone resting at (1, 2, 0) this moves by (1, -2, 0), which brings the
            // mirrored rest (-1, 2, 0) to the origin.
            inverseBinds.push_back(mirror * glm::inverse(rest) * mirror);
        }
        // Bone numbers serve as node numbers here.
        return m_document.Add(
            "skins", {{"joints", joints}, {"inverseBindMatrices", m_document.AddAccessor(inverseBinds, "MAT4")}});
    }

    size_t MaterialIndex(const Source& recipe) {
        // A material is known by its name: a later recipe with the same name gets the first one's
        // index and is not read further. The size is taken before the entry goes in, so it equals
        // the material's place in the document's list.
        const auto [entry, isNew] = m_materials.emplace(MaterialName(recipe), m_materials.size());
        if (!isNew) return entry->second;

        recipe.AllowKeys({"name", "shader", "renderQueue", "properties", "texture", "lightmapped"});
        // glTF takes a missing metallic factor as 1, so the 0 must be written out.
        json material{{"name", entry->first}, {"pbrMetallicRoughness", {{"metallicFactor", 0}}}};
        for (const char* key : {"shader", "renderQueue", "properties"}) {
            if (recipe[key]) material["extras"][key] = recipe[key].ToJson();
        }
        if (recipe["texture"]) {
            const size_t view = m_document.AddView(m_painter.Paint(recipe["texture"]).EncodePng());
            const size_t image = m_document.Add("images", {{"bufferView", view}, {"mimeType", "image/png"}});
            material["pbrMetallicRoughness"]["baseColorTexture"]["index"] =
                m_document.Add("textures", {{"source", image}});
        }
        return m_document.Add("materials", std::move(material));
    }

    const Model& m_model;
    const Painter& m_painter;
    Document m_document;
    std::map<std::string, size_t> m_materials;
};

json AddChannel(Document& document, json& samplers, const Engine::ClipTrack& track, int bone) {
    const size_t times = document.AddAccessor(track.times, "SCALAR");
    // Times rise, so the first and last are the range, which glTF requires for a sampler's input.
    document["accessors"][times].update({{"min", {track.times.front()}}, {"max", {track.times.back()}}});

    const bool turns = track.property == ClipProperty::Rotation;
    const bool moves = track.property == ClipProperty::Position;
    std::vector<Vec4> rotations;
    std::vector<Vec3> vectors;
    for (const Vec4& value : track.values) {
        rotations.push_back(MirrorRotation(value));
        // A scale along an axis is the same on both sides of the mirror, so it stays as it is.
        vectors.push_back(Vec3(value) * (moves ? kMirror : Vec3(1)));
    }
    const size_t values = turns ? document.AddAccessor(rotations, "VEC4") : document.AddAccessor(vectors, "VEC3");
    samplers.push_back({{"input", times}, {"output", values}});
    const char* path = turns ? "rotation" : moves ? "translation" : "scale";
    return {{"sampler", samplers.size() - 1}, {"target", {{"node", bone}, {"path", path}}}};
}

json ExtraTrack(const Engine::ClipTrack& track) {
    json extra{{"path", track.path},
               {"property", Engine::EnumName(track.property)},
               {"argument", track.argument},
               {"stepped", track.stepped},
               {"times", track.times}};
    // Four numbers for each value whatever the property, and not mirrored.
    for (const Vec4& value : track.values) extra["values"].push_back(ToJson(value));
    return extra;
}

}  // namespace

std::string WriteModel(const Model& model, const Painter& painter) {
    return ModelWriter(model, painter).Write();
}

std::string WriteClip(const BakedClip& clip, const Skeleton& skeleton) {
    Document document;
    AddNodes(document, BareModel(clip.name, skeleton));
    std::map<std::string, int> boneAt;
    for (int bone = 0; bone < std::ssize(skeleton.Bones()); ++bone) boneAt[skeleton.PathOf(bone)] = bone;

    json animation{{"name", clip.name}, {"channels", json::array()}, {"samplers", json::array()}};
    animation["extras"] = {{"length", clip.length}, {"wrapMode", Engine::EnumName(clip.wrapMode)}};
    for (const Engine::ClipTrack& track : clip.tracks) {
        // Relies on the enum listing the bone properties up to Scale and the others after it. A
        // bone track whose path is not in the skeleton makes `at` throw.
        if (track.property > ClipProperty::Scale) {
            animation["extras"]["tracks"].push_back(ExtraTrack(track));
        } else {
            animation["channels"].push_back(AddChannel(document, animation["samplers"], track, boneAt.at(track.path)));
        }
    }
    document.Add("animations", std::move(animation));
    return document.Pack();
}

}  // namespace Content::Models
