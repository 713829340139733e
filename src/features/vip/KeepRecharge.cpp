/*
 * Builds the client's view of one continuous recharge from its config tables and judges each
 * reward against the player's record. InitKeepChargeConfig copies the activity's rows into one
 * shared view, which the KeepChargeView getters hand out by pointer. Progress is not copied: the
 * state methods read the record at each call, so new counts show without a rebuild. Daily tasks
 * are built without a day; ChargeTaskConfig::TaskIndexList gives them one, so it has to run before
 * their state means anything.
 */
#include "features/vip/KeepRecharge.h"

#include "commons/activity/OpenActivities.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_keeprecharge.h"
#include "data/tables/Config_t_activity_keeprecharge_accum.h"
#include "data/tables/Config_t_activity_keeprecharge_day.h"
#include "data/tables/Config_t_activity_keeprecharge_detail.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/vip/ClientRecharge.h"

namespace Modules::Network {

// Walks the whole list without stopping, so the last pair wins: (3, 60) followed by (3, 100) gives
// 100 for day 3.
uint32_t ActivityKeepRecharge::AmountOf(uint32_t day) const {
    uint32_t amount = 0;
    for (const auto& [pairDay, pairAmount] : m_mapDetailDayRecharge) {
        if (pairDay == day) amount = pairAmount;
    }
    return amount;
}

// Removes every pair of the day before adding the new one, so repeated updates leave a single pair
// per day.
void ActivityKeepRecharge::SetAmount(uint8_t day, uint32_t amount) {
    std::erase_if(m_mapDetailDayRecharge, [day](const auto& pair) { return pair.first == day; });
    m_mapDetailDayRecharge.emplace_back(day, amount);
}

}  // namespace Modules::Network

