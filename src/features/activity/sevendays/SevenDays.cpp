/*
 * Works out what the seven-day event offers and how far the player has come, by joining the config
 * tables with the server's record, the items held and the server clock. The functions in
 * SevenDayRules take plain values and decide the states; the info types fetch those values for one
 * table row and pass them on. SevenDaysView lists and finds the rows, gives the event's remaining
 * time and progress, and counts what can be claimed into the red dots. The infos point into the
 * tables' rows and keep no progress themselves, so each question is answered from the record as it
 * is then. A claim must therefore be in the record before the dots are counted again.
 */
#include "features/activity/sevendays/SevenDays.h"

#include <algorithm>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Format.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_sevendays.h"
#include "data/tables/Config_t_activity_sevendays_exchange.h"
#include "data/tables/Config_t_activity_sevendays_online.h"
#include "data/tables/Config_t_activity_sevendays_target.h"
#include "data/tables/Config_t_activity_sevendays_task.h"
#include "engine/base/Log.h"
#include "features/activity/ClientActivity.h"
#include "features/task/ClientTask.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Network {

const ExchangeData* ActivitySevenDays::ExchangeOf(uint32_t exchangeId) const {
    // The record's keys are one byte, while the table's ids are wider. Without this check the cast
    // would make id 256 find the record of offer 0.
    if (exchangeId > UINT8_MAX) return nullptr;
    const auto found = m_mapExchangeData.find(static_cast<uint8_t>(exchangeId));
    return found == m_mapExchangeData.end() ? nullptr : &found->second;
}

void ActivitySevenDays::SetExchange(uint8_t exchangeId, const ExchangeData& data) {
    // Creates the entry at an offer's first exchange and overwrites it afterwards.
    m_mapExchangeData[exchangeId] = data;
}

}  // namespace Modules::Network

