/*
 * Turns a recipe into a Model whose nodes lie in one flat list. BuildModel makes the skeleton,
 * lets BareModel put its bones first, then adds the top-level parts split by material, the nested
 * nodes depth-first, and last the clips. Each node refers to its parent by index, so a parent has
 * to be appended before its children, and nothing may be inserted or reordered later. Whole leans
 * on that order to place every mesh in a single pass.
 */
#include "tools/content/models/Model.h"

#include <glm/gtx/transform.hpp>

#include "engine/render/Mesh.h"
#include "tools/content/models/Parts.h"
#include "tools/content/models/Warp.h"

namespace Content::Models {
namespace {

void AddMeshNode(Model& model, ModelNode node, const Source& place) {
    const bool isSkinned = node.IsSkinned();
    for (const SurfacePoint& point : node.surface.points) {
        // IsSkinned judges by the first point alone, so every other point has to agree with it.
        if ((point.influences[0].weight > 0) != isSkinned) place.Fail("either all parts of a mesh have bones, or none");
    }
    if (std::ssize(node.Joints()) > Engine::Mesh::kMaxBones) place.Fail("the mesh follows too many bones");

    // The skeleton's scale goes into the points themselves, and the morph offsets need the same
    // factor to still fit them.
    node.surface.Transform(glm::scale(model.skeleton.Scale()));
    for (Morph& morph : node.morphs) {
        for (Vec3& offset : morph.offsets) offset *= model.skeleton.Scale();
    }
    model.nodes.push_back(std::move(node));
}

void AddNodes(Model& model, const Source& recipes, int parent, const Cookbook& cookbook) {
    for (const Source& written : recipes.Items()) {
        const Source recipe = cookbook.Resolve(written);
        recipe.AllowKeys({"name", "bone", "at", "turn", "scale", "active", "layer", "holds", "components", "parts",
                          "morphs", "nodes"});
        // Bones are the first nodes, so a bone's index serves directly as a node's parent.
        ModelNode node{.name = recipe["name"].Text(),
                       .parent = recipe["bone"] ? model.skeleton.Require(recipe["bone"]) : parent,
                       .position = ReadVec3(recipe["at"]) * model.skeleton.Scale(),
                       .rotation = Engine::FromEuler(ReadVec3(recipe["turn"])),
                       .scale = ReadVec3(recipe["scale"], Vec3(1)),
                       .surface = BuildParts(recipe["parts"], model.skeleton, cookbook),
                       .recipe = recipe};
        // Offsets are measured on the unscaled surface, so this has to come before AddMeshNode,
        // which scales both.
        for (const auto& [name, warps] : cookbook.Resolve(recipe["morphs"]).Entries()) {
            node.morphs.push_back({name, WarpOffsets(warps, node.surface, cookbook)});
        }
        AddMeshNode(model, std::move(node), recipe);
        // The node just added is the last one: with 20 bones and 2 material pieces, the first
        // written node gets index 22, and its children get 22 as their parent.
        AddNodes(model, recipe["nodes"], static_cast<int>(model.nodes.size()) - 1, cookbook);
    }
}

}  // namespace

std::vector<int> ModelNode::Joints() const {
    std::set<int> joints;
    for (const SurfacePoint& point : surface.points) {
        for (const Influence& influence : point.influences) {
            // Unused influence slots have no weight, so a mesh without bones gives an empty list.
            if (influence.weight > 0) joints.insert(influence.bone);
        }
    }
    return {joints.begin(), joints.end()};
}

Surface Model::Whole() const {
    Surface whole;
    std::vector<Mat4> toModel;
    for (const ModelNode& node : nodes) {
        const Mat4 local = glm::translate(node.position) * glm::mat4_cast(node.rotation) * glm::scale(node.scale);
        // The parent's matrix is already there because parents come first.
        toModel.push_back(node.parent < 0 ? local : toModel[node.parent] * local);
        // The matrix is stored before an inactive node is skipped, since children look it up by
        // index.
        if (!node.recipe["active"].Or(true)) continue;
        Surface placed = node.surface;
        // Skinned points already lie in the model's space, so the node's own placement is not
        // applied to them.
        if (!node.IsSkinned()) placed.Transform(toModel.back());
        whole.Append(placed);
    }
    return whole;
}

Model BareModel(std::string name, Skeleton skeleton) {
    Model model{.name = std::move(name), .skeleton = std::move(skeleton)};
    for (int bone = 0; bone < std::ssize(model.skeleton.Bones()); ++bone) {
        model.nodes.push_back({.name = model.skeleton.Bones()[bone].name,
                               .parent = model.skeleton.Bones()[bone].parent,
                               .position = model.skeleton.LocalPosition(bone),
                               .rotation = model.skeleton.LocalRotation(bone),
                               .scale = Vec3(model.skeleton.Bones()[bone].growth)});
    }
    return model;
}

Model BuildModel(const Source& recipe, const Cookbook& cookbook) {
    recipe.AllowKeys({"name", "skeleton", "bones", "parts", "nodes", "components", "clips", "autoplay", "costume",
                      "navigation", "icon", "dependsOn", "static"});
    Skeleton skeleton(cookbook.Resolve(recipe["skeleton"]));
    skeleton.AddBones(cookbook.Resolve(recipe["bones"]));

    const std::string& path = recipe["name"].Text();
    // "Props/Chair" becomes "Chair". Without a slash, npos + 1 wraps to 0 and the whole name
    // stays.
    Model model = BareModel(path.substr(path.rfind('/') + 1), std::move(skeleton));
    model.recipe = recipe;
    model.borrowsBones = recipe.Has("costume");

    // Each piece is checked for bones on its own, so a skinned and an unskinned material can stand
    // side by side.
    for (Surface& piece : BuildParts(recipe["parts"], model.skeleton, cookbook).SplitByMaterial()) {
        const std::string name = MaterialName(piece.triangles.front().material);
        AddMeshNode(model, {.name = name, .surface = std::move(piece)}, recipe["parts"]);
    }
    AddNodes(model, recipe["nodes"], -1, cookbook);
    for (const Source& written : recipe["clips"].Items()) {
        model.clips.push_back(BakeClip(cookbook.Resolve(written), model.skeleton, cookbook));
    }
    return model;
}

}  // namespace Content::Models
