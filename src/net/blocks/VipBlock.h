/// The VIP block: VIP levels and privileges.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct VipMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_VIP> {};

class VipOperations {
public:
    // The request type begins with GameMSG, not GameMsg, and C++ names are case-sensitive, so the
    // capitals matter.
    Request<struct GameMSG_C2S_GetVipLevelReward, struct GameMsg_S2C_GetVipLevelRewardRes> SendMsgGetVipLevelReward;
    // The member ends in Res, as SendMsgHideVipRes does, yet it is a request whose reply is the
    // second type.
    Request<struct GameMsg_C2S_GetDailyVipReward, struct GameMsg_S2C_GetDailyVipRewardRes> SendGetDailyVipRewardRes;
    Request<struct GameMsg_C2S_HideVip, struct GameMsg_S2C_HideVipRes> SendMsgHideVipRes;
    Request<struct GameMsg_C2S_ChangeVIPNameColor, struct GameMsg_S2C_ChangeVIPNameColorRes> SendMsgChangeVIPNameColor;

    Push<struct GameMsg_S2C_SyncVipData> RegPushMsgSyncVipData;
};

}  // namespace Modules::Network