namespace Modules::Client {

using namespace Common;
using Network::ActivitySevenDays;
using Network::ExchangeData;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

namespace {

/// An offer of one of the two sexes; the others are for both.
constexpr uint32_t kLimitPerDay = 1;
// Counted over the whole event, so unlike the daily limit it takes no notice of the day of the
// last exchange.
constexpr uint32_t kLimitPerEvent = 2;

// The ids are compared at the width of `id`, with no cast down to a byte, so an id above 255
// matches nothing instead of matching its low byte.
bool Holds(const std::vector<uint8_t>& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

const ActivitySevenDays& Record() {
    return Clients().CActivity().SevenDaysData;
}

int32_t Now() {
    return Clients().CPlayer().Clock().SavedServerTime();
}

uint32_t Held(uint32_t itemId) {
    return Clients().CItem().GetItemAllCount(itemId);
}

/// The seven-day activity's row, while it is open.
const Item_t_activity* ActivityRow() {
    const ClientActivity& activity = Clients().CActivity();
    // Null stands for every way of having no row: the event is closed, there is no activity data,
    // or the data has no entry for it. Callers can treat null as closed, and must check for it.
    if (!activity.IsTargetAcitivtyOpen(EActivityType::eSevendays)) return nullptr;
    const auto* infos = activity.ActivityInfoDic();
    if (!infos) return nullptr;
    const auto found = infos->find(EActivityType::eSevendays);
    return found == infos->end() ? nullptr : found->second.config;
}

/// The activity's item id at `index`; 0 without one.
uint32_t ActivityItemId(size_t index) {
    const Item_t_activity* row = ActivityRow();
    if (!row) return 0;
    const auto ids = SplitNonEmpty(row->f_itemid_list, '|');
    // The list's places have fixed meanings: with "101|102", index 0 gives 101 and index 1 gives
    // 102, while index 2 gives 0. Callers take 0 as no item.
    return index < ids.size() ? ParseOrZero<uint32_t>(ids[index]) : 0;
}

// Gives a table's rows by reference, or one shared empty list when the table is not there, so
// loops need no check of their own. The infos keep pointers to these rows and are valid only as
// long as the rows stay in place.
template <class Table>
const auto& Rows() {
    static const std::vector<typename Table::Row> none;
    const auto table = Table::Instance();
    return table ? table->Array() : none;
}

// 30 of 120 gives 0.25. A maximum of 0, as from an empty table, gives 0 instead of a division by
// zero. Values above the maximum give more than 1; callers that need a cap add it.
float Fraction(uint32_t value, uint32_t max) {
    return max == 0 ? 0.f : static_cast<float>(value) / static_cast<float>(max);
}

}  // namespace

// ---- The rules

namespace SevenDayRules {

ActivitySevenDaysState LoginDayState(const ActivitySevenDays& record, uint32_t day) {
    // Claimed is tested first, since the login days still reach a day after its reward is taken.
    // With 3 login days, day 3 has a reward until it is claimed, and day 4 is not reached.
    if (Holds(record.m_setGotLoginRewardID, day)) return ActivitySevenDaysState::HasGot;
    return record.m_nLoginDays >= day ? ActivitySevenDaysState::HasReward : ActivitySevenDaysState::NoEnough;
}

OnLineRewardCellState OnlineState(const ActivitySevenDays& record, uint32_t onlineSeconds, uint32_t needed,
                                  uint32_t rewardId) {
    // The time is tested before the claim, so a reward counts as taken only while the time online
    // also reaches it. Exactly the needed seconds are enough.
    if (onlineSeconds < needed) return OnLineRewardCellState::NoMeetConditions;
    return Holds(record.m_setGotOnlineRewardID, rewardId) ? OnLineRewardCellState::HasGotReward
                                                          : OnLineRewardCellState::HasReward;
}

StampType StampState(bool taken, uint32_t held, uint32_t target) {
    // A taken stamp stays taken whatever is held now. Otherwise 50 held of a target of 50 can be
    // claimed, and 49 cannot.
    if (taken) return StampType::HasReceived;
    return held < target ? StampType::NoEnough : StampType::NoReceived;
}

uint32_t LeftCount(uint32_t limitType, uint32_t limitValue, const ExchangeData* data, bool sameDay) {
    // No data means that nothing has been exchanged yet, so the full limit is left.
    if (!data) return limitValue;
    // A daily offer starts again each day: an earlier day's exchanges do not count against today's.
    if (limitType == kLimitPerDay && !sameDay) return limitValue;
    // Both numbers are unsigned, so a count at or above the limit is answered with 0 before
    // subtracting; 6 exchanges against a limit of 5 would otherwise wrap to a huge number. With 3
    // of 5 used, 2 are left.
    return data->m_nExchageCount >= limitValue ? 0 : limitValue - data->m_nExchageCount;
}

ExchangeState OfferState(uint32_t limitType, uint32_t limitValue, const ExchangeData* data, bool sameDay, uint32_t held,
                         uint32_t price) {
    if (data) {
        const bool reached = data->m_nExchageCount >= limitValue;
        if (limitType == kLimitPerEvent && reached) return ExchangeState::SoldOut;
        // An offer used up yesterday is open again today: the old count still stands in the data,
        // but it matters only on the same day.
        if (limitType == kLimitPerDay && sameDay && reached) return ExchangeState::SoldOut;
        if (limitType != kLimitPerDay && limitType != kLimitPerEvent) return ExchangeState::SoldOut;
    }
    // Reached only when the limit allows another exchange, so a sold-out offer reports that even
    // to a player who cannot pay. Holding exactly the price is enough.
    return held < price ? ExchangeState::NoEnough : ExchangeState::CanExchange;
}

uint32_t OnlineTime(const ActivitySevenDays& record, int32_t now) {
    // The record holds the seconds online up to a stamp, and the time since the stamp is added:
    // 600 seconds stored at stamp 1000 make 660 at 1060. The arithmetic is unsigned, so `now`
    // should not lie before the stamp by more than the stored time.
    return record.m_nOnlineTime + (static_cast<uint32_t>(now) - record.m_nOnlineStamp);
}

}  // namespace SevenDayRules

// ---- Login days

uint32_t SevenDaysInfo::Day() const {
    PATCHABLE(SevenDaysInfo::Day);
    return Config->f_Days;
}

const std::string& SevenDaysInfo::RewardText() const {
    PATCHABLE(SevenDaysInfo::RewardText);
    return ForLocalSex(Config->f_MaleLoginRewards, Config->f_FemaleLoginRewards);
}

std::vector<ItemInfo> SevenDaysInfo::RewardList() const {
    PATCHABLE(SevenDaysInfo::RewardList);
    return ParseRewards(RewardText());
}

std::optional<ItemInfo> SevenDaysInfo::Item() const {
    PATCHABLE(SevenDaysInfo::Item);
    return ParseReward(RewardText());
}

// Looks only at the record, not at whether the event is open; RedPointLoginDayRef checks that
// separately.
ActivitySevenDaysState SevenDaysInfo::State() const {
    PATCHABLE(SevenDaysInfo::State);
    return SevenDayRules::LoginDayState(Record(), Config->f_Days);
}

// ---- Time online

uint32_t OnlineActivityInfo::RewardID() const {
    PATCHABLE(OnlineActivityInfo::RewardID);
    return config->f_RewardID;
}

const std::string& OnlineActivityInfo::RewardConfig() const {
    PATCHABLE(OnlineActivityInfo::RewardConfig);
    return ForLocalSex(config->f_MaleOnlineRewards, config->f_FemaleOnlineRewards);
}

std::optional<ItemInfo> OnlineActivityInfo::Reward() const {
    PATCHABLE(OnlineActivityInfo::Reward);
    return ParseReward(RewardConfig());
}

// Stays true after the reward is claimed, because it compares the time alone. CurState is the one
// that tells a claimed reward from a due one.
bool OnlineActivityInfo::IsMeetConditions() const {
    PATCHABLE(OnlineActivityInfo::IsMeetConditions);
    return Clients().CActivity().OnlineTime() >= config->f_OnlineTime;
}

bool OnlineActivityInfo::HasGot() const {
    PATCHABLE(OnlineActivityInfo::HasGot);
    return Holds(Record().m_setGotOnlineRewardID, config->f_RewardID);
}

// The reward's place along the time bar, measured against the last row's time: 1800 seconds of
// 7200 stand at 0.25.
float OnlineActivityInfo::CurPointValue() const {
    PATCHABLE(OnlineActivityInfo::CurPointValue);
    return Fraction(config->f_OnlineTime, SevenDaysView::OnlineMaxTargetValue());
}

OnLineRewardCellState OnlineActivityInfo::CurState() const {
    PATCHABLE(OnlineActivityInfo::CurState);
    return SevenDayRules::OnlineState(Record(), Clients().CActivity().OnlineTime(), config->f_OnlineTime,
                                      config->f_RewardID);
}

// ---- Stamps

uint32_t SevendaysTargetInfo::RewardID() const {
    PATCHABLE(SevendaysTargetInfo::RewardID);
    return config->f_RewardID;
}

std::optional<ItemInfo> SevendaysTargetInfo::CostItemInfo() const {
    PATCHABLE(SevendaysTargetInfo::CostItemInfo);
    // Comes ready from the row, while the other items here are parsed from text at each call.
    // Counting the stamps' dot, which happens often, relies on that.
    return config->m_item;
}

uint32_t SevendaysTargetInfo::TargetValue() const {
    PATCHABLE(SevendaysTargetInfo::TargetValue);
    const auto item = CostItemInfo();
    return item ? item->m_nCount : 0;
}

std::vector<ItemInfo> SevendaysTargetInfo::RewardsListInfo() const {
    PATCHABLE(SevendaysTargetInfo::RewardsListInfo);
    return ParseRewards(ForLocalSex(config->f_MaleRewards, config->f_FemaleRewards));
}

bool SevendaysTargetInfo::IsGet() const {
    PATCHABLE(SevendaysTargetInfo::IsGet);
    return Holds(Record().m_setGotActiveRewardID, config->f_RewardID);
}

// Compares the items held now with the stamp's count and reads the claim from the record, so it
// changes with the bag as well as with a reply.
StampType SevendaysTargetInfo::ItemStampType() const {
    PATCHABLE(SevendaysTargetInfo::ItemStampType);
    const auto item = CostItemInfo();
    const uint32_t held = item ? Held(item->m_nItemID) : 0;
    return SevenDayRules::StampState(IsGet(), held, TargetValue());
}

// ---- Exchange offers

uint32_t ActivitySevenDaysExchangeInfo::ExchangeID() const {
    PATCHABLE(ActivitySevenDaysExchangeInfo::ExchangeID);
    return config->f_ExchangeID;
}

const ExchangeData* ActivitySevenDaysExchangeInfo::Data() const {
    PATCHABLE(ActivitySevenDaysExchangeInfo::Data);
    // Null until the record has an entry for the offer, which the rules read as nothing exchanged.
    return Record().ExchangeOf(config->f_ExchangeID);
}

std::optional<ItemInfo> ActivitySevenDaysExchangeInfo::CostItem() const {
    PATCHABLE(ActivitySevenDaysExchangeInfo::CostItem);
    return ParseReward(config->f_MaterialItem);
}

const std::string& ActivitySevenDaysExchangeInfo::RewardConfig() const {
    PATCHABLE(ActivitySevenDaysExchangeInfo::RewardConfig);
    return config->f_ItemID;
}

std::optional<ItemInfo> ActivitySevenDaysExchangeInfo::Item() const {
    PATCHABLE(ActivitySevenDaysExchangeInfo::Item);
    return ParseReward(config->f_ItemID);
}

namespace {

bool IsToday(const ExchangeData* data) {
    if (!data) return false;
    using namespace Utility::ConvertTime;
    // Compares calendar dates, not elapsed hours: an exchange at 23:59 belongs to another day two
    // minutes later, which is when a daily limit starts again.
    return ConvertIntDateTime(data->m_nOpenTime).Date() == Clients().CPlayer().Clock().CurDtServerTime().Date();
}

}  // namespace

uint32_t ActivitySevenDaysExchangeInfo::LeftCount() const {
    PATCHABLE(ActivitySevenDaysExchangeInfo::LeftCount);
    const ExchangeData* data = Data();
    // The data is fetched once and used for both the count and the day, so the two cannot come
    // from different entries.
    return SevenDayRules::LeftCount(config->f_LimitType, config->f_LimitValue, data, IsToday(data));
}

ExchangeState ActivitySevenDaysExchangeInfo::EexchangeState() const {
    PATCHABLE(ActivitySevenDaysExchangeInfo::EexchangeState);
    const ExchangeData* data = Data();
    const auto price = CostItem();
    // The bag is asked about the offer's own price item, so different offers may be paid with
    // different items.
    const uint32_t held = price ? Held(price->m_nItemID) : 0;
    return SevenDayRules::OfferState(config->f_LimitType, config->f_LimitValue, data, IsToday(data), held,
                                     price ? price->m_nCount : 0);
}

// ---- Task days

uint32_t SevenDayActivityTaskConfig::Day() const {
    PATCHABLE(SevenDayActivityTaskConfig::Day);
    return Config->f_Days;
}

uint32_t SevenDayActivityTaskConfig::TaskCount() const {
    PATCHABLE(SevenDayActivityTaskConfig::TaskCount);
    return static_cast<uint32_t>(TaskIds.size());
}

bool SevenDayActivityTaskConfig::FinishAll() const {
    PATCHABLE(SevenDayActivityTaskConfig::FinishAll);
    const ClientTask& tasks = Clients().CTask();
    // A task that the client has no data for counts as unfinished. A day with no tasks gives true,
    // since no id fails the test.
    return std::ranges::all_of(TaskIds, [&](uint32_t id) {
        const TaskDataPtr task = tasks.GetTaskInfoById(id);
        return task && task->ETaskState() == ETaskState::ETaskState_HasReward;
    });
}

uint32_t SevenDayActivityTaskConfig::NeedRequestCount() const {
    PATCHABLE(SevenDayActivityTaskConfig::NeedRequestCount);
    const ClientTask& tasks = Clients().CTask();
    return static_cast<uint32_t>(std::ranges::count_if(TaskIds, [&](uint32_t id) {
        const TaskDataPtr task = tasks.GetTaskInfoById(id);
        // Looks for another state than FinishAll does: these are the tasks that SetTaskRedPoint
        // puts on the day's dot, and one that has moved on to HasReward no longer counts. Tasks
        // without data are left out.
        return task && task->ETaskState() == ETaskState::ETaskState_Completed;
    }));
}

// ---- The view

namespace SevenDaysView {

std::vector<SevenDaysInfo> ActivitySevenDayInfoDic() {
    std::vector<SevenDaysInfo> days;
    for (const auto& row : Rows<Config_t_activity_sevendays>()) days.push_back({&row});
    return days;
}

// Searches the rows in table order, so if a day stood there twice the first row would win. An
// unknown day gives no value, which the caller must check.
std::optional<SevenDaysInfo> GetInfo(uint32_t day) {
    for (const auto& row : Rows<Config_t_activity_sevendays>()) {
        if (row.f_Days == day) return SevenDaysInfo{&row};
    }
    return std::nullopt;
}

int32_t LeftTime() {
    const Item_t_activity* row = ActivityRow();
    if (!row) return 0;
    // The event ends at a server midnight, as the server's days do: the rest of today, and the whole days after it
    // that the role's 24-hour days since its creation leave of the event's.
    constexpr int32_t kDay = 86400;
    const ClientPlayer& player = Clients().CPlayer();
    // At 10:00 server time 36000 seconds of the day are gone and 50400 are left.
    const int32_t leftToday = kDay - static_cast<int32_t>(player.Clock().CurDtServerTime().TimeOfDay().TotalSeconds());
    // Whole 24-hour days since the role was created, with the rest cut off: 2 days and 5 hours
    // count as 2. The sums are done in 64 bits, so the day products cannot overflow before the
    // final cast.
    const int64_t daysLived = (int64_t{Now()} - int64_t{player.RoleInfo()->CretaeRoleTime}) / kDay;
    const int64_t wholeDays = int64_t{row->f_LimitValue} - daysLived - 1;
    // With a limit of 7, 2 days lived and 50400 seconds left today, 4 whole days follow: 50400 + 4
    // * 86400 = 396000. After the event's last day the result is zero or negative; it is not
    // raised to 0 here, so callers must treat anything up to 0 as over.
    return static_cast<int32_t>(leftToday + wholeDays * kDay);
}

std::vector<SevenDayActivityTaskConfig> SevenDayActivityTaskConfigDic() {
    std::vector<SevenDayActivityTaskConfig> days;
    // The day's task ids are handed over as the row already holds them, so no text is parsed here.
    for (const auto& row : Rows<Config_t_activity_sevendays_task>()) days.push_back({&row, row.m_taskIds});
    return days;
}

std::vector<SevendaysTargetInfo> SevenDayTargetInfoDic() {
    std::vector<SevendaysTargetInfo> stamps;
    for (const auto& row : Rows<Config_t_activity_sevendays_target>()) stamps.push_back({&row});
    return stamps;
}

std::optional<SevendaysTargetInfo> TargetInfo(uint32_t rewardId) {
    for (const auto& row : Rows<Config_t_activity_sevendays_target>()) {
        if (row.f_RewardID == rewardId) return SevendaysTargetInfo{&row};
    }
    return std::nullopt;
}

// Takes the last row's target as the highest, which holds only while the table lists its stamps in
// rising order. An empty table gives 0, and Fraction turns that into no progress.
uint32_t TargetMaxValue() {
    const auto& rows = Rows<Config_t_activity_sevendays_target>();
    return rows.empty() ? 0 : SevendaysTargetInfo{&rows.back()}.TargetValue();
}

// Where the stamp stands on the progress bar. With a last target of 100, a stamp of 40 is at 0.4;
// an unknown reward is at the start.
float TargetProgress(uint32_t rewardId) {
    const auto stamp = TargetInfo(rewardId);
    return stamp ? Fraction(stamp->TargetValue(), TargetMaxValue()) : 0.f;
}

uint32_t TaskProgressItemID() {
    return ActivityItemId(0);
}

uint32_t ProgressCount() {
    const uint32_t item = TaskProgressItemID();
    return item ? Held(item) : 0;
}

float CurProgress() {
    // Items can go on being collected past the last stamp, so the bar is capped at full: 120 held
    // against a highest target of 100 gives 1, not 1.2.
    return std::min(1.f, Fraction(ProgressCount(), TargetMaxValue()));
}

std::vector<OnlineActivityInfo> OnLineActivityInfoDic() {
    std::vector<OnlineActivityInfo> rewards;
    for (const auto& row : Rows<Config_t_activity_sevendays_online>()) rewards.push_back({&row});
    return rewards;
}

std::optional<OnlineActivityInfo> OnlineInfo(uint32_t rewardId) {
    for (const auto& row : Rows<Config_t_activity_sevendays_online>()) {
        if (row.f_RewardID == rewardId) return OnlineActivityInfo{&row};
    }
    return std::nullopt;
}

uint32_t OnlineMaxTargetValue() {
    const auto& rows = Rows<Config_t_activity_sevendays_online>();
    // The last row serves as the maximum, so these rows too must stand in rising order of time, or
    // CurPointValue would place a reward beyond the bar's end.
    return rows.empty() ? 0 : rows.back().f_OnlineTime;
}

std::vector<ActivitySevenDaysExchangeInfo> ActivityExchangeDic() {
    std::vector<ActivitySevenDaysExchangeInfo> offers;
    for (const auto& row : Rows<Config_t_activity_sevendays_exchange>()) offers.push_back({&row});
    // Offers are listed by f_Index instead of table order. The sort is stable, so offers with
    // equal indexes keep the order of the table.
    std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer.config->f_Index; });
    return offers;
}

std::optional<ActivitySevenDaysExchangeInfo> ExchangeInfo(uint32_t exchangeId) {
    for (const auto& row : Rows<Config_t_activity_sevendays_exchange>()) {
        if (row.f_ExchangeID == exchangeId) return ActivitySevenDaysExchangeInfo{&row};
    }
    return std::nullopt;
}

uint32_t ExchangePropID() {
    // The second item of the activity's list pays for exchanges; the first one, used by
    // TaskProgressItemID, measures the task progress.
    return ActivityItemId(1);
}

uint32_t Num() {
    const uint32_t item = ExchangePropID();
    return item ? Held(item) : 0;
}

std::vector<std::string> StrArray() {
    std::vector<std::string> texts;
    if (const Item_t_activity* row = ActivityRow()) {
        // The pieces from Split are views into this string, so it has to live until the loop has
        // copied each of them.
        const std::string list = row->f_str_list();
        for (const std::string_view text : Split(list, '_')) texts.emplace_back(text);
    }
    return texts;
}

std::vector<std::string> Pics() {
    std::vector<std::string> pics;
    if (const Item_t_activity* row = ActivityRow()) {
        // Here the views point into the row's own text, and they are copied so that the result
        // does not depend on the row. A closed event gives an empty list.
        for (const std::string_view pic : Split(row->f_Pic, '|')) pics.emplace_back(pic);
    }
    return pics;
}

// An event that has closed leaves no dots that nothing could clear.

uint32_t RedPointLoginDayRef() {
    const auto days = ActivitySevenDayInfoDic();
    const auto due =
        !ActivityRow() ? 0u : static_cast<uint32_t>(std::ranges::count_if(days, [](const SevenDaysInfo& day) {
            return day.State() == ActivitySevenDaysState::HasReward;
        }));
    // Sent even when the count is 0, since that is what takes the dot away after the last claim or
    // once the event has closed.
    Clients().CRedPoint().SetTargetNum(SystemType::ActivitySevenDay, RedPointType::ActivitySevenDay_SignIn_LoginDay,
                                       due);
    return due;
}

// The count depends on the clock as well as on the record, so a reward that becomes due while the
// player is online shows its dot only when this is called again.
uint32_t ReadPoinOnlineTime() {
    const auto rewards = OnLineActivityInfoDic();
    const auto due = !ActivityRow()
                         ? 0u
                         : static_cast<uint32_t>(std::ranges::count_if(rewards, [](const OnlineActivityInfo& reward) {
                               return reward.CurState() == OnLineRewardCellState::HasReward;
                           }));
    Clients().CRedPoint().SetTargetNum(SystemType::ActivitySevenDay, RedPointType::ActivitySevenDay_SignIn_OnLineTime,
                                       due);
    return due;
}

// The task days' dots and the stamps' are counted again after every task's progress, which the server also pushes
// during a dance round: they read the rows where the tables keep them, and one string serves every day's key, so that
// they allocate nothing.
void SetTaskRedPoint() {
    // Keeps its memory between calls and is rewritten for each day. Because it is shared, the
    // function must not run twice at the same time.
    static std::string key;
    const bool isOpen = ActivityRow() != nullptr;
    for (const auto& row : Rows<Config_t_activity_sevendays_task>()) {
        const SevenDayActivityTaskConfig day{&row, row.m_taskIds};
        Utility::Text::FormatInto(key, RedPointType::ActivitySevenDay_NewPlayerTarget_Day_, day.Day());
        // Every day's dot is set on each run, with 0 when nothing waits or the event is closed, so
        // a day whose last task was claimed loses its dot without any separate clearing.
        Clients().CRedPoint().SetTargetNum(SystemType::ActivitySevenDay, key, isOpen ? day.NeedRequestCount() : 0u);
    }
}

uint32_t RedPointActiveStamp() {
    // Built once and kept, because the key never changes and making the string at each call could
    // allocate.
    static const std::string key = RedPointType::ActivitySevenDay_NewPlayerTarget_Total;
    const auto& stamps = Rows<Config_t_activity_sevendays_target>();
    // Walks the table's rows directly; SevenDayTargetInfoDic would build a vector first. With
    // stamps at 20, 50 and 100, 60 items held and the first one taken, only the second is due and
    // the dot shows 1.
    const auto due = !ActivityRow() ? 0u : static_cast<uint32_t>(std::ranges::count_if(stamps, [](const auto& row) {
        return SevendaysTargetInfo{&row}.ItemStampType() == StampType::NoReceived;
    }));
    Clients().CRedPoint().SetTargetNum(SystemType::ActivitySevenDay, key, due);
    return due;
}

}  // namespace SevenDaysView

}  // namespace Modules::Client
