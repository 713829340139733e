// What real money buys: gems, month cards, special gifts and the level road's paid track.
#include <map>
#include <nlohmann/json.hpp>

#include "core/DateTime.h"
#include "data/tables/Config_t_monthcard.h"
#include "data/tables/Config_t_recharge.h"
#include "data/tables/Config_t_rechargefirst.h"
#include "data/tables/Config_t_specialgift.h"
#include "engine/base/Json.h"
#include "features/vip/PurchaseMessages.h"
#include "features/vip/VipMessages.h"
#include "sandbox/activity/AngelBox.h"
#include "sandbox/activity/DesignerStore.h"
#include "sandbox/activity/GroupBuy.h"
#include "sandbox/activity/Pyramid.h"
#include "sandbox/activity/ReserveDiscount.h"
#include "sandbox/battlepass/BattlePass.h"
#include "sandbox/player/Progress.h"
#include "sandbox/player/Rewards.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/sdk/Payments.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;

// The codes form groups, each starting at a written value and counting up from it: kTakenToday is
// 29902, kSoldOut 52302 and kNoGroupToPayFor 52303. A code added inside a group shifts those after
// it.
enum Refusal : uint32_t {
    kNoRunningCard = 29901,
    kTakenToday,
    kNoCardReward = 30101,
    kNoFirstReward = 30801,
    kNoSuchProduct = 52301,
    kSoldOut,
    kNoGroupToPayFor,
    kNoOpenOrder = 52501,
};

constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

struct Purchases {
    static constexpr const char* kSection = "purchases";
    // Holds each bought product id once, however often it was bought: DeliverPurchase adds an id
    // when it is missing. Its being empty or not also tells whether the role has ever paid.
    std::vector<uint32_t> products;
    bool firstRewardTaken = false;
    OrderedMap<uint8_t, MonthCard> cards;
    OrderedMap<uint8_t, SpecialGift> gifts;
    FIELDS(products, firstRewardTaken, cards, gifts)

    bool HasCharged() const { return !products.empty(); }
    bool IsFirstRewardDue() const { return HasCharged() && !firstRewardTaken; }
    // Tests for the card before using the index, which would otherwise add an empty card for
    // whatever id a client sends.
    MonthCard* FindCard(uint8_t id) { return cards.contains(id) ? &cards[id] : nullptr; }
};

Purchases& PurchasesOf(Session& session) {
    return session.GetRole().Section<Purchases>();
}

/// The sandbox's time zone is UTC.
uint32_t DayOf(uint32_t seconds) {
    // Cuts the time to whole days since 1970, so two times fall on one day when their quotients
    // match: 86399 gives 0 and 86400 gives 1.
    return seconds / kSecondsPerDay;
}

void OnGetChargeInfo(Session& session, const GameMsg_C2S_GetChargeInfo&) {
    const Purchases& bought = PurchasesOf(session);
    session.Send<GameMsg_S2C_GetChargeInfoRes>(bought.products, bought.IsFirstRewardDue(), bought.HasCharged());
}

void OnTakeFirstReward(Session& session, const GameMsg_C2S_GetFirstChargeReward&) {
    // Refuses both a role that has bought nothing and one that has already taken the reward, with
    // the same code.
    if (!PurchasesOf(session).IsFirstRewardDue())
        return session.Send<GameMsg_S2C_GetFirstChargeRewardRes>(kNoFirstReward);
    const auto& row = Config_t_rechargefirst::Instance()->First();
    GrantBySex(session.GetGame(), session.GetRole(), row.f_MaleRewardItem, row.f_FeMaleRewardItem);
    // From here on IsFirstRewardDue is false for good, since nothing in this section sets the flag
    // back.
    PurchasesOf(session).firstRewardTaken = true;
    session.Send<GameMsg_S2C_GetFirstChargeRewardRes>(0u);
}

void OnGetCards(Session& session, const GameMsg_C2S_GetMonthCardInfo&) {
    session.Send<GameMsg_S2C_GetMonthCardInfoRes>(PurchasesOf(session).cards);
}

