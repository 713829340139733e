/// The offers of the limited buy and of the celebration's shop and points mall, as the open activity's rows describe
/// them, judged against the player's counts, the bag and the server's clock each time they are asked.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "types/ActivityTypes.h"
#include "types/ItemInfo.h"

namespace Modules::Network {
struct ExchangeData;
}

namespace Modules::Client {
struct ActivityInfo;
}

namespace Common {

struct Item_t_activity_limitbuy;

/// Sold out, can be bought, or the player lacks the price.
NAMED_ENUM(ELimitOfferState, int32_t, eSoldOut, eCanBuy, eNotEnoughMoney);

/// What the limited buy and the two celebration shops have in common; each says where its counts and its activity
/// come from.
class LimitInfoBase {
public:
    explicit LimitInfoBase(const Item_t_activity_limitbuy& row) : Config(&row) {}
    virtual ~LimitInfoBase() = default;

    /// The player's count of this offer; none before the first exchange.
    virtual const Modules::Network::ExchangeData* Data() const { return nullptr; }
    /// The running activity of the offer's kind.
    virtual const Modules::Client::ActivityInfo* Info() const { return nullptr; }
    /// Units still allowed: by day (limit type 1), over the activity's period (2), or the whole limit for other types.
    virtual uint32_t LeftCount() const;

    /// What one unit gives, and its price; empty where the row's text has no entry.
    ItemInfo Item() const;
    ItemInfo CostItem() const;
    /// The gift shown with a celebration offer; none without one.
    std::optional<ItemInfo> GiftItem() const;
    uint32_t OldPrice() const;
    /// What the player holds of the price's item.
    uint32_t Money() const;
    /// The units that are both allowed and paid for; 0 for a price of nothing.
    uint32_t MaxCountCanBuy() const;
    ELimitOfferState CurType() const;

    const Item_t_activity_limitbuy* Config;
};

class LimitBuyInfo final : public LimitInfoBase {
public:
    using LimitInfoBase::LimitInfoBase;
    const Modules::Network::ExchangeData* Data() const override;
    const Modules::Client::ActivityInfo* Info() const override;
};

class CelebrationExchangeBuyInfo final : public LimitInfoBase {
public:
    using LimitInfoBase::LimitInfoBase;
    const Modules::Network::ExchangeData* Data() const override;
    const Modules::Client::ActivityInfo* Info() const override;
};

class CelebrationExchangeMallInfo final : public LimitInfoBase {
public:
    using LimitInfoBase::LimitInfoBase;
    const Modules::Network::ExchangeData* Data() const override;
    const Modules::Client::ActivityInfo* Info() const override;
};

/// The offers of the open activities of the three kinds, by exchange id in table order. Each dictionary is built anew
/// for its activity at every list of open activities.
class LimitBuyView {
public:
    static void InitLimitBuyConst(uint32_t activityId);
    static void InitCelebrationExchange(uint32_t activityId);
    static void InitmCurCelebrationMallExchangeConst(uint32_t activityId);
    static void ClearLimitBuyConfig();

    /// Each logs, and yields nothing, before it is built.
    static const Engine::OrderedMap<uint32_t, LimitBuyInfo>* LimitBuyInfoDic();
    static const Engine::OrderedMap<uint32_t, CelebrationExchangeBuyInfo>* CelebrationExchangeInfoDic();
    static const Engine::OrderedMap<uint32_t, CelebrationExchangeMallInfo>* CelebrationExchangeMallInfoDic();
    static const LimitBuyInfo* GetInfo(uint32_t exchangeId);
    static const CelebrationExchangeBuyInfo* GetCelebrationMall(uint32_t exchangeId);
    static const CelebrationExchangeMallInfo* GetnExchangeMallInfo(uint32_t exchangeId);

    /// The running activity of each kind; null while none runs.
    static const Modules::Client::ActivityInfo* mCurLimitBuyInfo();
    static const Modules::Client::ActivityInfo* mCurCelebrationExchangeInfo();
    static const Modules::Client::ActivityInfo* mCurCelebrationMallInfo();

    /// The currency whose balance each celebration shop shows: the first item of its activity's row, looked up once
    /// it runs and kept until the shop is set up for another round.
    static uint32_t CelebrationExchangeCostID();
    static uint32_t CelebrationMallExchangeCostID();
    static uint32_t CelebrationExchangeCostNum();
    static uint32_t CelebrationMallExchangeCostNum();
};

}  // namespace Common
