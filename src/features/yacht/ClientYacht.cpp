/*
 * Sends the yacht's build, refuel and travel requests and turns the server's replies and pushes
 * into cached state, followed by events for whoever listens. State is updated before its event is
 * fired, so listeners can read the new values straight away. The list getters work from the cached
 * travel information and the place and stage tables, and yield nothing until that information has
 * arrived. Travel requests pass through a single pending flag, which the reply, a lost connection
 * or an explicit call releases. The grade functions stand apart: they combine a percentage from
 * the dance tables with a song's total score.
 */
#include "features/yacht/ClientYacht.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/Lifecycle.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "dance/MusicData.h"
#include "data/tables/Config_t_dance_au.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "data/tables/Config_t_dance_tra.h"
#include "data/tables/Config_t_dance_vos.h"
#include "data/tables/Config_t_yacht_place.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "engine/base/Log.h"
#include "features/club/ClientDanceClub.h"
#include "features/yacht/YachtEvents.h"
#include "features/yacht/YachtMessages.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

namespace {

// A reply may never come once the connection is gone, and the flag left set would make
// SendYachtTravel ignore every later tap. The hook can also fire while no client module exists,
// hence the check before Clients() is used.
void ForgetTravelOnLostConnection() {
    if (AppInterface::ClientModule) Clients().CYacht().ForgetPendingTravel();
}

// The hook is created during static initialization, so it takes a free function that looks the
// system up when called, not a method bound to an instance.
const LifecycleHook kLostHook = LifecycleHook::On(Lifecycle::ConnectionLost, ForgetTravelOnLostConnection);

// Section is a pointer to a member, which lets one function read a different text column of each
// table. Only the table's first row counts, and an empty table gives 0.
template <class Row, class Section>
int32_t PercentOf(const Section& section) {
    const auto& rows = Row::Instance()->Array();
    if (rows.empty()) return 0;
    return ClientYacht::DecodePercent(rows.front().*section);
}

// The sections are picked by position, so callers must list them in the order S, A, B, C, D. A
// grade outside these five gives 0.
template <class Row, class Sections>
int32_t PercentByGrade(eDanceGradeLevel level, const Sections& sections) {
    switch (level) {
        case eDanceGradeLevel::S: return PercentOf<Row>(sections[0]);
        case eDanceGradeLevel::A: return PercentOf<Row>(sections[1]);
        case eDanceGradeLevel::B: return PercentOf<Row>(sections[2]);
        case eDanceGradeLevel::C: return PercentOf<Row>(sections[3]);
        case eDanceGradeLevel::D: return PercentOf<Row>(sections[4]);
        default: return 0;
    }
}

}  // namespace

CLIENT_SYSTEM(ClientYacht, CYacht, 30);

void ClientYacht::RegisterMessage() {
    PATCHABLE(ClientYacht::RegisterMessage);
    // Only messages the server sends unasked are registered here. Replies get their handler with
    // each request instead.
    Net().RegPushMsgNotifyUpdateYachtLevel(Bind(this, &ClientYacht::OnNotifyUpdateYachtLevel));
    Net().RegPushMsgSendStageReward(Bind(this, &ClientYacht::OnSendStageReward));
    Net().RegPushMsgSyncTravelInfo(Bind(this, &ClientYacht::OnSyncTravelInfo));
}

// ---- Building

void ClientYacht::SendYachtBuild(uint32_t itemId, uint8_t count) {
    PATCHABLE(ClientYacht::SendYachtBuild, itemId, count);
    Net().SendMsgYachtBuild(Masked, itemId, count, Bind(this, &ClientYacht::OnYachtBuildRes));
}

void ClientYacht::OnYachtBuildRes(const GameMsg_S2C_Yacht_BuildRes& msg) {
    PATCHABLE(ClientYacht::OnYachtBuildRes, msg);
    Log::Info("OnYachtBuildRes");
    if (!AcceptCode(msg.m_nMsgCode)) return Events().FireNow(this, YachtBuildFailEventArgs::Create());
    Events().FireNow(this, YachtBuildResEventArgs::Create());
}

void ClientYacht::OnNotifyUpdateYachtLevel(const GameMsg_S2C_Yacht_NotifyUpdateLevel& msg) {
    PATCHABLE(ClientYacht::OnNotifyUpdateYachtLevel, msg);
    Log::Info("OnNotifyUpdateYachtLevel");
    // The level is stored in the club's record, not in this class. Without a club there is nothing
    // to update, yet the event is still fired, so listeners must cope with a missing record.
    if (const DanceTroupeInfoPtr& club = Clients().CDanceClub().DanceClubInfo) {
        club->m_nYachtLv = msg.m_nLevel;
        club->m_nYachtExp = msg.m_nExp;
    }
    Events().FireNow(this, NotifyUpdateYachtLevelEventArgs::Create());
}

