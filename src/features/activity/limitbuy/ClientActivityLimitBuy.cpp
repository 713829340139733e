// The limited buy's part of the activity client system: an exchange, whose reply stores the server's count of the
// offer and tells the analytics what was paid and got.
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/limitbuy/LimitBuyView.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

void ClientActivity::SendGetOnLimitBuyExchange(uint8_t exchangeId, uint32_t count) {
    PATCHABLE(ClientActivity::SendGetOnLimitBuyExchange, exchangeId, count);
    // The reply names the offer and its new total but not how many units this request asked for,
    // so the count travels with the callback.
    Net().SenMsgOnLimitBuyExchange(Masked, exchangeId, count,
                                   WithContext(Bind(this, &ClientActivity::GetOnLimitBuyExchangeRes), count));
}

void ClientActivity::GetOnLimitBuyExchangeRes(const GameMsg_S2C_OnLimitBuyExchangeRes& msg, uint32_t count) {
    PATCHABLE(ClientActivity::GetOnLimitBuyExchangeRes, msg, count);
    // A refused code ends here: no count is stored, nothing is reported and no event fires.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    const auto* offers = LimitBuyView::LimitBuyInfoDic();
    const auto offer = offers ? offers->find(msg.m_nID) : decltype(offers->end()){};
    if (offers && offer != offers->end()) {
        ItemInfo cost = offer->second.CostItem();
        // The row's price is for one unit, so 30 a unit for 4 units is reported as 120. Only this
        // copy is multiplied.
        cost.m_nCount *= count;
        AnalyticsManager::Instance().Send_LimitBuy(AnalyticsManager::TransStruct(cost),
                                                   AnalyticsManager::TransStruct(msg.m_itemReward));
    } else {
        Log::Error("ClientActivity GetOnLimitBuyExchangeRes, not contain key : {}", msg.m_nID);
    }
    // Stored even when the offer was not found above, which costs only the report. It must come
    // before the event, whose listeners refresh their cells from this map.
    LimitBuyData.m_mapExchangeData[msg.m_nID] = msg.m_ExchangeData;
    Events().FireNow(this,
                     GetOnLimitBuyExchangeResEventArgs::Create(msg.m_itemReward, msg.m_nID, EActivityType::eLimitbuy));
}

}  // namespace Modules::Client
