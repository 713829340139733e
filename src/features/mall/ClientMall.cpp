/*
 * Holds the mall's catalogue, turns the shopping cart into orders, and keeps track of limited
 * purchases and coupons. Init builds the goods from the table and files them in the main, clothing
 * and jewelry lists; queries then copy out those that fit the player's sex and are on sale at the
 * server's time. An order goes from the selected cart lines through BuyItemsOf to the network, and
 * its reply handler updates the purchase counts and the cart's coupon before it fires the event.
 * The server's limit message replaces those counts, and Clear drops them together with the cart,
 * while the catalogue stays.
 */
#include "features/mall/ClientMall.h"

#include <algorithm>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_mall.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "features/mall/MallEvents.h"
#include "features/mall/MallMessages.h"
#include "features/mall/ShoppingCartData.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

CLIENT_SYSTEM(ClientMall, CMall, 10);

namespace {

uint32_t ServerNow() {
    // A negative time cast to unsigned would become a huge one, and each goods with a closing time
    // would look sold out. At the 0 used instead, no goods is open yet, so the sale lists come out
    // empty.
    return static_cast<uint32_t>(std::max(Clients().CPlayer().Clock().SavedServerTime(), 0));
}

// Gives each filter from first to last, both included, an empty list. The loop runs over the raw
// values, so last must stay below 255, where the 8-bit counter would wrap and never end.
template <class Map, class Filter>
void MakeLists(Map& map, Filter first, Filter last) {
    for (auto value = static_cast<uint8_t>(first); value <= static_cast<uint8_t>(last); ++value) {
        map.try_emplace(static_cast<Filter>(value));
    }
}

template <class Map, class Filter>
void AppendOnSale(const Map& map, Filter filter, GoodsList& list, const auto& onSale) {
    // Emptied before the lookup, so that an unknown filter leaves the caller an empty list and not
    // the goods of an earlier query. The goods that pass keep the catalogue's order.
    list.clear();
    const auto found = map.find(filter);
    if (found == map.end()) return Log::Error("The mall has no filter {}", static_cast<int>(filter));
    for (const GoodsPtr& goods : found->second) {
        if (onSale(*goods)) list.push_back(goods);
    }
}

}  // namespace

void ClientMall::Init() {
    PATCHABLE(ClientMall::Init);
    InitMallGoods();
}

void ClientMall::RegisterMessage() {
    PATCHABLE(ClientMall::RegisterMessage);
    // The coupon table is read again on each registration; InitCouponData clears its map first, so
    // repeated calls add no duplicates.
    InitCouponData();
    Net().RegPushMsgMallSyncLimit(Bind(this, &ClientMall::OnPushMsgMallSyncLimit));
}

void ClientMall::RemoveMessage() {
    PATCHABLE(ClientMall::RemoveMessage);
}

// Drops what belongs to the current role: its purchase counts and its cart. The goods and the
// coupon entries come from tables and are kept.
void ClientMall::Clear() {
    PATCHABLE(ClientMall::Clear);
    m_DicLimitBuy.clear();
    // The cart outlives this system, but its lines point at this system's goods and its coupon at this role's.
    ShoppingCartData::Singleton().CleanAll();
}

void ClientMall::Update() {
    PATCHABLE(ClientMall::Update);
}

// ---- The catalogue

