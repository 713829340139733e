/// The effects and swinging bones that a piece of clothing brings. A ".cloth" file holds it as JSON.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace Modules {

struct EffectElement {
    std::string EffectName;
    /// A bone, "root" for the model, or "Bip002" for the ground under the avatar.
    std::string RootName;
    Vec3 LocalOffset{0};
    Vec3 LocalEuler{0};
    FIELDS(EffectName, RootName, LocalOffset, LocalEuler)
};

struct BoneInfo {
    std::string BoneName;
    /// The parent bone.
    std::string RootName;
    Vec3 LocalPos{0};
    Vec3 LocalEuler{0};
    std::vector<std::string> ChildList;
    FIELDS(BoneName, RootName, LocalPos, LocalEuler, ChildList)
};

struct SpringBoneElement {
    std::string RootBone;
    std::vector<BoneInfo> Bones;
    float m_Radius = 0;
    float m_Damping = 0;
    float m_Elasticity = 0;
    float m_Stiffness = 0;
    float m_Inert = 0;
    FIELDS(RootBone, Bones, m_Radius, m_Damping, m_Elasticity, m_Stiffness, m_Inert)
};

class ClothConfigData final : public Asset {
    REFLECTED(ClothConfigData, Asset)

    std::vector<EffectElement> Effects;
    std::vector<SpringBoneElement> SpringBones;
    FIELDS(Effects, SpringBones)
};

}  // namespace Modules
