/// Where the face sliders of one sex start. A ".facial" file holds it as JSON.
#pragma once

#include <vector>

#include "character/face/FacialGroupType.h"
#include "core/Game.h"
#include "engine/assets/Asset.h"

namespace Modules {

NAMED_ENUM(FacialModifyType, int32_t, None, PosX, PosY, PosZ, ScaleX, ScaleY, ScaleZ, RotateX, RotateY, RotateZ,
           RotateW);

/// Carried by the files only: faces are shaped with blend shapes, not bones.
struct FacialModifyData {
    std::string boneName;
    FacialModifyType type{};
    float minValue = 0;
    float maxValue = 0;
    float baseValue = 0;
    FIELDS(boneName, type, minValue, maxValue, baseValue)
};

struct FacialModifyGroup {
    FacialGroupType groupType{};
    /// From 0 to 1.
    float value = 0;
    std::vector<FacialModifyData> modifys;
    FIELDS(groupType, value, modifys)
};

class FacialModifyAsset final : public Asset {
    REFLECTED(FacialModifyAsset, Asset)

    std::vector<FacialModifyGroup> group;
    FIELDS(group)
};

}  // namespace Modules
