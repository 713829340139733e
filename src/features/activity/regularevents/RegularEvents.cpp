/*
 * Turns the table rows of the regular events and the player's records into what the panels and red
 * dots need: rewards, states and counts. The records belong to ClientActivity and are read afresh
 * at each query, so a state follows a booked reply without any refresh here. The continuous
 * sign-in and the invitation also depend on which activity is running; their Init methods store
 * that in one shared RunningViews, and their Clear methods empty it. The rules sit in static
 * StateOf and TypeOf functions that work on their arguments alone, with thin wrappers that supply
 * the live record.
 */
#include "features/activity/regularevents/RegularEvents.h"

#include <algorithm>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_compensate.h"
#include "data/tables/Config_t_activity_invitefriend.h"
#include "data/tables/Config_t_activity_keep_signin.h"
#include "data/tables/Config_t_activity_logingift.h"
#include "data/tables/Config_t_activity_seven_signin.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/activity/ClientActivity.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Common {
namespace {

using Modules::Clients;
using Modules::Client::ClientActivity;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

ClientActivity& Activity() {
    return Clients().CActivity();
}

// A day above 255 cannot be in an 8-bit list. Without the test the cast would turn 258 into 2 and
// find the wrong day.
bool Contains(const std::vector<uint8_t>& days, uint32_t day) {
    return day <= UINT8_MAX && std::ranges::count(days, static_cast<uint8_t>(day)) != 0;
}

/// The views of the running activities, set up at each list of open activities.
struct RunningViews {
    uint32_t keepSignActivity = 0;
    // Unset means that no continuous sign-in is running; an empty map means that one is running
    // but the table has no days for it.
    std::optional<Engine::OrderedMap<uint32_t, SignInfo>> signInfoDic;
    uint32_t inviteActivity = 0;
    // Points at the table's own row and is not a copy.
    const Item_t_activity_invitefriend* inviteRow = nullptr;
};

RunningViews& Views() {
    return Engine::Service<RunningViews>();
}

// Splits the cycle's reward text into one entry per day. The key counts from 0 and the day from 1,
// so the first piece is stored under 0 as day 1.
DailySignInfo InfoOf(const Item_t_activity_seven_signin& row) {
    DailySignInfo info{.Config = &row};
    uint32_t position = 0;
    for (const std::string_view piece : Split(row.f_LoginRewards, '|')) {
        const std::optional<ItemInfo> reward = ParseReward(piece);
        if (!reward) Engine::Log::Warning("DailySignInfo, cycle {} has no reward on day {}", row.f_ID, position + 1);
        // A piece that cannot be read still takes its place with an empty item; dropping it would
        // move each later reward one day forward.
        info.RewardInfoDic[position] = RewardInfo{.Reward = reward.value_or(ItemInfo{}), .day = position + 1};
        ++position;
    }
    return info;
}

}  // namespace

// ---- Daily sign-in

EDailyRewardState RewardInfo::StateOf(uint32_t day, const Modules::Network::ActivitySevenSignIn& record) {
    // Days count from 1. With 3 days signed in and none today, days 1 to 3 are received, day 4 can
    // be received and day 5 cannot. After today's sign-in the record says 4 days, so day 4 is
    // received and the flag holds day 5 back.
    if (record.m_nSignInDays >= day) return EDailyRewardState::Received;
    if (record.m_bSignIn) return EDailyRewardState::NotEnough;
    return day == record.m_nSignInDays + 1u ? EDailyRewardState::CanReceive : EDailyRewardState::NotEnough;
}

EDailyRewardState RewardInfo::CurState() const {
    return StateOf(day, Activity().ActivityDailySignInData);
}

Engine::OrderedMap<uint32_t, DailySignInfo> DailySignInView::DailySignInfoDic() {
    Engine::OrderedMap<uint32_t, DailySignInfo> dic;
    for (const auto& row : Config_t_activity_seven_signin::Instance()->Array()) dic[row.f_ID] = InfoOf(row);
    return dic;
}

// Empty when the record's cycle has no row in the table, as can be the case before the first list
// of activities has come.
std::optional<DailySignInfo> DailySignInView::CurDailyInfo() {
    const auto row =
        Config_t_activity_seven_signin::Instance()->GetConfig(Activity().ActivityDailySignInData.m_nCurrentID);
    if (!row) return std::nullopt;
    return InfoOf(*row);
}