void ClientMall::InitData() {
    PATCHABLE(ClientMall::InitData);
    // Each map is set up only while it is empty, since assigning a new one would throw away the
    // lists already filled.
    if (m_DicFilter_Main.empty()) {
        m_DicFilter_Main = decltype(m_DicFilter_Main)(16, ItemCommonDefault::ItemMallFilterMainEnumComparer,
                                                      ItemCommonDefault::ItemMallFilterMainEnumComparer);
        // Creating each list now means that a filter without goods answers with an empty list,
        // where a missing key would be logged as an error by AppendOnSale.
        MakeLists(m_DicFilter_Main, MallFilter_Main::Recommend, MallFilter_Main::PetPrivilege);
    }
    if (m_DicFilter_Clothing.empty()) {
        m_DicFilter_Clothing = decltype(m_DicFilter_Clothing)(8, ItemCommonDefault::itemMallFilterClothEnumComparer,
                                                              ItemCommonDefault::itemMallFilterClothEnumComparer);
        MakeLists(m_DicFilter_Clothing, MallFilter_Clothing::All, MallFilter_Clothing::Shoes);
    }
    if (m_DicFilter_Jewelry.empty()) {
        m_DicFilter_Jewelry = decltype(m_DicFilter_Jewelry)(8, ItemCommonDefault::itemMallFilterJewelryEnumComparer,
                                                            ItemCommonDefault::itemMallFilterJewelryEnumComparer);
        MakeLists(m_DicFilter_Jewelry, MallFilter_Jewelry::All, MallFilter_Jewelry::Other);
    }
    isInitData = true;
}

void ClientMall::InitMallGoods() {
    PATCHABLE(ClientMall::InitMallGoods);
    // The lists must exist before goods are filed, and InitData is needed only once.
    if (!isInitData) InitData();
    // Built afresh from the table, so that a second build lists each goods once.
    m_DicAllGoods.clear();
    // The lists are emptied but the keys stay, because InitData does not run again to create them.
    for (auto& [filter, list] : m_DicFilter_Main) list.clear();
    for (auto& [filter, list] : m_DicFilter_Clothing) list.clear();
    for (auto& [filter, list] : m_DicFilter_Jewelry) list.clear();
    for (const Item_t_mall& row : Config_t_mall::Instance()->Array()) {
        GoodsPtr goods = ClientGoodsData::Create(row);
        // Create has already logged the row that has no price.
        if (!goods) continue;
        // When two rows share an item id, the later one is the one found by id, while both are
        // filed in the filter lists.
        m_DicAllGoods[goods->ItemID()] = goods;
        AddInFilter(goods);
    }
}

// Files a goods in each list it belongs to, often several. Shoes that are hot and discounted land
// in Recommend, Hot and Clothing, and within the clothing lists in All and Shoes.
void ClientMall::AddInFilter(const GoodsPtr& goods) {
    PATCHABLE(ClientMall::AddInFilter, goods);
    const ItemDataPtr& item = goods->ItemData();
    // A goods whose item is unknown is logged as it is made, and is found by id only.
    if (!item || !item->ConfigData()) return;
    const auto add = [&](MallFilter_Main filter) { m_DicFilter_Main[filter].push_back(goods); };
    // Eggs and the two pet types go to a list of their own and nowhere else. Only PlayerMall goods
    // go on to the tests below; other show types get no list but can still be found by id.
    switch (goods->ShowType()) {
        case MallShowType::PlayerMall: break;
        case MallShowType::Egg: return add(MallFilter_Main::Eggs);
        case MallShowType::PetMall: return add(MallFilter_Main::PetMall);
        case MallShowType::PetPrivilege: return add(MallFilter_Main::PetPrivilege);
        default: return;
    }
    const bool isFace = item->IsFace();
    // A goods that is not for sale ends here, so it never shows up among the recommended, hot or
    // clothing goods.
    if (goods->IsNotForSale() && !isFace) return add(MallFilter_Main::NotSale);
    if ((goods->IsHot() || goods->IsNew() || goods->IsDiscount()) && !isFace) add(MallFilter_Main::Recommend);
    if (goods->IsHot() && !isFace) add(MallFilter_Main::Hot);
    if (item->IsFashion() && !isFace && !item->IsDefaultHand()) {
        add(MallFilter_Main::Clothing);
        m_DicFilter_Clothing[MallFilter_Clothing::All].push_back(goods);
        // The first match wins, so an item goes to one sub-list at most. Min stands for no match,
        // and such a goods appears under All only.
        const auto sub = item->IsHairOfFashion()    ? MallFilter_Clothing::Hair
                         : item->IsSuitOfFashion()  ? MallFilter_Clothing::Suit
                         : item->IsCoatOfFashion()  ? MallFilter_Clothing::Coat
                         : item->IsPantsOfFashion() ? MallFilter_Clothing::Pants
                         : item->IsShoesOfFashion() ? MallFilter_Clothing::Shoes
                                                    : MallFilter_Clothing::Min;
        if (sub != MallFilter_Clothing::Min) m_DicFilter_Clothing[sub].push_back(goods);
    }
    if (item->IsJewelry() && !isFace && !item->IsDefaultHand()) {
        add(MallFilter_Main::Jewelry);
        m_DicFilter_Jewelry[MallFilter_Jewelry::All].push_back(goods);
        const auto sub = item->IsHeadwearOfJewelry()      ? MallFilter_Jewelry::Headwear
                         : item->IsHandJewelryOfJewelry() ? MallFilter_Jewelry::HandJewelry
                         : item->IsOtherOfJewelry()       ? MallFilter_Jewelry::Other
                                                          : MallFilter_Jewelry::Min;
        if (sub != MallFilter_Jewelry::Min) m_DicFilter_Jewelry[sub].push_back(goods);
    }
    // Independent of the tests above, so a goods already filed elsewhere can be added here as
    // well.
    if (item->IsExpandable() && !item->IsHideExpandable()) add(MallFilter_Main::Item);
}