// The reward goes by calendar day and not by 24 hours: one taken just before midnight can be
// followed by another just after. Every refusal carries an empty reward list, so the reply has the
// same shape either way.
void OnTakeDailyCardReward(Session& session, const GameMsg_C2S_GetMonthCardDailyRewards& request) {
    using Reply = GameMsg_S2C_GetMonthCardDailyRewardsRes;
    const uint8_t id = request.m_nMonthCardID;
    const auto refuse = [&](Refusal code) { session.Send<Reply>(code, id, 0u, std::vector<ItemInfo>()); };
    const uint32_t now = session.GetGame().NowSeconds();
    MonthCard* card = PurchasesOf(session).FindCard(id);
    // The day on which the card expires gives no reward. A card that expires at 900000 ends on day
    // 10, so a claim at 863999, on day 9, passes, and one at 864000 is refused.
    if (!card || DayOf(card->m_nExpireTime) <= DayOf(now)) return refuse(kNoRunningCard);
    if (DayOf(card->m_nGotDailyRewardTime) == DayOf(now)) return refuse(kTakenToday);

    const auto row = Config_t_monthcard::Instance()->GetConfig(id);
    // Marked before the reply is built, because the grant happens inside the arguments of the send
    // below.
    card->m_nGotDailyRewardTime = now;
    session.Send<Reply>(
        0u, id, now,
        GrantBySex(session.GetGame(), session.GetRole(), row->f_MaleDaliyRewards, row->f_FemaleDailyRewards));
}

// Claims the rewards that come with buying a card, one for each purchase. They are counted apart
// from the card's time, so the expiry is not looked at here and an expired card can still have
// some left.
void OnTakeCardPurchaseReward(Session& session, const GameMsg_C2S_GetMonthCardRechargeRewards& request) {
    using Reply = GameMsg_S2C_GetMonthCardRechargeRewardsRes;
    const uint8_t id = request.m_nMonthCardID;
    MonthCard* card = PurchasesOf(session).FindCard(id);
    if (!card || card->m_nGetRechargeRewardsTimes == 0)
        return session.Send<Reply>(kNoCardReward, id, 0u, std::vector<ItemInfo>());

    const auto row = Config_t_monthcard::Instance()->GetConfig(id);
    // The check above has ruled out 0, so the unsigned count cannot wrap. The reply carries the
    // number that remains after this claim.
    const uint32_t left = --card->m_nGetRechargeRewardsTimes;
    session.Send<Reply>(
        0u, id, left,
        GrantBySex(session.GetGame(), session.GetRole(), row->f_MaleRechargeRewards, row->f_FemaleRechargeRewards));
}

void OnGetGifts(Session& session, const GameMsg_C2S_GetSpecialGiftInfo&) {
    session.Send<GameMsg_S2C_GetSpecialGiftInfoRes>(PurchasesOf(session).gifts);
}

// Creates the card on its first purchase and lengthens it on later ones, and each purchase also
// adds one purchase reward to claim.
void ExtendCard(Game& game, Role& role, const Item_t_monthcard& row) {
    const auto id = static_cast<uint8_t>(row.f_CardID);
    MonthCard& card = role.Section<Purchases>().cards[id];
    card.m_nCardID = id;
    // Time is added to whichever is later, the present expiry or now, so that renewing early loses
    // nothing and a lapsed card does not spend its new time in the past. At time 1000 with 600
    // seconds to add, an expiry of 1500 becomes 2100 and one of 400 becomes 1600.
    card.m_nExpireTime = std::max(card.m_nExpireTime, game.NowSeconds()) + row.f_AddSecond;
    ++card.m_nGetRechargeRewardsTimes;
}

/// When the period began in which a purchase made now counts against the gift's limit.
uint32_t PeriodStart(const Item_t_specialgift& row, const SpecialGift& record, uint32_t now) {
    // A daily limit runs for 24 hours from the purchase that opened the period, not from midnight.
    // Opened at 1000, the period still holds at 87400, and a purchase at 87401 opens a new one.
    if (row.f_LimitType == SpecialGiftLimitType::DailyLimit) {
        return now <= record.m_nOpenTime + kSecondsPerDay ? record.m_nOpenTime : now;
    }
    // For other limits the period starts at the row's own start time, whenever the purchase is
    // made, so the count starts afresh only when the table gives a new start time.
    return static_cast<uint32_t>((DateTime::Parse(row.f_StartTime) - DateTime(1970, 1, 1)).TotalSeconds());
}

