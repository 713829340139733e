/// The client's copy of the player's training: album and song records, the theme rewards taken, the friends who have
/// assisted, the total scores; the requests of the training camp, and the scores a song's grades need.
#pragma once

#include <deque>
#include <optional>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/traincamp/TrainCampRecords.h"
#include "types/DanceGradeTypes.h"
#include "types/DanceTypes.h"

namespace Common {
struct Item_t_traincamp_music;
}

namespace Modules {
class MusicData;
}

namespace Modules::Event {
struct CreateRoleResEventArgs;
}

namespace Modules::Network {
struct GameMsg_S2C_TrainCamp_GetAlbumInfoRes;
struct GameMsg_S2C_TrainCamp_GetMusicInfoRes;
struct GameMsg_S2C_TrainCamp_GetThemeRewardRes;
struct GameMsg_S2C_TrainCamp_GetAssistedRes;
struct GameMsg_S2C_TrainCamp_StartMusicRes;
struct GameMsg_S2C_TrainCamp_GetMyRankRes;
struct GameMsg_S2C_TrainCamp_GetFriendScoreRes;
struct GameMsg_S2C_TrainCmap_NotifyFriendScore;
}  // namespace Modules::Network

namespace Modules::Client {

/// A bonus in hundredths of a percent as the shortest decimal: 250 is "2.5", 300 is "3".
std::string BonusPercentText(uint32_t hundredths);

class ClientTrainCamp final : public IClientSystem {
    REFLECTED(ClientTrainCamp, IClientSystem)

    using AlbumInfo = Network::TrainCampAlbumInfo;
    using MusicInfo = Network::TrainCampMusicInfo;
    using ScoreInfo = Network::TrainCampScoreInfo;
    /// Role id to 1, in the order of the slots.
    using Assistants = Engine::OrderedMap<uint32_t, uint8_t>;

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;

    // ---- What is known
    std::optional<AlbumInfo> GetAlbumInfo(int16_t albumID) const;
    /// The indices of the theme's target rewards taken; none before the theme's first album records have come.
    const std::vector<uint8_t>* GetThemeRewardList(uint8_t ThemeID) const;
    /// The S grades over the theme's albums. Counted wide: a theme of many albums passes 255.
    uint32_t GetThemeAllSCount(uint8_t themeID) const;
    bool IsAssistedID(uint32_t roleID) const;
    std::optional<MusicInfo> GetAlbumMusicData(int16_t albumID, uint8_t index) const;
    /// The own place among the friends, counted from 1: before the first friend whose total is below the own, or last
    /// when none is. -1 while the own total is 0.
    int32_t GetSelfInFriendRank() const;

    // ---- Grades
    /// The score that the grade needs in the song; 0 for a song of another mode than the four.
    int32_t GetLevelScore(eDanceGradeLevel level, const Common::Item_t_traincamp_music& config,
                          const MusicData& musicData) const;
    int32_t GetVosScoreLevelParcent(eDanceGradeLevel level) const;
    int32_t GetBubbleScoreLevelParcent(eDanceGradeLevel level) const;
    int32_t GetAuScoreLevelParcent(eDanceGradeLevel level) const;
    int32_t GetTrackScoreLevelParcent(eDanceGradeLevel level) const;
    int32_t DecodePercent(const std::string& str) const;

    /// What one assistant adds to the score, in hundredths of a percent: the assist table's second row.
    uint32_t AssistScoreAddition() const;

    // ---- Requests
    /// Themes and albums are asked for again after this; until then a repeated request only fires its event again.
    void ClearReqID();
    void SendMsgGetAssisted();
    void SendMsgGetAlbumInfo(uint8_t themeID);
    void SendMsgGetMusicInfo(int16_t albumID);
    void SendMsgGetAlbumReward(uint8_t themeID, uint8_t index);
    void SendMsgStartMusic(int16_t albumID, uint8_t orderID, const Assistants& assistPlayer);
    void SendMsgGetMyRank();
    void SendMsgGetFriendScore();

    void CheckRedPoint_Reward(uint8_t themeId);

    // ---- The selection of the training camp's window, which the dance reads too
    uint8_t ChooseThemeID = 0;
    uint32_t ChooseAlbumID = 0;
    uint16_t ChooseMusicIndex = 0;

    std::vector<ScoreInfo> friendScoreList;
    uint8_t MyServerRank = 0;
    uint32_t MyTotalScore = 0;
    uint32_t MyScoreUpdateTime = 0;

private:
    void OnCreateRoleRes(const Event::CreateRoleResEventArgs& event);
    void OnGetAlbumInfoRes(const Network::GameMsg_S2C_TrainCamp_GetAlbumInfoRes& msg);
    void OnGetMusicInfoRes(const Network::GameMsg_S2C_TrainCamp_GetMusicInfoRes& msg, int16_t albumID);
    void OnGetAlbumRewardRes(const Network::GameMsg_S2C_TrainCamp_GetThemeRewardRes& msg, uint8_t themeID,
                             uint8_t index);
    void OnGetAssistedRes(const Network::GameMsg_S2C_TrainCamp_GetAssistedRes& msg);
    void OnStartMusicRes(const Network::GameMsg_S2C_TrainCamp_StartMusicRes& msg);
    void OnGetMyRankRes(const Network::GameMsg_S2C_TrainCamp_GetMyRankRes& msg);
    void OnGetFriendScoreRes(const Network::GameMsg_S2C_TrainCamp_GetFriendScoreRes& msg);
    void SyncFriendScore(const Network::GameMsg_S2C_TrainCmap_NotifyFriendScore& msg);
    void SortFriendScores();

    Engine::OrderedMap<int16_t, AlbumInfo> dicAlbumInfo;
    Engine::OrderedMap<uint8_t, std::vector<uint8_t>> dicThemeReward;
    Engine::OrderedMap<int16_t, Engine::OrderedMap<uint8_t, MusicInfo>> dicMusicInfo;
    std::vector<uint32_t> assistedIDList;
    std::vector<uint8_t> reqThemeID;
    std::vector<int16_t> reqAlbumMusicID;
    /// Themes of album-record requests still unanswered, the oldest first: the replies come in that order.
    std::deque<uint8_t> sendThemeList;
    FIELDS(ChooseThemeID, ChooseAlbumID, ChooseMusicIndex, friendScoreList, MyServerRank, MyTotalScore,
           MyScoreUpdateTime, dicAlbumInfo, dicThemeReward, dicMusicInfo, assistedIDList, reqThemeID, reqAlbumMusicID)
};

}  // namespace Modules::Client
