/// The room's dance settings and its choice of songs, and the round's only way to and from the server.
#pragma once

#include <optional>

#include "commons/music/SongItemData.h"
#include "core/module/IClientSystem.h"
#include "dance/DanceMessages.h"

namespace Modules::Client {

struct ClientDanceData {
    void ChangeDanceInfo(const DanceInfo& info);

    DanceDifficultyLevel SongLevel{};
    /// 0 is a random song.
    uint32_t SongID = 0;
    DanceModeType DanceMode{};
    int32_t SceneID = 0;
    uint8_t ReverseKeyCount = 0;
    /// The check code of the round that was announced last.
    std::string CheckKey;
    FIELDS(SongLevel, SongID, DanceMode, SceneID, ReverseKeyCount, CheckKey)
};

class ClientDance final : public IClientSystem {
    REFLECTED(ClientDance, IClientSystem)

    using SongList = std::vector<std::shared_ptr<SongItemData>>;

    void Init() override;
    void RegisterMessage() override;
    void Clear() override;

    // ---- The room's settings

    uint32_t CurrentMusicID() const;
    void set_CurrentMusicID(uint32_t musicID);
    DanceModeType CurrentDanceMode() const;
    void set_CurrentDanceMode(DanceModeType mode);
    DanceDifficultyLevel CurrentDanceDiff() const;
    void set_CurrentDanceDiff(DanceDifficultyLevel difficulty);
    int32_t CurrentSceneID() const;
    void set_CurrentSceneID(int32_t sceneID);

    /// New songs first, then by falling id; under `All`, after an entry for a random song. Every song has every
    /// difficulty.
    SongList GetSetRoomSongListByLanguage(MusicLanguage language, DanceModeType mode,
                                          DanceDifficultyLevel difficulty) const;
    void SendMsgChangeDanceInfo(const DanceInfo& info);

    // ---- The round

    void SendMsgStartDance();
    void SendMsgPreparingProgress(uint32_t progress);
    void SendMsgWaitToStart();
    /// Signs it with the round's check code.
    void SendMsgSyncDanceScore(Network::GameMsg_C2S_SyncRoundScore msg);
    void SendMsgWaitToEnd();
    void SendMsgQuitHalfway();

    ClientDanceData danceData;
    /// The player's total in the last round.
    int32_t SelfTotalScore = 0;

private:
    void InitAllSongData();

    void OnChangeDanceInfoAccepted(const Network::GameMsg_S2C_ChangeDanceInfoSuc& msg);
    void OnSyncChangeDanceInfo(const Network::GameMsg_S2C_ChangeDanceInfoSuc& msg);
    void ChangeDanceInfoFailHandle(const Network::GameMsg_S2C_ChangeDanceInfoFail& msg);
    void OnReuestStartDanceFail(const Network::GameMsg_S2C_RequestToStartFail& msg);
    void OnPushMsgDancePreparing(const Network::GameMsg_S2C_Preparing& msg);
    void OnSyncPreparingProgress(const Network::GameMsg_S2C_PreparingProgress& msg);
    void OnSyncEnterDancingScene(const Network::GameMsg_S2C_EnterDancingScene& msg);
    void OnSyncStartDancing(const Network::GameMsg_S2C_StartDancing& msg);
    void OnSyncDanceScore(const Network::GameMsg_S2C_SyncRoundScore& msg);
    void OnSyncDanceReward(const Network::GameMsg_S2C_DanceReward& msg);
    void OnSyncEndDancing(const Network::GameMsg_S2C_EndDancing& msg);
    void OnSyncQuitHalfway(const Network::GameMsg_S2C_QuitHalfway& msg);
    void OnSyncSyncNotifyDancingKick(const Network::GameMsg_S2C_NotifyDancingKick& msg);

    SongList allSongDataList;
    /// Held until the round's results arrive.
    std::optional<Network::GameMsg_S2C_DanceReward> tempRewardMsg;
    FIELDS(danceData, SelfTotalScore)
};

}  // namespace Modules::Client
