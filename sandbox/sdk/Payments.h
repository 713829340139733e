/// The platform's payment service. No money moves: an order that the player confirms is settled, and the service
/// tells the game server that opened it, which then credits the purchase. Open orders are kept in the store, so that
/// one paid after the sandbox started again is delivered all the same.
///
///     const OrderKind kPurchase("purchase", SettleOrder);   // at namespace scope
///     session.Send<Reply>(0u, OpenOrder(game, terms, kPurchase));
#pragma once

#include "sandbox/server/Game.h"

namespace Sandbox {

/// What the game server tells the service of an order as it opens it; the service shows and checks these, never
/// the client's own account of them.
struct OrderTerms {
    uint32_t roleId = 0;
    uint32_t productId = 0;
    /// The store's product id.
    std::string goodsId;
    /// As the store shows them.
    std::string product;
    std::string price;
    FIELDS(roleId, productId, goodsId, product, price)
};

/// Runs once, when the order is paid.
using Delivery = std::function<void(Game& game, const OrderTerms& terms, const std::string& number)>;

/// What paying an order of a kind delivers, found again by its name for an order that the store kept. Define one at
/// namespace scope for each kind.
class OrderKind {
public:
    OrderKind(std::string name, Delivery deliver);
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

/// Gives the number of a new order, for the client to pay through its SDK. The order is in the store from the end of
/// the step, before any answer of the step goes out.
std::string OpenOrder(Game& game, OrderTerms terms, const OrderKind& kind);
/// False when the role has no such order open.
bool CloseOrder(Game& game, const std::string& number, uint32_t roleId);
/// The role's orders of the product that are open and not yet paid.
uint32_t UnpaidOrders(Game& game, uint32_t roleId, uint32_t productId);

}  // namespace Sandbox
