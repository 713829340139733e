// The mall: buying goods for oneself, giving them to a friend, and the counts of limited goods that each role bought.
//
// A purchase is charged as the client prices it: line by line in the order sent, gold, points and pet coins are spent
// while they last, and what they cannot cover is charged in gems, converted and rounded up for each line.

#include <cmath>

#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_coupon.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_mall.h"
#include "data/tables/Config_t_popular_config.h"
#include "features/mall/ClientGoodsData.h"
#include "features/mall/MallMessages.h"
#include "features/mall/MallTypes.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/mall/MallGifts.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/task/Tasks.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Modules::Client::ClientGoodsPrices;

enum Refusal : uint32_t {
    kNoGoods = 870701,
    kUnknownGoods,
    kNotForSale,
    kNotOnSale,
    kLimitReached,
    kWrongPrice,
    kCannotPay,
    kCouponUnusable,
    kNoReceiver = 870901,
    kNotGiftable,
};

constexpr uint32_t kSevenDays = 7 * 86'400;
constexpr uint32_t kThirtyDays = 30 * 86'400;

struct MallLimits {
    static constexpr const char* kSection = "mallLimits";
    /// How many of each limited goods the role has bought, by item id.
    std::map<uint32_t, uint16_t> bought;
    FIELDS(bought)
};

void SendLimits(Session& session) {
    GameMsg_S2C_Mall_SyncLimit push;
    for (const auto& [itemId, count] : session.GetRole().Section<MallLimits>().bought) {
        push.m_listData.push_back({itemId, count});
    }
    session.Send(push);
}

uint32_t PriceOf(const Item_t_mall& row, uint8_t priceType) {
    switch (static_cast<ePriceType>(priceType)) {
        case ePriceType::ePriceType_SevenDay: return row.f_Price1;
        case ePriceType::ePriceType_ThirtyDay: return row.f_Price2;
        case ePriceType::ePriceType_Permanent: return row.f_Price3;
        default: return 0;
    }
}

int32_t DurationOf(uint32_t itemId, uint8_t priceType) {
    const auto item = Config_t_item::Instance()->GetConfig(itemId);
    if (!item || item->f_Type1 != Item_1stType::Equip) return 0;
    switch (static_cast<ePriceType>(priceType)) {
        case ePriceType::ePriceType_SevenDay: return kSevenDays;
        case ePriceType::ePriceType_ThirtyDay: return kThirtyDays;
        default: return 0;
    }
}

uint32_t SellSeconds(const std::string& text) {
    if (text.empty()) return 0;
    const auto time = DateTime::TryParse(text);
    if (!time) return 0;
    const double seconds = Utility::ConvertTime::ConvertDateTimeInt(*time);
    return seconds <= 0 ? 0 : static_cast<uint32_t>(std::min(seconds, double{UINT32_MAX}));
}

/// Rounded up, in single precision, as the client converts.
uint64_t ToGems(CurrencyType currency, uint64_t amount) {
    const auto& rates = Config_t_popular_config::Instance()->First();
    const auto atRate = [amount](uint32_t perGem) -> uint64_t {
        if (perGem == 0) return 0;
        return static_cast<uint64_t>(std::ceil(static_cast<float>(amount) / static_cast<float>(perGem)));
    };
    switch (currency) {
        case CurrencyType::CurrencyType_Gold: return atRate(rates.f_OneGemToGold);
        case CurrencyType::CurrencyType_Pt: return atRate(rates.f_OneGemToPt);
        case CurrencyType::CurrencyType_PetCoin: return atRate(rates.f_OneGemToSpriteCoin);
        default: return amount;
    }
}

