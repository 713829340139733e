/// The settings that the server keeps for a role.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(EPlayerSwitch, uint8_t, EPlayerSwitch_FriendApply, EPlayerSwitch_DanceScene, EPlayerSwitch_DanceCameraMove,
           EPlayerSwitch_DanceMusic, EPlayerSwitch_DanceNPC, EPlayerSwitch_ScenePlayerEffects,
           EPlayerSwitch_KinfolkInvite, EPlayerSwitch_Max);

using PlayerSwitches = Engine::OrderedMap<EPlayerSwitch, bool>;

}  // namespace Common
