/// A model as its recipe describes it: bones, nodes with meshes, and clips.
#pragma once

#include "tools/content/models/ClipBaker.h"

namespace Content::Models {

struct Morph {
    std::string name;
    /// One for each point of the mesh.
    std::vector<Vec3> offsets;
};

struct ModelNode {
    std::string name;
    /// An earlier node, or -1 for the model's root.
    int parent = -1;
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};
    Surface surface;
    std::vector<Morph> morphs;
    /// Where its `active`, `layer`, `holds` and `components` are written.
    Source recipe;

    bool IsSkinned() const { return !surface.points.empty() && surface.points.front().influences[0].weight > 0; }
    /// The bones that the mesh follows, in ascending order.
    std::vector<int> Joints() const;
};

struct Model {
    std::string name;
    Source recipe;
    Skeleton skeleton;
    /// The first nodes are the skeleton's bones, in its order.
    std::vector<ModelNode> nodes;
    std::vector<BakedClip> clips;
    /// A costume's bones are its wearer's, so they stay out of its scene.
    bool borrowsBones = false;

    /// Every mesh at rest, in the model's space.
    Surface Whole() const;
};

/// A skeleton's nodes and nothing else, as a file of clips needs them.
Model BareModel(std::string name, Skeleton skeleton);
Model BuildModel(const Source& recipe, const Cookbook& cookbook);

}  // namespace Content::Models
