/// The animations that a worn item can bring in place of the avatar's own.
#pragma once

#include <string>

#include "core/Game.h"
#include "types/ItemTypes.h"

namespace Modules {

enum class CostumesAnimType {
    CostumeAnim_None,
    CostumeAnim_Move,
    CostumeAnim_Idle,
    CostumeAnim_Enter,
    CostumeAnim_Rest
};

struct CostumesAnimData {
    uint32_t CostumeID = 0;
    ItemCoustum_2rdType ItemType{};
    float MoveSpeed = 0;
    std::string EnterEffectName;
};

}  // namespace Modules