// ---- Queries

GoodsPtr ClientMall::GetGoodsByID(uint32_t itemId) const {
    PATCHABLE(ClientMall::GetGoodsByID, itemId);
    const auto found = m_DicAllGoods.find(itemId);
    // Ignores sex and sale time, so the result may be a goods that cannot be bought at the moment.
    return found == m_DicAllGoods.end() ? nullptr : found->second;
}

bool ClientMall::OnsaleFor(const ClientGoodsData& goods, SexType sex, uint32_t now) const {
    PATCHABLE(ClientMall::OnsaleFor, goods, sex, now);
    // The null test comes first because the item is dereferenced next; a goods without a known
    // item is never on sale.
    return goods.ItemData() && goods.ItemData()->ComparedToSex(sex) && goods.IsInSellTime(now);
}

void ClientMall::GetMallGoodsByType(GoodsList& list, MallFilter_Main filter, SexType sex) const {
    PATCHABLE(ClientMall::GetMallGoodsByType, list, filter, sex);
    // Min and Max only bound the enum and have no list. The caller's list is left as it was, not
    // emptied.
    if (filter == MallFilter_Main::Min || filter == MallFilter_Main::Max) return;
    // The time is read once, so that all goods of one query are judged at the same second.
    const uint32_t now = ServerNow();
    AppendOnSale(m_DicFilter_Main, filter, list, [&](const ClientGoodsData& g) { return OnsaleFor(g, sex, now); });
}

void ClientMall::GetMallClothGoodsByType(GoodsList& list, MallFilter_Clothing filter, SexType sex) const {
    PATCHABLE(ClientMall::GetMallClothGoodsByType, list, filter, sex);
    const uint32_t now = ServerNow();
    AppendOnSale(m_DicFilter_Clothing, filter, list, [&](const ClientGoodsData& g) { return OnsaleFor(g, sex, now); });
}

void ClientMall::GetMallJewelryGoodsByType(GoodsList& list, MallFilter_Jewelry filter, SexType sex) const {
    PATCHABLE(ClientMall::GetMallJewelryGoodsByType, list, filter, sex);
    const uint32_t now = ServerNow();
    AppendOnSale(m_DicFilter_Jewelry, filter, list, [&](const ClientGoodsData& g) { return OnsaleFor(g, sex, now); });
}

