/*
 * Keeps the client's copy of the training camp's records, fed by server replies. Once role
 * creation answers with code 0, the assistants and every theme's albums are requested. Replies are
 * stored first and announced by an event afterwards, so listeners read the getters when the event
 * comes. Theme and album requests go out once per id until the request lists are emptied. Album
 * replies name no theme and are matched through sendThemeList in sending order. The rewards taken
 * and the S counts together decide a theme's reward dot, which is carried on to the HUD.
 */
#include "features/traincamp/ClientTrainCamp.h"

#include <algorithm>

#include <fmt/format.h>
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "dance/GradeScore.h"
#include "dance/MusicData.h"

#include "data/tables/Config_t_traincamp_album.h"
#include "data/tables/Config_t_traincamp_assist.h"
#include "data/tables/Config_t_traincamp_music.h"
#include "data/tables/Config_t_traincamp_theme.h"
#include "engine/base/Log.h"
#include "features/login/LoginEvents.h"
#include "features/traincamp/TrainCampEvents.h"
#include "features/traincamp/TrainCampMessages.h"
#include "net/NetworkModule.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/Replies.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;

namespace {

/// The row of the assist table that a friend's help is read from.
constexpr size_t kAssistRow = 1;

}  // namespace

CLIENT_SYSTEM(ClientTrainCamp, CTrainCamp, 17);

void ClientTrainCamp::Init() {
    PATCHABLE(ClientTrainCamp::Init);
    dicAlbumInfo.clear();
    assistedIDList.clear();
    // The request lists go with the records they vouch for: a theme still listed after its albums
    // were erased would not be requested again, since SendMsgGetAlbumInfo would just fire its
    // event.
    reqThemeID.clear();
    reqAlbumMusicID.clear();
}

void ClientTrainCamp::RegisterMessage() {
    PATCHABLE(ClientTrainCamp::RegisterMessage);
    Events().Subscribe(Bind(this, &ClientTrainCamp::OnCreateRoleRes));
    Net().RegPushMsgSyncFriendScore(Bind(this, &ClientTrainCamp::SyncFriendScore));
}

void ClientTrainCamp::RemoveMessage() {
    PATCHABLE(ClientTrainCamp::RemoveMessage);
    Events().Unsubscribe(Bind(this, &ClientTrainCamp::OnCreateRoleRes));
}

void ClientTrainCamp::Clear() {
    PATCHABLE(ClientTrainCamp::Clear);
    dicAlbumInfo.clear();
    assistedIDList.clear();
    reqThemeID.clear();
    reqAlbumMusicID.clear();
    friendScoreList.clear();
    // The replies of the connection that asked will never come, and the next ones must not be filed under them.
    sendThemeList.clear();
}

// ---- At login

void ClientTrainCamp::OnCreateRoleRes(const Event::CreateRoleResEventArgs& event) {
    PATCHABLE(ClientTrainCamp::OnCreateRoleRes, event);
    if (event.Code != 0) return;
    SendMsgGetAssisted();
    // Sends one request per theme in table order, which also fixes the order of sendThemeList:
    // rows 1, 2, 3 queue as 1, 2, 3.
    for (const auto& theme : Config_t_traincamp_theme::Instance()->Array()) SendMsgGetAlbumInfo(theme.f_ThemeID);
}

// ---- What is known

std::optional<TrainCampAlbumInfo> ClientTrainCamp::GetAlbumInfo(int16_t albumID) const {
    PATCHABLE(ClientTrainCamp::GetAlbumInfo, albumID);
    const auto found = dicAlbumInfo.find(albumID);
    if (found == dicAlbumInfo.end()) return std::nullopt;
    // A copy, so the caller's record does not change when a later reply overwrites the stored one.
    return found->second;
}

// Points into dicThemeReward itself, so a later reply can change the list under the caller; use it
// at once. Null means no reply for the theme has come, an empty list means that no reward was
// taken.
const std::vector<uint8_t>* ClientTrainCamp::GetThemeRewardList(uint8_t ThemeID) const {
    PATCHABLE(ClientTrainCamp::GetThemeRewardList, ThemeID);
    const auto found = dicThemeReward.find(ThemeID);
    return found == dicThemeReward.end() ? nullptr : &found->second;
}

