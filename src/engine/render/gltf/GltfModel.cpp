/*
 * Builds a Template, holding a tree of nodes with renderers, from the bytes of a binary glTF file.
 * ParseGltf has the library read the structure; ModelReader then creates the nodes of one scene
 * and, in a second pass, gives them renderers. Meshes, materials and textures are read on demand
 * and cached, so that nodes using the same one share it. A reference that at finds to be out of
 * range throws std::out_of_range, which is turned into a failure of the model.
 */
#include "engine/render/gltf/GltfModel.h"

#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/base/JsonFields.h"
#include "engine/reflect/ReadJson.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gltf/GltfMesh.h"

namespace Engine {
namespace {

constexpr int kDeepestTree = 256;
constexpr int kLastLayer = 31;

// Yields an empty object when the extras are missing or of another kind, so callers can look
// fields up without a test. The source string is there only because ParseGltf asks the parser to
// keep it.
template <class Source>
Json ExtrasOf(const Source& source) {
    return source.extras.IsObject() ? ParseJson(source.extras_json_string) : Json::object();
}

Vec4 ToVec4(const std::vector<double>& numbers, Vec4 defaults) {
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) defaults[i] = numbers[i];
    return defaults;
}

void Place(Node& node, const tinygltf::Node& source) {
    Vec3 position = ToVec4(source.translation, Vec4(0));
    Vec3 scale = ToVec4(source.scale, Vec4(1));
    const Vec4 xyzw = ToVec4(source.rotation, {0, 0, 0, 1});
    Quat rotation(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    // A matrix replaces the separate values; its skew and perspective are dropped.
    if (source.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(Mat4(glm::make_mat4(source.matrix.data())), scale, rotation, position, skew, perspective);
    }
    node.SetLocalPosition(position * kGltfMirror);
    // Mirroring x reverses turns about y and z but not about x: 90 degrees about y becomes -90.
    // Scale lies along the axes, so the mirror leaves it alone.
    node.SetLocalRotation(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
    node.SetLocalScale(scale);
}

const char* DefaultShader(const tinygltf::Material& source) {
    const bool unlit = source.extensions.contains("KHR_materials_unlit");
    // Modes other than "OPAQUE", "MASK" included, get a blending shader.
    if (source.alphaMode == "OPAQUE") return unlit ? "Unlit" : "Lit";
    return unlit ? "Effect/Blend" : "Lit/Blend";
}

class ModelReader {
public:
    explicit ModelReader(const tinygltf::Model& model) : m_model(model), m_nodes(model.nodes.size()) {}

    std::unique_ptr<Node> Read(const std::string& name) {
        if (m_model.scenes.empty()) Fail("the model has no scene");
        // defaultScene is -1 when the file names none; the first scene is then read.
        const std::vector<int>& tops = m_model.scenes.at(std::max(m_model.defaultScene, 0)).nodes;
        std::unique_ptr<Node> root = Node::CreateDetached(name);
        // A single top node named like the model becomes the root itself rather than a child of
        // the same name.
        if (tops.size() == 1 && m_model.nodes.at(tops.front()).name == name) {
            ReadNode(*root, tops.front(), 0);
        } else {
            ReadChildren(*root, tops, 0);
        }
        // Skins name nodes anywhere in the tree, so renderers come once it stands.
        for (size_t index = 0; index < m_nodes.size(); ++index) {
            if (m_nodes[index] && m_model.nodes[index].mesh >= 0) AddRenderer(*m_nodes[index], m_model.nodes[index]);
        }
        return root;
    }

private:
    void ReadChildren(Node& parent, const std::vector<int>& indices, int depth) {
        for (const int index : indices) ReadNode(Node::Create(m_model.nodes.at(index).name, parent), index, depth + 1);
    }

    void ReadNode(Node& node, int index, int depth) {
        // An entry already filled means that the node was reached twice, through two parents or a
        // loop. The depth limit bounds the recursion. Callers have looked the index up with at
        // before, so it is in range here.
        if (std::exchange(m_nodes[index], &node) || depth > kDeepestTree) Fail("the nodes do not form a tree");
        const tinygltf::Node& source = m_model.nodes[index];
        Place(node, source);
        node.SetLayer(std::clamp(FieldOr(ExtrasOf(source), "layer", node.Layer()), 0, kLastLayer));
        ReadChildren(node, source.children, depth);
    }

    void AddRenderer(Node& node, const tinygltf::Node& source) {
        // MeshFor comes first: it checks the mesh and skin indices with at, which the unchecked
        // lookups here and in AddSkinned rely on.
        const std::shared_ptr<Mesh> mesh = MeshFor(source);
        const bool deforms = source.skin >= 0 || !mesh->blendShapes.empty();
        Renderer& renderer = deforms ? AddSkinned(node, source, mesh) : AddRigid(node, source, mesh);
        // One material for each primitive, in the order in which ReadGltfMesh made the submeshes.
        for (const tinygltf::Primitive& primitive : m_model.meshes[source.mesh].primitives) {
            renderer.materials.push_back(MaterialAt(primitive.material));
        }
    }

    static Renderer& AddRigid(Node& node, const tinygltf::Node& source, std::shared_ptr<Mesh> mesh) {
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        renderer.isStatic = FieldOr(ExtrasOf(source), "static", false);
        return renderer;
    }

    Renderer& AddSkinned(Node& node, const tinygltf::Node& source, std::shared_ptr<Mesh> mesh) {
        auto& renderer = node.AddComponent<SkinnedMeshRenderer>();
        renderer.mesh = std::move(mesh);
        if (source.skin < 0) return renderer;

        const tinygltf::Skin& skin = m_model.skins[source.skin];
        // Bones keep the order of skin.joints, which the bind poses and the joint indices of the
        // vertices also follow.
        for (const int joint : skin.joints) renderer.bones.emplace_back(m_nodes.at(joint));
        if (skin.skeleton >= 0) renderer.rootBone = m_nodes.at(skin.skeleton);
        return renderer;
    }

    std::shared_ptr<Mesh> MeshFor(const tinygltf::Node& source) {
        // The skin is part of the key because the mesh carries that skin's bind poses. Mesh 2 used
        // with skins 0 and 1 is read twice.
        std::shared_ptr<Mesh>& mesh = m_meshes[{source.mesh, source.skin}];
        const tinygltf::Skin* skin = source.skin >= 0 ? &m_model.skins.at(source.skin) : nullptr;
        if (!mesh) mesh = ReadGltfMesh(m_model, m_model.meshes.at(source.mesh), skin);
        return mesh;
    }

    std::shared_ptr<Material> MaterialAt(int index) {
        // Primitives without a material have the index -1 and share one default.
        std::shared_ptr<Material>& material = m_materials[index];
        if (!material) material = ReadMaterial(index >= 0 ? m_model.materials.at(index) : tinygltf::Material());
        return material;
    }

    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) {
        auto material = std::make_shared<Material>(DefaultShader(source));
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        material->SetName(source.name);
        material->SetVector("_Color", ToVec4(surface.baseColorFactor, Vec4(1)));
        material->SetVector("_EmissionColor", ToVec4(source.emissiveFactor, Vec4(0)));
        if (surface.baseColorTexture.index >= 0) material->SetMainTexture(TextureAt(surface.baseColorTexture.index));
        material->Configure(ExtrasOf(source));
        return material;
    }

    std::shared_ptr<Texture> TextureAt(int index) {
        // Two glTF textures with the same picture stay apart, since each has its own filter and
        // wrap.
        std::shared_ptr<Texture>& texture = m_textures[index];
        if (texture) return texture;

        const tinygltf::Texture& source = m_model.textures.at(index);
        const tinygltf::Image& image = m_model.images.at(source.source);
        if (image.bufferView < 0) Fail("the picture \"{}\" is not embedded", image.name);
        texture = Texture::Decode(GltfViewBytes(m_model, image.bufferView), image.name);
        texture->SetName(image.name);

        // tinygltf's default sampler names no filter and repeats, so a texture without a sampler
        // becomes Mipmapped and Repeat.
        const tinygltf::Sampler sampler =
            source.sampler >= 0 ? m_model.samplers.at(source.sampler) : tinygltf::Sampler();
        const bool isPointSampled = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
        texture->filter = isPointSampled ? TextureFilter::Point : TextureFilter::Mipmapped;
        texture->wrap = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? TextureWrap::Clamp : TextureWrap::Repeat;
        return texture;
    }

    const tinygltf::Model& m_model;
    std::vector<Node*> m_nodes;
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> m_meshes;  ///< By mesh and skin.
    std::map<int, std::shared_ptr<Material>> m_materials;
    std::map<int, std::shared_ptr<Texture>> m_textures;
};

}  // namespace

tinygltf::Model ParseGltf(std::span<const uint8_t> bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    // Without file callbacks the parser cannot open other files that the model names.
    parser.SetFsCallbacks({});
    // Pictures are decoded when a material needs them, after their place in the file has been checked.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), bytes.size())) {
        Fail("not a sound glTF model: {}", error.substr(0, error.find('\n')));
    }
    return model;
}

std::shared_ptr<Template> ReadGltfModel(std::span<const uint8_t> bytes, const std::string& name) {
    // The reader keeps only a reference to the model, which therefore has to live until Read
    // returns.
    const tinygltf::Model model = ParseGltf(bytes);
    try {
        return std::make_shared<Template>(ModelReader(model).Read(name));
    } catch (const std::out_of_range&) {
        Fail("the model refers to a part that it does not have");
    }
}

}  // namespace Engine
