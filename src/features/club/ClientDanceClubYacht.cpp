// The club's yacht: the tool chests of the club scene, building the yacht with materials, its fuel and its travel
// through the places and stages of the travel table.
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
#include "core/utility/Strings.h"
#include "data/tables/Config_t_dance_au.h"
#include "data/tables/Config_t_dance_bubble.h"
#include "data/tables/Config_t_dance_tra.h"
#include "data/tables/Config_t_dance_vos.h"
#include "data/tables/Config_t_vip.h"
#include "data/tables/Config_t_yacht_place.h"
#include "data/tables/Config_t_yacht_toolchest_refresh.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "dance/MusicData.h"
#include "engine/base/Log.h"
#include "features/club/ClientDanceClub.h"
#include "features/player/ClientPlayer.h"
#include "features/player/ClientPlayerClock.h"
#include "features/room/ClientRoom.h"
#include "features/yacht/YachtEvents.h"
#include "features/yacht/YachtMessages.h"
#include "features/yacht/YachtToolChestData.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

namespace {

// Weighs the day count of a time-span text and moves a period's begin to the next day in
// GetRefreshTimeLeft.
constexpr double kSecondsPerDay = 86400;

/// The time-span text of a refresh period: hours, minutes and optional seconds, optionally after a day count and a
/// point ("1.02:30"); seconds of the day.
std::optional<double> ParseTimeSpan(std::string_view text) {
    double days = 0;
    const size_t colon = text.find(':');
    const size_t point = text.find('.');
    // A point after the first colon is not taken as the end of a day count. A text without a colon
    // passes this test, since npos is larger than any position, and is turned down below for
    // having too few parts.
    if (point != std::string_view::npos && point < colon) {
        const std::optional<uint32_t> count = TryParse<uint32_t>(text.substr(0, point));
        if (!count) return std::nullopt;
        days = *count;
        text.remove_prefix(point + 1);
    }
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    double seconds = 0;
    // Each step shifts the sum by 60, so a text without seconds still needs the third step:
    // "10:15" goes 10, 615, 36900. Without it the result would be in minutes.
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<uint32_t> value = i < parts.size() ? TryParse<uint32_t>(parts[i]) : 0u;
        if (!value) return std::nullopt;
        seconds = seconds * 60 + *value;
    }
    return days * kSecondsPerDay + seconds;
}

/// The time of day of the server's clock, in seconds.
double NowTimeOfDay() {
    return Clients().CPlayer().Clock().CurDtServerTime().TimeOfDay().TotalSeconds();
}

// A travel request whose connection is lost may never get its reply, and the pending flag would
// then hold back every later SendYachtTravel. The module is tested first because the club is
// reached through it, and the connection can be lost while there is none.
void ForgetTravelOnLostConnection() {
    if (AppInterface::ClientModule) Clients().CDanceClub().ForgetPendingTravel();
}

// Built along with the program's static objects, so the hook is set up without a call from the
// club's own code.
const LifecycleHook kLostHook = LifecycleHook::On(Lifecycle::ConnectionLost, ForgetTravelOnLostConnection);

// Row is the table's class here, and section is a pointer to the member of its row that holds the
// percent text. The table's first row alone is read, and an empty table gives 0.
template <class Row, class Section>
int32_t PercentOf(const Section& section) {
    const auto& rows = Row::Instance()->Array();
    if (rows.empty()) return 0;
    return ClientDanceClub::DecodePercent(rows.front().*section);
}

// The sections must come in the order S, A, B, C, D, since each grade picks its text by position.
// A grade outside these five gives 0.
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

// These three messages come from the server unasked, so their handlers have to be bound before the
// first of them arrives. Replies to the player's own requests are bound at each send instead.
void ClientDanceClub::RegisterYachtMessage() {
    PATCHABLE(ClientDanceClub::RegisterYachtMessage);
    Net().RegPushMsgNotifyUpdateYachtLevel(Bind(this, &ClientDanceClub::OnNotifyUpdateYachtLevel));
    Net().RegPushMsgSendStageReward(Bind(this, &ClientDanceClub::OnSendStageReward));
    Net().RegPushMsgSyncTravelInfo(Bind(this, &ClientDanceClub::OnSyncTravelInfo));
}

