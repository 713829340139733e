/// The enumerations of clubs, with the values they have on the wire.
#pragma once

#include <cstdint>

#include "engine/reflect/Enum.h"
#include "types/Jurisdiction.h"

namespace Common {

NAMED_ENUM(EDanceTroupePostID, uint32_t, EDanceTroupePostID_None, EDanceTroupePostID_Leader,
           EDanceTroupePostID_ViceLeader, EDanceTroupePostID_Member, EDanceTroupePostID_Custom);

/// The operations of which a player has only so many a day.
NAMED_ENUM(EDanceTroupeOperationType, uint8_t, EDanceTroupeOperationType_None, EDanceTroupeOperationType_CheckIn,
           EDanceTroupeOperationType_DrawEgg, EDanceTroupeOperationType_Villa, EDanceTroupeOperationType_GroupPet,
           EDanceTroupeOperationType_ToolChest);

/// The club's base (its villa) and the club's pet.
NAMED_ENUM(EDanceTroupeFacilityType, uint8_t, EDanceTroupeFacilityType_Villa, EDanceTroupeFacilityType_GroupPet,
           EDanceTroupeFacilityType_Max);

/// One draw or ten.
NAMED_ENUM(EDanceTroupeDrawEggType, uint8_t, EDanceTroupeDrawEggType_Once, EDanceTroupeDrawEggType_Ten);

/// Kinds of a club building's limit.
NAMED_ENUM(eBaseBuildType, uint8_t, BaseBuild, PetBuild, ToolChest);

/// What the post editing window was opened for.
NAMED_ENUM(ePostType, uint8_t, Min, AddPost, ModifyPost, Max);

}  // namespace Common
