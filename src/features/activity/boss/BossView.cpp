/*
 * Keeps the open fight's rows in one shared map, keyed by step id, and judges each step against
 * the player's record in ClientActivity. InitFightSpriteConfig has to run first: until then the
 * map is missing and the lookups yield null, nothing or 0. A step's state is worked out anew at
 * each call from its row, the pushed blood, the taken steps and the attack count, so a changed
 * record shows at the next call without rebuilding the map.
 */
#include "features/activity/boss/BossView.h"

#include <algorithm>

#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_boss.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/boss/BossMessages.h"

namespace Common {
namespace {

using Modules::Clients;

struct View {
    uint32_t mCurActivityID = 0;
    // Unset means not built yet, which differs from built but empty, when the activity has no
    // rows.
    std::optional<Engine::OrderedMap<uint32_t, ActivityBossInfo>> mActivityBossDic;
};

View& TheView() {
    return Engine::Service<View>();
}

const Modules::Network::ActivityBoss& Record() {
    return Clients().CActivity().ActivityBossData;
}

}  // namespace

ItemInfo ActivityBossInfo::Reward() const {
    return Utility::ConvertExcel::ParseReward(ForLocalSex(CurConfig->f_RewardM, CurConfig->f_RewardF))
        .value_or(ItemInfo{});
}

float ActivityBossInfo::Target() const {
    // A row without full blood would divide by zero. Otherwise 3000 of 10000 gives 0.3.
    if (CurConfig->f_BossBlood == 0) return 0;
    return static_cast<float>(CurConfig->f_RewardBlood) / static_cast<float>(CurConfig->f_BossBlood);
}

CellState ActivityBossInfo::CurState() const {
    const auto& record = Record();
    // Until the server has told the blood, nothing is known to be reached.
    if (!record.HasBlood || record.m_nBossBlood > CurConfig->f_RewardBlood) return CellState::eNotGet;
    // With a threshold of 5000, blood of 5000 already gets here and 5001 does not. A reached,
    // untaken step then depends on the player having attacked at least once in this fight.
    if (std::ranges::count(record.m_setGotRewards, CurConfig->f_RewardID) != 0) return CellState::eHasGot;
    return record.m_nTotalAttackCount != 0 ? CellState::eCanGet : CellState::eNotJoin;
}

void BossView::InitFightSpriteConfig(uint32_t activityId) {
    View& view = TheView();
    view.mCurActivityID = activityId;
    // Starts an empty map, so the last fight's steps go and pointers taken from the old map no
    // longer hold.
    view.mActivityBossDic.emplace();
    for (const auto& row : Config_t_activity_boss::Instance()->Array()) {
        if (row.f_ActivityID == activityId)
            view.mActivityBossDic->insert_or_assign(row.f_RewardID, ActivityBossInfo{&row});
    }
    if (!FirstStep()) Engine::Log::Error("boss fight {} has no step {}", activityId, kFirstStep);
}

// Each blood push is stored under this id, and CarryBloodFrom compares it with the id in a new
// list.
uint32_t BossView::ActivityID() {
    return TheView().mCurActivityID;
}

const Engine::OrderedMap<uint32_t, ActivityBossInfo>* BossView::ActivityBossDic() {
    const View& view = TheView();
    if (!view.mActivityBossDic) Engine::Log::Info("精灵boss未初始化");
    return view.mActivityBossDic ? &*view.mActivityBossDic : nullptr;
}

const Item_t_activity_boss* BossView::FirstStep() {
    const View& view = TheView();
    if (!view.mActivityBossDic) return nullptr;
    const auto found = view.mActivityBossDic->find(kFirstStep);
    return found == view.mActivityBossDic->end() ? nullptr : found->second.CurConfig;
}

std::optional<std::vector<ItemInfo>> BossView::ShowRewardList() {
    const Item_t_activity_boss* first = FirstStep();
    if (!first) return std::nullopt;
    const std::string& preview = ForLocalSex(first->f_MRewardShow, first->f_FRewardShow);
    if (preview.empty()) return std::nullopt;
    return Utility::ConvertExcel::ParseRewards(preview);
}

uint32_t BossView::ComputeRpGetRewardNum() {
    const auto* steps = ActivityBossDic();
    if (!steps) return 0;
    // Steps in eNotJoin are left out, though their cells show the receive button too.
    return static_cast<uint32_t>(
        std::ranges::count_if(*steps, [](const auto& entry) { return entry.second.CurState() == CellState::eCanGet; }));
}

uint32_t BossView::DailyAttackCount() {
    const Item_t_activity_boss* first = FirstStep();
    return first ? first->f_DailyAttackCount : 0;
}

}  // namespace Common