// Adds up the albums whose records have arrived; an album without one counts as nothing. Records
// of 3 and 5 plus one missing give 8, so the sum can grow as replies come in.
uint32_t ClientTrainCamp::GetThemeAllSCount(uint8_t themeID) const {
    PATCHABLE(ClientTrainCamp::GetThemeAllSCount, themeID);
    const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(themeID);
    if (!theme) return 0;
    uint32_t count = 0;
    for (const uint32_t albumID : theme->AlbumArray()) {
        const auto album = Config_t_traincamp_album::Instance()->GetConfig(albumID);
        if (!album) {
            Log::Warning("Training theme {} names album {}, which has no row", themeID, albumID);
            continue;
        }
        // Records are keyed by int16_t, hence the cast; an album id must stay within 32767 to find
        // its record.
        if (const auto record = GetAlbumInfo(static_cast<int16_t>(album->f_AlbumID))) count += record->m_nSCount;
    }
    return count;
}

bool ClientTrainCamp::IsAssistedID(uint32_t roleID) const {
    PATCHABLE(ClientTrainCamp::IsAssistedID, roleID);
    return std::ranges::count(assistedIDList, roleID) != 0;
}

// Looks up the album first and the song's order id second. The result is empty both when the
// album's songs have not come and when the album has no such song.
std::optional<TrainCampMusicInfo> ClientTrainCamp::GetAlbumMusicData(int16_t albumID, uint8_t index) const {
    PATCHABLE(ClientTrainCamp::GetAlbumMusicData, albumID, index);
    const auto album = dicMusicInfo.find(albumID);
    if (album == dicMusicInfo.end()) return std::nullopt;
    const auto song = album->second.find(index);
    if (song == album->second.end()) return std::nullopt;
    return song->second;
}

int32_t ClientTrainCamp::GetSelfInFriendRank() const {
    PATCHABLE(ClientTrainCamp::GetSelfInFriendRank);
    if (MyTotalScore == 0) return -1;
    // Relies on the descending order that SortFriendScores keeps. With friends at 900, 700, 500
    // and an own total of 700, the first lower one is 500 at offset 2, so the place is 3: a tie
    // ranks behind the friend. An empty list gives 1.
    const auto below = std::ranges::find_if(
        friendScoreList, [this](const TrainCampScoreInfo& score) { return score.m_nTotalScore < MyTotalScore; });
    return static_cast<int32_t>(below - friendScoreList.begin()) + 1;
}

// ---- Grades

int32_t ClientTrainCamp::GetLevelScore(eDanceGradeLevel level, const Item_t_traincamp_music& config,
                                       const MusicData& musicData) const {
    PATCHABLE(ClientTrainCamp::GetLevelScore, level, config, musicData);
    // Mode and star come from the training row, not from the song's data, so the same song can
    // need other scores here.
    return GradeScore(level, config.f_MusicMode, config.f_MusicStar, musicData);
}

// This and the next three differ only in the dance mode handed to GradePercent.
int32_t ClientTrainCamp::GetVosScoreLevelParcent(eDanceGradeLevel level) const {
    PATCHABLE(ClientTrainCamp::GetVosScoreLevelParcent, level);
    return GradePercent(level, DanceModeType::VOS);
}

int32_t ClientTrainCamp::GetBubbleScoreLevelParcent(eDanceGradeLevel level) const {
    PATCHABLE(ClientTrainCamp::GetBubbleScoreLevelParcent, level);
    return GradePercent(level, DanceModeType::Bubble);
}

int32_t ClientTrainCamp::GetAuScoreLevelParcent(eDanceGradeLevel level) const {
    PATCHABLE(ClientTrainCamp::GetAuScoreLevelParcent, level);
    return GradePercent(level, DanceModeType::Audition);
}

int32_t ClientTrainCamp::GetTrackScoreLevelParcent(eDanceGradeLevel level) const {
    PATCHABLE(ClientTrainCamp::GetTrackScoreLevelParcent, level);
    return GradePercent(level, DanceModeType::Track);
}