// ---- Travel information and fuel

void ClientYacht::SendGetTravelInfo() {
    PATCHABLE(ClientYacht::SendGetTravelInfo);
    Net().SendMsgGetTravelInfo(Masked, Bind(this, &ClientYacht::OnGetTravelInfoRes));
}

void ClientYacht::OnGetTravelInfoRes(const GameMsg_S2C_Yacht_GetTravelInfoRes& msg) {
    PATCHABLE(ClientYacht::OnGetTravelInfoRes, msg);
    // A new constant object replaces the old one instead of being written into it, so anyone still
    // holding the earlier pointer keeps an unchanged snapshot.
    CurrYachtTravelInfo = std::make_shared<const YachtTravelInfo>(msg.m_aTravelInfo);
    IsTravelled = msg.m_bTravelled;
    CurrOilCount = msg.m_nCount;
    CurrSupplyID = msg.m_nSupplyID;
    Events().FireNow(this, GetTravelInfoResEventArgs::Create());
}

void ClientYacht::SendYachtSupply(uint8_t supplyID) {
    PATCHABLE(ClientYacht::SendYachtSupply, supplyID);
    Net().SendMsgYachtSupply(Masked, supplyID, Bind(this, &ClientYacht::OnYachtSupplyRes));
}

void ClientYacht::OnYachtSupplyRes(const GameMsg_S2C_Yacht_SupplyRes& msg) {
    PATCHABLE(ClientYacht::OnYachtSupplyRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    CurrSupplyID = msg.m_nSupplyID;
    // The count is raised locally and stops at 255, since one more step would wrap the 8-bit value
    // round to 0.
    if (CurrOilCount < std::numeric_limits<uint8_t>::max()) ++CurrOilCount;
    Events().FireNow(this, YachtSupplyResEventArgs::Create());
}

// ---- Travelling

void ClientYacht::SendYachtTravel(bool isQuick, uint16_t stageId) {
    PATCHABLE(ClientYacht::SendYachtTravel, isQuick, stageId);
    // A second request is dropped silently, without an event, so a caller that wants to show the
    // waiting state has to ask IsTravelPending.
    if (isTravelPending) return;
    isTravelPending = true;
    // The reply is handled with the flag of its own request, so that no later request can change what it means.
    Net().SendMsgYachtTravel(isQuick, stageId, WithContext(Bind(this, &ClientYacht::OnYachtTravelRes), isQuick));
}

bool ClientYacht::IsTravelPending() const {
    SCRIPT_CALLABLE(ClientYacht::IsTravelPending);
    return isTravelPending;
}

void ClientYacht::ForgetPendingTravel() {
    PATCHABLE(ClientYacht::ForgetPendingTravel);
    isTravelPending = false;
}

void ClientYacht::OnYachtTravelRes(const GameMsg_S2C_Yacht_TravelRes& msg, bool isQuick) {
    PATCHABLE(ClientYacht::OnYachtTravelRes, msg, isQuick);
    // The flag is released before the code is checked, so a refused travel doesn't block the next
    // attempt. A refusal fires no travel event.
    isTravelPending = false;
    Log::Info("OnYachtTravelRes");
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Only a quick travel uses up fuel here; a dancing one is counted by the server's next travel information. The
    // count stops at 0.
    if (isQuick && CurrOilCount > 0) --CurrOilCount;
    Events().FireNow(this, YachtTravelResEventArgs::Create(isQuick));
}

void ClientYacht::OnSyncTravelInfo(const GameMsg_S2C_Yacht_SyncTravelInfo& msg) {
    PATCHABLE(ClientYacht::OnSyncTravelInfo, msg);
    Log::Info("OnSyncTravelInfo");
    bool isRestPlace = false;
    bool isRestStage = false;
    // The comparison needs the old information, so it must come before the replacement below.
    // Moving from place 2, stage 14 to place 3, stage 15 sets both flags, while going from stage
    // 14 to 15 within place 2 sets only isRestStage. With no earlier information both stay false.
    if (CurrYachtTravelInfo) {
        isRestStage = msg.m_aTravelInfo.m_nStageID != CurrYachtTravelInfo->m_nStageID;
        if (msg.m_aTravelInfo.m_nPlaceID != CurrYachtTravelInfo->m_nPlaceID) {
            // IsTravelled describes the current place only, so it can't carry over to the new one.
            IsTravelled = false;
            isRestPlace = true;
        }
    }
    CurrYachtTravelInfo = std::make_shared<const YachtTravelInfo>(msg.m_aTravelInfo);
    Events().FireNow(this, YachtSyncTravelInfoEventArgs::Create(isRestPlace, isRestStage));
}

void ClientYacht::OnSendStageReward(const GameMsg_S2C_Yacht_SendStageReward& msg) {
    PATCHABLE(ClientYacht::OnSendStageReward, msg);
    Log::Info("OnSendStageReward");
    // The rewards are only passed on and not kept here, so a window that isn't listening now can't
    // fetch them from this class later.
    Events().FireNow(this, YachtSendStageRewardEventArgs::Create(msg.m_listReward));
}

// ---- What the travel tab shows

void ClientYacht::GetYachtTrvelCityList(std::vector<YachtTravelPlace>& list) const {
    PATCHABLE(ClientYacht::GetYachtTrvelCityList, list);
    // The list is emptied before any early return, so a reused vector never shows entries from an
    // earlier call.
    list.clear();
    if (!CurrYachtTravelInfo) return;
    const uint8_t current = CurrYachtTravelInfo->m_nPlaceID;
    for (const Item_t_yacht_place* place : Config_t_yacht_place::Instance()->AllCity()) {
        // Progress is judged by comparing ids, so place ids must rise along the route. With place
        // 3 current, place 2 is complete and unlocked, place 3 is unlocked and selected, and place
        // 4 is none of these.
        list.push_back({.isComplete = place->f_ID < current,
                        .isUnLock = place->f_ID <= current,
                        .isSelect = place->f_ID == current,
                        .placeId = place->f_ID,
                        .placeConfig = place});
    }
}

void ClientYacht::GetYachtTrvelList(uint8_t placeId, std::vector<YachtTravelStage>& list) const {
    PATCHABLE(ClientYacht::GetYachtTrvelList, placeId, list);
    list.clear();
    const auto place = Config_t_yacht_place::Instance()->GetConfig(placeId);
    if (!place || !CurrYachtTravelInfo) return;
    const YachtTravelInfo& travel = *CurrYachtTravelInfo;
    // In a place already left behind, every stage counts as complete and unlocked, whatever its
    // id.
    const bool isPassed = placeId < travel.m_nPlaceID;
    for (const int32_t stage : place->StageArray()) {
        const auto stageId = static_cast<uint32_t>(stage);
        // In the current place, isUnLock marks the current stage alone. With stages 11, 12 and 13
        // and stage 12 current, 11 is complete, 12 is unlocked and 13 is neither. A stage without
        // a table row is still listed, so readers should check stageConfig.
        list.push_back({.isComplete = isPassed || stageId < travel.m_nStageID,
                        .isUnLock = isPassed || stageId == travel.m_nStageID,
                        .stageId = stageId,
                        .stageConfig = Config_t_yacht_travel::Instance()->GetConfig(stageId)});
    }
}

// Each entry holds the share of the place's total score reached by the end of its stage. With
// stage scores of 100, 300 and 600 and a place total of 1000, va runs 0.1, 0.4, 1.0.
void ClientYacht::GetYachtTravelPlanList(uint8_t placeId, std::vector<YachtTravelPlan>& list) const {
    PATCHABLE(ClientYacht::GetYachtTravelPlanList, placeId, list);
    list.clear();
    const auto place = Config_t_yacht_place::Instance()->GetConfig(placeId);
    if (!place || !CurrYachtTravelInfo) return;
    const YachtTravelInfo& travel = *CurrYachtTravelInfo;
    const std::vector<int32_t> stages = place->StageArray();
    const auto total = static_cast<float>(place->StageTotalScores());
    uint32_t reached = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        const auto stageId = static_cast<uint32_t>(stages[i]);
        const auto row = Config_t_yacht_travel::Instance()->GetConfig(stageId);
        // A stage without a row adds no score but keeps its entry, so it repeats the share of the
        // stage before it.
        if (row) reached += row->TotalScores();
        // A total of 0 would mean dividing by zero, so every share is then 0. Unlike in
        // GetYachtTrvelList, isUnLock here means the stage has been passed; the current stage
        // isn't included.
        list.push_back({.va = total > 0 ? static_cast<float>(reached) / total : 0,
                        .isUnLock = placeId < travel.m_nPlaceID || stageId < travel.m_nStageID,
                        .isLast = i + 1 == stages.size(),
                        .stageConfig = row});
    }
}

