#include "sandbox/sdk/Payments.h"

#include <nlohmann/json.hpp>

#include "platform/Crypto.h"
#include "platform/Sdk.h"

namespace Sandbox {
namespace {

constexpr size_t kOrderNumberBytes = 8;
/// Seconds that an order stays open. One that the player left unpaid, as when the game was closed on the payment's
/// page, lapses then, so that it no longer counts against what the role may still buy.
constexpr double kOrderLifetime = 30 * 60;

std::map<std::string, Delivery>& Deliveries() {
    static std::map<std::string, Delivery> deliveries;
    return deliveries;
}

struct PendingOrder {
    OrderTerms terms;
    /// The name of its `OrderKind`.
    std::string kind;
    /// Seconds since 1970, on the game's clock.
    double opened = 0;
    FIELDS(terms, kind, opened)
};

struct OpenOrders {
    static constexpr const char* kSection = "open orders";
    std::map<std::string, PendingOrder> byNumber;
    FIELDS(byNumber)
};

/// Those that have not lapsed.
std::map<std::string, PendingOrder>& OrdersOf(Game& game) {
    auto& orders = game.GetStore().Section<OpenOrders>().byNumber;
    std::erase_if(orders, [&](const auto& entry) { return game.Now() - entry.second.opened >= kOrderLifetime; });
    return orders;
}

std::string TextIn(const Engine::Json& order, const char* key) {
    return order.is_object() && order.contains(key) && order[key].is_string() ? order[key].get<std::string>() : "";
}

/// The order that the client hands over, if it is open and names what its game server opened it for. A refusal is
/// answered by its kind, which the device words in its player's language.
struct Checked {
    std::string number;
    std::string productId;
    const PendingOrder* open = nullptr;
    std::string_view refusal;
};

Checked Check(Game& game, const WebRequest& request) {
    const auto order = Engine::Json::parse(request.Field("order"), nullptr, false);
    Checked checked{TextIn(order, "tradeNo"), TextIn(order, "configId")};
    const auto& orders = OrdersOf(game);
    const auto found = orders.find(checked.number);
    // An order of a kind that this program does not deliver is none of its own.
    if (found == orders.end() || !Deliveries().contains(found->second.kind)) {
        checked.refusal = Platform::kPaymentUnknownOrder;
    } else if (TextIn(order, "goodsId") != found->second.terms.goodsId ||
               checked.productId != std::to_string(found->second.terms.productId)) {
        checked.refusal = Platform::kPaymentOtherProduct;
    } else {
        checked.open = &found->second;
    }
    return checked;
}

WebReply Checkout(Game& game, const WebRequest& request) {
    const Checked checked = Check(game, request);
    if (!checked.open) return WebReply{Engine::Json{{"refused", checked.refusal}}.dump()};
    const OrderTerms& terms = checked.open->terms;
    return WebReply{Engine::Json{{"product", terms.product}, {"price", terms.price}}.dump()};
}

WebReply Pay(Game& game, const WebRequest& request) {
    const Checked checked = Check(game, request);
    const auto result = [&](std::string_view state, std::string_view message) {
        return WebReply{fmt::format("{}[*]{}[*]{}[*]{}", checked.number, checked.productId, state, message)};
    };
    if (!checked.open) return result("Failure", checked.refusal);

    auto paid = OrdersOf(game).extract(checked.number);
    Deliveries().at(paid.mapped().kind)(game, paid.mapped().terms, checked.number);
    return result("Success", "");
}

const Feature kPayments("payments", [](Handlers& on) {
    on.Web("/sdk/checkout", Checkout);
    on.Web("/sdk/pay", Pay);
});

}  // namespace

OrderKind::OrderKind(std::string name, Delivery deliver) : m_name(std::move(name)) {
    if (!Deliveries().emplace(m_name, std::move(deliver)).second)
        Engine::Fail("two kinds of order are called '{}'", m_name);
}

std::string OpenOrder(Game& game, OrderTerms terms, const OrderKind& kind) {
    const std::string number = Platform::ToHex(Platform::RandomBytes(kOrderNumberBytes));
    OrdersOf(game)[number] = {std::move(terms), kind.Name(), game.Now()};
    return number;
}

uint32_t UnpaidOrders(Game& game, uint32_t roleId, uint32_t productId) {
    const auto& orders = OrdersOf(game);
    return static_cast<uint32_t>(std::ranges::count_if(orders, [&](const auto& entry) {
        return entry.second.terms.roleId == roleId && entry.second.terms.productId == productId;
    }));
}

bool CloseOrder(Game& game, const std::string& number, uint32_t roleId) {
    auto& orders = OrdersOf(game);
    const auto found = orders.find(number);
    if (found == orders.end() || found->second.terms.roleId != roleId) return false;
    orders.erase(found);
    return true;
}

}  // namespace Sandbox