int32_t ClientTrainCamp::DecodePercent(const std::string& str) const {
    PATCHABLE(ClientTrainCamp::DecodePercent, str);
    // The qualifier is needed: a bare DecodePercent would find this member first and recurse
    // without end.
    return Modules::DecodePercent(str);
}

uint32_t ClientTrainCamp::AssistScoreAddition() const {
    PATCHABLE(ClientTrainCamp::AssistScoreAddition);
    const auto& rows = Config_t_traincamp_assist::Instance()->Array();
    // kAssistRow counts from 0, so the table needs at least two rows. With fewer, the bonus is 0
    // and dances go on without it.
    if (rows.size() < kAssistRow + 1) {
        Log::Warning("The assist table has no row {}, so assistants add nothing", kAssistRow);
        return 0;
    }
    return rows[kAssistRow].f_ScoreAddition;
}

std::string BonusPercentText(uint32_t hundredths) {
    // Dividing by 100.0 keeps the fraction: 205 becomes 2.05, where integer division would give 2.
    return fmt::format("{}", hundredths / 100.0);
}

// ---- Album records

void ClientTrainCamp::ClearReqID() {
    PATCHABLE(ClientTrainCamp::ClearReqID);
    // The records stay readable until new replies replace them. sendThemeList is left alone too,
    // because replies still on their way must find their themes in it.
    reqThemeID.clear();
    reqAlbumMusicID.clear();
}

void ClientTrainCamp::SendMsgGetAlbumInfo(uint8_t themeID) {
    PATCHABLE(ClientTrainCamp::SendMsgGetAlbumInfo, themeID);
    // The id is listed at sending, not at the reply, so a second call while the first is
    // unanswered also sends nothing and just fires the event.
    if (std::ranges::count(reqThemeID, themeID) != 0) {
        Events().Fire(this, GetAlbumInfoResEventArgs::Create());
        return;
    }
    reqThemeID.push_back(themeID);
    // Exactly one entry per message sent, as each reply removes one. An entry without a message,
    // or a message without an entry, would shift the rewards of all later replies to the wrong
    // theme.
    sendThemeList.push_back(themeID);
    Net().SendMsg_TrainCamp_GetAlbumInfo(themeID, Bind(this, &ClientTrainCamp::OnGetAlbumInfoRes));
}

void ClientTrainCamp::OnGetAlbumInfoRes(const GameMsg_S2C_TrainCamp_GetAlbumInfoRes& msg) {
    PATCHABLE(ClientTrainCamp::OnGetAlbumInfoRes, msg);
    // Each record carries its own album id, so it can be stored without knowing the theme. Albums
    // that the reply leaves out keep their earlier record.
    for (const TrainCampAlbumInfo& info : msg.m_listInfos) dicAlbumInfo[info.m_nAlbumID] = info;
    if (sendThemeList.empty()) {
        Log::Warning("Album records arrived for no theme that was asked for; their rewards are dropped");
    } else {
        // If themes 1 and 2 were asked for in that order, the first reply takes 1 from the front
        // and leaves 2 for the next.
        const uint8_t themeID = sendThemeList.front();
        sendThemeList.pop_front();
        dicThemeReward[themeID] = msg.m_setReward;
        // Comes after both the albums and the rewards are stored, because the check reads both.
        CheckRedPoint_Reward(themeID);
    }
    Events().Fire(this, GetAlbumInfoResEventArgs::Create());
}

// ---- Song records

void ClientTrainCamp::SendMsgGetMusicInfo(int16_t albumID) {
    PATCHABLE(ClientTrainCamp::SendMsgGetMusicInfo, albumID);
    if (std::ranges::count(reqAlbumMusicID, albumID) != 0) {
        Events().Fire(this, GetAlbumMusicListResEventArgs::Create());
        return;
    }
    reqAlbumMusicID.push_back(albumID);
    // The asked album id travels with the callback, which is how the handler knows where to file
    // the songs; no queue is needed as for themes.
    Net().SendMsg_TrainCamp_GetMusicInfo(Masked, albumID,
                                         WithContext(Bind(this, &ClientTrainCamp::OnGetMusicInfoRes), albumID));
}