namespace Common {
namespace {

constexpr const char* kNotBuilt = "KeepCharge 没开启";

// An empty optional means not built, which differs from a built map that found no rows.
struct View {
    uint32_t CurActivityID = 0;
    std::optional<KeepChargeInfo> MainConfig;
    std::optional<Engine::OrderedMap<uint32_t, CumulativeInfo>> CumulativeInfoDic;
    std::optional<Engine::OrderedMap<uint32_t, DailyChargeTaskInfo>> DailyChargeTaskInfoDic;
    std::optional<Engine::OrderedMap<uint32_t, ChargeTaskConfig>> ChargeTaskDic;
};

View& TheView() {
    return Engine::Service<View>();
}

const Modules::Network::ActivityKeepRecharge& Record() {
    return Modules::Clients().CRecharge().ActivityKeepRechargeData;
}

// The pointer leads into the shared view, so it must not be kept across InitKeepChargeConfig or
// ClearKeepChargeConfig. The main row can be missing even after a build, and then logs the same
// line.
template <class T>
T* Built(std::optional<T>& part) {
    if (!part) Engine::Log::Info(kNotBuilt);
    return part ? &*part : nullptr;
}

// Keeps the row's address for the outfit methods, so it has to be given the table's own row, not a
// temporary copy.
KeepChargeInfo InfoOf(const Item_t_activity_keeprecharge& row) {
    KeepChargeInfo info{.CumulativeType = ETopTargetType(row.f_CumulativeType),
                        .CumulativeDailyCost = row.f_GemCondition,
                        .KeepType = ERightKeepType(row.f_KeepType),
                        .KeepDays = row.f_KeepDays,
                        .RewardsConfig = ForLocalSex(row.f_MaleKeepReward, row.f_FemaleKeepReward),
                        .ImageName = row.f_Show,
                        .mCurConfig = &row};
    info.RewardsList = Utility::ConvertExcel::ParseRewards(info.RewardsConfig);
    return info;
}

template <class Row>
std::string RewardOf(const Row& row) {
    return ForLocalSex(row.f_MaleRewards, row.f_FemaleRewards);
}

}  // namespace

// ---- The main row

uint32_t KeepChargeInfo::CurKeepDays() const {
    return Record().m_nKeepDays;
}

// With KeepDays 7, a run of 5 gives `eNotGet` and a run of 7 `eHaveReward`; once taken, the reward
// stays `eHasGot` whatever the run is.
EChargeState KeepChargeInfo::CurState() const {
    if (Record().m_bGotKeepDaysReward) return EChargeState::eHasGot;
    return CurKeepDays() >= KeepDays ? EChargeState::eHaveReward : EChargeState::eNotGet;
}

const std::string& KeepChargeInfo::ShowModuleConfig() const {
    return LocalSex() == SexType::Girl ? mCurConfig->f_ShowGril : mCurConfig->f_ShowBoy;
}

// Bad parts are logged and skipped while the rest still show: "101|x|205" yields 101 and 205.
std::vector<uint32_t> KeepChargeInfo::Show(const std::string& modelConfig) {
    std::vector<uint32_t> items;
    for (const std::string_view part : SplitNonEmpty(modelConfig, '|')) {
        if (const auto id = TryParse<uint32_t>(part))
            items.push_back(*id);
        else
            Engine::Log::Error("KeepChargeInfo, the outfit {} holds something that is no item id", modelConfig);
    }
    return items;
}

std::vector<uint32_t> KeepChargeInfo::GrilShow() const {
    return Show(mCurConfig->f_ShowGril);
}

std::vector<uint32_t> KeepChargeInfo::BoyShow() const {
    return Show(mCurConfig->f_ShowBoy);
}

std::vector<uint32_t> KeepChargeInfo::CurShow() const {
    return Show(ShowModuleConfig());
}

// ---- Accumulated days

uint32_t CumulativeInfo::CurHoldDay() const {
    return Record().m_nAccumDays;
}

uint32_t CumulativeInfo::CurGetRewardDay() const {
    return Record().m_nGotAccumDays;
}

// Counts the activity's day rows rather than reading the highest day number; 0 while no view is
// built.
int32_t CumulativeInfo::MaxDay() const {
    const auto* days = KeepChargeView::ChargeTaskDic();
    return days ? int32_t(days->size()) : 0;
}

// Once the activity is closed every threshold is `eOutTime`, even one already reached or taken.
EChargeState CumulativeInfo::State() const {
    if (!Modules::OpenActivities::IsOpen(EActivityType::eKeeprecharge)) return EChargeState::eOutTime;
    if (CurHoldDay() < CumulativeDays) {
        // Out of reach only when more days are missing than are left to buy on, today included.
        const int32_t missing = int32_t(CumulativeDays - CurHoldDay());
        // For a threshold of 7 with 4 days held, 3 are missing: `DaysLeft` of 1 makes 2 usable
        // days, so it is out of reach, while 2 makes 3 and it stays open.
        const int32_t daysLeft = Modules::OpenActivities::DaysLeft(EActivityType::eKeeprecharge) + 1;
        return missing > daysLeft ? EChargeState::eOutTime : EChargeState::eNotGet;
    }
    // With 7 days held and 3 as the last threshold taken, the reward for 3 is `eHasGot` and the
    // one for 7 `eHaveReward`.
    return CurGetRewardDay() < CumulativeDays ? EChargeState::eHaveReward : EChargeState::eHasGot;
}

// ---- Daily tasks

uint32_t DailyChargeTaskInfo::HasChargedValue() const {
    return Record().AmountOf(SignDay);
}

EChargeState DailyChargeTaskInfo::State() const {
    if (SignDay == 0) return EChargeState::eOutTime;
    if (std::ranges::count(Record().m_setGotDetailDayRecord, static_cast<uint8_t>(TaskId)) != 0)
        return EChargeState::eHasGot;
    // Tested before the day, so a target met on an earlier day can still be collected.
    if (HasChargedValue() >= TargetCount) return EChargeState::eHaveReward;
    // Short of the target, only today's task is still open; those of past and future days are both
    // `eOutTime`.
    return SignDay == Record().m_m_nUnderwayDay ? EChargeState::eNotGet : EChargeState::eOutTime;
}

uint32_t ChargeTaskConfig::HasChargedValue() const {
    return Record().AmountOf(Day);
}

// Has a side effect that DailyChargeTaskInfo relies on: it writes this day into each task it
// lists. If two days name the same task, the one listed last sets its day.
const std::vector<uint32_t>& ChargeTaskConfig::TaskIndexList() {
    if (m_taskIndexList) return *m_taskIndexList;
    // Stored before the tasks are looked up, so a call without a built task map caches an empty
    // list.
    m_taskIndexList.emplace();
    auto* tasks = KeepChargeView::DailyChargeTaskInfoDic();
    for (const std::string& entry : TaskList) {
        const auto id = TryParse<uint32_t>(entry);
        // The `contains` test comes first because `[]` would add an empty task for an unknown id.
        if (!id || !tasks || !tasks->contains(*id)) continue;
        (*tasks)[*id].SetSignDay(Day);
        m_taskIndexList->push_back(*id);
    }
    return *m_taskIndexList;
}

// ---- The view

void KeepChargeView::InitKeepChargeConfig(uint32_t activityID) {
    View& view = TheView();
    view.CurActivityID = activityID;
    // An activity without a main row shows nothing rather than another activity's terms.
    view.MainConfig.reset();
    // No early exit, so the last matching row wins.
    for (const auto& row : Config_t_activity_keeprecharge::Instance()->Array()) {
        if (row.f_ActivityID == activityID) view.MainConfig = InfoOf(row);
    }
    if (!view.MainConfig) Engine::Log::Error("KeepChargeView, the continuous recharge {} has no main row", activityID);

    // `emplace` discards the earlier map, so nothing of a previous activity remains.
    view.CumulativeInfoDic.emplace();
    for (const auto& row : Config_t_activity_keeprecharge_accum::Instance()->Array()) {
        if (row.f_ActivityID != activityID) continue;
        CumulativeInfo info{.CumulativeDays = row.f_Days, .RewardsConfig = RewardOf(row)};
        info.RewardsList = Utility::ConvertExcel::ParseRewards(info.RewardsConfig);
        (*view.CumulativeInfoDic)[row.f_Days] = std::move(info);
    }
    view.DailyChargeTaskInfoDic.emplace();
    for (const auto& row : Config_t_activity_keeprecharge_detail::Instance()->Array()) {
        if (row.f_ActivityID != activityID) continue;
        DailyChargeTaskInfo info{.TargetCount = row.f_GemCount, .RewardsConfig = RewardOf(row), .TaskId = row.f_Id};
        info.RewardsList = Utility::ConvertExcel::ParseRewards(info.RewardsConfig);
        (*view.DailyChargeTaskInfoDic)[row.f_Id] = std::move(info);
    }
    view.ChargeTaskDic.emplace();
    // Read once here, so the record has to be up to date before the view is built, and a new day
    // needs a rebuild to move `eOnTime`.
    const uint32_t today = Record().m_m_nUnderwayDay;
    for (const auto& row : Config_t_activity_keeprecharge_day::Instance()->Array()) {
        if (row.f_ActivityID != activityID) continue;
        ChargeTaskConfig day;
        day.DayTaskType = EChargeTaskType(row.f_Type);
        day.DayTaskGroupState = row.f_Days == today ? EDayTaskGroupState::eOnTime : EDayTaskGroupState::eOutTime;
        day.Day = row.f_Days;
        // Entries stay as text; TaskIndexList drops those that are no number or no known task.
        for (const std::string_view part : Split(row.f_Task, '|')) day.TaskList.emplace_back(part);
        (*view.ChargeTaskDic)[row.f_Days] = std::move(day);
    }
}

void KeepChargeView::ClearKeepChargeConfig() {
    TheView() = {};
}

uint32_t KeepChargeView::CurActivityID() {
    return TheView().CurActivityID;
}

const KeepChargeInfo* KeepChargeView::MainConfig() {
    return Built(TheView().MainConfig);
}

Engine::OrderedMap<uint32_t, CumulativeInfo>* KeepChargeView::CumulativeInfoDic() {
    return Built(TheView().CumulativeInfoDic);
}

Engine::OrderedMap<uint32_t, DailyChargeTaskInfo>* KeepChargeView::DailyChargeTaskInfoDic() {
    return Built(TheView().DailyChargeTaskInfoDic);
}

Engine::OrderedMap<uint32_t, ChargeTaskConfig>* KeepChargeView::ChargeTaskDic() {
    return Built(TheView().ChargeTaskDic);
}

}  // namespace Common