void ClientMall::SortGoodsByType(GoodsList& list, eMallGoods1ndSortType sortType,
                                 eMallGoods2ndSortType sort2ndType) const {
    PATCHABLE(ClientMall::SortGoodsByType, list, sortType, sort2ndType);
    switch (sortType) {
        // The stable sort keeps goods that compare equal in their present order, so repeated
        // sorting does not shuffle them. An unknown sort type leaves the list untouched.
        case eMallGoods1ndSortType::DefaultSort: std::ranges::stable_sort(list, MallGoodsComparer(sort2ndType)); return;
        case eMallGoods1ndSortType::GemSort:
            std::ranges::stable_sort(list, MallGoodsComparerByGemFirst(sort2ndType));
            return;
        case eMallGoods1ndSortType::PtSort:
            std::ranges::stable_sort(list, MallGoodsComparerByPtFirst(sort2ndType));
            return;
        case eMallGoods1ndSortType::GoldSort:
            std::ranges::stable_sort(list, MallGoodsComparerByGoldFirst(sort2ndType));
            return;
        default: return;
    }
}

void ClientMall::FindGoodsByName(GoodsList& list, const std::string& name, SexType sex) const {
    PATCHABLE(ClientMall::FindGoodsByName, list, name, sex);
    list.clear();
    for (const auto& [id, goods] : m_DicAllGoods) {
        // The search covers the player mall only, so eggs, pet goods and hidden ones are not found
        // by name. Sale time plays no part here, unlike in the filter queries.
        if (goods->ShowType() != MallShowType::PlayerMall) continue;
        const ItemDataPtr& item = goods->ItemData();
        if (!item || !item->ConfigData() || !item->ComparedToSex(sex)) continue;
        // A plain substring match that respects case. An empty name is found at position 0 and so
        // matches every goods that got this far.
        if (item->ConfigData()->f_Name().find(name) == std::string::npos) continue;
        list.push_back(goods);
    }
    std::ranges::stable_sort(list, MallGoodsComparer(eMallGoods2ndSortType::HighToLow));
}

uint16_t ClientMall::GetLimitBuyCountById(uint32_t itemId) const {
    PATCHABLE(ClientMall::GetLimitBuyCountById, itemId);
    const auto found = m_DicLimitBuy.find(itemId);
    // Returns 0 both for an item not bought yet and for an id that is unknown.
    return found == m_DicLimitBuy.end() ? 0 : found->second;
}

bool ClientMall::IsLimitBuy(uint32_t itemId) const {
    PATCHABLE(ClientMall::IsLimitBuy, itemId);
    const GoodsPtr goods = GetGoodsByID(itemId);
    return goods && goods->IsLimitBuyCount();
}

// ---- Buying and giving

EBuyType ClientMall::BuyTypeOf(OpenShoppingCartType kind, bool autoWear) {
    // Maps the way the cart was opened to the buy type sent to the server. autoWear matters only
    // for the three cart kinds; the quick kinds have fixed types.
    PATCHABLE_STATIC(ClientMall::BuyTypeOf, kind, autoWear);
    using enum OpenShoppingCartType;
    switch (kind) {
        case Buy:
        case BuyAll:
        case OpenShoppingCart: return autoWear ? EBuyType::EBuyType_SaveMould : EBuyType::EBuyType_ShoppingCart;
        case QuickBuy: return EBuyType::EBuyType_QuickBill;
        case QuickBuyAndUse: return EBuyType::EBuyType_QuckBillAndUse;
        default: return EBuyType::EBuyType_ShoppingCart;
    }
}

// Converts the selected cart lines into order items. An empty vector means that nothing is
// selected, while nullopt means that a line costs more than the message can carry, and the whole
// order is then given up.
std::optional<std::vector<BuyItem>> ClientMall::BuyItemsOf(OpenShoppingCartType kind) {
    PATCHABLE_STATIC(ClientMall::BuyItemsOf, kind);
    std::vector<BuyItem> items;
    for (const CartLinePtr& line : ShoppingCartData::Singleton().GetGoodsByType(kind)) {
        if (!line->m_IsSelected) continue;
        // Multiplied in 64 bits so that the limit test sees the true amount: 3000000 times 2000 is
        // 6000000000, which 32 bits would wrap to 1705032704. The test is made for each line, not
        // for the order's total.
        const uint64_t cost = uint64_t{line->UnitPrice()} * line->m_BuyCount;
        if (cost > kMaxWireCost) return std::nullopt;
        items.push_back({line->m_Goods->ItemID(), line->m_BuyCount,
                         static_cast<uint8_t>(line->m_Goods->GetCurrencyType()),
                         static_cast<uint8_t>(line->m_PriceType), static_cast<uint32_t>(cost)});
    }
    return items;
}

