/// The bones that a piece of clothing is bound to, by name. A ".skinned" file holds it as JSON:
/// {"BoneNames": ["Hips", "Spine"], "RootBone": "Hips"}.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

class SkinnedInfo final : public Engine::Asset {
    REFLECTED(SkinnedInfo, Asset)

    std::vector<std::string> BoneNames;
    std::string RootBone;
    FIELDS(BoneNames, RootBone)
};
