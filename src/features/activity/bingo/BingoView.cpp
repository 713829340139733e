/*
 * Keeps the open bingo in one View shared through Engine::Service: the activity's table row, its
 * lines by id, the parsed cost and the friend chosen for a gift. InitBingoConfig has to run before
 * the cost or the lines are asked for, and ClearBingoConfig drops the row and the lines again.
 * Progress is not stored here: each query reads the lit cells from CurLightTag and the taken lines
 * and sent gifts from BingoData, both in the activity client system, so a reply that changes them
 * shows in the next query.
 */
#include "features/activity/bingo/BingoView.h"

#include <algorithm>

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_bingo.h"
#include "data/tables/Config_t_activity_bingo_reward.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/bingo/BingoMessages.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Network {

// Bit i lands at index 15 - i, so the text reads like the binary number. With m_bitLighted = 5,
// bits 0 and 2 are set, indexes 15 and 13 become '1', and the result is "0000000000000101". Bits
// above 15 are ignored.
std::string ActivityBingo::LightList() const {
    std::string cells(kCells, '0');
    for (size_t bit = 0; bit < kCells; ++bit) {
        if (m_bitLighted & (1u << bit)) cells[kCells - 1 - bit] = '1';
    }
    return cells;
}

}  // namespace Modules::Network

