/// The local player's four balances, and buying more of them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Fields.h"
#include "types/CurrencyPurchaseType.h"
#include "types/CurrencyType.h"

namespace Modules::Network {
struct GameMsg_S2C_CurrencyPurchaseRes;
struct GameMsg_S2C_RefreshCurrency;
struct GameMsg_S2C_SyncCurrencyPurchase;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientItemData;
class ClientPlayer;

/// What reads a balance throws before the first login, unless it says otherwise.
class ClientPlayerCurrencies final : public Object {
    REFLECTED(ClientPlayerCurrencies, Object)

    explicit ClientPlayerCurrencies(ClientPlayer& player);

    bool CheckCurrencyEnough(CurrencyType type, uint32_t count) const;
    /// Tells a player who has too little, and offers the way to more.
    bool CheckCurrencyEnoughAndTurnBuy(CurrencyType type, uint32_t price);
    /// Rounded up.
    uint32_t CurrencyToGemByCurrencyType(CurrencyType type, uint32_t count) const;
    /// Nothing for an item that is no currency. A debt counts as 0, as does everything before the first login.
    std::optional<uint32_t> BalanceOf(uint32_t itemID) const;
    /// The same as a bag record.
    std::shared_ptr<ClientItemData> GetBaseCurrencyCount(uint32_t itemID) const;
    /// Today's purchases.
    uint8_t GetCurrencyBuyCountByType(ECurrencyPurchaseType type) const;
    void SendCurrencyPurchase(ECurrencyPurchaseType type);

private:
    friend class ClientPlayer;

    void OnPushMsgRefreshCurrency(const Network::GameMsg_S2C_RefreshCurrency& msg);
    void OnSyncCurrencyPurchase(const Network::GameMsg_S2C_SyncCurrencyPurchase& msg);
    void OnCurrencyPurchaseRes(const Network::GameMsg_S2C_CurrencyPurchaseRes& msg, ECurrencyPurchaseType type);
    void GoToCharge();

    ClientPlayer& m_player;
    OrderedMap<ECurrencyPurchaseType, uint8_t> dicECurrencyPurchase;

    FIELDS(dicECurrencyPurchase)
};

}  // namespace Modules::Client
