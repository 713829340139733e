/*
 * Writes a costume's records as JSON into a bundle: one entry for each skinned node with its bone
 * names, then one for the whole model with its effects and spring chains. AddCostumeRecords drives
 * the rest, and AddChainBones walks each chain from its root down through the skeleton.
 */
#include "tools/content/models/Costume.h"

#include <nlohmann/json.hpp>

namespace Content::Models {
namespace {

using nlohmann::json;

json ToJson(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

json SkinRecord(const ModelNode& node, const Skeleton& skeleton) {
    json record{{"RootBone", skeleton.Bones().front().name}};
    // The order is that of the node's joints, by which the vertices of the written mesh number
    // their bones too.
    for (const int joint : node.Joints()) record["BoneNames"].push_back(skeleton.Bones()[joint].name);
    return record;
}

void AddChainBones(json& records, int index, const Skeleton& skeleton) {
    const Bone& bone = skeleton.Bones()[index];
    // An index, not a reference, because the recursion below appends to the same array and may
    // move its elements.
    const size_t own = records.size();
    records.push_back({{"BoneName", bone.name},
                       {"RootName", skeleton.Bones()[bone.parent].name},
                       {"LocalPos", ToJson(skeleton.LocalPosition(index))},
                       {"LocalEuler", ToJson(Engine::ToEuler(skeleton.LocalRotation(index)))},
                       {"ChildList", json::array()}});
    // The search starts after the bone itself, so it relies on children coming later than their
    // parents in the skeleton. Records come out depth first.
    for (int child = index + 1; child < std::ssize(skeleton.Bones()); ++child) {
        if (skeleton.Bones()[child].parent != index) continue;
        records[own]["ChildList"].push_back(skeleton.Bones()[child].name);
        AddChainBones(records, child, skeleton);
    }
}

json SpringRecord(const Source& spring, const Source& root, const Skeleton& skeleton) {
    const int bone = skeleton.Require(root);
    // AddChainBones looks up the parent's name, so a root without a parent must stop here.
    if (skeleton.Bones()[bone].parent < 0) root.Fail("a chain hangs from another bone");
    json record{{"RootBone", skeleton.Bones()[bone].name},       {"Bones", json::array()},
                {"m_Radius", spring["radius"].Or(0.02)},         {"m_Damping", spring["damping"].Or(0.15)},
                {"m_Elasticity", spring["elasticity"].Or(0.06)}, {"m_Stiffness", spring["stiffness"].Or(0.5)},
                {"m_Inert", spring["inertia"].Or(0.5)}};
    AddChainBones(record["Bones"], bone, skeleton);
    return record;
}

json EffectRecord(const Source& effect) {
    effect.AllowKeys({"name", "on", "at", "turn"});
    return {{"EffectName", effect["name"].Text()},
            {"RootName", effect["on"].Or("root")},
            {"LocalOffset", ToJson(ReadVec3(effect["at"]))},
            {"LocalEuler", ToJson(ReadVec3(effect["turn"]))}};
}

}  // namespace

void AddCostumeRecords(BundleWriter& bundle, const Model& model) {
    for (const ModelNode& node : model.nodes) {
        if (node.IsSkinned()) bundle.Add(node.name + "_bone.skinned", SkinRecord(node, model.skeleton).dump());
    }

    const Source costume = model.recipe["costume"];
    costume.AllowKeys({"springs", "effects"});
    json config{{"Effects", json::array()}, {"SpringBones", json::array()}};
    for (const Source& spring : costume["springs"].Items()) {
        spring.AllowKeys({"roots", "radius", "damping", "elasticity", "stiffness", "inertia"});
        // Each root makes a chain of its own with the spring's shared settings: two roots give two
        // entries.
        for (const Source& root : spring["roots"].OneOrMany()) {
            config["SpringBones"].push_back(SpringRecord(spring, root, model.skeleton));
        }
    }
    for (const Source& effect : costume["effects"].Items()) config["Effects"].push_back(EffectRecord(effect));
    // Added even when both lists are empty.
    bundle.Add(model.name + "_config.cloth", config.dump());
}

}  // namespace Content::Models
