/// The order that the platform's payment is handed, as JSON. Its keys keep this order, and its numbers are written
/// the same whatever the language of the device.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Fields.h"

namespace Modules::Client {

struct RechargeOrder {
    uint32_t roleId = 0;
    uint32_t serverId = 0;
    std::string roleName;
    std::string roleLevel;
    std::string vipLevel;
    /// The recharge id.
    std::string configId;
    /// As the shortest decimal that reads back as the price: "6", "0.99".
    std::string productPrice;
    std::string currency;
    /// Where the platform tells the game server of the payment.
    std::string callbackUrl;
    /// The game server's order id.
    std::string tradeNo;
    std::string accountId;
    /// The store's product id.
    std::string goodsId;
    FIELDS(roleId, serverId, roleName, roleLevel, vipLevel, configId, productPrice, currency, callbackUrl, tradeNo,
           accountId, goodsId)

    /// The price in the form that the order carries.
    static std::string PriceText(float price);
    std::string toString() const;
};

}  // namespace Modules::Client
