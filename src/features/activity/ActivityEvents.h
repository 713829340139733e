/// The events of the timed activities.
#pragma once

#include <cstdint>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "types/ActivityTypes.h"
#include "types/IdolRoadRecords.h"

namespace Modules::Event {

/// The server has named the activities that are open.
struct AllActivityDataPushEventArgs : EventOf<AllActivityDataPushEventArgs> {};

/// A new list of open activities has brought the battle pass's record, a blank one when the battle pass is not among
/// them. It comes once the open types are known, before any activity is set up again from the list.
struct IdolRoadListedEventArgs : EventOf<IdolRoadListedEventArgs> {
    Network::ActivityIdolRoad Record;
    FIELDS(Record)
};

/// The roles that the server will not take as targets of an activity's gift or invitation.
struct GetExclusionListResEventArgs : EventOf<GetExclusionListResEventArgs> {
    uint8_t ActivityType = 0;
    std::vector<uint32_t> SetRoleList;
    FIELDS(ActivityType, SetRoleList)
};

/// The login gift was taken.
struct GetLoginGiftRewardResEventArgs : EventOf<GetLoginGiftRewardResEventArgs> {};

/// The seven-day event's reward of that login day was taken.
struct GetSevenDaysLoginRewardResEventArgs : EventOf<GetSevenDaysLoginRewardResEventArgs> {
    uint8_t RewardID = 0;
    FIELDS(RewardID)
};

/// The seven-day event's reward for that time online was taken.
struct SevenDaysOnlineRewardResEventArgs : EventOf<SevenDaysOnlineRewardResEventArgs> {
    uint8_t RewardID = 0;
    FIELDS(RewardID)
};

/// The seven-day event's stamp was taken.
struct GetSevenDaysActiveRewardResEventArgs : EventOf<GetSevenDaysActiveRewardResEventArgs> {
    uint8_t RewardID = 0;
    FIELDS(RewardID)
};

/// An offer of the seven-day event's exchange shop was exchanged.
struct GetActivitySevenDaysExchangeResEventArgs : EventOf<GetActivitySevenDaysExchangeResEventArgs> {
    uint32_t ExchangeID = 0;
    FIELDS(ExchangeID)
};

/// A purchase of the angel box or of the reserve discount's reservation came back.
struct CommonActivityRechargeEventArgs : EventOf<CommonActivityRechargeEventArgs> {
    Common::EActivityType ActivityType{};
    FIELDS(ActivityType)
};

}  // namespace Modules::Event