// Counts the claimable days, which is 1 at most, as only the day after the last signed one
// qualifies. The count is returned in any case, but the dot is written only if the activity is
// open and of the daily show type.
uint32_t DailySignInView::SetDailyLoginRedPoint() {
    const std::optional<DailySignInfo> info = CurDailyInfo();
    uint32_t count = 0;
    if (info) {
        for (const auto& [position, day] : info->RewardInfoDic)
            count += day.CurState() == EDailyRewardState::CanReceive;
    }
    const ClientActivity& activity = Activity();
    const auto* infos =
        activity.IsTargetAcitivtyOpen(EActivityType::eDailySignIn) ? activity.ActivityInfoDic() : nullptr;
    // Without a list the iterator is a mere placeholder that gives both branches the same type. It
    // must not be compared or read, which is why the condition below tests infos first.
    const auto found = infos ? infos->find(EActivityType::eDailySignIn) : decltype(infos->end()){};
    if (infos && found != infos->end() && found->second.config->f_Activitytype == EActivityShowType::eDaily)
        Clients().CRedPoint().SetTargetNum(SystemType::ActivityHub,
                                           RedPointType::ActivityHub_ActivityCenter_Normal_SevenDay, count);
    return count;
}

// ---- Continuous sign-in

uint32_t SignInfo::Day() const {
    return CurConfig->f_Day;
}

// Builds a new list on each call, with the days signed in on time first and those made up after
// them, so it is not in order of day.
std::vector<uint8_t> SignInfo::HasSignInList() const {
    const auto& record = Activity().ActivityKeepSignInData;
    std::vector<uint8_t> days = record.m_setSignInDays;
    days.insert(days.end(), record.m_setReSignInDays.begin(), record.m_setReSignInDays.end());
    return days;
}

const std::string& SignInfo::RewardsConfig() const {
    return ForLocalSex(CurConfig->f_MaleReward, CurConfig->f_FemaleReward);
}

std::optional<ItemInfo> SignInfo::Reward() const {
    return ParseReward(RewardsConfig());
}

std::optional<ItemInfo> SignInfo::CostItem() const {
    return ParseReward(CurConfig->f_ReSingInPrice);
}

uint32_t SignInfo::Money() const {
    const std::optional<ItemInfo> cost = CostItem();
    return cost ? Clients().CItem().GetItemAllCount(cost->m_nItemID) : 0;
}

// A missing price is tested first, because Money also gives 0 when there is no cost item. Holding
// exactly the price is enough.
bool SignInfo::IsEnough() const {
    const std::optional<ItemInfo> cost = CostItem();
    return !cost || Money() >= cost->m_nCount;
}

CheckInType SignInfo::StateOf(int32_t currentDay, uint32_t day, const Modules::Network::ActivityKeepSignIn& record) {
    // Both sides are widened to 64 signed bits, because the current day can be 0 or negative.
    // Compared as unsigned, -1 would become 4294967295 and every day would look past instead of
    // yet to come.
    const int64_t today = currentDay;
    const int64_t own = day;
    // The current day is never offered at a price. On day 3 with only day 1 signed in, day 1 is
    // eHasGot, day 2 eCost, day 3 eCur and day 4 eNotGet.
    if (own == today) return Contains(record.m_setSignInDays, day) ? CheckInType::eHasGot : CheckInType::eCur;
    if (own > today) return CheckInType::eNotGet;
    const bool taken = Contains(record.m_setSignInDays, day) || Contains(record.m_setReSignInDays, day);
    return taken ? CheckInType::eHasGot : CheckInType::eCost;
}

CheckInType SignInfo::CurState() const {
    const auto& record = Activity().ActivityKeepSignInData;
    return StateOf(record.m_nFirstSignInTime, Day(), record);
}

void KeepSignView::InitKeepSign(uint32_t activityID) {
    RunningViews& views = Views();
    views.keepSignActivity = activityID;
    // Replaces the map with an empty one, so days of the activity that ran before do not linger.
    // If the table lists a day twice for this activity, the later row wins.
    views.signInfoDic.emplace();
    for (const auto& row : Config_t_activity_keep_signin::Instance()->Array()) {
        if (row.f_ActivityID == activityID) (*views.signInfoDic)[row.f_Day] = SignInfo{.CurConfig = &row};
    }
}

void KeepSignView::ClearKeepSign() {
    Views().keepSignActivity = 0;
    Views().signInfoDic.reset();
}

uint32_t KeepSignView::CurActivityID() {
    return Views().keepSignActivity;
}

