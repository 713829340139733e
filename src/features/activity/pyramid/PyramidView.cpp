/*
 * Tracks which of the ten slots are won, and works out from that record and the config tables what
 * a draw costs, what the pyramid can do next and how many purchases a gift has left.
 * InitPyramidConfig picks one activity's rewards and gifts out of the tables into a shared View,
 * which the static methods of PyramidView then read. Until that call, and again after
 * ClearPyramidConfig, the reward and gift dictionaries are null. Draws and purchases are not
 * copied into the View: they are read from ClientActivity's record at each call, so the answers
 * follow the replies.
 */
#include "features/activity/pyramid/PyramidView.h"

#include <algorithm>

#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_pyramid.h"
#include "data/tables/Config_t_activity_pyramid_gift.h"
#include "data/tables/Config_t_activity_pyramid_reward.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/Running.h"
#include "features/activity/pyramid/PyramidMessages.h"

namespace Modules::Network {

// Reads like the bits written as a binary number: with m_bitReward 5, slots 0 and 2 are won and
// the result is "0000000101". Bits above the ten are ignored.
std::string ActivityPyramid::RewardStateInfo() const {
    std::string slots(kSlots, '0');
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
        if (m_bitReward & (1u << slot)) slots[kSlots - 1 - slot] = '1';
    }
    return slots;
}

// Sorts the slots by RewardStateArray, so that string has to be up to date first. While it is
// empty, all ten count as left.
void ActivityPyramid::SetLeftReceivedPos() {
    CurLeftReceivePos.clear();
    CurReceivedPos.clear();
    for (uint32_t slot = 0; slot < kSlots; ++slot) (IsGet(slot) ? CurReceivedPos : CurLeftReceivePos).push_back(slot);
}

bool ActivityPyramid::IsGet(uint32_t slot) const {
    return slot < RewardStateArray.size() && RewardStateArray[slot] == '1';
}

// Updates the string and the two lists in place and leaves m_bitReward alone. A Rebuild after the
// win would therefore forget it, as it starts again from the bits.
void ActivityPyramid::ReceiveReward(uint32_t slot) {
    if (slot >= kSlots) {
        Engine::Log::Warning("pyramid: slot {} is not one of the ten", slot);
        return;
    }
    // Without a full string, indexing it below would run past its end, and the lists would not
    // hold the slots left.
    if (RewardStateArray.size() != kSlots) Rebuild();
    ++m_nDrawCount;
    RewardStateArray[slot] = '1';
    std::erase(CurLeftReceivePos, slot);
    // A slot named twice is listed once.
    if (std::ranges::count(CurReceivedPos, slot) == 0) CurReceivedPos.push_back(slot);
}

// The bits go to 0 before Rebuild, which derives the rest from them: ten '0' characters, slots 0
// to 9 left, none won.
void ActivityPyramid::Reset() {
    m_nDrawCount = 0;
    m_bitReward = 0;
    Rebuild();
}

void ActivityPyramid::RechargeBack(uint32_t rechargeId) {
    ++m_mapRechargeCount[rechargeId];
}

// RewardStateInfo puts slot 9 first, so its text is turned round to make the index the slot:
// "0000000101" becomes "1010000000", with slots 0 and 2 won. The lists come last because they are
// read from that string.
void ActivityPyramid::Rebuild() {
    RewardStateArray = RewardStateInfo();
    std::ranges::reverse(RewardStateArray);
    SetLeftReceivedPos();
}

}  // namespace Modules::Network

