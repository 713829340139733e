/// The mall's price tiers, shop shelves, filters, cart kinds and purchase kinds.
#pragma once

#include <cstddef>

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ePriceType, int32_t, ePriceType_SevenDay, ePriceType_ThirtyDay, ePriceType_Permanent);
/// Which shop shows a goods; `Hide` sells it only through other features.
NAMED_ENUM(MallShowType, int32_t, Hide, PlayerMall, PetMall, PetPrivilege, Egg);

NAMED_ENUM(MallFilter_Main, uint8_t, Min, Recommend, Hot, Clothing, Jewelry, Item, NotSale, Eggs, PetMall, PetPrivilege,
           Max);
NAMED_ENUM(MallFilter_Clothing, uint8_t, Min, All, Suit, Hair, Coat, Pants, Shoes, Max);
NAMED_ENUM(MallFilter_Jewelry, uint8_t, Min, All, Headwear, HandJewelry, Other, Max);

/// The list of the shopping cart that a window fills. Kinds 4 to 6 give the goods away.
NAMED_ENUM(OpenShoppingCartType, int32_t, Buy, BuyAll, OpenShoppingCart, QuickBuy, Send, SendShoppingCart, SendAll,
           QuickBuyAndUse, Max);
/// What the server does with a purchase besides filling the bag: `EBuyType_SaveMould` also dresses the role in it.
NAMED_ENUM(EBuyType, uint8_t, EBuyType_ShoppingCart, EBuyType_SaveMould, EBuyType_QuickBill, EBuyType_QuckBillAndUse);

constexpr bool IsSendKind(OpenShoppingCartType kind) {
    using enum OpenShoppingCartType;
    return kind == Send || kind == SendShoppingCart || kind == SendAll;
}

/// Equality and hashing of the filter keys by their low byte, for the mall's filter dictionaries.
template <class Filter>
struct MallFilterEnumComparer {
    bool Equals(Filter a, Filter b) const { return GetHashCode(a) == GetHashCode(b); }
    size_t GetHashCode(Filter key) const { return static_cast<size_t>(key) & 0xFF; }

    bool operator()(Filter a, Filter b) const { return Equals(a, b); }
    size_t operator()(Filter key) const { return GetHashCode(key); }
};

using ItemMallFilterMainEnumComparer = MallFilterEnumComparer<MallFilter_Main>;
using ItemMallFilterClothEnumComparer = MallFilterEnumComparer<MallFilter_Clothing>;
using ItemMallFilterJewelryEnumComparer = MallFilterEnumComparer<MallFilter_Jewelry>;

/// The one instance of each comparer that every filter dictionary shares.
struct ItemCommonDefault {
    static inline const ::Common::ItemMallFilterMainEnumComparer ItemMallFilterMainEnumComparer{};
    static inline const ItemMallFilterClothEnumComparer itemMallFilterClothEnumComparer{};
    static inline const ItemMallFilterJewelryEnumComparer itemMallFilterJewelryEnumComparer{};
};

}  // namespace Common
