/*
 * Finds the avatar's bones by name and hangs helpers on them: colliders for swinging parts and two
 * anchor nodes, at the feet and at the top. `MapBones` fills `m_boneDic`, which the lookups read,
 * so it has to run before the colliders are added or `FootTrans` is first asked for.
 */
#include "character/Player.h"
#include "core/effects/FollowPosition.h"
#include "engine/animation/SpringChain.h"
#include "engine/base/Log.h"

namespace Modules {
namespace {

constexpr float kBoyHeight = 1.5f;
constexpr float kGirlHeight = 1.4f;

/// The body, as swinging hair and skirts feel it. Without a height it is a sphere.
struct BodyCollider {
    const char* bone;
    Axis axis;
    Vec3 center;
    float radius;
    float height = 0;
};

// Each thigh is listed twice, as a sphere and as a longer shape further along the bone, and so
// gets two colliders.
const BodyCollider kBodyColliders[] = {
    {"Bip001 Spine", Axis::Z, {0.06f, -0.01f, 0}, 0.09f, 0.3f},
    {"Bip001 L Calf", Axis::X, {-0.01f, -0.01f, 0.01f}, 0.06f},
    {"Bip001 R Calf", Axis::X, {-0.01f, -0.01f, -0.01f}, 0.06f},
    {"Bip001 Spine1", Axis::Y, {0, 0, 0}, 0.1f},
    {"Bip001 Head", Axis::Y, {0, 0, 0}, 0.04f},
    {"Bip001 L Thigh", Axis::X, {-0.13f, 0.01f, 0}, 0.07f},
    {"Bip001 L Thigh", Axis::X, {-0.28f, 0, 0.01f}, 0.055f, 0.2f},
    {"Bip001 R Thigh", Axis::X, {-0.13f, 0.01f, 0}, 0.07f},
    {"Bip001 R Thigh", Axis::X, {-0.28f, 0, 0.01f}, 0.055f, 0.2f},
};

}  // namespace

Handle<Node> Player::GetBone(const std::string& name) const {
    const auto found = m_boneDic.find(name);
    // An unknown name gives null, which callers have to check.
    return found == m_boneDic.end() ? nullptr : found->second;
}

void Player::AddBone(const std::string& name, Node& bone) {
    // A name that is already known now leads to the new bone.
    m_boneDic[name] = bone;
}

void Player::RemoveBone(const std::string& name) {
    m_boneDic.erase(name);
}

void Player::MapBones(Node& bone) {
    AddBone(bone.Name(), bone);
    // Children come after their parent, so of several nodes with one name the last one visited is
    // found.
    for (Node* child : bone.Children()) MapBones(*child);
}

void Player::AddBoneColliders() {
    for (const BodyCollider& shape : kBodyColliders) {
        const Handle<Node> bone = GetBone(shape.bone);
        if (!bone) {
            Log::Warning("The body {} has no bone \"{}\"", ModelRoot()->Name(), shape.bone);
            // A skeleton that lacks one bone still gets the other colliders.
            continue;
        }
        auto& collider = bone->AddComponent<SpringCollider>();
        collider.axis = shape.axis;
        collider.center = shape.center;
        collider.radius = shape.radius;
        collider.height = shape.height;
        m_colliderList.emplace_back(collider);
    }
}

Handle<Node> Player::Bip001() const {
    return GetBone(std::string(BipHeadName));
}

Handle<Node> Player::FootTrans() {
    // Created on first use and then kept; without a model the result is null.
    if (m_footTrans || !HasModel()) return m_footTrans;

    m_footTrans = Node::Create("FootRoot", ModelRoot());
    auto& follow = m_footTrans->AddComponent<FollowPosition>();
    follow.targetTrans = GetBone(std::string(BipName));
    // The node is set to follow the bone in x and z, that is, across the ground.
    follow.x = true;
    follow.z = true;
    return m_footTrans;
}

Handle<Node> Player::TopTrans() {
    if (m_topTrans || !HasModel()) return m_topTrans;

    m_topTrans = Node::Create("TopTrans", ModelRoot());
    // 1.5 above the model's root for a boy and 1.4 for a girl.
    m_topTrans->SetLocalPosition(kUp * BySex(PlayerSex(), kBoyHeight, kGirlHeight));
    return m_topTrans;
}

}  // namespace Modules