// True means that the order was sent, not that it succeeded; the outcome arrives in
// OnBuyGoodsResHandle.
bool ClientMall::BuyGoodsOfMall(OpenShoppingCartType kind, uint32_t couponId, bool autoWear) {
    PATCHABLE(ClientMall::BuyGoodsOfMall, kind, couponId, autoWear);
    const std::optional<std::vector<BuyItem>> items = BuyItemsOf(kind);
    if (!items) {
        UIMessageMgr::ShowMessageTips(Localize("此订单金额过大，无法购买"));
        return false;
    }
    // A record of the order that travels with the request, since the reply handler needs the items
    // and counts and the cart may have changed by then.
    std::vector<EventMallItem> lines;
    for (const BuyItem& item : *items) {
        // The unit price is recovered from the line's cost: 338 for 2 pieces gives 169. The test
        // for 0 prevents a division by zero.
        lines.push_back({item.m_nCost, item.m_nItemType, item.m_nCount,
                         item.m_nCount == 0 ? 0 : item.m_nCost / item.m_nCount,
                         static_cast<CurrencyType>(item.m_nCurrency)});
    }
    GameMsg_C2S_Mall_Buy msg;
    msg.m_nBuyType = static_cast<uint8_t>(BuyTypeOf(kind, autoWear));
    msg.m_nCouponID = couponId;
    msg.m_listItems = *items;
    Net().SendMsgMallBuy(Masked, std::move(msg),
                         WithContext(Bind(this, &ClientMall::OnBuyGoodsResHandle), std::move(lines), couponId));
    return true;
}

bool ClientMall::SendGoodsOfMall(uint32_t roleId, OpenShoppingCartType kind) {
    PATCHABLE(ClientMall::SendGoodsOfMall, roleId, kind);
    const std::optional<std::vector<BuyItem>> items = BuyItemsOf(kind);
    if (!items) {
        UIMessageMgr::ShowMessageTips(Localize("此订单金额过大，无法购买"));
        return false;
    }
    // A gift carries no coupon, and its reply handler only announces the result, so no order lines
    // are attached as context.
    Net().SendMsgMallSend(Masked, GameMsg_C2S_Mall_Send::Of(roleId, *items),
                          Bind(this, &ClientMall::OnSendGoodsResHandle));
    return true;
}

void ClientMall::OnBuyGoodsResHandle(const GameMsg_S2C_Mall_BuyRes& msg, const std::vector<EventMallItem>& lines,
                                     uint32_t couponId) {
    PATCHABLE(ClientMall::OnBuyGoodsResHandle, msg, lines, couponId);
    // A refused order leaves the counts and the coupon as they are and fires no event.
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    bool isRefreshStock = false;
    for (const EventMallItem& line : lines) {
        // Only goods with a purchase limit are counted; one such line is enough to set
        // isRefreshStock.
        if (!IsLimitBuy(line.itemID)) continue;
        // A first purchase creates the entry at 0. The reference writes straight into the map, so
        // two lines with the same item add up: 2 bought before, then 1 and 3, make 6.
        uint16_t& bought = m_DicLimitBuy[line.itemID];
        bought = static_cast<uint16_t>(bought + line.buyCount);
        isRefreshStock = true;
    }
    // A spent coupon is gone, so the next order must not show its reduction nor send it again.
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    // The ids are compared because another coupon may have been chosen while the reply was on its
    // way, and that choice must survive.
    if (couponId != 0 && cart.currSelectCouponId == couponId) cart.currSelectCouponId = 0;
    std::vector<uint32_t> bought;
    for (const EventMallItem& line : lines) bought.push_back(line.itemID);
    // Fired after the counts and the coupon are updated, so that listeners who read them see the
    // state after the purchase.
    Events().FireNow(this, MallBuyResEventArgs::Create(msg.m_nBuyType, isRefreshStock, std::move(bought)));
    AnalyticsManager::Instance().Send_BuyItem(msg.m_nBuyType, AnalyticsManager::TransStructs(lines));
}

