/*
 * Turns the configuration rows of one activity into reward slots and judges each slot against the
 * live state held by `ClientActivity`. `InitGroupConst` must run first: until then the slots and
 * times are null, and callers have to test for that. Members, paid count and claims are not copied
 * here but read at each question, so the answers follow the member pushes without a rebuild. The
 * claimed mask from the server is also unfolded here into one character per slot.
 */
#include "features/activity/groupbuy/GroupBuyView.h"

#include <algorithm>

#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_groupbuy.h"
#include "data/tables/Config_t_activity_groupbuy_reward.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"

namespace Modules::Network {

// A mask of binary 00101 gives "10100": bit 0 is the first character. Bits 5 to 7 are ignored.
std::string ActivityGroupBuy::mGotRewardList() const {
    std::string slots(kSlots, '0');
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (m_nGotReward & (1u << slot)) slots[slot] = '1';
    }
    return slots;
}

void ActivityGroupBuy::UpdateRewardGet(int32_t Pos) {
    // The string is empty until a record has been read, so it is built from the mask before a
    // character is set.
    if (CurGotRewardList.size() != kSlots) CurGotRewardList = mGotRewardList();
    if (Pos < 0 || static_cast<size_t>(Pos) >= kSlots) {
        Engine::Log::Warning("group buy: slot {} is not one of the five", Pos);
        return;
    }
    // Only the string changes; `m_nGotReward` keeps the mask as it was read, so current claims
    // must be taken from `CurGotRewardList`.
    CurGotRewardList[static_cast<size_t>(Pos)] = '1';
}

uint32_t GroupBuyMember::m_EndTime() const {
    const Common::GroupBuyConfig* info = Common::GroupBuyView::Info();
    // Joining at 1000 with 300 seconds to pay gives 1300. With no open group buy the deadline is
    // the join time itself.
    return m_nJoinTime + (info ? info->ChargeCD() : 0);
}

}  // namespace Modules::Network

