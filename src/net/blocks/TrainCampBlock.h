/// The train camp block: the training camp.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct TrainCampMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_TRAINCAMP> {
    Slot<struct GameMsg_S2C_TrainCamp_GetMyRankRes> onGetMyRankRes;
    Slot<struct GameMsg_S2C_TrainCmap_NotifyFriendScore> syncFriendScore;
    Slot<struct GameMsg_S2C_TrainCamp_GetFriendScoreRes> onGetFriendScoreRes;
    Slot<struct GameMsg_S2C_TrainCamp_GetAlbumInfoRes> onGetAlbumInfoRes;
    Slot<struct GameMsg_S2C_TrainCamp_GetMusicInfoRes> onGetMusicInfoRes;
    Slot<struct GameMsg_S2C_TrainCamp_GetThemeRewardRes> onGetAlbumRewardRes;
    Slot<struct GameMsg_S2C_TrainCamp_GetAssistedRes> onGetAssistedRes;
    Slot<struct GameMsg_S2C_TrainCamp_StartMusicRes> onStartMusicRes;
};

class TrainCampOperations {
    using Slots = TrainCampMsgProcesser;

public:
    Request<struct GameMsg_C2S_TrainCamp_GetAlbumInfo, &Slots::onGetAlbumInfoRes> SendMsg_TrainCamp_GetAlbumInfo;
    Request<struct GameMsg_C2S_TrainCamp_GetMusicInfo, &Slots::onGetMusicInfoRes> SendMsg_TrainCamp_GetMusicInfo;
    Request<struct GameMsg_C2S_TrainCamp_GetThemeReward, &Slots::onGetAlbumRewardRes> SendMsg_TrainCamp_GetAlbumReward;
    Request<struct GameMsg_C2S_TrainCamp_GetAssisted, &Slots::onGetAssistedRes> SendMsg_TrainCamp_GetAssisted;
    Request<struct GameMsg_C2S_TrainCamp_StartMusic, &Slots::onStartMusicRes> SendMsg_TrainCamp_StartMusic;
    Request<struct GameMsg_C2S_TrainCamp_GetMyRank, &Slots::onGetMyRankRes> SendMsg_TrainCamp_GetMyRank;
    Request<struct GameMsg_C2S_TrainCamp_GetFriendScore, &Slots::onGetFriendScoreRes> SendMsg_TrainCamp_GetFriendScore;

    Push<&Slots::syncFriendScore> RegPushMsgSyncFriendScore;
};

}  // namespace Modules::Network