// ---- Grades of a travel stage

int32_t ClientYacht::DecodePercent(const std::string& text) {
    PATCHABLE_STATIC(ClientYacht::DecodePercent, text);
    const std::vector<int32_t> numbers = Utility::ConvertExcel::ParseIntArray(text);
    // Only the first number matters, so a text of 80|90 gives 80.
    return numbers.empty() ? 0 : numbers.front();
}

int32_t ClientYacht::GetVosScoreLevelParcent(eDanceGradeLevel level) {
    PATCHABLE_STATIC(ClientYacht::GetVosScoreLevelParcent, level);
    using Row = Item_t_dance_vos;
    // The array's order decides which grade reads which column, here and in the three functions
    // below. Swapping two entries would still compile, as all must share one type, but would give
    // grades each other's percentages.
    return PercentByGrade<Config_t_dance_vos>(
        level, std::array{&Row::f_VSEvaluateSection, &Row::f_VAEvaluateSection, &Row::f_VBEvaluateSection,
                          &Row::f_VCEvaluateSection, &Row::f_VDEvaluateSection});
}

int32_t ClientYacht::GetBubbleScoreLevelParcent(eDanceGradeLevel level) {
    PATCHABLE_STATIC(ClientYacht::GetBubbleScoreLevelParcent, level);
    using Row = Item_t_dance_bubble;
    return PercentByGrade<Config_t_dance_bubble>(
        level, std::array{&Row::f_SEvaluateSection, &Row::f_AEvaluateSection, &Row::f_BEvaluateSection,
                          &Row::f_CEvaluateSection, &Row::f_DEvaluateSection});
}

