/// The training camp's messages. Replies of album and song records name no theme or album: the client pairs them with
/// its requests by order.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "features/traincamp/TrainCampRecords.h"
#include "net/Message.h"

namespace Modules::Network {

struct GameMsg_C2S_TrainCamp_GetMyRank
    : Message<GameMsg_C2S_TrainCamp_GetMyRank, GameMsgType::MSG_C2S_TrainCamp_GetMyRank> {};

struct GameMsg_S2C_TrainCamp_GetMyRankRes
    : Message<GameMsg_S2C_TrainCamp_GetMyRankRes, GameMsgType::MSG_S2C_TrainCamp_GetMyRankRes> {
    /// 0 while unranked.
    uint8_t m_nMyServerRank = 0;
    // While this is 0, the client gives the player no place among the friends: GetSelfInFriendRank
    // returns -1.
    uint32_t m_nTotalScore = 0;
    uint32_t m_nScoreUpdateTime = 0;
    FIELDS(m_nMyServerRank, m_nTotalScore, m_nScoreUpdateTime)
};

// Pushed by the server without a request; the client registers a handler for it at start. The
// spelling TrainCmap is shared by the struct and its GameMsgType value, so a change has to cover
// both and the handler.
struct GameMsg_S2C_TrainCmap_NotifyFriendScore
    : Message<GameMsg_S2C_TrainCmap_NotifyFriendScore, GameMsgType::MSG_S2C_TrainCmap_NotifyFriendScore> {
    // The friend's complete record, not a difference: it overwrites the entry with the same
    // m_nRoleID.
    TrainCampScoreInfo scoreInfo;
    FIELDS(scoreInfo)
};

struct GameMsg_C2S_TrainCamp_GetFriendScore
    : Message<GameMsg_C2S_TrainCamp_GetFriendScore, GameMsgType::MSG_C2S_TrainCamp_GetFriendScore> {};

struct GameMsg_S2C_TrainCamp_GetFriendScoreRes
    : Message<GameMsg_S2C_TrainCamp_GetFriendScoreRes, GameMsgType::MSG_S2C_TrainCamp_GetFriendScoreRes> {
    // May come in any order, since the client sorts it by total on arrival.
    std::vector<TrainCampScoreInfo> m_listFriendScore;
    FIELDS(m_listFriendScore)
};

/// The server's ranking, a page at a time. The client shows no such page.
struct GameMsg_C2S_TrainCamp_GetServerRank
    : Message<GameMsg_C2S_TrainCamp_GetServerRank, GameMsgType::MSG_C2S_TrainCamp_GetServerRank> {
    uint8_t m_nCount = 0;
    uint8_t m_nPage = 0;
    FIELDS(m_nCount, m_nPage)
};

// Counts, page and keys are single bytes, so m_nTotalCount cannot pass 255.
struct GameMsg_S2C_TrainCamp_GetServerRankRes
    : Message<GameMsg_S2C_TrainCamp_GetServerRankRes, GameMsgType::MSG_S2C_TrainCamp_GetServerRankRes> {
    uint8_t m_nMyRank = 0;
    uint8_t m_nPage = 0;
    uint8_t m_nTotalCount = 0;
    Engine::OrderedMap<uint8_t, TrainCampRankRoleInfo> m_mapRank;
    FIELDS(m_nMyRank, m_nPage, m_nTotalCount, m_mapRank)
};

struct GameMsg_C2S_TrainCamp_GetAlbumInfo
    : Message<GameMsg_C2S_TrainCamp_GetAlbumInfo, GameMsgType::MSG_C2S_TrainCamp_GetAlbumInfo> {
    uint8_t m_nThemeID = 0;
    FIELDS(m_nThemeID)
};

struct GameMsg_S2C_TrainCamp_GetAlbumInfoRes
    : Message<GameMsg_S2C_TrainCamp_GetAlbumInfoRes, GameMsgType::MSG_S2C_TrainCamp_GetAlbumInfoRes> {
    /// The theme's target rewards already taken, by index.
    std::vector<uint8_t> m_setReward;
    // Each record names its album, so these can be filed without the theme. m_setReward cannot,
    // and needs the client's queue of requested themes.
    std::vector<TrainCampAlbumInfo> m_listInfos;
    FIELDS(m_setReward, m_listInfos)
};

struct GameMsg_C2S_TrainCamp_GetMusicInfo
    : Message<GameMsg_C2S_TrainCamp_GetMusicInfo, GameMsgType::MSG_C2S_TrainCamp_GetMusicInfo> {
    // Signed 16 bits, the same type that keys the client's album and song maps.
    int16_t m_nAlbumID = 0;
    FIELDS(m_nAlbumID)
};

struct GameMsg_S2C_TrainCamp_GetMusicInfoRes
    : Message<GameMsg_S2C_TrainCamp_GetMusicInfoRes, GameMsgType::MSG_S2C_TrainCamp_GetMusicInfoRes> {
    // Each song carries its m_nOrderID, which is its key within the album; the album itself is not
    // named.
    std::vector<TrainCampMusicInfo> m_listInfos;
    FIELDS(m_listInfos)
};

struct GameMsg_C2S_TrainCamp_GetThemeReward
    : Message<GameMsg_C2S_TrainCamp_GetThemeReward, GameMsgType::MSG_C2S_TrainCamp_GetThemeReward> {
    uint8_t m_nThemeID = 0;
    // Counts from 0, as the position in the theme's array of target rewards.
    uint8_t m_nRewardIndex = 0;
    FIELDS(m_nThemeID, m_nRewardIndex)
};

// Carries nothing but the result code. Theme and index come from the context that the client bound
// to the callback, so the reply alone does not tell which reward was meant.
struct GameMsg_S2C_TrainCamp_GetThemeRewardRes
    : Message<GameMsg_S2C_TrainCamp_GetThemeRewardRes, GameMsgType::MSG_S2C_TrainCamp_GetThemeRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_TrainCamp_GetAssisted
    : Message<GameMsg_C2S_TrainCamp_GetAssisted, GameMsgType::MSG_C2S_TrainCamp_GetAssisted> {};

struct GameMsg_S2C_TrainCamp_GetAssistedRes
    : Message<GameMsg_S2C_TrainCamp_GetAssistedRes, GameMsgType::MSG_S2C_TrainCamp_GetAssistedRes> {
    // The full list of roles that have assisted; it replaces what the client held.
    std::vector<uint32_t> m_setRoleID;
    FIELDS(m_setRoleID)
};

struct GameMsg_C2S_TrainCamp_StartMusic
    : Message<GameMsg_C2S_TrainCamp_StartMusic, GameMsgType::MSG_C2S_TrainCamp_StartMusic> {
    int16_t m_nAlbumID = 0;
    // The song's order id within the album, the same number that GetAlbumMusicData takes as its
    // index.
    uint8_t m_nOrderID = 0;
    /// Role id to 1, in the order of the slots.
    Engine::OrderedMap<uint32_t, uint8_t> m_mapAssistPlayer;
    FIELDS(m_nAlbumID, m_nOrderID, m_mapAssistPlayer)
};

struct GameMsg_S2C_TrainCamp_StartMusicRes
    : Message<GameMsg_S2C_TrainCamp_StartMusicRes, GameMsgType::MSG_S2C_TrainCamp_StartMusicRes> {
    uint32_t m_nMsgCode = 0;
    // Read only after the code was accepted. The client adds these roles to its assisted list and
    // skips those already there, as the vector itself does not rule out repeats.
    std::vector<uint32_t> m_setAssistPlayer;
    FIELDS(m_nMsgCode, m_setAssistPlayer)
};

}  // namespace Modules::Network