void ClientTrainCamp::OnGetMusicInfoRes(const GameMsg_S2C_TrainCamp_GetMusicInfoRes& msg, int16_t albumID) {
    PATCHABLE(ClientTrainCamp::OnGetMusicInfoRes, msg, albumID);
    // Creates the album's entry even when the reply lists no songs; GetAlbumMusicData then fails
    // at its second lookup instead of its first.
    auto& songs = dicMusicInfo[albumID];
    for (const TrainCampMusicInfo& info : msg.m_listInfos) songs[info.m_nOrderID] = info;
    Events().Fire(this, GetAlbumMusicListResEventArgs::Create());
}

// ---- Theme rewards

void ClientTrainCamp::SendMsgGetAlbumReward(uint8_t themeID, uint8_t index) {
    PATCHABLE(ClientTrainCamp::SendMsgGetAlbumReward, themeID, index);
    // Nothing is marked as taken here; that waits for the server's acceptance.
    Net().SendMsg_TrainCamp_GetAlbumReward(
        Masked, themeID, index, WithContext(Bind(this, &ClientTrainCamp::OnGetAlbumRewardRes), themeID, index));
}

void ClientTrainCamp::OnGetAlbumRewardRes(const GameMsg_S2C_TrainCamp_GetThemeRewardRes& msg, uint8_t themeID,
                                          uint8_t index) {
    PATCHABLE(ClientTrainCamp::OnGetAlbumRewardRes, msg, themeID, index);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // No list is created for a theme whose records have not come. A new one holding just this
    // index would pass for the full list of rewards taken.
    if (dicThemeReward.contains(themeID)) {
        std::vector<uint8_t>& taken = dicThemeReward[themeID];
        if (std::ranges::count(taken, index) == 0) taken.push_back(index);
    }
    Events().Fire(this, GetAlbumRewardSuccEventArgs::Create(index));
    CheckRedPoint_Reward(themeID);
}

// Considers a single target, the one after the highest index taken. With targets of 10, 20 and 30
// and indices 0 and 1 taken, next is 2 and the dot lights from 30 S grades. When the last target
// is taken, next equals the size and the dot goes out. Without a reward list it stays unlit.
void ClientTrainCamp::CheckRedPoint_Reward(uint8_t themeId) {
    PATCHABLE(ClientTrainCamp::CheckRedPoint_Reward, themeId);
    const auto theme = Config_t_traincamp_theme::Instance()->GetConfig(themeId);
    if (!theme) return Log::Warning("Training theme {} has no row, so its reward dot stays as it was", themeId);
    const auto& targets = theme->TargetRewardArray();
    bool lit = false;
    if (const std::vector<uint8_t>* taken = GetThemeRewardList(themeId)) {
        size_t next = 0;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (std::ranges::count(*taken, i) != 0) next = i + 1;
        }
        if (next < targets.size()) lit = GetThemeAllSCount(themeId) >= targets[next].targetNumb;
    }
    ClientRedPoint& dots = Clients().CRedPoint();
    dots.SetTargetNum(SystemType::TrainCampSystem,
                      Utility::Text::Format(RedPointType::TrainCampSystem_Reward_, themeId), lit ? 1 : 0);
    // Must follow the line above: it reads the training camp's root number, which the theme's dot
    // has just changed.
    dots.SetTargetNum(SystemType::HUD, RedPointType::HUDSystemEX_Train, dots.RootNum(SystemType::TrainCampSystem));
}

// ---- Assistants and the start

void ClientTrainCamp::SendMsgGetAssisted() {
    PATCHABLE(ClientTrainCamp::SendMsgGetAssisted);
    Net().SendMsg_TrainCamp_GetAssisted(Bind(this, &ClientTrainCamp::OnGetAssistedRes));
}

void ClientTrainCamp::OnGetAssistedRes(const GameMsg_S2C_TrainCamp_GetAssistedRes& msg) {
    PATCHABLE(ClientTrainCamp::OnGetAssistedRes, msg);
    // Replaces the whole list, while an accepted start only adds to it.
    assistedIDList = msg.m_setRoleID;
}

