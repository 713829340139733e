/// The kinds of timed activities, what ends one, and where it is shown.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(EActivityType, uint32_t, eNone, eAcumlogin, eSevendays, eNewPlayerLoginGift, eRechargeCumulative, eLimitbuy,
           eBingo, eGroupBuy, ePyramid, eDailySignIn, eNotice, eQuestionnaire, eBp, eDesignerstore, eDancerParty,
           eCelebration, eKeeprecharge, eContinuousCheckIn, eInviteFriend, eReservationDiscount, eCelebrationExchange,
           eCelebrationMallExchange, eFightSprite, eLuckyBox);

/// The end date, or a number of days after the role's creation.
NAMED_ENUM(EActivityLimitType, uint32_t, eNo, eCreatRole);

/// On its own, on one of the hub's two kinds of tab, or as a button of the celebration.
NAMED_ENUM(EActivityShowType, uint32_t, eOutHub, eDaily, eLimit, eInParty);

}  // namespace Common