void GiveGift(Game& game, Role& role, const Item_t_specialgift& row) {
    const auto id = static_cast<uint8_t>(row.f_ID);
    SpecialGift& record = role.Section<Purchases>().gifts[id];
    // This has to be read before the record is replaced, since for a daily limit the answer
    // depends on the old open time.
    const uint32_t start = PeriodStart(row, record, game.NowSeconds());
    // Another start means another period, and replacing the whole record drops the old buy count
    // with it. IsSoldOut makes the same comparison, so both agree on which purchases count.
    if (record.m_nOpenTime != start) record = {id, start};
    ++record.m_nBuyCount;
    const std::vector<ItemInfo> rewards = GrantBySex(game, role, row.f_MaleRewards, row.f_FemaleRewards);
    // The gift has already been granted, so a player who is not connected misses only this
    // message. The record is sent after the new purchase was added to it.
    if (const auto session = game.SessionOf(role.id))
        session->Send<GameMsg_S2C_SyncSpecialGiftRewards>(rewards, record);
}

/// The texts of the game by which the store names its products, so that its page names each in the player's language:
/// gems by their count, anything else by its goods id.
constexpr uint32_t kGemsNamed = 18400;
// Keyed by the product's goods id as written in the recharge table; the number is the text's code.
// A new product needs an entry here to be shown under a text instead of its bare goods id.
const std::map<std::string_view, uint32_t> kStoreNames = {
    {"card_silver", 18401},         {"card_gold", 18402},           {"pack_daily", 18403},
    {"pack_makeover", 18404},       {"level_road", 18405},          {"pass_advanced", 18406},
    {"pass_deluxe", 18407},         {"pass_upgrade", 18408},        {"pyramid_keys_small", 18409},
    {"pyramid_keys_big", 18410},    {"group_buy", 18411},           {"reserve_discount", 18412},
    {"angel_box", 18413},           {"designer_pack_small", 18414}, {"designer_pack", 18415},
    {"designer_pack_grand", 18416},
};

// Builds a text that carries a code and its parameters instead of words: the marker, then a JSON
// object. A gem product of 60 gems gets the code 18400 with the one parameter "60".
std::string ServerText(uint32_t code, const std::vector<std::string>& parameters = {}) {
    return "@@1" + Engine::Json{{"code", code}, {"param", parameters}}.dump();
}

std::string StoreName(const Item_t_recharge& product) {
    // Gem products share one text and differ in their count, so they are named before the goods id
    // is looked up.
    if (product.f_GsType == ChargeType::Normal)
        return ServerText(kGemsNamed, {std::to_string(product.f_RechargeDiamonds)});
    const auto named = kStoreNames.find(product.f_AndroidGoods);
    // A product that the store has no name for yet shows its goods id, which the store always has.
    return named != kStoreNames.end() ? ServerText(named->second) : product.f_AndroidGoods;
}

/// Whether a special gift that the product buys can be bought no more in its present period, with `unpaid` orders of
/// it counted as bought.
bool IsSoldOut(const Purchases& bought, const Item_t_recharge& product, uint32_t now, uint32_t unpaid) {
    // A product may be tied to several gift rows, and one of them at its limit is enough to refuse
    // it. A product tied to none passes.
    for (const auto& row : Config_t_specialgift::Instance()->Array()) {
        if (row.f_RechargeID != product.f_ID) continue;
        const auto id = static_cast<uint8_t>(row.f_ID);
        const SpecialGift* record = bought.gifts.contains(id) ? &bought.gifts.at(id) : nullptr;
        // A record from a period that is over counts for nothing, though its old buy count is
        // still stored until GiveGift replaces it.
        const bool counts = record && PeriodStart(row, *record, now) == record->m_nOpenTime;
        // Added in 64 bits so that the sum cannot wrap. With a limit of 2, one gift bought and one
        // order unpaid make 2, and a further order is refused.
        const uint64_t counted = uint64_t{counts ? record->m_nBuyCount : 0u} + unpaid;
        // With nothing bought or ordered yet the gift can be had, even if the row's limit is 0;
        // such a row therefore behaves like one with a limit of 1.
        if (counted != 0 && counted >= row.f_LimitValue) return true;
    }
    return false;
}

