/// The attainment block: achievements and titles.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct AttainmentMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ATTAINMENT> {
    Slot<struct GameMsg_S2C_Attainment_SyncInfo> syncAttainmentInfo;
    Slot<struct GameMsg_S2C_Attainment_UpdateStatistics> syncAttainmentInfoStatistics;
    Slot<struct GameMsg_S2C_Attainment_GetRewardRes> attainmentGetRewardRes;
    Slot<struct GameMsg_S2C_Attainment_GetPointRewardRes> attainmentGetPointRewardRes;
    Slot<struct GameMsg_S2C_Title_Update> syncTitleUpdate;
    Slot<struct GameMsg_S2C_Title_Remove> syncTitleRemove;
    Slot<struct GameMsg_S2C_Title_EquipRes> titleEquipRes;
};

class AttainmentOperations {
    using Slots = AttainmentMsgProcesser;

public:
    Request<struct GameMsg_C2S_Attainment_GetReward, &Slots::attainmentGetRewardRes> SendMsgAttainmentGetReward;
    Request<struct GameMsg_C2S_Attainment_GetPointReward, &Slots::attainmentGetPointRewardRes>
        SendMsgAttainmentGetPointReward;
    Request<struct GameMsg_C2S_Title_Equip, &Slots::titleEquipRes> SendMsgTitleEquip;

    Push<&Slots::syncAttainmentInfo> RegPushMsgSyncAttainmentInfo;
    Push<&Slots::syncAttainmentInfoStatistics> RegPushMsgSyncAttainmentUpdateStatistics;
    Push<&Slots::syncTitleUpdate> RegPushMsgSyncTitleUpdate;
    Push<&Slots::syncTitleRemove> RegPushMsgSyncTitleRemove;
};

}  // namespace Modules::Network
