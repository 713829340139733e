/// The train camp block: the training camp.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct TrainCampMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_TRAINCAMP> {};

class TrainCampOperations {
public:
    Request<struct GameMsg_C2S_TrainCamp_GetAlbumInfo, struct GameMsg_S2C_TrainCamp_GetAlbumInfoRes>
        SendMsg_TrainCamp_GetAlbumInfo;
    Request<struct GameMsg_C2S_TrainCamp_GetMusicInfo, struct GameMsg_S2C_TrainCamp_GetMusicInfoRes>
        SendMsg_TrainCamp_GetMusicInfo;
    // The member speaks of an album where both message types speak of a theme, so search for the
    // theme names when tracing this call.
    Request<struct GameMsg_C2S_TrainCamp_GetThemeReward, struct GameMsg_S2C_TrainCamp_GetThemeRewardRes>
        SendMsg_TrainCamp_GetAlbumReward;
    Request<struct GameMsg_C2S_TrainCamp_GetAssisted, struct GameMsg_S2C_TrainCamp_GetAssistedRes>
        SendMsg_TrainCamp_GetAssisted;
    Request<struct GameMsg_C2S_TrainCamp_StartMusic, struct GameMsg_S2C_TrainCamp_StartMusicRes>
        SendMsg_TrainCamp_StartMusic;
    Request<struct GameMsg_C2S_TrainCamp_GetMyRank, struct GameMsg_S2C_TrainCamp_GetMyRankRes>
        SendMsg_TrainCamp_GetMyRank;
    // Friend scores have two message types: the reply to this request and the one pushed through
    // RegPushMsgSyncFriendScore. A change to one leaves the other as it was.
    Request<struct GameMsg_C2S_TrainCamp_GetFriendScore, struct GameMsg_S2C_TrainCamp_GetFriendScoreRes>
        SendMsg_TrainCamp_GetFriendScore;

    // The spelling TrainCmap is part of the type's name; writing TrainCamp here would declare
    // another type.
    Push<struct GameMsg_S2C_TrainCmap_NotifyFriendScore> RegPushMsgSyncFriendScore;
};

}  // namespace Modules::Network