/// Why the role may not buy the product now, 0 when it may. Its `unpaid` orders of the product count as bought, so
/// that a limit holds however many orders are opened before any is paid.
uint32_t RefusalOf(Game& game, Role& role, const Item_t_recharge& product, uint32_t unpaid) {
    const uint32_t id = product.f_ID;
    // The checks are asked in turn and the first refusal is the answer. Each gets the same unpaid
    // count, so a new kind of limited product needs its own check here that takes the count into
    // account as well.
    if (IsSoldOut(role.Section<Purchases>(), product, game.NowSeconds(), unpaid)) return kSoldOut;
    if (IsDesignerGiftSoldOut(game, role, id, unpaid)) return kSoldOut;
    if (IsPyramidGiftSoldOut(game, role, id, unpaid)) return kSoldOut;
    if (IsGroupBuyPaymentRefused(game, role, id, unpaid)) return kNoGroupToPayFor;
    // This check and the last one bring their own codes, which are passed on unchanged; the ones
    // above only say yes or no.
    if (const uint32_t code = ReservationRefusal(game, role, id, unpaid)) return code;
    return AngelBoxRefusal(game, role, id, unpaid);
}

/// What the order's payment brings, once it is paid: what it bought, unless the product has been sold out since it
/// was opened, as by another of its orders paid first. Then nothing is delivered, and the player is told so.
void SettleOrder(Game& game, const OrderTerms& paid, const std::string& orderNumber) {
    Role* buyer = game.GetStore().FindRole(paid.roleId);
    if (!buyer) return;
    // The product is looked up again by the id in the terms. OnCheckCharge opens orders only for
    // products that the table has, and the row is used below on the strength of that.
    const auto product = Config_t_recharge::Instance()->GetConfig(paid.productId);
    // The unpaid count is 0 here because only what has been delivered may stand in the way. If
    // this order counted itself, a gift with a limit of 1 would refuse its own payment.
    if (const uint32_t refusal = RefusalOf(game, *buyer, *product, 0)) {
        if (const auto session = game.SessionOf(buyer->id)) {
            const bool due = buyer->Section<Purchases>().IsFirstRewardDue();
            session->Send<GameMsg_S2C_UpdateCharge>(refusal, paid.productId, due, orderNumber, 0u, "");
        }
        return;
    }
    DeliverPurchase(game, *buyer, paid.productId, orderNumber);
}

// Ties the orders opened here to SettleOrder, so that OnCheckCharge only has to name the kind when
// it opens one.
const OrderKind kPurchase("purchase", SettleOrder);

// Opens an order and answers with its number; nothing is granted until the order is paid and
// SettleOrder runs. A refusal sends 0 and an empty text where the role id and the order number
// would be.
void OnCheckCharge(Session& session, const GameMsg_C2S_CheckCharge& request) {
    using Reply = GameMsg_S2C_CheckChargeRes;
    const uint32_t id = request.m_nChargeID;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto product = Config_t_recharge::Instance()->GetConfig(id);
    if (!product) return session.Send<Reply>(kNoSuchProduct, id, 0u, "");
    // The role's open orders of this product are counted too. With a limit of 1, a second order is
    // refused while the first is still waiting to be paid.
    if (const uint32_t code = RefusalOf(game, role, *product, UnpaidOrders(game, role.id, id)))
        return session.Send<Reply>(code, id, 0u, "");

    const OrderTerms terms{role.id, id, product->f_AndroidGoods, StoreName(*product), product->f_ShowPrice};
    const std::string number = OpenOrder(game, terms, kPurchase);
    // Each account of the sandbox has one role, whose id numbers it at the store.
    session.Send<Reply>(0u, id, role.id, number);
}

