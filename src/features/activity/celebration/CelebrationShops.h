/// The celebration's two shops, the celebration shop (exchange, type 20) and the points exchange (mall, type 21): a
/// grid of offers with the balance of the activity's currency on top. Their cells share `ExchangeCellBase`, which
/// draws an offer and its state; the windows share `CelebrationShopWnd`, and each says its kind.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pool/MonoPool.h"
#include "data/tables/Config_t_help.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "types/ActivityTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
class Label;
}  // namespace Engine

namespace Common {
class LimitInfoBase;
}

namespace Modules::Event {
struct GetOnLimitBuyExchangeResEventArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;
class ItemPriceCtr;

/// The request of a shop's exchange: its offer's id and the units.
using SendExchange = void (*)(uint8_t, uint32_t);

/// One offer. It keeps the offer's exchange id and finds the offer again at each use, since every list of open
/// activities makes the offers anew.
class ExchangeCellBase : public Component {
    REFLECTED(ExchangeCellBase, Component)

public:
    virtual void TypeInit(const Common::LimitInfoBase& offer);
    virtual void Buy(const Common::LimitInfoBase& offer);
    virtual void Init(const Common::LimitInfoBase& offer);
    virtual void SetGrey();
    /// `Init` again with the offer shown, when it is still offered.
    void RefCell();
    void Clear();
    uint32_t ExchangeID() const;

protected:
    /// The offer of that id in the cell's shop; null when it is no longer offered.
    virtual const Common::LimitInfoBase* Find(uint32_t exchangeId) const;
    /// Opens the quick-buy popup for the offer; its confirm hands the count to `send` with the offer's id.
    void OpenQuickBuy(const Common::LimitInfoBase& offer, SendExchange send);

    Bound<GoodsItemCtrl> mItem;
    Bound<ItemPriceCtr> mItemPrice;
    Bound<Node> mSoltOutSign;
    Bound<Label> mLeftCountDisLabel;
    Bound<Node> mExchangeBtn;
    FIELDS(mItem, mItemPrice, mSoltOutSign, mLeftCountDisLabel, mExchangeBtn)

    uint32_t mCurInfo = 0;
    bool mHasInfo = false;
};

/// An offer of the points exchange.
class CelebrationExchangeCell final : public ExchangeCellBase {
    REFLECTED(CelebrationExchangeCell, ExchangeCellBase)

public:
    void Buy(const Common::LimitInfoBase& offer) override;

protected:
    const Common::LimitInfoBase* Find(uint32_t exchangeId) const override;
};

/// An offer of the celebration shop, with its gift beside the price.
class CelebrationMallCell final : public ExchangeCellBase {
    REFLECTED(CelebrationMallCell, ExchangeCellBase)

public:
    void Buy(const Common::LimitInfoBase& offer) override;
    void Init(const Common::LimitInfoBase& offer) override;

protected:
    const Common::LimitInfoBase* Find(uint32_t exchangeId) const override;

private:
    Bound<ItemPriceCtr> Gift;
    FIELDS(Gift)
};

/// What the two shops' windows do alike: the cells, built one a frame with the sold-out offers last, and the balance.
class CelebrationShopWnd : public UIPanelBase {
    REFLECTED(CelebrationShopWnd, UIPanelBase)

protected:
    /// The shop's activity type, its help page and its offers in table order.
    virtual Common::EActivityType ShopType() const = 0;
    virtual Common::HelpType HelpPage() const = 0;
    virtual std::vector<const Common::LimitInfoBase*> Offers() const = 0;
    virtual uint32_t CostID() const = 0;
    virtual uint32_t CostNum() const = 0;
    /// Whether the first cell waits for one frame.
    virtual bool WaitsFirst() const;

    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnHideWnd() override;

    void BindControls();
    void ShowBalance();
    void StartCells();
    void CreateOne(const Common::LimitInfoBase& offer);
    void OnExchange(const Event::GetOnLimitBuyExchangeResEventArgs& event);
    void OnAllActivity();

    Bound<Node> mCloseBtn, mBtnDis;
    Bound<Grid> mCellRoot;
    Bound<ExchangeCellBase> mCellDemo;
    Bound<ItemPriceCtr> mItemPrice;
    FIELDS(mCloseBtn, mBtnDis, mCellRoot, mCellDemo, mItemPrice)

    MonoPool<ExchangeCellBase> m_poolCell;
    OrderedMap<uint32_t, Handle<ExchangeCellBase>> m_dicCells;
    /// Exchange ids of the sold-out offers, which come after the others.
    std::vector<uint32_t> soltOutList;

private:
    Routine CreateCells();
    RoutineHandle m_building;
};

}  // namespace Modules::UI