namespace Common {
namespace {

using Modules::Clients;

// An empty optional means "not built", which differs from a built but empty table. `GroupInfoDic`
// covers all activities and outlives `ClearGroupBuy`; `GroupBuyDic` and `Info` belong to the open
// one.
struct View {
    uint32_t mActivityID = 0;
    std::optional<Engine::OrderedMap<uint32_t, GroupBuyInfo>> GroupBuyDic;
    std::optional<GroupBuyConfig> Info;
    std::optional<Engine::OrderedMap<uint32_t, GroupBuyConfig>> GroupInfoDic;
    std::vector<uint32_t> SelectRoleList;
};

constexpr size_t kMostChosen = 5;

View& TheView() {
    return Engine::Service<View>();
}

const Modules::Client::ClientActivity& Activity() {
    return Clients().CActivity();
}

}  // namespace

// ---- Rows

uint32_t GroupBuyConfig::ChargeID() const {
    return Config->f_RechargeID;
}

uint32_t GroupBuyConfig::InviteCD() const {
    return Config->f_InviteCD;
}

uint32_t GroupBuyConfig::ChargeCD() const {
    return Config->f_JoinCD;
}

const std::string& GroupBuyInfo::RewardConfig() const {
    return ForLocalSex(Config->f_MaleRewards, Config->f_FemaleRewards);
}

std::vector<ItemInfo> GroupBuyInfo::RewardList() const {
    return Utility::ConvertExcel::ParseRewards(RewardConfig());
}

bool GroupBuyInfo::HasGotRewards() const {
    const std::string& claimed = Activity().GroupBuyData.CurGotRewardList;
    // The length test covers a list that has not been read yet: the slot then counts as unclaimed.
    return Config->f_ID < claimed.size() && claimed[Config->f_ID] == '1';
}

bool GroupBuyInfo::IsEmptyMember() const {
    // Slot 2 needs three members, so a group of two leaves it empty. The sum is made in 64 bits so
    // that it cannot wrap.
    return Activity().GroupBuyMemberDataDic.size() < uint64_t{Config->f_ID} + 1;
}

bool GroupBuyInfo::CanReceived() const {
    return int64_t{Activity().ChargeCount} >= int64_t{Config->f_ID} + 1;
}

EGroupBuyCellType GroupBuyInfo::CurType() const {
    if (IsEmptyMember()) return EGroupBuyCellType::Empty;
    if (HasGotRewards()) return EGroupBuyCellType::Received;
    // Empty also stands for enough members but too few payments: slot 1 with three members, one of
    // them paid, ends here.
    return CanReceived() ? EGroupBuyCellType::CanReceive : EGroupBuyCellType::Empty;
}

// ---- The open group buy

void GroupBuyView::InitGroupConst(uint32_t activityId) {
    View& view = TheView();
    view.mActivityID = activityId;
    const auto& rows = GroupInfoDic();
    const auto found = rows.find(activityId);
    // Dropped before the lookup's result is used, so an activity without a row does not keep the
    // times of the one before. Its slots are still built below.
    view.Info.reset();
    if (found != rows.end())
        view.Info = found->second;
    else
        Engine::Log::Error("group buy {} has no row of times", activityId);
    view.GroupBuyDic.emplace();
    for (const auto& row : Config_t_activity_groupbuy_reward::Instance()->Array()) {
        if (row.f_ActivityID != activityId) continue;
        if (row.f_ID >= Modules::Network::ActivityGroupBuy::kSlots) {
            Engine::Log::Warning("group buy {}: reward {} is beyond the five slots", activityId, row.f_ID);
            continue;
        }
        // The slot keeps the address of the table's row, so the loop must bind by reference; a
        // copied row would leave the pointer dangling.
        view.GroupBuyDic->insert_or_assign(row.f_ID, GroupBuyInfo{&row});
    }
}

// Leaves the activity id and the chosen players as they are; those are emptied by `ClearSelect`.
void GroupBuyView::ClearGroupBuy() {
    View& view = TheView();
    view.GroupBuyDic.reset();
    view.Info.reset();
}

uint32_t GroupBuyView::ActivityID() {
    return TheView().mActivityID;
}

const Engine::OrderedMap<uint32_t, GroupBuyInfo>* GroupBuyView::GroupBuyDic() {
    const View& view = TheView();
    return view.GroupBuyDic ? &*view.GroupBuyDic : nullptr;
}

const GroupBuyConfig* GroupBuyView::Info() {
    const View& view = TheView();
    if (!view.Info) Engine::Log::Info("团购未开，配置未初始化");
    return view.Info ? &*view.Info : nullptr;
}

// Built from the table at the first call and reused afterwards.
const Engine::OrderedMap<uint32_t, GroupBuyConfig>& GroupBuyView::GroupInfoDic() {
    View& view = TheView();
    if (!view.GroupInfoDic) {
        view.GroupInfoDic.emplace();
        for (const auto& row : Config_t_activity_groupbuy::Instance()->Array())
            view.GroupInfoDic->insert_or_assign(row.f_ActivityID, GroupBuyConfig{&row});
    }
    return *view.GroupInfoDic;
}

const std::vector<uint32_t>& GroupBuyView::SelectRoleList() {
    return TheView().SelectRoleList;
}

bool GroupBuyView::AddSelectList(uint32_t roleID) {
    auto& chosen = TheView().SelectRoleList;
    if (chosen.size() >= kMostChosen) return false;
    chosen.push_back(roleID);
    return true;
}

bool GroupBuyView::RemoveSelectList(uint32_t roleID) {
    auto& chosen = TheView().SelectRoleList;
    const auto found = std::ranges::find(chosen, roleID);
    if (found == chosen.end()) return false;
    chosen.erase(found);
    return true;
}

void GroupBuyView::ClearSelect() {
    TheView().SelectRoleList.clear();
}

uint32_t GroupBuyView::CheckGroupBuyRedPoint() {
    const auto* slots = GroupBuyDic();
    if (!slots) return 0;
    // A member who has not paid has no claim buttons, so nothing is due to them yet.
    const auto* self = Activity().SelfInfo();
    if (!self || !self->m_bRechare) return 0;
    // With three members, two of them paid, and slot 0 claimed, only slot 1 counts and the result
    // is 1.
    return static_cast<uint32_t>(std::ranges::count_if(
        *slots, [](const auto& entry) { return entry.second.CurType() == EGroupBuyCellType::CanReceive; }));
}

bool GroupBuyView::HasGroup() {
    return !Activity().GroupBuyMemberDataDic.empty();
}

}  // namespace Common