void ClientMall::OnSendGoodsResHandle(const GameMsg_S2C_Mall_SendRes& msg) {
    PATCHABLE(ClientMall::OnSendGoodsResHandle, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    Events().FireNow(this, MallSendResEventArgs::Create());
}

void ClientMall::OnPushMsgMallSyncLimit(const GameMsg_S2C_Mall_SyncLimit& msg) {
    PATCHABLE(ClientMall::OnPushMsgMallSyncLimit, msg);
    // The message replaces the counts as a whole: an item it does not name counts as not bought,
    // including one added by an earlier reply.
    m_DicLimitBuy.clear();
    for (const BuyLimitItem& item : msg.m_listData) m_DicLimitBuy[item.m_nItemType] = item.m_nCount;
}

// ---- Coupons

void ClientMall::InitCouponData() {
    PATCHABLE(ClientMall::InitCouponData);
    allCouponDataDic.clear();
    for (const Item_t_coupon& row : Config_t_coupon::Instance()->Array()) {
        auto coupon = std::make_shared<CouponData>();
        coupon->couponId = row.f_CouponID;
        coupon->couponConfig = Config_t_coupon::Instance()->GetConfig(row.f_CouponID);
        // A coupon's id is also its item id, which is why GetCouponDataByType can ask the player's
        // items how many are owned.
        coupon->itemConfig = Config_t_item::Instance()->GetConfig(row.f_CouponID);
        allCouponDataDic[row.f_CouponType].push_back(coupon);
    }
}

void ClientMall::GetCouponDataByType(std::vector<CouponPtr>& list, ECouponType type) {
    PATCHABLE(ClientMall::GetCouponDataByType, list, type);
    const auto found = allCouponDataDic.find(type);
    // A type without coupons returns before the clear, so the caller's list keeps its former
    // content.
    if (found == allCouponDataDic.end()) return;
    list.clear();
    // Read once, so that all coupons are tested against the same date.
    const DateTime today = Clients().CPlayer().Clock().CurDtServerTime();
    for (const CouponPtr& coupon : found->second) {
        if (!coupon->couponConfig || coupon->couponConfig->f_CouponType != type) continue;
        // Coupons the player does not own and those not usable today are left out, not listed as
        // disabled.
        if (Clients().CItem().GetItemAllCount(coupon->couponId) == 0) continue;
        if (!coupon->couponConfig->CanUse(today)) continue;
        // The entries are shared with allCouponDataDic and with lists handed out earlier, so
        // resetting the flags here also clears a selection made through those.
        coupon->isCanUse = true;
        coupon->isSelect = false;
        coupon->itemConfig = Config_t_item::Instance()->GetConfig(coupon->couponId);
        list.push_back(coupon);
    }
}

void ClientMall::SetCouponDataState(std::vector<CouponPtr>& list, uint32_t selectedId) {
    PATCHABLE(ClientMall::SetCouponDataState, list, selectedId);
    // Each coupon is set either way, so the earlier selection is cleared in the same pass. An id
    // that no coupon in the list has deselects them all.
    for (const CouponPtr& coupon : list) coupon->isSelect = coupon->couponId == selectedId;
}

// ---- Accessors

const OrderedMap<uint32_t, uint16_t>& ClientMall::DicLimitBuy() const {
    SCRIPT_CALLABLE(ClientMall::DicLimitBuy);
    return m_DicLimitBuy;
}

}  // namespace Modules::Client