// Null while no continuous sign-in is running. The pointer leads into the shared view, so it must
// not be kept across InitKeepSign or ClearKeepSign, which destroy the map.
const Engine::OrderedMap<uint32_t, SignInfo>* KeepSignView::SignInfoDic() {
    auto& dic = Views().signInfoDic;
    if (!dic) Engine::Log::Info("未开放");
    return dic ? &*dic : nullptr;
}

// Reads the view directly and not through SignInfoDic, which would write a log line at each count
// while the activity is closed.
uint32_t KeepSignView::KeepSignRpNum() {
    const auto& dic = Views().signInfoDic;
    if (!dic) return 0;
    return static_cast<uint32_t>(
        std::ranges::count_if(*dic, [](const auto& entry) { return entry.second.CurState() == CheckInType::eCur; }));
}

// Counts each missed day, whether or not the player holds enough to make it up.
uint32_t KeepSignView::KeepCostSignRpNum() {
    const auto& dic = Views().signInfoDic;
    if (!dic) return 0;
    return static_cast<uint32_t>(
        std::ranges::count_if(*dic, [](const auto& entry) { return entry.second.CurState() == CheckInType::eCost; }));
}

// ---- Login gift

uint32_t LoginGiftView::GetRewardTime() {
    const auto role = Clients().CPlayer().RoleInfo();
    const uint32_t created = role ? role->CretaeRoleTime : 0;
    return created + Config_t_activity_logingift::Instance()->First().f_TimeInterval;
}

int32_t LoginGiftView::LeftTime() {
    // The unsigned difference wraps and the cast makes it signed again: due at 1000 with the clock
    // at 1060 gives 4294967236, which is -60.
    return static_cast<int32_t>(GetRewardTime() - static_cast<uint32_t>(Clients().CPlayer().Clock().SavedServerTime()));
}

ErewardType LoginGiftView::StateOf(int32_t leftTime, uint32_t getTime) {
    // The waiting time comes first, so a gift not yet due is NoEnough whatever the taking time
    // says. At exactly 0 seconds left it can be taken.
    if (leftTime >= 1) return ErewardType::NoEnough;
    return getTime != 0 ? ErewardType::HasReceived : ErewardType::NoReceived;
}

ErewardType LoginGiftView::CurType() {
    return StateOf(LeftTime(), Activity().LoginGiftData.m_nGetTime);
}

std::string LoginGiftView::RewardConfigList() {
    const auto& row = Config_t_activity_logingift::Instance()->First();
    return ForLocalSex(row.f_MaleLoginRewards, row.f_FemaleLoginRewards);
}

std::vector<ItemInfo> LoginGiftView::RewardList() {
    return ParseRewards(RewardConfigList());
}

// ---- Compensation

bool CompensateView::IsOpen(const Item_t_activity_compensate& row, const DateTime& now) {
    const std::optional<DateTime> begin = DateTime::TryParse(row.f_StartingTime);
    const std::optional<DateTime> end = DateTime::TryParse(row.f_EndTime);
    if (!begin || !end) {
        Engine::Log::Warning("Item_t_activity_compensate isOpen, offer {} has no valid dates", row.f_ID);
        return false;
    }
    return *begin <= now && now <= *end;
}

// Picks the offer that is open now and meant for a role of this age. Null if none fits.
const Item_t_activity_compensate* CompensateView::GetOpenActivity(const DateTime& now, uint32_t roleCreated) {
    const DateTime created = Utility::ConvertTime::ConvertIntDateTime(roleCreated);
    const Item_t_activity_compensate* open = nullptr;
    for (const Item_t_activity_compensate* row : Config_t_activity_compensate::Instance()->ConfigDic()) {
        const DateTime latest = DateTime::TryParse(row->f_MinCreationTime).value_or(DateTime());
        // Despite the field's name, its date is used as an upper bound: the role must have been
        // created on or before it. The loop runs on after a match, so of several fitting offers
        // the last in table order is returned.
        if (IsOpen(*row, now) && latest >= created) open = row;
    }
    return open;
}

uint32_t CompensateView::MinLevel(const Item_t_activity_compensate& row) {
    return ParseOrZero<uint32_t>(row.f_MinLevel);
}

// ---- Invitation

EInviteRewardType InviteFriendCellInfo::StateOf(uint32_t target, const Modules::Network::ActivityInviteFriend& record) {
    // With progress 5 and rewards taken up to 3, target 3 is eHasGot, target 5 eCanGet and target
    // 10 eNotGet. One number can stand for all claims because a claim takes every reward that is
    // due.
    if (record.ProcessNum < target) return EInviteRewardType::eNotGet;
    return record.GotRewardNum < target ? EInviteRewardType::eCanGet : EInviteRewardType::eHasGot;
}

