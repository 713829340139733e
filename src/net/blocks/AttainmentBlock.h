/// The attainment block: achievements and titles.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Ties the attainment type number to its processer and lists the messages of achievements and
// titles. A Request names a message and its reply, a Push only the message received.
struct AttainmentMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ATTAINMENT> {};

class AttainmentOperations {
public:
    Request<struct GameMsg_C2S_Attainment_GetReward, struct GameMsg_S2C_Attainment_GetRewardRes>
        SendMsgAttainmentGetReward;
    Request<struct GameMsg_C2S_Attainment_GetPointReward, struct GameMsg_S2C_Attainment_GetPointRewardRes>
        SendMsgAttainmentGetPointReward;
    // Titles have this one request; their updates and removals come as the two Title pushes below.
    Request<struct GameMsg_C2S_Title_Equip, struct GameMsg_S2C_Title_EquipRes> SendMsgTitleEquip;

    Push<struct GameMsg_S2C_Attainment_SyncInfo> RegPushMsgSyncAttainmentInfo;
    Push<struct GameMsg_S2C_Attainment_UpdateStatistics> RegPushMsgSyncAttainmentUpdateStatistics;
    Push<struct GameMsg_S2C_Title_Update> RegPushMsgSyncTitleUpdate;
    Push<struct GameMsg_S2C_Title_Remove> RegPushMsgSyncTitleRemove;
};

}  // namespace Modules::Network
