// The celebration's part of the activity client system: the exchanges of its two shops, each reply storing the
// server's count of its offer.
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "features/activity/ClientActivity.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

// Sent by `CelebrationMallCell` once the popup is confirmed. Nothing is counted here; the stored
// data changes only when the reply arrives.
void ClientActivity::SendCelebrationExchange(uint8_t exchangeId, uint32_t count) {
    PATCHABLE(ClientActivity::SendCelebrationExchange, exchangeId, count);
    Net().SendCelebrationExchangeBuy(Masked, exchangeId, count,
                                     Bind(this, &ClientActivity::SendCelebrationExchangeRes));
}

void ClientActivity::SendCelebrationExchangeRes(const GameMsg_S2C_OnACelebrationExchangeRes& msg) {
    PATCHABLE(ClientActivity::SendCelebrationExchangeRes, msg);
    // A reply that is not accepted ends here: the stored data stays as it was and no window hears
    // of an exchange.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The server's data replaces the entry for this offer and is not added to it. It has to be
    // stored before the event, because `FireNow` runs the listeners at once and the shop window
    // redraws its cells there.
    ActivityCelebrationExchangeData.m_mapExchangeData[msg.m_nID] = msg.m_ExchangeData;
    // The activity type marks the shop: `CelebrationShopWnd::OnExchange` drops events that carry
    // another one.
    Events().FireNow(this, GetOnLimitBuyExchangeResEventArgs::Create(msg.m_itemReward, msg.m_nID,
                                                                     EActivityType::eCelebrationExchange));
}

// The same exchange for the other shop, sent by `CelebrationExchangeCell`; its reply goes to a
// separate store.
void ClientActivity::SendCelebrationMallExchange(uint8_t exchangeId, uint32_t count) {
    PATCHABLE(ClientActivity::SendCelebrationMallExchange, exchangeId, count);
    Net().SendCelebrationMallExchange(Masked, exchangeId, count,
                                      Bind(this, &ClientActivity::SendCelebrationMallExchangeRes));
}

void ClientActivity::SendCelebrationMallExchangeRes(const GameMsg_S2C_OnAIntegralMallExchangeRes& msg) {
    PATCHABLE(ClientActivity::SendCelebrationMallExchangeRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // As in the other shop, stored before the event so that listeners read the new data.
    ActivityIntegralMallData.m_mapExchangeData[msg.m_nID] = msg.m_ExchangeData;
    Events().FireNow(this, GetOnLimitBuyExchangeResEventArgs::Create(msg.m_itemReward, msg.m_nID,
                                                                     EActivityType::eCelebrationMallExchange));
}

}  // namespace Modules::Client