// ---- Tool chests

uint8_t ClientDanceClub::PickToolChestCurrCount() const {
    SCRIPT_CALLABLE(ClientDanceClub::PickToolChestCurrCount);
    return toolChestCount;
}

int32_t ClientDanceClub::PickToolChestMaxCount() const {
    PATCHABLE(ClientDanceClub::PickToolChestMaxCount);
    return GetMaxCountByBuildType(eBaseBuildType::ToolChest);
}

// Both sides are compared as signed 32-bit numbers. The count grows with each accepted reply, so
// the answer changes before the server's next sync: with a limit of 3, the third accepted pick
// turns it to false.
bool ClientDanceClub::CanPickToolChest() const {
    PATCHABLE(ClientDanceClub::CanPickToolChest);
    return int32_t(PickToolChestCurrCount()) < PickToolChestMaxCount();
}

void ClientDanceClub::SendPickToolChest(uint16_t point) {
    PATCHABLE(ClientDanceClub::SendPickToolChest, point);
    // Kept for the reply handler, which gets just the message and looks the chest up by this
    // point.
    currToolChestPoint = point;
    Net().SendMsgPickYachtToolChest(Masked, point, Bind(this, &ClientDanceClub::OnPickYachtToolChestRes));
}

void ClientDanceClub::OnPickYachtToolChestRes(const GameMsg_S2C_Yacht_PickToolChestRes& msg) {
    PATCHABLE(ClientDanceClub::OnPickYachtToolChestRes, msg);
    // Nothing is counted or announced for a refused pick. On an accepted one the count stops at
    // 255, because a wrap to 0 would open picking again.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The counter is the server's again at its next sync of the day's operations.
    if (toolChestCount < std::numeric_limits<uint8_t>::max()) ++toolChestCount;
    const auto chest = Clients().CRoom().GetToolChestDataByPoint(currToolChestPoint);
    Events().FireNow(this, PickYachtToolChestResEventArgs::Create(chest, msg.m_listRewards));
    Log::Info("OnPickYachtToolChestRes");
}

void ClientDanceClub::InitData() {
    PATCHABLE(ClientDanceClub::InitData);
    // The list is rebuilt from the table on each call. Its order is the order of the rows, and
    // GetRefreshTimeLeft depends on that order.
    refreshTimePointList.clear();
    for (const Item_t_yacht_toolchest_refresh& row : Config_t_yacht_toolchest_refresh::Instance()->Array()) {
        const std::optional<double> begin = ParseTimeSpan(row.f_RefreshStartTime);
        const std::optional<double> end = ParseTimeSpan(row.f_RefreshEndTime);
        // Both times are needed for a period, so a row with one unreadable time is dropped as a
        // whole.
        if (!begin || !end) {
            Log::Warning("The chest refresh period {} has unreadable times", row.f_ID);
            continue;
        }
        refreshTimePointList.push_back({*begin, *end});
    }
}

// False when no period was loaded.
bool ClientDanceClub::CheckRefreshTimePoint() const {
    PATCHABLE(ClientDanceClub::CheckRefreshTimePoint);
    const double now = NowTimeOfDay();
    return std::ranges::any_of(refreshTimePointList,
                               [now](const YachtRefreshTimePoint& period) { return period.CheckIsInRange(now); });
}

