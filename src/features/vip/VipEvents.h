/// The events of VIP levels, recharges, month cards and special gifts. All are fired at once.
#pragma once

#include "commons/player/VipLevelEvents.h"
#include "commons/vip/VipTypes.h"
#include "core/event/GameEventArgs.h"
#include "features/vip/VipMessages.h"

namespace Modules::Event {

/// Fired after every sync of the VIP data, once `ClientVip` holds the new level.
struct VipGrowthEventArgs : EventOf<VipGrowthEventArgs> {};

struct GetVipLevelRewardResEventArgs : EventOf<GetVipLevelRewardResEventArgs> {
    uint32_t VipLevel = 0;
    FIELDS(VipLevel)
};

struct GetDailyVipRewardResEventArgs : EventOf<GetDailyVipRewardResEventArgs> {
    uint32_t VipLevel = 0;
    FIELDS(VipLevel)
};

struct GetHideVipEventArgs : EventOf<GetHideVipEventArgs> {
    bool HideVip = false;
    FIELDS(HideVip)
};

struct GetMonthCardInfoResEventArgs : EventOf<GetMonthCardInfoResEventArgs> {};

struct GetMonthCardDailyRewardsResEventArgs : EventOf<GetMonthCardDailyRewardsResEventArgs> {
    Network::GameMsg_S2C_GetMonthCardDailyRewardsRes Msg;
    FIELDS(Msg)
};

struct GetMonthCardRechargeRewardsResEventArgs : EventOf<GetMonthCardRechargeRewardsResEventArgs> {
    uint32_t MonthCardId = 0;
    FIELDS(MonthCardId)
};

struct SyncSpecialGiftResEventArgs : EventOf<SyncSpecialGiftResEventArgs> {
    Network::GameMsg_S2C_SyncSpecialGiftRewards Msg;
    FIELDS(Msg)
};

/// The state of the first recharge's reward may have changed.
struct GetChargeInfoResEventArgs : EventOf<GetChargeInfoResEventArgs> {
    FirstRechargeType CurType = FirstRechargeType::NoRecharge;
    FIELDS(CurType)
};

struct GetFirstRechargeRewardEventArg : EventOf<GetFirstRechargeRewardEventArg> {};

/// A recharge is complete.
struct ChargeOrderResEventArgs : EventOf<ChargeOrderResEventArgs> {
    Network::GameMsg_S2C_UpdateCharge OrderRes;
    FIELDS(OrderRes)
};

/// Asks the VIP window to show the page of `Tag`, an `EvipPanleTag`.
struct InnerToChargeEventArgs : EventOf<InnerToChargeEventArgs> {
    int32_t Tag = 0;
    FIELDS(Tag)
};

/// A cumulative-recharge reward was taken.
struct GetRechargeCumulativeRewardResEventArgs : EventOf<GetRechargeCumulativeRewardResEventArgs> {
    uint32_t RewardID = 0;
    FIELDS(RewardID)
};

/// An accumulated-day reward of the continuous recharge was taken, `Day` its threshold; 0 after an update push.
struct GetAccumDayRewardResEventArgs : EventOf<GetAccumDayRewardResEventArgs> {
    uint32_t Day = 0;
    FIELDS(Day)
};

struct GetKeepDayRewardResEventArgs : EventOf<GetKeepDayRewardResEventArgs> {};

/// A daily gem task's reward was taken; `TaskID` 0 after an update push.
struct GetKeepChargeTaskRewardResEventArgs : EventOf<GetKeepChargeTaskRewardResEventArgs> {
    uint32_t TaskID = 0;
    FIELDS(TaskID)
};

/// A designer-store gift was bought; its windows redraw their gift cells.
struct ChargeCallBackDesignerstoreArgs : EventOf<ChargeCallBackDesignerstoreArgs> {
    uint32_t m_nRechargeID = 0;
    FIELDS(m_nRechargeID)
};

}  // namespace Modules::Event
