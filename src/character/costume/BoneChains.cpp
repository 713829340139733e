/*
 * Grows chains of extra bones on an avatar from a description and takes them away again. Growing
 * creates the nodes from the root down, registers each with the player by name, and adds one
 * spring component on the model root to move them. Cutting undoes this in the order springs,
 * registrations, nodes, because the first two steps still read the nodes.
 */
#include "character/costume/BoneChains.h"

#include "character/Player.h"
#include "character/costume/ClothConfigData.h"
#include "engine/animation/SpringChain.h"
#include "engine/base/Log.h"

namespace Modules {
namespace {

// The result points into the chain's own list, so it is valid as long as that list is unchanged.
// Of two bones with one name, the first is found.
const BoneInfo* FindBone(const SpringBoneElement& chain, const std::string& name) {
    const auto found = std::ranges::find(chain.Bones, name, &BoneInfo::BoneName);
    if (found != chain.Bones.end()) return &*found;
    Log::Warning("The bone chain {} does not describe its bone {}", chain.RootBone, name);
    return nullptr;
}

/// `grown` keeps a chain that lists a bone twice from going round in circles.
Node& GrowBone(Player& owner, const SpringBoneElement& chain, const BoneInfo& info,
               std::vector<const BoneInfo*>& grown) {
    const Handle<Node> parent = owner.GetBone(info.RootName);
    if (!parent) Log::Warning("The bone chain {} hangs on {}, which the avatar lacks", chain.RootBone, info.RootName);

    Node& bone = Node::Create(info.BoneName, parent ? parent : owner.ModelRoot());
    bone.SetLocalPosition(info.LocalPos);
    bone.SetLocalEuler(info.LocalEuler);
    // Must come before the children are grown, as they look up their parent by name through
    // GetBone.
    owner.AddBone(info.BoneName, bone);
    grown.push_back(&info);

    for (const std::string& name : info.ChildList) {
        // If A lists B and B lists A, A is already in `grown` when B is handled, and the recursion
        // ends.
        const BoneInfo* child = FindBone(chain, name);
        if (child && std::ranges::count(grown, child) == 0) GrowBone(owner, chain, *child, grown);
    }
    return bone;
}

void AddSpring(Player& owner, const SpringBoneElement& chain, Node& root) {
    auto& spring = owner.ModelRoot()->AddComponent<SpringChain>();
    spring.root = root;
    spring.radius = chain.m_Radius;
    spring.damping = chain.m_Damping;
    spring.elasticity = chain.m_Elasticity;
    spring.stiffness = chain.m_Stiffness;
    spring.inertia = chain.m_Inert;
    spring.colliders = owner.BoneColliderList();
}

void Unregister(Player& owner, const Node& bone) {
    // The name may by now belong to another node, whose entry has to stay.
    if (owner.GetBone(bone.Name()).Get() == &bone) owner.RemoveBone(bone.Name());
    for (const Node* child : bone.Children()) Unregister(owner, *child);
}

void RemoveSpringsInside(Player& owner, const Node& root) {
    // Collected first, so that destroying a spring cannot disturb the walk over the components.
    std::vector<SpringChain*> springs;
    for (const auto& component : owner.ModelRoot()->Components()) {
        auto* spring = dynamic_cast<SpringChain*>(component.get());
        if (spring && spring->root && spring->root->IsInside(root)) springs.push_back(spring);
    }
    for (SpringChain* spring : springs) spring->Destroy();
}

}  // namespace

Handle<Node> GrowBoneChain(Player& owner, const SpringBoneElement& chain) {
    const BoneInfo* rootInfo = FindBone(chain, chain.RootBone);
    if (!rootInfo) return nullptr;
    // Comes after the check of the description, so a chain without a described root leaves the old
    // one in place.
    if (const Handle<Node> old = owner.GetBone(chain.RootBone)) CutBoneChain(owner, *old);

    std::vector<const BoneInfo*> grown;
    Node& root = GrowBone(owner, chain, *rootInfo, grown);
    AddSpring(owner, chain, root);
    return root;
}

void CutBoneChain(Player& owner, Node& root) {
    RemoveSpringsInside(owner, root);
    Unregister(owner, root);
    root.Destroy();
}

}  // namespace Modules