// Tries three cases in turn: a running period gives the time to its end, a later one today the
// time to its begin, and else the begin is sought tomorrow. The order matters, because a running
// period must win over the wait for the next one.
int32_t ClientDanceClub::GetRefreshTimeLeft() const {
    PATCHABLE(ClientDanceClub::GetRefreshTimeLeft);
    const double now = NowTimeOfDay();
    // Drops the fraction toward zero, so the last part of a second already shows as 0.
    const auto seconds = [](double span) { return static_cast<int32_t>(std::trunc(span)); };
    for (const YachtRefreshTimePoint& period : refreshTimePointList) {
        if (period.CheckIsInRange(now)) return seconds(period.EndTimePoint - now);
    }
    // Takes the first match and not the smallest wait. With begins of 36000 and 72000 in this
    // order, the time 40000 gives 32000; the rows have to be sorted by start time for this to be
    // the nearest.
    for (const YachtRefreshTimePoint& period : refreshTimePointList) {
        if (period.BeginTimePoint > now) return seconds(period.BeginTimePoint - now);
    }
    // Comes into play after the day's last begin. A time of day is below 86400, so the first entry
    // already matches: a begin of 36000 at 82800 gives 39600.
    for (const YachtRefreshTimePoint& period : refreshTimePointList) {
        if (period.BeginTimePoint + kSecondsPerDay > now) return seconds(period.BeginTimePoint + kSecondsPerDay - now);
    }
    return 0;
}

// ---- Building

void ClientDanceClub::SendYachtBuild(uint32_t itemId, uint8_t count) {
    PATCHABLE(ClientDanceClub::SendYachtBuild, itemId, count);
    Net().SendMsgYachtBuild(Masked, itemId, count, Bind(this, &ClientDanceClub::OnYachtBuildRes));
}

void ClientDanceClub::OnYachtBuildRes(const GameMsg_S2C_Yacht_BuildRes& msg) {
    PATCHABLE(ClientDanceClub::OnYachtBuildRes, msg);
    Log::Info("OnYachtBuildRes");
    // A refusal has its own event, so that a listener waiting for the outcome hears of it either
    // way. The success event carries no numbers; the yacht's level and experience come through
    // OnNotifyUpdateYachtLevel.
    if (!AcceptCode(msg.m_nMsgCode)) return Events().FireNow(this, YachtBuildFailEventArgs::Create());
    Events().FireNow(this, YachtBuildResEventArgs::Create());
}

void ClientDanceClub::OnNotifyUpdateYachtLevel(const GameMsg_S2C_Yacht_NotifyUpdateLevel& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyUpdateYachtLevel, msg);
    Log::Info("OnNotifyUpdateYachtLevel");
    // The club's record can be absent, and then the new values are not kept. The event below is
    // fired all the same, so its listeners must not count on the record being there. When it is
    // there, it is updated first, so that they read the new level.
    if (DanceClubInfo) {
        DanceClubInfo->m_nYachtLv = msg.m_nLevel;
        DanceClubInfo->m_nYachtExp = msg.m_nExp;
    }
    Events().FireNow(this, NotifyUpdateYachtLevelEventArgs::Create());
}

// ---- Travel information and fuel

void ClientDanceClub::SendGetTravelInfo() {
    PATCHABLE(ClientDanceClub::SendGetTravelInfo);
    Net().SendMsgGetTravelInfo(Masked, Bind(this, &ClientDanceClub::OnGetTravelInfoRes));
}

void ClientDanceClub::OnGetTravelInfoRes(const GameMsg_S2C_Yacht_GetTravelInfoRes& msg) {
    PATCHABLE(ClientDanceClub::OnGetTravelInfoRes, msg);
    // A new constant object replaces the old one, so whoever still holds the former pointer keeps
    // an unchanged picture of the travel. Place, fuel and supply are all set before the event, so
    // that its listeners see them together.
    CurrYachtTravelInfo = std::make_shared<const YachtTravelInfo>(msg.m_aTravelInfo);
    IsTravelled = msg.m_bTravelled;
    CurrOilCount = msg.m_nCount;
    CurrSupplyID = msg.m_nSupplyID;
    Events().FireNow(this, GetTravelInfoResEventArgs::Create());
}

void ClientDanceClub::SendYachtSupply(uint8_t supplyID) {
    PATCHABLE(ClientDanceClub::SendYachtSupply, supplyID);
    Net().SendMsgYachtSupply(Masked, supplyID, Bind(this, &ClientDanceClub::OnYachtSupplyRes));
}

