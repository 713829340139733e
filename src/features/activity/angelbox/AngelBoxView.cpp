/*
 * Turns the current activity's angel box row into prize tiers, counts and texts for a window to
 * show. One box is held in a shared service, and InitConfig must fill it from the table before
 * CurAngelBoxInfo has anything to give. The row's lists are split once, when the box is built,
 * while the server's numbers are read from ClientActivity at each call, so codes and counts follow
 * new messages without rebuilding the box.
 */
#include "features/activity/angelbox/AngelBoxView.h"

#include <optional>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_angelbox.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/angelbox/AngelBoxMessages.h"

namespace Common {
namespace {

using Modules::Clients;

struct View {
    std::optional<AngelBoxInfo> mCurAngelBoxInfo;
};

View& TheView() {
    return Engine::Service<View>();
}

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    for (const std::string_view piece : Split(text, '|')) pieces.emplace_back(piece);
    return pieces;
}

std::string CodesUnder(const char* title, const std::vector<uint32_t>& codes) {
    std::string text = Engine::Localize(title) + "\n";
    for (const uint32_t code : codes) text += std::to_string(code) + "\n";
    return text;
}

}  // namespace

// Keeps the row's address, so the row must outlive the box. The ratios set how many tiers are
// tried: with three ratios and the thresholds "100|500", tiers 100 and 500 are made, then index 2
// ends the loop with a warning. A tier without winners gets an empty text instead.
AngelBoxInfo::AngelBoxInfo(const Item_t_activity_angelbox& row)
    : Config(&row),
      WinnersArray(Pieces(row.f_Winners)),
      RateArray(Pieces(row.f_CodeRewardGradient)),
      BisectionRatioArray(Pieces(row.f_BisectionRatio)) {
    for (size_t i = 0; i < BisectionRatioArray.size(); ++i) {
        if (i >= RateArray.size()) {
            Engine::Log::Warning("angel box {}: tier {} has no threshold", row.f_ActivityID, i);
            break;
        }
        const uint32_t rate = ParseOrZero<uint32_t>(RateArray[i]);
        mGemLuckyDic[rate] = {.Winners = i < WinnersArray.size() ? WinnersArray[i] : std::string(),
                              .BisectionRatio = BisectionRatioArray[i],
                              .Rate = rate};
    }
}

const Modules::Network::ActivityAngelBox& AngelBoxInfo::Data() {
    return Clients().CActivity().ActivityAngelBoxData;
}

const std::string& AngelBoxInfo::RewardsConfig() const {
    return ForLocalSex(Config->f_MRewardShow, Config->f_FRewardShow);
}

std::vector<ItemInfo> AngelBoxInfo::RewardsList() const {
    return Utility::ConvertExcel::ParseRewards(RewardsConfig());
}

std::vector<ItemInfo> AngelBoxInfo::GetRewards() const {
    return Utility::ConvertExcel::ParseRewards(Config->f_Reward);
}

// Scans in the row's order, not by size, so the thresholds need to rise along the row. With 100,
// 500 and 1000, 100 issued codes still give the first tier, 101 give the second, and 1500 give the
// last.
const LuckyConfig* AngelBoxInfo::CurLuckyConfig() const {
    if (mGemLuckyDic.empty()) return nullptr;
    const uint32_t issued = Data().CurrentCodeTotalCount;
    for (const auto& [rate, tier] : mGemLuckyDic) {
        if (rate >= issued) return &tier;
    }
    return &mGemLuckyDic.back().second;
}

// With a limit of 5, 3 purchases leave 2 and 6 leave 0; comparing first keeps the unsigned result
// from wrapping.
uint32_t AngelBoxInfo::LimitCount() const {
    const uint32_t bought = Data().m_nBuyCount;
    return bought >= Config->f_PurchaseLimitCount ? 0 : Config->f_PurchaseLimitCount - bought;
}

const Item_t_recharge* AngelBoxInfo::ChargeConfig() const {
    const auto row = Config_t_recharge::Instance()->GetConfig(Config->f_RechargeID);
    return row ? &*row : nullptr;
}

uint32_t AngelBoxInfo::TimeCountDown() const {
    return Data().m_nOpenRewardTime - static_cast<uint32_t>(Clients().CPlayer().Clock().SavedServerTime());
}

// The row names the item, but its count is replaced by the pool last reported by the server.
ItemInfo AngelBoxInfo::AllPoolCount() const {
    ItemInfo pool = Utility::ConvertExcel::ParseReward(Config->f_pool).value_or(ItemInfo{});
    pool.m_nCount = Data().AllGemCount;
    return pool;
}

std::string AngelBoxInfo::MyCodeList() const {
    return CodesUnder("本期抽奖码", Data().CurrentLotteryCodeList);
}

std::string AngelBoxInfo::MyOldCodeList() const {
    return CodesUnder("上期抽奖码", Data().LastLotteryCodeList);
}

std::string AngelBoxInfo::LuckCodeList() const {
    return CodesUnder("上期中奖码", Data().WinningCodeList);
}

void AngelBoxView::InitConfig(uint32_t activityId) {
    View& view = TheView();
    // An activity without its row offers nothing, rather than the last activity's box and recharge.
    view.mCurAngelBoxInfo.reset();
    for (const auto& row : Config_t_activity_angelbox::Instance()->Array()) {
        if (row.f_ActivityID == activityId) view.mCurAngelBoxInfo.emplace(row);
    }
    if (!view.mCurAngelBoxInfo) Engine::Log::Warning("angel box {}: no row of its own", activityId);
}

// The pointer leads into the shared box, so fetch it again rather than keep it across InitConfig,
// which destroys that box.
const AngelBoxInfo* AngelBoxView::CurAngelBoxInfo() {
    const View& view = TheView();
    if (!view.mCurAngelBoxInfo) Engine::Log::Info("天使宝盒未初始化");
    return view.mCurAngelBoxInfo ? &*view.mCurAngelBoxInfo : nullptr;
}

}  // namespace Common