namespace Common {
namespace {

using Modules::Clients;

// An unset dictionary means not built, an empty one means built without rows. The rows are held by
// pointer into the config tables, so those must stay loaded while the View is in use.
struct View {
    uint32_t mActivityID = 0;
    std::optional<Engine::OrderedMap<uint32_t, PyramidRewardInfo>> PyramidRewardInfoDic;
    std::optional<Engine::OrderedMap<uint32_t, PyramidGiftInfo>> PyramidGiftInfoDic;
    std::optional<Engine::OrderedMap<uint32_t, const Item_t_activity_pyramid*>> PyramidConfigDic;
    uint32_t CostID = 0;
};

constexpr const char* kNotBuilt = "金字塔config 未初始化 活动未开";

View& TheView() {
    return Engine::Service<View>();
}

const Modules::Network::ActivityPyramid& Record() {
    return Clients().CActivity().ActivityPyramidData;
}

}  // namespace

// ---- Slots and gifts

const std::string& PyramidRewardInfo::ItemConfig() const {
    return ForLocalSex(Config->f_RewardM, Config->f_RewardF);
}

// A reward text that does not parse gives an empty ItemInfo.
ItemInfo PyramidRewardInfo::RewardInfo() const {
    return Utility::ConvertExcel::ParseReward(ItemConfig()).value_or(ItemInfo{});
}

const std::string& PyramidGiftInfo::RewardConfig() const {
    return ForLocalSex(Config->f_RewardM, Config->f_RewardF);
}

std::vector<ItemInfo> PyramidGiftInfo::RewardInfoList() const {
    return Utility::ConvertExcel::ParseRewards(RewardConfig());
}

// A purchase limit of 0 in the table stands for no limit. LeftCount and LeftToBuy make sense for
// Limit gifts alone: an unlimited gift bought twice has -2 and 0 there, yet is not sold out. Check
// the type first.
EPramidGiftType PyramidGiftInfo::GiftType() const {
    return Config->f_PurchaseTimes == 0 ? EPramidGiftType::Normal : EPramidGiftType::Limit;
}

uint32_t PyramidGiftInfo::MaxBuyCount() const {
    return Config->f_PurchaseTimes;
}

// Purchases are counted by recharge id, not by the gift's own id.
uint32_t PyramidGiftInfo::CurBuyCount() const {
    const auto& bought = Record().m_mapRechargeCount;
    const auto found = bought.find(Config->f_RechargeID);
    return found == bought.end() ? 0 : found->second;
}

// Subtracted in 64 bits so that it can go below 0: 3 allowed and 5 bought give -2, where unsigned
// 32-bit arithmetic would wrap to 4294967294.
int32_t PyramidGiftInfo::LeftCount() const {
    return static_cast<int32_t>(int64_t{Config->f_PurchaseTimes} - int64_t{CurBuyCount()});
}

uint32_t PyramidGiftInfo::LeftToBuy() const {
    return static_cast<uint32_t>(std::max(LeftCount(), 0));
}

// ---- The open pyramid

void PyramidView::InitPyramidConfig(uint32_t activityId) {
    // Replaces the dictionaries of the former activity, so pointers into them are no longer valid
    // after this call. Hold a gift or slot by its id instead.
    View& view = TheView();
    view.mActivityID = activityId;
    // Each period may pay its draws in an item of its own: the cost item is looked up again once it runs.
    view.CostID = 0;
    view.PyramidRewardInfoDic.emplace();
    for (const auto& row : Config_t_activity_pyramid_reward::Instance()->Array()) {
        if (row.f_ActivityID != activityId) continue;
        // The reward's id doubles as its slot number, which is why it has to be below 10.
        if (row.f_Id >= Modules::Network::ActivityPyramid::kSlots) {
            Engine::Log::Warning("pyramid {}: reward {} is not one of the ten slots", activityId, row.f_Id);
            continue;
        }
        view.PyramidRewardInfoDic->insert_or_assign(row.f_Id, PyramidRewardInfo{&row});
    }
    view.PyramidGiftInfoDic.emplace();
    const auto& products = Config_t_recharge::Instance()->RechargeConfigDic();
    for (const auto& row : Config_t_activity_pyramid_gift::Instance()->Array()) {
        if (row.f_ActivityID != activityId) continue;
        const auto product = products.Find(row.f_RechargeID);
        // A gift whose product is missing stays in the dictionary with a null RechargeConfig,
        // which users have to check for.
        view.PyramidGiftInfoDic->insert_or_assign(row.f_ID, PyramidGiftInfo{&row, product ? &*product : nullptr});
    }
}

void PyramidView::ClearPyramidConfig() {
    View& view = TheView();
    view.PyramidRewardInfoDic.reset();
    view.PyramidGiftInfoDic.reset();
    view.CostID = 0;
}

uint32_t PyramidView::ActivityID() {
    return TheView().mActivityID;
}

const Engine::OrderedMap<uint32_t, PyramidRewardInfo>* PyramidView::PyramidRewardInfoDic() {
    const View& view = TheView();
    if (!view.PyramidRewardInfoDic) Engine::Log::Info("{}", kNotBuilt);
    return view.PyramidRewardInfoDic ? &*view.PyramidRewardInfoDic : nullptr;
}

const Engine::OrderedMap<uint32_t, PyramidGiftInfo>* PyramidView::PyramidGiftInfoDic() {
    const View& view = TheView();
    if (!view.PyramidGiftInfoDic) Engine::Log::Info("{}", kNotBuilt);
    return view.PyramidGiftInfoDic ? &*view.PyramidGiftInfoDic : nullptr;
}

// Built at the first call for all activities and then kept: neither InitPyramidConfig nor
// ClearPyramidConfig touches it.
const Engine::OrderedMap<uint32_t, const Item_t_activity_pyramid*>& PyramidView::PyramidConfigDic() {
    View& view = TheView();
    if (!view.PyramidConfigDic) {
        view.PyramidConfigDic.emplace();
        for (const auto& row : Config_t_activity_pyramid::Instance()->Array())
            view.PyramidConfigDic->insert_or_assign(row.f_ActivityID, &row);
    }
    return *view.PyramidConfigDic;
}

const Item_t_activity_pyramid* PyramidView::CurConfig() {
    const auto& rows = PyramidConfigDic();
    const auto found = rows.find(TheView().mActivityID);
    return found == rows.end() ? nullptr : found->second;
}

uint32_t PyramidView::CostID() {
    uint32_t& id = TheView().CostID;
    // 0 stands for not looked up yet, so a lookup that yields 0 is tried again at the next call.
    if (id == 0) id = FirstItemOf(RunningActivity(EActivityType::ePyramid));
    return id;
}

bool PyramidView::CanDraw() {
    return Record().m_nDrawCount < Modules::Network::ActivityPyramid::kSlots;
}

// Without a row there is no reset, and the pyramid counts as finished after its tenth draw.
bool PyramidView::CanReset() {
    const Item_t_activity_pyramid* row = CurConfig();
    return row && row->f_IsReset == "1";
}

// A reset comes into question only once all ten draws are made.
EPyramidState PyramidView::CurState() {
    if (CanDraw()) return EPyramidState::eDraw;
    return CanReset() ? EPyramidState::eReset : EPyramidState::eFinished;
}

std::vector<std::string> PyramidView::CostArray() {
    std::vector<std::string> costs;
    if (const Item_t_activity_pyramid* row = CurConfig()) {
        for (const std::string_view cost : Split(row->f_DrawCount, '|')) costs.emplace_back(cost);
    }
    return costs;
}

// With prices "10|20|30", one draw made gives 20, ten made fall back to the first price, 10, and
// five made have no entry: a warning for draw 6 and a price of 0.
int32_t PyramidView::CurCost(uint32_t drawsMade) {
    const std::vector<std::string> costs = CostArray();
    const uint32_t made = drawsMade & 0xff;
    const size_t index = made <= 9 ? made : 0;
    if (index >= costs.size()) {
        Engine::Log::Warning("pyramid {}: no price for draw {}", TheView().mActivityID, index + 1);
        return 0;
    }
    return ParseOrZero<int32_t>(costs[index]);
}

uint32_t PyramidView::CurLeftCostItem() {
    return OwnedCount(CostID());
}

bool PyramidView::ChargeBack(uint32_t rechargeId) {
    const auto* gifts = PyramidGiftInfoDic();
    return gifts && std::ranges::any_of(
                        *gifts, [&](const auto& entry) { return entry.second.Config->f_RechargeID == rechargeId; });
}

}  // namespace Common