void ClientDanceClub::OnYachtSupplyRes(const GameMsg_S2C_Yacht_SupplyRes& msg) {
    PATCHABLE(ClientDanceClub::OnYachtSupplyRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    CurrSupplyID = msg.m_nSupplyID;
    // One accepted supply adds one unit of fuel, whichever supply it was. The count stops at 255,
    // since one more would wrap it to 0.
    if (CurrOilCount < std::numeric_limits<uint8_t>::max()) ++CurrOilCount;
    Events().FireNow(this, YachtSupplyResEventArgs::Create());
}

// ---- Travelling

void ClientDanceClub::SendYachtTravel(bool isQuick, uint16_t stageId) {
    PATCHABLE(ClientDanceClub::SendYachtTravel, isQuick, stageId);
    // One travel at a time: a second call is dropped without an event or a message, so a caller
    // that wants to show this asks IsTravelPending. The flag is cleared by the reply or by
    // ForgetPendingTravel.
    if (isTravelPending) return;
    isTravelPending = true;
    isQuickTravel = isQuick;
    // The reply is handled with the flag of its own request, so that no later request can change what it means.
    Net().SendMsgYachtTravel(isQuick, stageId, WithContext(Bind(this, &ClientDanceClub::OnYachtTravelRes), isQuick));
}

bool ClientDanceClub::IsTravelPending() const {
    SCRIPT_CALLABLE(ClientDanceClub::IsTravelPending);
    return isTravelPending;
}

// Lifts the block on new travels and nothing else; fuel and travel information stay as they were
// until the server sends them again.
void ClientDanceClub::ForgetPendingTravel() {
    PATCHABLE(ClientDanceClub::ForgetPendingTravel);
    isTravelPending = false;
}

void ClientDanceClub::OnYachtTravelRes(const GameMsg_S2C_Yacht_TravelRes& msg, bool isQuick) {
    PATCHABLE(ClientDanceClub::OnYachtTravelRes, msg, isQuick);
    // Cleared before the code is looked at, so that a refused travel can be tried again.
    isTravelPending = false;
    Log::Info("OnYachtTravelRes");
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Only a quick travel uses up fuel here; a dancing one is counted by the server's next travel information. The
    // count stops at 0.
    if (isQuick && CurrOilCount > 0) --CurrOilCount;
    // Passes on the flag of the request this reply belongs to, not the isQuickTravel field.
    Events().FireNow(this, YachtTravelResEventArgs::Create(isQuick));
}

void ClientDanceClub::OnSyncTravelInfo(const GameMsg_S2C_Yacht_SyncTravelInfo& msg) {
    PATCHABLE(ClientDanceClub::OnSyncTravelInfo, msg);
    Log::Info("OnSyncTravelInfo");
    // Both flags stay false when there was no earlier information to compare with, so the first
    // sync is not reported as a change of place or stage.
    bool isRestPlace = false;
    bool isRestStage = false;
    if (CurrYachtTravelInfo) {
        // The old information must still be in place here. From place 2, stage 7 to place 2, stage
        // 8, just the stage flag is set; to place 3, stage 8, both are.
        isRestStage = msg.m_aTravelInfo.m_nStageID != CurrYachtTravelInfo->m_nStageID;
        if (msg.m_aTravelInfo.m_nPlaceID != CurrYachtTravelInfo->m_nPlaceID) {
            // The mark belongs to the place that was left, so it starts again as false at the new
            // one. A change of stage within a place keeps it.
            IsTravelled = false;
            isRestPlace = true;
        }
    }
    // Replaced after the comparison, which would otherwise find no difference, and before the
    // event, so that listeners read the new place and stage.
    CurrYachtTravelInfo = std::make_shared<const YachtTravelInfo>(msg.m_aTravelInfo);
    Events().FireNow(this, YachtSyncTravelInfoEventArgs::Create(isRestPlace, isRestStage));
}

void ClientDanceClub::OnSendStageReward(const GameMsg_S2C_Yacht_SendStageReward& msg) {
    PATCHABLE(ClientDanceClub::OnSendStageReward, msg);
    Log::Info("OnSendStageReward");
    // The rewards are only handed to the listeners; the club keeps no copy of its own.
    Events().FireNow(this, YachtSendStageRewardEventArgs::Create(msg.m_listReward));
}

// ---- What the travel tab shows

void ClientDanceClub::GetYachtTrvelCityList(std::vector<YachtTravelPlace>& list) const {
    PATCHABLE(ClientDanceClub::GetYachtTrvelCityList, list);
    // Emptied before the test, so that without travel information the caller gets an empty list
    // and not its former entries.
    list.clear();
    if (!CurrYachtTravelInfo) return;
    const uint8_t current = CurrYachtTravelInfo->m_nPlaceID;
    for (const Item_t_yacht_place* place : Config_t_yacht_place::Instance()->AllCity()) {
        // Progress is read from the ids alone, so places must be numbered in the order of travel.
        // With place 3 current, place 2 is complete and unlocked, 3 is unlocked and selected, and
        // 4 is none of these.
        list.push_back({.isComplete = place->f_ID < current,
                        .isUnLock = place->f_ID <= current,
                        .isSelect = place->f_ID == current,
                        .placeId = place->f_ID,
                        .placeConfig = place});
    }
}

void ClientDanceClub::GetYachtTrvelList(uint8_t placeId, std::vector<YachtTravelStage>& list) const {
    PATCHABLE(ClientDanceClub::GetYachtTrvelList, placeId, list);
    list.clear();
    const auto place = Config_t_yacht_place::Instance()->GetConfig(placeId);
    // An unknown place or missing travel information leaves the list empty.
    if (!place || !CurrYachtTravelInfo) return;
    const YachtTravelInfo& travel = *CurrYachtTravelInfo;
    // A place behind the current one counts as finished with all its stages, without a look at
    // their ids.
    const bool isPassed = placeId < travel.m_nPlaceID;
    for (const int32_t stage : place->StageArray()) {
        const auto stageId = static_cast<uint32_t>(stage);
        // The stage ids must grow along the route. With place 3 and stage 12 current, stage 11 of
        // place 3 is complete and stage 12 is unlocked. The stage's row can be missing from the
        // travel table, so stageConfig has to be tested before use.
        list.push_back({.isComplete = isPassed || stageId < travel.m_nStageID,
                        .isUnLock = isPassed || stageId == travel.m_nStageID,
                        .stageId = stageId,
                        .stageConfig = Config_t_yacht_travel::Instance()->GetConfig(stageId)});
    }
}

// Gives each stage its mark on the place's progress bar: the sum of the scores up to and including
// that stage, as a share of the place's total. Stages scoring 100, 300 and 600 out of 1000 get
// 0.1, 0.4 and 1.
void ClientDanceClub::GetYachtTravelPlanList(uint8_t placeId, std::vector<YachtTravelPlan>& list) const {
    PATCHABLE(ClientDanceClub::GetYachtTravelPlanList, placeId, list);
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
        // A stage without a row adds no score but still gets an entry, which then repeats the
        // share of the stage before it.
        if (row) reached += row->TotalScores();
        // A total of 0 gives a share of 0 and avoids the division. Here isUnLock means that the
        // stage is already passed, so the current stage is not yet unlocked, unlike in
        // GetYachtTrvelList.
        list.push_back({.va = total > 0 ? static_cast<float>(reached) / total : 0,
                        .isUnLock = placeId < travel.m_nPlaceID || stageId < travel.m_nStageID,
                        .isLast = i + 1 == stages.size(),
                        .stageConfig = row});
    }
}