EInviteRewardType InviteFriendCellInfo::CurType() const {
    return StateOf(TargetNum, Activity().ActivityInviteFriendData);
}

void InviteFriendView::InitInviteFriendConfig(uint32_t activityID) {
    RunningViews& views = Views();
    views.inviteActivity = activityID;
    for (const auto& row : Config_t_activity_invitefriend::Instance()->Array()) {
        if (row.f_ActivityID == activityID) views.inviteRow = &row;
    }
}

void InviteFriendView::ClearInviteFriendConfig() {
    Views().inviteActivity = 0;
    Views().inviteRow = nullptr;
}

// Logs whenever no row is set; the methods below that run for the red dot read the view directly
// instead.
const Item_t_activity_invitefriend* InviteFriendView::Info() {
    const Item_t_activity_invitefriend* row = Views().inviteRow;
    if (!row) Engine::Log::Info("呼朋唤友未开放");
    return row;
}

EInviteType InviteFriendView::TypeOf(const Item_t_activity_invitefriend& row, uint32_t roleLevel, uint32_t inviteCode) {
    // The order decides. With f_GetCodeLV 30 and f_MaxWriteCodeLV 20, level 35 can invite even if
    // a code was entered earlier. Level 25 is in a group with a code, but without one it is too
    // high to enter a code and too low to invite. Level 15 without a code may still enter one.
    if (roleLevel >= row.f_GetCodeLV) return EInviteType::eCanInvite;
    if (inviteCode != 0) return EInviteType::eInGroup;
    if (row.f_MaxWriteCodeLV >= roleLevel) return EInviteType::eEnterGroup;
    return EInviteType::eNotArriveGetCodeGroupLevel;
}

EInviteType InviteFriendView::CurType() {
    const Item_t_activity_invitefriend* row = Info();
    const auto role = Clients().CPlayer().RoleInfo();
    // Without a running activity or role info, the player is treated like one whose level allows
    // neither inviting nor entering a code.
    if (!row || !role) return EInviteType::eNotArriveGetCodeGroupLevel;
    return TypeOf(*row, role->RoleLevel, Activity().ActivityInviteFriendData.InviteCode);
}

Engine::OrderedMap<uint32_t, InviteFriendCellInfo> InviteFriendView::CellInfoList() {
    Engine::OrderedMap<uint32_t, InviteFriendCellInfo> cells;
    const Item_t_activity_invitefriend* row = Views().inviteRow;
    if (!row) return cells;
    // The pieces are views into the row's text, so ForLocalSex has to hand back the table's string
    // by reference, as RewardsConfig also relies on.
    const std::vector<std::string_view> targets =
        Split(ForLocalSex(row->f_MaleProcessNumber, row->f_FemaleProcessNumber), '|');
    const std::vector<ItemInfo> rewards =
        ParseRewards(ForLocalSex(row->f_MaleProcessRewrads, row->f_FemaleProcessRewrads));
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Targets and rewards are paired by position, and the rewards set the length. With targets
        // "1|3" and three rewards, the third has no target and is left out with a warning; surplus
        // targets are ignored.
        const std::optional<uint32_t> target = i < targets.size() ? TryParse<uint32_t>(targets[i]) : std::nullopt;
        if (!target) {
            Engine::Log::Warning("InviteFriendInfo, activity {} has no target for reward {}", row->f_ActivityID, i);
            continue;
        }
        // Keyed by target, so the cells come out by rising target, and of two rewards with the
        // same target the later one stays.
        cells[*target] = InviteFriendCellInfo{.Reward = rewards[i], .TargetNum = *target};
    }
    return cells;
}

uint32_t InviteFriendView::FriendToghterRp() {
    uint32_t count = 0;
    for (const auto& [target, cell] : CellInfoList()) count += cell.CurType() == EInviteRewardType::eCanGet;
    return count;
}

std::optional<uint32_t> InviteFriendView::ParseInviteCode(const std::string& text) {
    // Digits only, so a sign or a space such as in "+5" is refused here; whether the number fits
    // into 32 bits is left to TryParse. The plain comparison also holds for bytes above 127, which
    // std::isdigit must not be given as a negative char.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return TryParse<uint32_t>(text);
}

}  // namespace Common
