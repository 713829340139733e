/*
 * Answers questions about the open dance party by joining table rows with the player's state.
 * InitDancePartyConfig must run first: it picks the activity's row and wish steps and drops the
 * old draw pool, which is built again at its first use. The table side lives in one shared View,
 * while progress, taken steps and stock are read from ClientActivity on each call, so answers
 * follow the server's replies without a refresh here. With no party open, the row and the wish
 * steps are null and the methods built on them return empty results.
 */
#include "features/activity/danceparty/DancePartyView.h"

#include <algorithm>
#include <numeric>

#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_danceparty.h"
#include "data/tables/Config_t_activity_danceparty_draw.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/Running.h"
#include "features/activity/danceparty/DancePartyMessages.h"

namespace Modules::Network {

int32_t ActivityDanceParty::MaxCanDraw() const {
    // The int32_t start value sets the type of the sum. Counts of 200 and 100 give 300, where an
    // eight-bit sum would wrap to 44.
    return std::accumulate(m_vecStockCount.begin(), m_vecStockCount.end(), int32_t{0});
}

}  // namespace Modules::Network

namespace Common {
namespace {

using Modules::Clients;
using Utility::ConvertExcel::ParseReward;

// An empty optional differs from an empty map: for the wishes it means that no party is open, for
// the draws that the pool has yet to be built.
struct View {
    uint32_t mCurActivityID = 0;
    const Item_t_activity_danceparty* CurConfig = nullptr;
    std::optional<Engine::OrderedMap<uint32_t, WishInfo>> WishInfoDic;
    std::optional<Engine::OrderedMap<uint32_t, DrawInfo>> DrawInfoDic;
};

View& TheView() {
    return Engine::Service<View>();
}

const Modules::Client::ClientActivity& Activity() {
    return Clients().CActivity();
}

ItemInfo FirstOf(const std::string& text) {
    // Text that does not parse gives a default ItemInfo instead of an error.
    return ParseReward(text).value_or(ItemInfo{});
}

}  // namespace

// ---- Steps and draws

const std::string& WishInfo::RewardConfig() const {
    return ForLocalSex(Config->f_RewardM, Config->f_RewardF);
}

ItemInfo WishInfo::WishReward() const {
    return FirstOf(RewardConfig());
}

bool WishInfo::HasReceived() const {
    // The mark covers all ids up to it: with mark 2, steps 1 and 2 are taken and 3 is not. A step
    // with id 0 would count as taken from the start.
    return Activity().ActivityDancePartyData.m_nGotWishID >= Config->f_Id;
}

bool WishInfo::CanReceive() const {
    return !HasReceived() && UpTostandard(Activity().WishProgress);
}

bool WishInfo::UpTostandard(uint32_t progress) const {
    return progress >= Config->f_WishProgress;
}

ItemInfo DrawInfo::Reward() const {
    return FirstOf(ForLocalSex(Config->f_RewardM, Config->f_RewardF));
}

uint32_t DrawInfo::StockCount() const {
    const auto& stock = Activity().ActivityDancePartyData.m_vecStockCount;
    // The row's id is the index into the server's list. Until that list arrives, or for an id
    // beyond its end, the stock reads 0.
    return Config->f_Id < stock.size() ? stock[Config->f_Id] : 0;
}

// ---- The open dance party

void DancePartyView::InitDancePartyConfig(uint32_t activityId) {
    View& view = TheView();
    view.mCurActivityID = activityId;
    view.WishInfoDic.emplace();
    for (const auto& row : Config_t_activity_danceparty_wish::Instance()->Array()) {
        // The entries point into the table's own rows, so they stand only as long as the table
        // does.
        if (row.f_ActivityID == activityId) (*view.WishInfoDic)[row.f_Id] = WishInfo{&row};
    }
    // The pool is the new activity's.
    view.DrawInfoDic.reset();
    // Cleared first, so that an activity without a row does not keep the former party's costs and
    // rewards.
    view.CurConfig = nullptr;
    for (const auto& row : Config_t_activity_danceparty::Instance()->Array()) {
        if (row.f_ActivityID == activityId) view.CurConfig = &row;
    }
    if (!view.CurConfig) Engine::Log::Error("dance party {} is not in the dance party table", activityId);
}

void DancePartyView::ClearDancePartyConfig() {
    TheView().CurConfig = nullptr;
    TheView().WishInfoDic.reset();
}

const Item_t_activity_danceparty* DancePartyView::CurConfig() {
    return TheView().CurConfig;
}

const Engine::OrderedMap<uint32_t, WishInfo>* DancePartyView::WishInfoDic() {
    // Callers must be ready for null, which is how a closed party is told from one without steps.
    const View& view = TheView();
    if (!view.WishInfoDic) Engine::Log::Info("歌舞派对未开放");
    return view.WishInfoDic ? &*view.WishInfoDic : nullptr;
}

const Engine::OrderedMap<uint32_t, DrawInfo>& DancePartyView::DrawInfoDic() {
    View& view = TheView();
    if (!view.DrawInfoDic) {
        // The open activity's rows; a table that gives none for it has one pool for every activity.
        view.DrawInfoDic.emplace();
        const auto& rows = Config_t_activity_danceparty_draw::Instance()->Array();
        // Settled before the loop, since one row of its own is enough to shut out the rest. If
        // activity 7 has rows, the pool is those rows; if it has none, all rows go in, and for a
        // repeated id the later row wins.
        const bool own =
            std::ranges::any_of(rows, [&](const auto& row) { return row.f_ActivityID == view.mCurActivityID; });
        for (const auto& row : rows) {
            if (!own || row.f_ActivityID == view.mCurActivityID)
                view.DrawInfoDic->insert_or_assign(row.f_Id, DrawInfo{&row});
        }
    }
    return *view.DrawInfoDic;
}

// The costs are read from the open party's row each time, so that a second party of the same run shows its own.
ItemInfo DancePartyView::ConsumeCount() {
    const auto* row = CurConfig();
    return row ? FirstOf(row->f_ConsumeCount) : ItemInfo{};
}

ItemInfo DancePartyView::WishCostItem() {
    const auto* row = CurConfig();
    return row ? FirstOf(row->f_DrawCoinCount) : ItemInfo{};
}

std::vector<ItemInfo> DancePartyView::ShowRewards() {
    const auto* row = CurConfig();
    return row ? Utility::ConvertExcel::ParseRewards(ForLocalSex(row->f_RewardM, row->f_RewardF))
               : std::vector<ItemInfo>{};
}

EDancePartyLevel DancePartyView::CurLevel() {
    const auto* row = CurConfig();
    return row ? static_cast<EDancePartyLevel>(row->f_DanceGrade) : EDancePartyLevel::level_None;
}

std::vector<const WishInfo*> DancePartyView::UpToStandard(uint32_t progress) {
    std::vector<const WishInfo*> steps;
    const auto* ladder = WishInfoDic();
    if (!ladder) return steps;
    for (const auto& [id, step] : *ladder) {
        // Added before the test, so the list ends with the first step not yet reached. For steps
        // needing 10, 30 and 60, progress 15 gives the first two and progress 30 gives all three.
        // This relies on the needed progress rising along the map.
        steps.push_back(&step);
        if (!step.UpTostandard(progress)) break;
    }
    return steps;
}

const WishInfo* DancePartyView::LastWishInfo() {
    const auto* ladder = WishInfoDic();
    return ladder && !ladder->empty() ? &ladder->back().second : nullptr;
}

bool DancePartyView::IsLast(uint32_t progress) {
    const WishInfo* last = LastWishInfo();
    return last && last->UpTostandard(progress);
}

const WishInfo* DancePartyView::NextTarget(uint32_t progress, uint32_t takenId) {
    // Returns the first step beyond the taken ones, reached or next in line. With steps 1, 2 and 3
    // needing 10, 30 and 60 and progress 35, takenId 1 gives step 2 and takenId 2 gives step 3.
    for (const WishInfo* step : UpToStandard(progress)) {
        if (step->Config->f_Id > takenId) return step;
    }
    // Reached when no listed step is beyond takenId. With the whole ladder done, the last step
    // stays as the target; otherwise, as with no open party, the result is null.
    return IsLast(progress) ? LastWishInfo() : nullptr;
}

uint32_t DancePartyView::ConsumeNum() {
    return OwnedCount(ConsumeCount().m_nItemID);
}

uint32_t DancePartyView::WishNum() {
    return OwnedCount(WishCostItem().m_nItemID);
}

uint32_t DancePartyView::CurCanDrawNum() {
    return CurCanGetCount(ConsumeCount(), ConsumeNum());
}

uint32_t DancePartyView::CurCanWishNum() {
    return CurCanGetCount(WishCostItem(), WishNum());
}

uint32_t DancePartyView::SubmitCost(const ItemInfo& cost, uint32_t count) {
    return count * cost.m_nCount;
}

uint32_t DancePartyView::CurCanGetCount(const ItemInfo& cost, uint32_t owned) {
    // Whole purchases only: 25 owned at a cost of 10 gives 2. A cost of 0 gives 0, which also
    // avoids dividing by zero.
    return cost.m_nCount == 0 ? 0 : owned / cost.m_nCount;
}

}  // namespace Common