void ClientTrainCamp::SendMsgStartMusic(int16_t albumID, uint8_t orderID, const Assistants& assistPlayer) {
    PATCHABLE(ClientTrainCamp::SendMsgStartMusic, albumID, orderID, assistPlayer);
    GameMsg_C2S_TrainCamp_StartMusic msg;
    msg.m_nAlbumID = albumID;
    msg.m_nOrderID = orderID;
    msg.m_mapAssistPlayer = assistPlayer;
    Net().SendMsg_TrainCamp_StartMusic(Masked, msg, Bind(this, &ClientTrainCamp::OnStartMusicRes));
}

void ClientTrainCamp::OnStartMusicRes(const GameMsg_S2C_TrainCamp_StartMusicRes& msg) {
    PATCHABLE(ClientTrainCamp::OnStartMusicRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    for (const uint32_t roleID : msg.m_setAssistPlayer) {
        // Keeps each role id in the list once, even if the reply repeats one.
        if (!IsAssistedID(roleID)) assistedIDList.push_back(roleID);
    }
    Events().Fire(this, TrainCampStartResEventArgs::Create());
}

// ---- Scores

void ClientTrainCamp::SendMsgGetMyRank() {
    PATCHABLE(ClientTrainCamp::SendMsgGetMyRank);
    Net().SendMsg_TrainCamp_GetMyRank(Bind(this, &ClientTrainCamp::OnGetMyRankRes));
}

void ClientTrainCamp::OnGetMyRankRes(const GameMsg_S2C_TrainCamp_GetMyRankRes& msg) {
    PATCHABLE(ClientTrainCamp::OnGetMyRankRes, msg);
    MyTotalScore = msg.m_nTotalScore;
    MyServerRank = msg.m_nMyServerRank;
    MyScoreUpdateTime = msg.m_nScoreUpdateTime;
    Events().Fire(this, GetMyScoreRankResEventArgs::Create());
}

void ClientTrainCamp::SendMsgGetFriendScore() {
    PATCHABLE(ClientTrainCamp::SendMsgGetFriendScore);
    Net().SendMsg_TrainCamp_GetFriendScore(Bind(this, &ClientTrainCamp::OnGetFriendScoreRes));
}

void ClientTrainCamp::OnGetFriendScoreRes(const GameMsg_S2C_TrainCamp_GetFriendScoreRes& msg) {
    PATCHABLE(ClientTrainCamp::OnGetFriendScoreRes, msg);
    // An empty reply leaves the friends known before in place. The event fires either way, so a
    // waiting listener still gets its answer.
    if (!msg.m_listFriendScore.empty()) {
        friendScoreList = msg.m_listFriendScore;
        SortFriendScores();
    }
    // Listeners run inside this call, unlike with Fire, so the list has to be stored and sorted by
    // now.
    Events().FireNow(this, GetFriendScoreResEventArgs::Create());
}

void ClientTrainCamp::SyncFriendScore(const GameMsg_S2C_TrainCmap_NotifyFriendScore& msg) {
    PATCHABLE(ClientTrainCamp::SyncFriendScore, msg);
    const auto found = std::ranges::find(friendScoreList, msg.scoreInfo.m_nRoleID, &TrainCampScoreInfo::m_nRoleID);
    // Only friends already listed are updated; a push for another role is dropped. No event is
    // fired for either case.
    if (found == friendScoreList.end()) return;
    *found = msg.scoreInfo;
    // The new total may have passed others, and GetSelfInFriendRank depends on the order.
    SortFriendScores();
}

void ClientTrainCamp::SortFriendScores() {
    PATCHABLE(ClientTrainCamp::SortFriendScores);
    // Highest total first. The stable sort keeps friends with equal totals in their present order,
    // so repeated updates do not make them swap places.
    std::ranges::stable_sort(friendScoreList, std::greater(), &TrainCampScoreInfo::m_nTotalScore);
}

}  // namespace Modules::Client