int32_t ClientYacht::GetAuScoreLevelParcent(eDanceGradeLevel level) {
    PATCHABLE_STATIC(ClientYacht::GetAuScoreLevelParcent, level);
    using Row = Item_t_dance_au;
    return PercentByGrade<Config_t_dance_au>(
        level, std::array{&Row::f_AUSEvaluateSection, &Row::f_AUAEvaluateSection, &Row::f_AUBEvaluateSection,
                          &Row::f_AUCEvaluateSection, &Row::f_AUDEvaluateSection});
}

int32_t ClientYacht::GetTrackScoreLevelParcent(eDanceGradeLevel level) {
    PATCHABLE_STATIC(ClientYacht::GetTrackScoreLevelParcent, level);
    using Row = Item_t_dance_tra;
    return PercentByGrade<Config_t_dance_tra>(
        level, std::array{&Row::f_TrajectorySEvaluateSection, &Row::f_TrajectoryAEvaluateSection,
                          &Row::f_TrajectoryBEvaluateSection, &Row::f_TrajectoryCEvaluateSection,
                          &Row::f_TrajectoryDEvaluateSection});
}

int32_t ClientYacht::GetLevelScore(eDanceGradeLevel level, const Item_t_yacht_travel& config,
                                   const SongRecord& musicData) const {
    PATCHABLE(ClientYacht::GetLevelScore, level, config, musicData);
    if (!Clients().CDanceClub().DanceClubInfo) return 0;
    const std::vector<int32_t>* totals = nullptr;
    int32_t percent = 0;
    // One switch sets both the totals and the percentage, so the two belong to the same mode. The
    // default returns, so totals is not null after it; a new case must set both.
    switch (config.f_Pattern) {
        case DanceModeType::VOS: totals = &musicData.TotalScoreVos, percent = GetVosScoreLevelParcent(level); break;
        case DanceModeType::Bubble:
            totals = &musicData.TotalScoreBubble, percent = GetBubbleScoreLevelParcent(level);
            break;
        case DanceModeType::Audition:
            totals = &musicData.TotalScoreAudition, percent = GetAuScoreLevelParcent(level);
            break;
        case DanceModeType::Track:
            totals = &musicData.TotalScoreTrack, percent = GetTrackScoreLevelParcent(level);
            break;
        default: return 0;
    }
    // Difficulties count from 1, so difficulty 3 reads index 2. Difficulty 0 wraps to the largest
    // size_t and is caught by the same bounds check as one beyond the end of the list.
    const auto index = static_cast<size_t>(config.f_Difficulty) - 1;
    if (index >= totals->size()) {
        Log::Warning("The song has no total score for the yacht stage {}'s difficulty", config.f_StageID);
        return 0;
    }
    // Wide, since a song's total times a percent passes 32 bits.
    const int64_t score = int64_t{(*totals)[index]} * percent / 100;
    // A negative result becomes 0 and one above 2147483647 is capped there, so the narrowing cast
    // can't change the value.
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace Modules::Client
