/// The groups of achievements, and the events that they count.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

// Values run from 0, so `EAttainmentType_Dance` is 1, `EAttainmentType_RoadGrowth` is 5 and
// `EAttainmentType_Max` is 6. A new group belongs just before `EAttainmentType_Max`; put anywhere
// earlier, it shifts the numbers after it.
NAMED_ENUM(EAttainmentType, uint8_t, EAttainmentType_None, EAttainmentType_Dance, EAttainmentType_ClothCollect,
           EAttainmentType_SocialContact, EAttainmentType_DanceTroupe, EAttainmentType_RoadGrowth, EAttainmentType_Max);

// Numbered from 0 by position: `EAttainmentEvent_Hair` is 7, `EAttainmentEvent_GemSpend` 29 and
// `EAttainmentEvent_Max` 30. `EAchievementType_InteractiveAction`, at 18, has another prefix, so
// code that builds or matches names by prefix must allow for it.
NAMED_ENUM(EAttainmentEvent, uint8_t, EAttainmentEvent_None, EAttainmentEvent_BubbleGradeS,
           EAttainmentEvent_AuditionGradeS, EAttainmentEvent_SMGradeS, EAttainmentEvent_TrackGradeS,
           EAttainmentEvent_NumberOne, EAttainmentEvent_Dancers, EAttainmentEvent_Hair, EAttainmentEvent_Coat,
           EAttainmentEvent_Pants, EAttainmentEvent_Shoes, EAttainmentEvent_Suit, EAttainmentEvent_Back,
           EAttainmentEvent_Horse, EAttainmentEvent_BigHorn, EAttainmentEvent_Friend, EAttainmentEvent_SendReward,
           EAttainmentEvent_RecvReward, EAchievementType_InteractiveAction, EAttainmentEvent_Contribute,
           EAttainmentEvent_TroupeSignIn, EAttainmentEvent_YachtTravel, EAttainmentEvent_YachtSupply,
           EAttainmentEvent_Level, EAttainmentEvent_Login, EAttainmentEvent_LuckClub, EAttainmentEvent_OpenGift,
           EAttainmentEvent_GoldSpend, EAttainmentEvent_PtSpend, EAttainmentEvent_GemSpend, EAttainmentEvent_Max);

}  // namespace Common