// The order is named by its number together with the role that asks. If CloseOrder closes nothing,
// the answer is kNoOpenOrder.
void OnCancelCharge(Session& session, const GameMsg_C2S_CancelCharge& request) {
    const bool closed = CloseOrder(session.GetGame(), request.m_strOrderID, session.GetRole().id);
    session.Send<GameMsg_S2C_CancelChargeRes>(closed ? 0 : kNoOpenOrder, request.m_nChargeID);
}

const Feature kPurchases("purchases", [](Handlers& on) {
    on.Request(OnCheckCharge);
    on.Request(OnCancelCharge);
    on.Request(OnGetChargeInfo);
    on.Request(OnTakeFirstReward);
    on.Request(OnGetCards);
    on.Request(OnTakeDailyCardReward);
    on.Request(OnTakeCardPurchaseReward);
    on.Request(OnGetGifts);
});

}  // namespace

// Hands out everything that the product brings, then reports it. The product must exist in the
// recharge table, and limits are not checked here: SettleOrder does that just before, so another
// caller would have to do the same.
void DeliverPurchase(Game& game, Role& role, uint32_t productId, const std::string& orderId) {
    const Item_t_recharge& product = *Config_t_recharge::Instance()->GetConfig(productId);
    Purchases& bought = role.Section<Purchases>();
    // This must be known before the id is added, as the bonus below depends on whether this is the
    // first purchase of this product.
    const bool isFirst = std::ranges::count(bought.products, productId) == 0;
    if (isFirst) bought.products.push_back(productId);
    // The gems and the one bonus that the product's tile shows.
    const uint32_t gems = product.f_RechargeDiamonds + Config_t_recharge::Bonus(isFirst, product);
    AddCurrency(game, role, CurrencyType::CurrencyType_Gem, gems);
    AddVipGrowth(game, role, product.f_VipGrowth);
    // The activities count the product's own gems without the bonus: 60 gems with a bonus of 30
    // put 90 in the wallet and add 60 here. The cumulative recharge takes both these types, while
    // the daily count below takes normal gem products alone.
    if (product.f_GsType == ChargeType::Normal || product.f_GsType == ChargeType::Surprise)
        CountBoughtGems(game, role, product.f_RechargeDiamonds);
    if (product.f_GsType == ChargeType::Normal) CountDayGems(game, role, product.f_RechargeDiamonds);

    // Cards and gifts are tied to a product by its id and not by its type, so these loops run for
    // every purchase and one product may bring several rows.
    for (const auto& card : Config_t_monthcard::Instance()->Array()) {
        if (card.f_RechargeID == productId) ExtendCard(game, role, card);
    }
    for (const auto& gift : Config_t_specialgift::Instance()->Array()) {
        if (gift.f_RechargeID == productId) GiveGift(game, role, gift);
    }
    if (product.f_GsType == ChargeType::LevelRoad) OpenPaidLevelRoad(role);
    // The type does not say which activity the product belongs to, so the product id goes to each
    // of the six deliveries in turn. A new activity that sells products has to be added to this
    // row, and to RefusalOf if it limits them.
    if (product.f_GsType == ChargeType::Activity) DeliverBattlePassGift(game, role, productId);
    if (product.f_GsType == ChargeType::Activity) DeliverDesignerGift(game, role, productId);
    if (product.f_GsType == ChargeType::Activity) DeliverPyramidGift(game, role, productId);
    if (product.f_GsType == ChargeType::Activity) DeliverGroupBuyPayment(game, role, productId);
    if (product.f_GsType == ChargeType::Activity) DeliverReservation(game, role, productId);
    if (product.f_GsType == ChargeType::Activity) DeliverAngelBox(game, role, productId);

    // Sent last, so that the first reward shows as due right after the first purchase. The gem
    // number includes the bonus. Without a session the goods are still delivered, and only the
    // message is left out.
    const auto session = game.SessionOf(role.id);
    if (session) session->Send<GameMsg_S2C_UpdateCharge>(0u, productId, bought.IsFirstRewardDue(), orderId, gems, "");
}

}  // namespace Sandbox
