/// The id of each feature's red-dot tree.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

// The values run from 0 in the order written, ActivitySevenDay being 0 and TaskSystem 1, so a name
// put in between renumbers all that come after it.
NAMED_ENUM(SystemType, int32_t, ActivitySevenDay, TaskSystem, DanceClubSystem, AttainmentSystem, RechargeCumulative,
           ActivityGroupBuy, VIP, RoomExtendSystem, TrainCampSystem, SocialSystem, PlayerInfoSystem, HUD, ActivityHub,
           Bp, Bag, Bingo, Celebration, DesignerStore, DancerParty, KeepCharge, DailyCheckIn, LevelRoad, FriendToghter,
           KeepSign, Magazine, FightSprite, ActivityDisCount, PetSystem, FamilySystem, ClothShopSystem);

}  // namespace Common
