/*
 * Carries a dance round between the server and the rest of the client: `SendMsg` methods send
 * requests, and handlers turn pushed messages into events. `danceData` holds the room's settings
 * and the round's check code, which the preparing push brings and every score message needs.
 * Rewards arrive apart from the results, so they wait in `tempRewardMsg` until the end push joins
 * the two. The song list is built once the handlers are registered, and room lists are filtered
 * from it. The `PATCHABLE` line that opens each method repeats its name and arguments, so a change
 * to a signature must be made there as well.
 */
#include "dance/ClientDance.h"

#include "commons/bgm/ClientBGM.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "dance/DanceBase.h"
#include "dance/DanceEvents.h"
#include "dance/IDanceModule.h"
#include "features/activity/ClientActivity.h"
#include "net/NetworkModule.h"
#include "scene/RoomView.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;

namespace {

// `Collection` is no language of a song but the player's own choice, so the music system is asked.
// `All` accepts every song, and any other value must equal the song's own language.
bool IsListedUnder(const Item_t_music& song, MusicLanguage language) {
    if (language == MusicLanguage::Collection) return Clients().CBGM().IsInCollect(song.f_MusicId);
    return language == MusicLanguage::All || language == song.f_Languages;
}

}  // namespace

CLIENT_SYSTEM(ClientDance, CDance, 3);

// Takes over the five room settings and leaves `CheckKey` alone, because that belongs to the round
// and comes with the preparing push.
void ClientDanceData::ChangeDanceInfo(const DanceInfo& info) {
    PATCHABLE(ClientDanceData::ChangeDanceInfo, info);
    SongID = info.m_nMusicID;
    SongLevel = info.m_nMusicLevel;
    SceneID = info.m_nScene;
    DanceMode = info.m_nMusicMode;
    ReverseKeyCount = info.m_nReverseKey;
}

// Resets the settings and the check code; the song list and `SelfTotalScore` are not touched.
void ClientDance::Init() {
    PATCHABLE(ClientDance::Init);
    danceData = {};
}

// Ties each push to its handler. A push that answers no request of this class, such as another
// player's progress, reaches the client only through these.
void ClientDance::RegisterMessage() {
    PATCHABLE(ClientDance::RegisterMessage);
    Net().RegPushMsgSyncDanceInfo(Bind(this, &ClientDance::OnSyncChangeDanceInfo));
    Net().RegPushMsgDancePreparing(Bind(this, &ClientDance::OnPushMsgDancePreparing));
    Net().RegPushMsgDancePreparingProgress(Bind(this, &ClientDance::OnSyncPreparingProgress));
    Net().RegPushMsgEnterDancingScene(Bind(this, &ClientDance::OnSyncEnterDancingScene));
    Net().RegPushMsgStartDancing(Bind(this, &ClientDance::OnSyncStartDancing));
    Net().RegPushMsgSyncEndDancing(Bind(this, &ClientDance::OnSyncEndDancing));
    Net().RegPushMsgSyncQuitHalfway(Bind(this, &ClientDance::OnSyncQuitHalfway));
    Net().RegPushMsgSyncNotifyDancingKick(Bind(this, &ClientDance::OnSyncSyncNotifyDancingKick));
    Net().RegPushMsgSyncDancingScore(Bind(this, &ClientDance::OnSyncDanceScore));
    Net().RegPushMsgSyncDanceReward(Bind(this, &ClientDance::OnSyncDanceReward));
    InitAllSongData();
}

void ClientDance::Clear() {
    PATCHABLE(ClientDance::Clear);
    // Drops a reward still waiting for its results, so that it cannot turn up in a later round.
    tempRewardMsg.reset();
}

// ---- The room's settings

uint32_t ClientDance::CurrentMusicID() const {
    PATCHABLE(ClientDance::CurrentMusicID);
    return danceData.SongID;
}

// Like the other setters here, this changes only the local copy: nothing is sent and no event is
// fired. The next settings push overwrites it.
void ClientDance::set_CurrentMusicID(uint32_t musicID) {
    PATCHABLE(ClientDance::set_CurrentMusicID, musicID);
    danceData.SongID = musicID;
}