// ---- Grades of a travel stage

int32_t ClientDanceClub::DecodePercent(const std::string& text) {
    PATCHABLE_STATIC(ClientDanceClub::DecodePercent, text);
    // The text can hold several numbers, of which the first is the percent; 90 and 100 give 90. A
    // text without numbers gives 0.
    const std::vector<int32_t> numbers = Utility::ConvertExcel::ParseIntArray(text);
    return numbers.empty() ? 0 : numbers.front();
}

// This and the three methods after it differ in the table and its columns; the columns are passed
// from S down to D, as PercentByGrade expects.
int32_t ClientDanceClub::GetVosScoreLevelParcent(eDanceGradeLevel level) {
    PATCHABLE_STATIC(ClientDanceClub::GetVosScoreLevelParcent, level);
    using Row = Item_t_dance_vos;
    return PercentByGrade<Config_t_dance_vos>(
        level, std::array{&Row::f_VSEvaluateSection, &Row::f_VAEvaluateSection, &Row::f_VBEvaluateSection,
                          &Row::f_VCEvaluateSection, &Row::f_VDEvaluateSection});
}

int32_t ClientDanceClub::GetBubbleScoreLevelParcent(eDanceGradeLevel level) {
    PATCHABLE_STATIC(ClientDanceClub::GetBubbleScoreLevelParcent, level);
    using Row = Item_t_dance_bubble;
    return PercentByGrade<Config_t_dance_bubble>(
        level, std::array{&Row::f_SEvaluateSection, &Row::f_AEvaluateSection, &Row::f_BEvaluateSection,
                          &Row::f_CEvaluateSection, &Row::f_DEvaluateSection});
}