/// 0 when the line is one the mall sells now at the cost sent.
uint32_t LineRefusalOf(Session& session, const BuyItem& line, bool isGift) {
    const auto row = Config_t_mall::Instance()->GetConfig(line.m_nItemType);
    if (!row || !Config_t_item::Instance()->GetConfig(line.m_nItemType)) return kUnknownGoods;
    if (row->f_NotForSale == 1 || static_cast<MallShowType>(row->f_Show) == MallShowType::Hide) return kNotForSale;
    if (isGift && row->f_GiveAway != 1) return kNotGiftable;
    const uint32_t now = session.GetGame().NowSeconds();
    const uint32_t open = SellSeconds(row->f_UpTime);
    const uint32_t close = SellSeconds(row->f_DwonTime);
    if (!(open < now) || (close != 0 && now >= close)) return kNotOnSale;
    const uint32_t price = PriceOf(*row, line.m_nPriceType);
    if (price == 0 || line.m_nCount == 0 || line.m_nCurrency != (row->f_Currency & 0xFF)) return kWrongPrice;
    const uint64_t cost = uint64_t{ClientGoodsPrices::DiscountedPrice(price, row->f_Discount)} * line.m_nCount;
    if (cost != line.m_nCost) return kWrongPrice;
    return 0;
}

/// 0 when every line is one the mall sells now at the cost sent, and the lines of each limited goods, summed, stay
/// within what the role may still buy of it: a limit counts the goods, however many lines they are split into.
uint32_t RefusalOf(Session& session, const std::vector<BuyItem>& lines, bool isGift) {
    if (lines.empty()) return kNoGoods;
    std::map<uint32_t, uint64_t> counts;
    for (const BuyItem& line : lines) {
        if (const uint32_t refusal = LineRefusalOf(session, line, isGift); refusal != 0) return refusal;
        counts[line.m_nItemType] += line.m_nCount;
    }
    const MallLimits& limits = session.GetRole().Section<MallLimits>();
    for (const auto& [itemId, count] : counts) {
        const uint16_t limit = Config_t_mall::Instance()->GetConfig(itemId)->f_Limit_number;
        if (limit == 0) continue;
        const auto bought = limits.bought.find(itemId);
        if ((bought == limits.bought.end() ? 0 : bought->second) + count > limit) return kLimitReached;
    }
    return 0;
}

/// Counts the limited goods of the lines against the role that paid for them, as `RefusalOf` reads them: every way that
/// the mall hands goods over, for the role itself or as a gift, goes through here.
void CountLimitedGoods(Role& payer, const std::vector<BuyItem>& lines) {
    MallLimits& limits = payer.Section<MallLimits>();
    for (const BuyItem& line : lines) {
        const auto row = Config_t_mall::Instance()->GetConfig(line.m_nItemType);
        if (row->f_Limit_number != 0) limits.bought[line.m_nItemType] += line.m_nCount;
    }
}

/// What the lines take from each currency; gems include every shortfall.
std::map<CurrencyType, uint64_t> ChargeOf(Role& role, const std::vector<BuyItem>& lines) {
    std::map<CurrencyType, uint64_t> left;
    for (const auto currency :
         {CurrencyType::CurrencyType_Gold, CurrencyType::CurrencyType_Pt, CurrencyType::CurrencyType_PetCoin}) {
        left[currency] = Balance(role, currency);
    }
    std::map<CurrencyType, uint64_t> charge;
    for (const BuyItem& line : lines) {
        const auto currency = static_cast<CurrencyType>(line.m_nCurrency);
        const auto balance = left.find(currency);
        if (balance == left.end()) {
            charge[CurrencyType::CurrencyType_Gem] += line.m_nCost;
            continue;
        }
        const uint64_t paid = std::min<uint64_t>(balance->second, line.m_nCost);
        charge[currency] += paid;
        balance->second -= paid;
        if (paid < line.m_nCost) charge[CurrencyType::CurrencyType_Gem] += ToGems(currency, line.m_nCost - paid);
    }
    return charge;
}

bool CanPay(Role& role, const std::map<CurrencyType, uint64_t>& charge) {
    return std::ranges::all_of(charge, [&](const auto& entry) { return Balance(role, entry.first) >= entry.second; });
}

void Pay(Game& game, Role& role, const std::map<CurrencyType, uint64_t>& charge) {
    for (const auto& [currency, amount] : charge) {
        if (amount != 0 && !SpendCurrency(game, role, currency, static_cast<uint32_t>(amount))) {
            Engine::Fail("a charge of {} that was checked could not be paid", amount);
        }
    }
}

std::vector<ItemInfo> GoodsOf(const std::vector<BuyItem>& lines) {
    std::vector<ItemInfo> items;
    for (const BuyItem& line : lines) {
        items.push_back({line.m_nItemType, line.m_nCount, DurationOf(line.m_nItemType, line.m_nPriceType)});
    }
    return items;
}