DanceModeType ClientDance::CurrentDanceMode() const {
    PATCHABLE(ClientDance::CurrentDanceMode);
    return danceData.DanceMode;
}

void ClientDance::set_CurrentDanceMode(DanceModeType mode) {
    PATCHABLE(ClientDance::set_CurrentDanceMode, mode);
    danceData.DanceMode = mode;
}

DanceDifficultyLevel ClientDance::CurrentDanceDiff() const {
    PATCHABLE(ClientDance::CurrentDanceDiff);
    return danceData.SongLevel;
}

void ClientDance::set_CurrentDanceDiff(DanceDifficultyLevel difficulty) {
    PATCHABLE(ClientDance::set_CurrentDanceDiff, difficulty);
    danceData.SongLevel = difficulty;
}

int32_t ClientDance::CurrentSceneID() const {
    PATCHABLE(ClientDance::CurrentSceneID);
    return danceData.SceneID;
}

void ClientDance::set_CurrentSceneID(int32_t sceneID) {
    PATCHABLE(ClientDance::set_CurrentSceneID, sceneID);
    danceData.SceneID = sceneID;
}

void ClientDance::InitAllSongData() {
    PATCHABLE(ClientDance::InitAllSongData);
    // Emptied first, so that a second run does not list every song twice.
    allSongDataList.clear();
    for (const auto* row : Config_t_music::Instance()->ConfigDic()) {
        // Hidden songs and background music cannot be danced to from the room, so they never enter
        // the list.
        if (row->f_Hide || row->f_Bgm) continue;
        // `index` is the position in the filtered list, taken before the song is added. Skipped
        // rows leave no gaps: if the second of three rows is hidden, the others get 0 and 1.
        SongItemData song{
            .index = static_cast<int32_t>(allSongDataList.size()), .musicConfig = row, .musicId = row->f_MusicId};
        if (row->f_IsNew == 1 || row->f_IsNew == 2) song.sort = song.sortValue();
        allSongDataList.push_back(std::make_shared<SongItemData>(song));
    }
}

ClientDance::SongList ClientDance::GetSetRoomSongListByLanguage(
    MusicLanguage language, DanceModeType mode, [[maybe_unused]] DanceDifficultyLevel difficulty) const {
    PATCHABLE(ClientDance::GetSetRoomSongListByLanguage, language, mode, difficulty);
    // The result shares its song objects with `allSongDataList`, so a change made through one list
    // shows in the other.
    SongList songs;
    for (const auto& song : allSongDataList) {
        if (song->musicConfig->OffersMode(mode) && IsListedUnder(*song->musicConfig, language)) songs.push_back(song);
    }
    // Sorts falling by the pair, so the id decides only between equal sort values: (1, 5), (0, 9)
    // and (1, 7) come out as ids 7, 5, 9.
    std::ranges::sort(songs, std::greater(),
                      [](const auto& song) { return std::pair(song->sortValue(), song->musicId); });
    if (language == MusicLanguage::All) {
        // Put in after sorting so that it stays in front. Real indices start at 0, so -1 cannot be
        // mistaken for one. A fresh object is made on each call, with only these two fields set.
        songs.insert(songs.begin(), std::make_shared<SongItemData>(SongItemData{.index = -1, .isRandom = true}));
    }
    return songs;
}

// Does not touch `danceData`. The new settings take effect when the server pushes them to
// `OnSyncChangeDanceInfo`, so a refused change needs no undoing.
void ClientDance::SendMsgChangeDanceInfo(const DanceInfo& info) {
    PATCHABLE(ClientDance::SendMsgChangeDanceInfo, info);
    Net().SendChangeDanceInfo(
        Masked, info, Bind(this, &ClientDance::ChangeDanceInfoFailHandle),
        WhenAnswered<GameMsg_S2C_ChangeDanceInfoSuc>(Bind(this, &ClientDance::OnChangeDanceInfoAccepted)));
}

