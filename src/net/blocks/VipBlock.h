/// The VIP block: VIP levels and privileges.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct VipMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_VIP> {
    Slot<struct GameMsg_S2C_SyncVipData> SyncVipDataAct;
    Slot<struct GameMsg_S2C_GetVipLevelRewardRes> GetVipLevelRewardAct;
    Slot<struct GameMsg_S2C_GetDailyVipRewardRes> GetDailyVipRewardAct;
    Slot<struct GameMsg_S2C_HideVipRes> HideVipAct;
    Slot<struct GameMsg_S2C_ChangeVIPNameColorRes> ChangeVIPNameColorRes;
};

class VipOperations {
    using Slots = VipMsgProcesser;

public:
    Request<struct GameMSG_C2S_GetVipLevelReward, &Slots::GetVipLevelRewardAct> SendMsgGetVipLevelReward;
    Request<struct GameMsg_C2S_GetDailyVipReward, &Slots::GetDailyVipRewardAct> SendGetDailyVipRewardRes;
    Request<struct GameMsg_C2S_HideVip, &Slots::HideVipAct> SendMsgHideVipRes;
    Request<struct GameMsg_C2S_ChangeVIPNameColor, &Slots::ChangeVIPNameColorRes> SendMsgChangeVIPNameColor;

    Push<&Slots::SyncVipDataAct> RegPushMsgSyncVipData;
};

}  // namespace Modules::Network