/// The gems that a usable coupon takes off; nothing when it is 0. Refuses a coupon that the role lacks, that is out
/// of its dates or whose threshold the gem-priced lines do not reach.
std::optional<uint64_t> ReductionOf(Session& session, uint32_t couponId, const std::vector<BuyItem>& lines) {
    if (couponId == 0) return 0;
    const auto coupon = Config_t_coupon::Instance()->GetConfig(couponId);
    if (!coupon || coupon->f_CouponType != ECouponType::MallCoupon) return std::nullopt;
    if (CountOf(session.GetRole(), couponId) == 0) return std::nullopt;
    if (!coupon->CanUse(Utility::ConvertTime::ConvertIntDateTime(session.GetGame().Now()))) return std::nullopt;
    uint64_t gemCost = 0;
    for (const BuyItem& line : lines) {
        if (line.m_nCurrency == static_cast<uint8_t>(CurrencyType::CurrencyType_Gem)) gemCost += line.m_nCost;
    }
    if (gemCost < coupon->f_SatisfyAmount) return std::nullopt;
    return coupon->f_ReductionAmount;
}

void OnBuy(Session& session, const GameMsg_C2S_Mall_Buy& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](uint32_t code) {
        session.Send<GameMsg_S2C_Mall_BuyRes>(request.m_nBuyType, code, std::vector<ItemInfo>{});
    };
    if (const uint32_t refusal = RefusalOf(session, request.m_listItems, false); refusal != 0) return refuse(refusal);
    const std::optional<uint64_t> reduction = ReductionOf(session, request.m_nCouponID, request.m_listItems);
    if (!reduction) return refuse(kCouponUnusable);
    std::map<CurrencyType, uint64_t> charge = ChargeOf(role, request.m_listItems);
    uint64_t& gems = charge[CurrencyType::CurrencyType_Gem];
    gems -= std::min(gems, *reduction);
    if (!CanPay(role, charge)) return refuse(kCannotPay);

    Pay(game, role, charge);
    if (request.m_nCouponID != 0 && !Take(game, role, {{request.m_nCouponID, 1, 0}})) {
        Engine::Fail("the coupon {} that was checked could not be taken", request.m_nCouponID);
    }
    // The bag and the balances are pushed before the reply, which the client reads the bag on.
    Grant(game, role, GoodsOf(request.m_listItems));
    CountLimitedGoods(role, request.m_listItems);
    // The client counts its own purchase, so the counts are not pushed again: that would count it twice.
    session.Send<GameMsg_S2C_Mall_BuyRes>(request.m_nBuyType, 0u, std::vector<ItemInfo>{});
    CountDeed(game, role, Common::ETask_Complete_Type::ETask_Complete_MallShoping,
              static_cast<uint32_t>(request.m_listItems.size()));
}

void OnSend(Session& session, const GameMsg_C2S_Mall_Send& request) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](uint32_t code) { session.Send<GameMsg_S2C_Mall_SendRes>(code); };
    Role* receiver = game.GetStore().FindRole(request.m_nTargetRoleID);
    if (!receiver || receiver->id == role.id || !CanReceiveGift(game, role, *receiver)) return refuse(kNoReceiver);
    if (const uint32_t refusal = RefusalOf(session, request.m_listItems, true); refusal != 0) return refuse(refusal);
    // A gift is paid in gems only, each line converted on its own.
    uint64_t gems = 0;
    for (const BuyItem& line : request.m_listItems) {
        gems += ToGems(static_cast<CurrencyType>(line.m_nCurrency), line.m_nCost);
    }
    if (Balance(role, CurrencyType::CurrencyType_Gem) < gems) return refuse(kCannotPay);
    Pay(game, role, {{CurrencyType::CurrencyType_Gem, gems}});
    DeliverGift(game, role, *receiver, GoodsOf(request.m_listItems));
    CountLimitedGoods(role, request.m_listItems);
    refuse(0);
    // The client counts only what it buys for itself.
    SendLimits(session);
}

const Feature kMall("mall", [](Handlers& on) {
    on.Enter(SendLimits);
    on.Request(OnBuy);
    on.Request(OnSend);
});

}  // namespace
}  // namespace Sandbox
