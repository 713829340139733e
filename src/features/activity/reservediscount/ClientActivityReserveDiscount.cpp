// The reserve discount's part of the activity client system: the purchase at the discount, the pushed progress that
// lowers the price, and the reservation, which is a recharge of its own.
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

void ClientActivity::SendBuyDisCountRewards() {
    PATCHABLE(ClientActivity::SendBuyDisCountRewards);
    Net().SendDiscountBuy(Masked, Bind(this, &ClientActivity::SendBuyDisCountRewardsRes));
}

void ClientActivity::SendBuyDisCountRewardsRes(const GameMsg_S2C_ReserveDiscount_BuyRes& msg) {
    PATCHABLE(ClientActivity::SendBuyDisCountRewardsRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    ActivityReserveDiscountData.BuyTime = 1;
    RefActivityDisCountRpNum();
    Events().FireNow(this, ActivityDiscountGetRewardResEventArgs::Create());
}

void ClientActivity::PushActivityReserveDiscountProcessNum(const GameMsg_S2C_ReserveDiscount_SyncProcessNum& msg) {
    PATCHABLE(ClientActivity::PushActivityReserveDiscountProcessNum, msg);
    DiscountProcessNum = msg.m_nProcessNumber;
    Events().FireNow(this, PushActivityDiscountNumSyncEventArgs::Create());
}

void ClientActivity::ReserveDiscountRechargeBack(uint32_t rechargeId) {
    PATCHABLE(ClientActivity::ReserveDiscountRechargeBack, rechargeId);
    ActivityReserveDiscountData.RechargeID = rechargeId;
    AnalyticsManager::Instance().Send_DesignerGift(rechargeId);
    RefActivityDisCountRpNum();
    Events().FireNow(this, CommonActivityRechargeEventArgs::Create(EActivityType::eReservationDiscount));
}

}  // namespace Modules::Client
