// The celebration's shop and points mall: an offer is exchanged for its price, within its limit of the day (limit type
// 1) or of the period (2); an offer of another limit type is sold out once exchanged at all. The price goes first, then
// the goods and the offer's gift arrive in the bag, then the reply with the offer's new count. The rule is the limited
// buy's.
#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "sandbox/activity/LimitBuy.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;

/// The celebration's first refusal; the mall's are the same.
constexpr uint32_t kRefusals = 674601;

void OnCelebrationExchange(Session& session, const GameMsg_C2S_OnACelebrationExchange& request) {
    const ExchangeOutcome outcome =
        ExchangeOffer(session.GetGame(), session.GetRole(), EActivityType::eCelebrationExchange, request.m_ID,
                      request.m_nCount, kRefusals);
    session.Send<GameMsg_S2C_OnACelebrationExchangeRes>(outcome.code, request.m_ID, outcome.counts, outcome.reward);
}

void OnIntegralMallExchange(Session& session, const GameMsg_C2S_OnAIntegralMallExchange& request) {
    const ExchangeOutcome outcome =
        ExchangeOffer(session.GetGame(), session.GetRole(), EActivityType::eCelebrationMallExchange, request.m_ID,
                      request.m_nCount, kRefusals);
    session.Send<GameMsg_S2C_OnAIntegralMallExchangeRes>(outcome.code, request.m_ID, outcome.counts, outcome.reward);
}

const Feature kCelebration("celebration", [](Handlers& on) {
    on.Request(OnCelebrationExchange);
    on.Request(OnIntegralMallExchange);
});

}  // namespace
}  // namespace Sandbox