int32_t ClientDanceClub::GetAuScoreLevelParcent(eDanceGradeLevel level) {
    PATCHABLE_STATIC(ClientDanceClub::GetAuScoreLevelParcent, level);
    using Row = Item_t_dance_au;
    return PercentByGrade<Config_t_dance_au>(
        level, std::array{&Row::f_AUSEvaluateSection, &Row::f_AUAEvaluateSection, &Row::f_AUBEvaluateSection,
                          &Row::f_AUCEvaluateSection, &Row::f_AUDEvaluateSection});
}

int32_t ClientDanceClub::GetTrackScoreLevelParcent(eDanceGradeLevel level) {
    PATCHABLE_STATIC(ClientDanceClub::GetTrackScoreLevelParcent, level);
    using Row = Item_t_dance_tra;
    return PercentByGrade<Config_t_dance_tra>(
        level, std::array{&Row::f_TrajectorySEvaluateSection, &Row::f_TrajectoryAEvaluateSection,
                          &Row::f_TrajectoryBEvaluateSection, &Row::f_TrajectoryCEvaluateSection,
                          &Row::f_TrajectoryDEvaluateSection});
}

// The score that the grade asks for on this song: the song's total for the stage's mode and
// difficulty, times the grade's percent. A total of 50000000 at 90 percent gives 45000000, while
// the product before the division is 4500000000. The result 0 also stands for a missing club
// record, an unknown mode or a difficulty the song lacks.
int32_t ClientDanceClub::GetLevelScore(eDanceGradeLevel level, const Item_t_yacht_travel& config,
                                       const SongRecord& musicData) const {
    PATCHABLE(ClientDanceClub::GetLevelScore, level, config, musicData);
    if (!DanceClubInfo) return 0;
    // Points into musicData, so that the list is not copied. Each case below sets it or returns,
    // so it is not null after the switch.
    const std::vector<int32_t>* totals = nullptr;
    int32_t percent = 0;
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
    // Difficulties count from 1 and the totals from 0. A difficulty of 0 wraps to the largest
    // size_t, so the one test below catches it as well as one that is too high.
    const auto index = static_cast<size_t>(config.f_Difficulty) - 1;
    if (index >= totals->size()) {
        Log::Warning("The song has no total score for the yacht stage {}'s difficulty", config.f_StageID);
        return 0;
    }
    // Wide, since a song's total times a percent passes 32 bits.
    const int64_t score = int64_t{(*totals)[index]} * percent / 100;
    // The division has already dropped the fraction: 999 at 50 percent gives 499. The clamp keeps
    // the narrowing cast within range.
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace Modules::Client
