/// The events of the regular events' claims. All are fired at once.
#pragma once

#include <vector>

#include "core/event/GameEventArgs.h"
#include "features/activity/regularevents/RegularEventMessages.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// A compensation offer was taken, with what it gave.
struct GetCompensateRewarResEventArgs : EventOf<GetCompensateRewarResEventArgs> {
    uint8_t RewardID = 0;
    std::vector<ItemInfo> ListReward;
    FIELDS(RewardID, ListReward)
};

/// That day of the daily sign-in was signed in.
struct ActivityDailySigninEventArgs : EventOf<ActivityDailySigninEventArgs> {
    uint32_t CurSignDay = 0;
    FIELDS(CurSignDay)
};

/// That day of the continuous sign-in was signed in or made up.
struct KeepSignInGetRewardResEventArgs : EventOf<KeepSignInGetRewardResEventArgs> {
    uint32_t Day = 0;
    FIELDS(Day)
};

/// The notices that are current, by id.
struct ActivityNoticeResEventArgs : EventOf<ActivityNoticeResEventArgs> {
    std::vector<uint8_t> NoticeIdList;
    FIELDS(NoticeIdList)
};

/// The invitation record changed: a code was accepted, rewards were taken (`HaveReward`, with them) or the progress
/// moved.
struct EnterInviteGroupEventArgs : EventOf<EnterInviteGroupEventArgs> {
    Network::ActivityInviteFriend Data;
    bool HaveReward = false;
    std::vector<ItemInfo> RewardList;
    FIELDS(Data, HaveReward, RewardList)
};

}  // namespace Modules::Event