namespace Common {
namespace {

using Modules::Clients;

// Values of f_RewardType. A row with any other value is an ordinary line that the window puts in
// its second strip.
constexpr uint8_t kLineOfRows = 1;
constexpr uint8_t kGrandPrize = 3;
constexpr size_t kCellsOfALine = 4;

// mConfig points into the table rather than owning a row. The two optionals tell "not yet parsed"
// or "not yet built" apart from a result that is merely empty.
struct View {
    const Item_t_activity_bingo* mConfig = nullptr;
    uint32_t SelectFriendID = 0;
    Engine::Callback<void()> TargetUpdate;
    std::optional<ItemInfo> mCostItem;
    uint32_t mCurAcitivityID = 0;
    std::optional<Engine::OrderedMap<uint8_t, BingoRewardInfo>> mBingoRewardInfoDic;
};

View& TheView() {
    return Engine::Service<View>();
}

const Modules::Network::ActivityBingo& Record() {
    return Clients().CActivity().BingoData;
}

}  // namespace

// ---- One line

const std::string& BingoRewardInfo::RewardConfig() const {
    return ForLocalSex(Config->f_RewardM, Config->f_RewardF);
}

bool BingoRewardInfo::IsLine() const {
    return Config->f_RewardType == kLineOfRows;
}

bool BingoRewardInfo::IsLast() const {
    return Config->f_RewardType == kGrandPrize;
}

ItemInfo BingoRewardInfo::RewardInfo() const {
    return Utility::ConvertExcel::ParseReward(RewardConfig()).value_or(ItemInfo{});
}

// Looks in the ids the server has reported as taken; the reward reply appends to that list before
// its event is fired.
bool BingoRewardInfo::HasGot() const {
    return std::ranges::count(Record().m_setGotReward, Config->f_ID) != 0;
}

// Splits the text once, on first use, and keeps the strings. The returned reference lives only as
// long as this object, which a rebuild of the lines destroys.
const std::vector<std::string>& BingoRewardInfo::TargetIDArray() const {
    if (!mTargetIDArray) {
        mTargetIDArray.emplace();
        for (const std::string_view cell : Split(Config->f_Cells, ',')) mTargetIDArray->emplace_back(cell);
    }
    return *mTargetIDArray;
}

// Only the first four entries count. For "0,5,10,15" with cells 0, 5 and 10 lit, the loop fails on
// cell 15 and the line is not ready. An entry that is not a number fails the line too.
bool BingoRewardInfo::CanGet() const {
    const auto& cells = TargetIDArray();
    if (cells.size() < kCellsOfALine) {
        Engine::Log::Warning("bingo reward {}: \"{}\" names fewer than four cells", Config->f_ID, Config->f_Cells);
        return false;
    }
    for (size_t i = 0; i < kCellsOfALine; ++i) {
        const auto cell = TryParse<uint32_t>(cells[i]);
        if (!cell || !HasLight(*cell)) return false;
    }
    return true;
}

// The tag is indexed by the cell itself, cell 0 first, which is the reverse of LightList. The
// light-up reply writes at the same index and leaves m_bitLighted alone, so the tag is the one to
// ask after a light. A cell past its end counts as unlit.
bool BingoRewardInfo::HasLight(uint32_t cell) {
    const std::string& lit = Clients().CActivity().CurLightTag;
    return cell < lit.size() && lit[cell] == '1';
}

// ---- The board

void BingoView::InitBingoConfig(uint32_t activityId) {
    View& view = TheView();
    // Cleared first, so that an activity without a row ends with no config instead of the previous
    // bingo's.
    view.mConfig = nullptr;
    for (const auto& row : Config_t_activity_bingo::Instance()->Array()) {
        if (row.f_ActivityID == activityId) view.mConfig = &row;
    }
    if (!view.mConfig) Engine::Log::Error("bingo {} is not in the bingo table", activityId);
    // The cached cost belongs to the old row; without this CostItem would go on returning it.
    view.mCostItem.reset();
    InitBingoRewardConfig(activityId);
}

void BingoView::ClearBingoConfig() {
    TheView().mConfig = nullptr;
    ClearBingoRewardConfig();
}

const Item_t_activity_bingo* BingoView::Config() {
    return TheView().mConfig;
}

ItemInfo BingoView::CostItem() {
    View& view = TheView();
    if (!view.mConfig) return {};
    if (!view.mCostItem)
        view.mCostItem = Utility::ConvertExcel::ParseReward(view.mConfig->f_ConsumeCount).value_or(ItemInfo{});
    return *view.mCostItem;
}

uint32_t BingoView::Num() {
    return Clients().CItem().GetItemAllCount(CostItem().m_nItemID);
}

bool BingoView::IsEnough() {
    return Num() >= CostItem().m_nCount;
}

uint32_t BingoView::MaxSendCount() {
    const Item_t_activity_bingo* config = Config();
    return config ? config->f_SendCount : 0;
}

uint32_t BingoView::LeftSendCount() {
    // A server that counts more gifts sent than allowed leaves none, rather than billions.
    const uint32_t sent = Record().m_nSendCount;
    return sent >= MaxSendCount() ? 0 : MaxSendCount() - sent;
}

// Reads the optional directly instead of through BingoRewardInfoDic, so asking before the lines
// are built gives false without logging an error.
bool BingoView::CanLight() {
    const auto* rewards = TheView().mBingoRewardInfoDic ? &*TheView().mBingoRewardInfoDic : nullptr;
    if (!rewards) return false;
    // A line that was taken is settled even if its cells do not read as lit, so both tests are
    // needed.
    const bool toLight = std::ranges::any_of(
        *rewards, [](const auto& entry) { return !entry.second.CanGet() && !entry.second.HasGot(); });
    return toLight && IsEnough();
}

uint32_t BingoView::BingoRedPointNum() {
    const uint32_t num = CanLight() ? 1 : 0;
    auto& dots = Clients().CRedPoint();
    if (dots.FindSystem(SystemType::Bingo)) dots.SetTargetNum(SystemType::Bingo, RedPointType::Bingo_Push, num);
    return num;
}

uint32_t BingoView::SelectFriendID() {
    return TheView().SelectFriendID;
}

// The old callback is copied out before the new one replaces it, and runs while SelectFriendID
// already holds the new id, so the cell it redraws can see that it is no longer chosen.
void BingoView::SetSelectFriend(uint32_t roleId, Engine::Callback<void()> targetUpdate) {
    View& view = TheView();
    const Engine::Callback<void()> previous = view.TargetUpdate;
    view.SelectFriendID = roleId;
    previous();
    view.TargetUpdate = std::move(targetUpdate);
}

void BingoView::RemoveSelect() {
    TheView().SelectFriendID = 0;
}

// ---- The lines

void BingoView::InitBingoRewardConfig(uint32_t activityId) {
    View& view = TheView();
    view.mCurAcitivityID = activityId;
    // Destroys the former map, and with it every pointer or reference to a line taken from it.
    // Code that waits between frames has to keep ids and look them up again.
    view.mBingoRewardInfoDic.emplace();
    for (const auto& row : Config_t_activity_bingo_reward::Instance()->Array()) {
        if (row.f_ActivityID == activityId) view.mBingoRewardInfoDic->insert_or_assign(row.f_ID, BingoRewardInfo(row));
    }
}

void BingoView::ClearBingoRewardConfig() {
    TheView().mBingoRewardInfoDic.reset();
}

const Engine::OrderedMap<uint8_t, BingoRewardInfo>* BingoView::BingoRewardInfoDic() {
    const View& view = TheView();
    if (!view.mBingoRewardInfoDic) Engine::Log::Error("config未初始化");
    return view.mBingoRewardInfoDic ? &*view.mBingoRewardInfoDic : nullptr;
}

const BingoRewardInfo* BingoView::LastRewardInfo() {
    const auto* rewards = BingoRewardInfoDic();
    if (!rewards) return nullptr;
    const BingoRewardInfo* last = nullptr;
    for (const auto& [id, reward] : *rewards) {
        if (reward.IsLast()) last = &reward;
    }
    return last;
}

bool BingoView::IsAllGet() {
    const auto* rewards = BingoRewardInfoDic();
    return !rewards || std::ranges::all_of(*rewards, [](const auto& entry) { return entry.second.HasGot(); });
}

// An id that the open bingo does not know is logged and skipped, and the rest still yield their
// items. Two lines and a grand prize of three items give five entries.
std::vector<ItemInfo> BingoView::RewardList(const std::vector<uint8_t>& rewardIds) {
    std::vector<ItemInfo> items;
    const auto* rewards = BingoRewardInfoDic();
    if (!rewards) return items;
    for (const uint8_t id : rewardIds) {
        const auto found = rewards->find(id);
        if (found == rewards->end()) {
            Engine::Log::Warning("bingo reward {} is not in the open bingo", id);
            continue;
        }
        if (!found->second.IsLast()) {
            items.push_back(found->second.RewardInfo());
            continue;
        }
        for (const ItemInfo& item : Utility::ConvertExcel::ParseRewards(found->second.RewardConfig()))
            items.push_back(item);
    }
    return items;
}

}  // namespace Common
