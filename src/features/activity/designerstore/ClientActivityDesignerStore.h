/// The player's designer store: its draw pools, built from the tables for the open store and brought up to date by the
/// server's record and the draws, and the gift packages bought.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "types/ItemInfo.h"

namespace Modules::Event {
struct ChargeCallBackDesignerstoreArgs;
struct RefreshItemAmountEventArgs;
}  // namespace Modules::Event

namespace Modules::Network {
struct ActivityDesignerStore;
struct GameMsg_S2C_ActivityDesignerStoreCallRes;
}  // namespace Modules::Network

namespace Common {
struct Item_t_activity_designerstore;
}

namespace Modules::Client {

class ClientActivityDesignerStore final : public IClientSystem {
    REFLECTED(ClientActivityDesignerStore, IClientSystem)

public:
    /// One pool, one tab of the store.
    struct PoolData {
        uint8_t m_nPoolID = 0;
        /// Draws left before a special reward is certain, as the server counts them.
        uint32_t nCurProtectTimes = 0;
        /// The places in `ListUltimateRewards` already won.
        std::vector<uint8_t> ListGotRewardIndex;
        ItemInfo ItemOnePrice;
        ItemInfo ItemTenPrice;
        uint32_t nMaxProtectTimes = 0;
        /// Everything the pool can give, for the preview.
        std::vector<ItemInfo> ListRewardItems;
        /// The special rewards of the player's sex.
        std::vector<ItemInfo> ListUltimateRewards;
        std::string StrBGUI;
        std::string StrBGRole;
        std::string StrTitle;
    };

    void RegisterMessage() override;
    void RemoveMessage() override;

    /// The pools anew from the tables, then the server's record over them.
    void InitData(const Network::ActivityDesignerStore& record);
    /// The pools anew from the tables; nothing changes while the store's tables are not built.
    void InitStaticData();
    void SendBuy(uint32_t poolId, uint32_t count);
    /// Null for a pool that the open store lacks.
    const PoolData* GetPoolData(uint32_t poolId) const;
    uint32_t GetPackageCurTimes(uint32_t rechargeId) const;
    /// Some pool's price is paid in that item.
    bool HasCurrencyChange(uint32_t itemId) const;
    /// Some pool's single draw is paid for.
    bool HasEnoughMoney() const;
    /// The pools in the tables' order: the order of the tabs.
    const std::vector<uint8_t>& ListSort() const;

    /// A pool of that row, for the local player's sex.
    static PoolData MakePool(const Common::Item_t_activity_designerstore& row);

private:
    void OnMsg_BuyCallBack(const Network::GameMsg_S2C_ActivityDesignerStoreCallRes& msg);
    void OnEventRefreshCell(const Event::ChargeCallBackDesignerstoreArgs& event);
    /// The store's cells read their prices' amounts again.
    void OnItemAmount(const Event::RefreshItemAmountEventArgs& event);

    Engine::OrderedMap<uint8_t, PoolData> m_dicPoolData;
    std::vector<uint8_t> m_listSort;
    Engine::OrderedMap<uint32_t, uint32_t> DicGiftPackageBuyTimes;
};

}  // namespace Modules::Client