// Reports only that the request succeeded. The push uses the same message type but has its own
// handler, and that one stores the settings.
void ClientDance::OnChangeDanceInfoAccepted(const GameMsg_S2C_ChangeDanceInfoSuc& msg) {
    PATCHABLE(ClientDance::OnChangeDanceInfoAccepted, msg);
    Events().FireNow(this, ChangeDanceInfoResEventArgs::Create(true));
}

void ClientDance::OnSyncChangeDanceInfo(const GameMsg_S2C_ChangeDanceInfoSuc& msg) {
    PATCHABLE(ClientDance::OnSyncChangeDanceInfo, msg);
    // Stored before the event, so that listeners who read `danceData` find the new settings.
    danceData.ChangeDanceInfo(msg.m_danceInfo);
    Events().FireNow(this, SyncDanceInfoEventArgs::Create());
}

void ClientDance::ChangeDanceInfoFailHandle(const GameMsg_S2C_ChangeDanceInfoFail& msg) {
    PATCHABLE(ClientDance::ChangeDanceInfoFailHandle, msg);
    AcceptCode(msg.m_nMsgCode);
    // The same event as on success but with false, so whoever waits for the answer hears of either
    // outcome.
    Events().FireNow(this, ChangeDanceInfoResEventArgs::Create(false));
}

// ---- Starting

void ClientDance::SendMsgStartDance() {
    PATCHABLE(ClientDance::SendMsgStartDance);
    // Only a refusal is handled as an answer; the round itself moves on with the preparing push.
    Net().SendMsgRequestStartDance(Masked, Bind(this, &ClientDance::OnReuestStartDanceFail));
}

void ClientDance::OnReuestStartDanceFail(const GameMsg_S2C_RequestToStartFail& msg) {
    PATCHABLE(ClientDance::OnReuestStartDanceFail, msg);
    AcceptCode(msg.m_nMsgCode, RefusalAs::Box);
}

void ClientDance::OnPushMsgDancePreparing(const GameMsg_S2C_Preparing& msg) {
    PATCHABLE(ClientDance::OnPushMsgDancePreparing, msg);
    // A new round begins here. A reward left from an earlier one must go, or it would be added to
    // this round's results.
    tempRewardMsg.reset();
    // Stored before the event, since any score sent from then on has to carry this code.
    danceData.CheckKey = msg.m_strCheckCode;
    Events().FireNow(this, DancePreparingEventArgs::Create(msg.m_info));
}

void ClientDance::SendMsgPreparingProgress(uint32_t progress) {
    PATCHABLE(ClientDance::SendMsgPreparingProgress, progress);
    // The message has 8 bits for the progress, so callers must stay within 0 to 255.
    Net().SendMsgDancePreparingProgress(static_cast<uint8_t>(progress));
}

void ClientDance::OnSyncPreparingProgress(const GameMsg_S2C_PreparingProgress& msg) {
    PATCHABLE(ClientDance::OnSyncPreparingProgress, msg);
    Events().FireNow(this, DancePreparingProgressEventArgs::Create(msg.m_nRoleID, msg.m_nRate));
}

void ClientDance::SendMsgWaitToStart() {
    PATCHABLE(ClientDance::SendMsgWaitToStart);
    Net().SendMsgDanceWaitToStart();
}

void ClientDance::OnSyncEnterDancingScene([[maybe_unused]] const GameMsg_S2C_EnterDancingScene& msg) {
    PATCHABLE(ClientDance::OnSyncEnterDancingScene, msg);
    Events().FireNow(this, DanceEnterDancingSceneEventArgs::Create());
}

void ClientDance::OnSyncStartDancing([[maybe_unused]] const GameMsg_S2C_StartDancing& msg) {
    PATCHABLE(ClientDance::OnSyncStartDancing, msg);
    Events().FireNow(this, DanceStartDancingEventArgs::Create());
}

// ---- Dancing

void ClientDance::SendMsgSyncDanceScore(GameMsg_C2S_SyncRoundScore msg) {
    PATCHABLE(ClientDance::SendMsgSyncDanceScore, msg);
    // Replaces whatever the caller put there. The message is taken by value, so it can be
    // completed here and then moved on without changing the caller's copy.
    msg.m_strMD5Code = danceData.CheckKey;
    Net().SendMsgDancingScore(std::move(msg));
}

