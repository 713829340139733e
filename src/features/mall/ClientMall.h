/// The mall: its goods by shelf and filter, the counts of limited goods bought, the coupons that the cart offers, and
/// buying and giving the selected lines of a cart list.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/mall/ClientGoodsData.h"
#include "features/mall/MallMessages.h"
#include "features/vip/CouponData.h"
#include "types/EventMallItem.h"


namespace Modules::Client {

class ClientMall final : public IClientSystem {
    REFLECTED(ClientMall, IClientSystem)

    /// The most a request's cost field holds: an order that costs more is refused before it is sent.
    static constexpr uint64_t kMaxWireCost = UINT32_MAX;

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;
    void Update() override;

    void InitMallGoods();
    void InitData();
    void AddInFilter(const GoodsPtr& goods);
    void InitCouponData();

    /// Null when the mall does not list the item.
    GoodsPtr GetGoodsByID(uint32_t itemId) const;
    /// Fill `list` with the goods of a filter that are on sale now and suit `sex`. `Min` and `Max` leave it as it was.
    void GetMallGoodsByType(GoodsList& list, MallFilter_Main filter, SexType sex) const;
    void GetMallClothGoodsByType(GoodsList& list, MallFilter_Clothing filter, SexType sex) const;
    void GetMallJewelryGoodsByType(GoodsList& list, MallFilter_Jewelry filter, SexType sex) const;
    /// Stable, so that goods that compare equal keep their order.
    void SortGoodsByType(GoodsList& list, eMallGoods1ndSortType sortType, eMallGoods2ndSortType sort2ndType) const;
    /// The player mall's goods whose name holds `name`, on sale or not, by descending display order.
    void FindGoodsByName(GoodsList& list, const std::string& name, SexType sex) const;

    const OrderedMap<uint32_t, uint16_t>& DicLimitBuy() const;
    uint16_t GetLimitBuyCountById(uint32_t itemId) const;
    bool IsLimitBuy(uint32_t itemId) const;

    /// The selected lines of a cart list. False, sending nothing, for an order whose cost does not fit its field.
    bool BuyGoodsOfMall(OpenShoppingCartType kind, uint32_t couponId, bool autoWear);
    bool SendGoodsOfMall(uint32_t roleId, OpenShoppingCartType kind);
    /// The buy type that a purchase of a cart kind is sent with.
    static EBuyType BuyTypeOf(OpenShoppingCartType kind, bool autoWear);
    /// The request lines of the selected lines of a cart list; empty when a line's cost does not fit.
    static std::optional<std::vector<Network::BuyItem>> BuyItemsOf(OpenShoppingCartType kind);

    /// The coupons of a type that the player holds and may use today, each unselected.
    void GetCouponDataByType(std::vector<CouponPtr>& list, ECouponType type);
    void SetCouponDataState(std::vector<CouponPtr>& list, uint32_t selectedId);

private:
    /// `lines` and `couponId` are what the purchase was sent with.
    void OnBuyGoodsResHandle(const Network::GameMsg_S2C_Mall_BuyRes& msg, const std::vector<EventMallItem>& lines,
                             uint32_t couponId);
    void OnSendGoodsResHandle(const Network::GameMsg_S2C_Mall_SendRes& msg);
    void OnPushMsgMallSyncLimit(const Network::GameMsg_S2C_Mall_SyncLimit& msg);
    bool OnsaleFor(const ClientGoodsData& goods, SexType sex, uint32_t now) const;

    /// By item id, in the order of the mall table.
    OrderedMap<uint32_t, GoodsPtr> m_DicAllGoods;
    std::unordered_map<MallFilter_Main, GoodsList, ItemMallFilterMainEnumComparer, ItemMallFilterMainEnumComparer>
        m_DicFilter_Main;
    std::unordered_map<MallFilter_Clothing, GoodsList, ItemMallFilterClothEnumComparer, ItemMallFilterClothEnumComparer>
        m_DicFilter_Clothing;
    std::unordered_map<MallFilter_Jewelry, GoodsList, ItemMallFilterJewelryEnumComparer,
                       ItemMallFilterJewelryEnumComparer>
        m_DicFilter_Jewelry;
    OrderedMap<uint32_t, uint16_t> m_DicLimitBuy;
    bool isInitData = false;
    std::map<ECouponType, std::vector<CouponPtr>> allCouponDataDic;
    FIELDS(m_DicAllGoods, m_DicLimitBuy, isInitData)
};

}  // namespace Modules::Client
