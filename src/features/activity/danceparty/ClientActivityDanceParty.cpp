// The dance party's part of the activity client system: draws from the stock, the wish well's progress and coins, and
// the wish rewards.
#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/danceparty/DancePartyView.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using UI::UIMessageMgr;

void ClientActivity::SkipAnimation(bool skip) {
    PATCHABLE(ClientActivity::SkipAnimation, skip);
    SkipDancerAnimation = skip;
}

void ClientActivity::SendActivityDancePartyLuckDraw(uint8_t draws) {
    PATCHABLE(ClientActivity::SendActivityDancePartyLuckDraw, draws);
    // The stock is not touched when sending; it changes in the reply, by what the server says was
    // drawn.
    Net().SendLuckDraw(Masked, draws, Bind(this, &ClientActivity::SendActivityDancePartyLuckDrawRes));
}

void ClientActivity::SendActivityDancePartyLuckDrawRes(const GameMsg_S2C_ActivityDanceParty_LuckDrawRes& msg) {
    PATCHABLE(ClientActivity::SendActivityDancePartyLuckDrawRes, msg);
    // A refused draw leaves before the stock, the analytics and the event are touched.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    std::vector<AnalyticsManager::DancePartyPosValue> drawn;
    std::vector<uint8_t>& stock = ActivityDancePartyData.m_vecStockCount;
    for (const auto& [pos, count] : msg.m_mapStockRecord) {
        // The record's key is used as an index into the stock. A position beyond the list is left
        // out of the stock and the analytics, though the event below still carries the whole
        // record.
        if (pos >= stock.size()) continue;
        // Eight bits: more drawn than was left empties the position rather than wrap it round.
        stock[pos] = static_cast<uint8_t>(stock[pos] - std::min(stock[pos], count));
        drawn.push_back({pos, count});
    }
    AnalyticsManager::Instance().Send_DancePartyDraw(drawn);
    // Fired after the stock is lowered, so a listener that reads it sees what is left. With 3 left
    // and 5 recorded, it reads 0.
    Events().FireNow(this, DancePartyLuckDrawResEventArgs::Create(msg.m_mapStockRecord));
    RefDancerPartyDrawRP();
}

void ClientActivity::SendActivityGetProgress() {
    PATCHABLE(ClientActivity::SendActivityGetProgress);
    Net().SendGetProgress(Masked, Bind(this, &ClientActivity::SendActivityGetProgressRes));
}

void ClientActivity::SendActivityGetProgressRes(const GameMsg_S2C_ActivityDanceParty_GetProgressRes& msg) {
    PATCHABLE(ClientActivity::SendActivityGetProgressRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    WishProgress = msg.m_nWishProgress;
    // A plain progress query fires the same event as a coin throw, so a listener hears of new
    // progress from either source.
    Events().FireNow(this, ActivityThrowCoinResEventArgs::Create());
    RefDancerPartyWishRewardRP();
}

void ClientActivity::SendActivityThrowCoin(uint32_t times) {
    PATCHABLE(ClientActivity::SendActivityThrowCoin, times);
    // The reply does not say how many times were thrown, so the number travels with the callback
    // for the analytics.
    Net().SendThrowCoin(Masked, times, WithContext(Bind(this, &ClientActivity::SendActivityThrowCoinRes), times));
}

void ClientActivity::SendActivityThrowCoinRes(const GameMsg_S2C_ActivityDanceParty_ThrowCoinRes& msg, uint32_t times) {
    PATCHABLE(ClientActivity::SendActivityThrowCoinRes, msg, times);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    AnalyticsManager::Instance().Send_DancePartyWishCost(times);
    // The server sends the total, so it replaces the old value and is not added to it.
    WishProgress = msg.m_nWishProgress;
    UIMessageMgr::ShowMessageTips(Localize("许愿成功"));
    Events().FireNow(this, ActivityThrowCoinResEventArgs::Create());
    RefDancerPartyWishRP();
}

void ClientActivity::SendActivityGetWishReward() {
    PATCHABLE(ClientActivity::SendActivityGetWishReward);
    Net().SendGetWishReward(Masked, Bind(this, &ClientActivity::SendActivityGetWishRewardRes));
}

void ClientActivity::SendActivityGetWishRewardRes(const GameMsg_S2C_ActivityDanceParty_GetWishRewardRes& msg) {
    PATCHABLE(ClientActivity::SendActivityGetWishRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The reply holds only a code, so the rewards are worked out here, and before the mark is
    // raised, since CanReceive depends on it. Take steps 1, 2 and 3 needing 10, 30 and 60, with
    // progress 50 and mark 1: step 2 alone is collected, index becomes 2 and so does the mark.
    std::vector<ItemInfo> rewards;
    uint32_t index = 0;
    if (const auto* wishes = DancePartyView::WishInfoDic()) {
        for (const auto& [id, wish] : *wishes) {
            if (!wish.CanReceive()) continue;
            rewards.push_back(wish.WishReward());
            index = std::max(index, id);
        }
    }
    // A reply with nothing to take keeps the wishes already taken: lowering the mark would offer them again.
    ActivityDancePartyData.m_nGotWishID =
        static_cast<uint8_t>(std::max<uint32_t>(ActivityDancePartyData.m_nGotWishID, index));
    AnalyticsManager::Instance().Send_DancePartyWishReward(ActivityDancePartyData.m_nGotWishID);
    // The index is that of this reply and is 0 when nothing was collected, whereas the analytics
    // above receive the mark itself.
    Events().FireNow(this, ActivityGetWishRewardsResEventArgs::Create(rewards, index));
    RefDancerPartyWishRewardRP();
}

}  // namespace Modules::Client