void ClientDance::OnSyncDanceScore(const GameMsg_S2C_SyncRoundScore& msg) {
    PATCHABLE(ClientDance::OnSyncDanceScore, msg);
    // Scores go out through `Fire`, while the other events of this class use `FireNow`.
    Events().Fire(this, SyncDanceScoreEventArgs::Create(msg.m_nRoleID, msg.m_nScore, msg.m_nRound));
}

// ---- Ending

void ClientDance::SendMsgWaitToEnd() {
    PATCHABLE(ClientDance::SendMsgWaitToEnd);
    // Listeners in the client hear of the end before the server is told.
    Events().FireNow(this, SendEndDanceEventArgs::Create());
    Net().SendMsgDanceWaitToEnd();
}

void ClientDance::OnSyncDanceReward(const GameMsg_S2C_DanceReward& msg) {
    PATCHABLE(ClientDance::OnSyncDanceReward, msg);
    // Only kept, with no event: the end push is what shows it. A second reward before that push
    // replaces the first.
    tempRewardMsg = msg;
}

// Joins the players' results, the dance's reward and the activities' rewards into one object,
// reports it to analytics and hands it to the listeners.
void ClientDance::OnSyncEndDancing(const GameMsg_S2C_EndDancing& msg) {
    PATCHABLE(ClientDance::OnSyncEndDancing, msg);
    const auto result = std::make_shared<ClientDanceResult>();
    for (const DancingResult& line : msg.m_listResult) {
        const auto player = CurrentRoom().GetPlayerByID(line.m_nRoleID);
        // A result whose player is no longer found in the room is left out.
        if (player) result->playerList.push_back({*player, line});
    }
    // The exchange empties the holder while reading it, so one reward cannot be paid into two
    // results. Without a reward, the list starts empty and the daily values keep their defaults.
    if (const auto reward = std::exchange(tempRewardMsg, std::nullopt)) {
        result->rewardList = reward->m_listDanceReward;
        result->dailyExp = reward->m_nDailyExp;
        result->dailyGold = reward->m_nDailyGold;
    }
    // The activities' rewards of the dance come after the dance's own.
    std::vector<ItemInfo>& extra = Clients().CActivity().TempRewardsList;
    // `extra` refers to the activity system's own list, so clearing it afterwards is what keeps
    // these items out of the next round's results.
    result->rewardList.insert(result->rewardList.end(), extra.begin(), extra.end());
    extra.clear();
    // Checked only after both reward stores have been emptied. A client that is not in a dance
    // reports nothing, yet carries no leftovers into its next round.
    if (!IsInDance()) return;

    // The round's data is read for analytics before the event, so nothing that a listener does to
    // the dance can alter the report.
    const DanceBase& round = *Dances().Dance();
    AnalyticsManager::Instance().Send_GameFinish(static_cast<uint8_t>(round.ModeType()), round.MusicID(),
                                                 static_cast<uint8_t>(round.DanceDiffLevel()),
                                                 AnalyticsManager::TransStructs(result->rewardList));
    Events().FireNow(this, DanceEndDancingEventArgs::Create(result));
}

// ---- Leaving

void ClientDance::SendMsgQuitHalfway() {
    PATCHABLE(ClientDance::SendMsgQuitHalfway);
    // Changes nothing locally; the event for a player who quits comes from the push below, which
    // names the player.
    Net().SendMsgDanceQuitHalfway();
}

void ClientDance::OnSyncQuitHalfway(const GameMsg_S2C_QuitHalfway& msg) {
    PATCHABLE(ClientDance::OnSyncQuitHalfway, msg);
    Events().FireNow(this, DanceQuitHalfwayEventArgs::Create(msg.m_nRoleID));
}

void ClientDance::OnSyncSyncNotifyDancingKick(const GameMsg_S2C_NotifyDancingKick& msg) {
    PATCHABLE(ClientDance::OnSyncSyncNotifyDancingKick, msg);
    // Passes on the whole list of players from the message; `danceData` stays as it is.
    Events().FireNow(this, NotifyDancingKickEventArgs::Create(msg.m_listPlayers));
}

}  // namespace Modules::Client
