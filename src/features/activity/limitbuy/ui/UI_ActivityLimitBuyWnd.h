/// The limited buy: the running activity's offers, those that can still be bought first and the sold-out ones last,
/// each with its price, what is left of its limit and, where it has one, its former price; and the time left.
#pragma once

#include <vector>

#include "core/pool/MonoPool.h"
#include "engine/base/OrderedMap.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
class Widget;
}  // namespace Engine

namespace Common {
class LimitBuyInfo;
}

namespace Modules::Event {
struct GetOnLimitBuyExchangeResEventArgs;
}

namespace Modules::UI {

class ActivitySimpleCountDownCtr;
class GoodsItemCtrl;
class ItemPriceCtr;

/// One offer. It keeps the offer's exchange id, never the offer, which the next list of activities replaces.
class ActivityLimitBuyItemCell final : public Component {
    REFLECTED(ActivityLimitBuyItemCell, Component)

public:
    /// Shows the offer in its state now; every part of the look is set, since a cell is reused.
    void Init(const Common::LimitBuyInfo& offer);
    /// Shows the offer of its exchange id again, as it is now; a cell whose offer has gone is cleared and hidden.
    void RefCell();
    void SetGrey();
    void Clear();

    uint32_t ExchangeID() const;

    Bound<GoodsItemCtrl> mItem;
    Bound<ItemPriceCtr> mItemPriceDisPlay;
    Bound<Node> mExchangeBtn, mDisCount, mSoltOutSign;
    Bound<Label> mOldPriceLable, mLeftCountDisLabel;
    Bound<Widget> mStock, mOldPriceStrike;
    FIELDS(mItem, mItemPriceDisPlay, mExchangeBtn, mDisCount, mSoltOutSign, mOldPriceLable, mLeftCountDisLabel, mStock,
           mOldPriceStrike)

private:
    void OnClickExchange();
    void ShowLively();

    /// The exchange id of the offer shown; none before the first.
    std::optional<uint32_t> mCurInfo;
};

class UI_ActivityLimitBuyWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityLimitBuyWnd, UIPanelBase)

public:
    static void CreateUI();

    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShowWnd(const UIWndData& data) override;

    Routine CreateCells();
    void CreateOne(const Common::LimitBuyInfo& offer);
    void OnCountDown(int32_t seconds);
    void ShowLeftTime();
    void OnExchangeRes(const Event::GetOnLimitBuyExchangeResEventArgs& event);
    void OnAllActivityPush();
    /// Every cell shows its offer as it is now; the grid closes up over offers that have gone.
    void RefCells();

    Bound<Node> mDemoCell, mCellRoot;
    Bound<Label> mLabelCountDown;
    Bound<ActivitySimpleCountDownCtr> mSimpleCountDown;
    FIELDS(mDemoCell, mCellRoot, mLabelCountDown, mSimpleCountDown)

    Handle<Grid> m_GridCell;
    Action<int32_t> m_CountDownCallBack;
    int32_t mLeftTime = 0;
    std::optional<MonoPool<ActivityLimitBuyItemCell>> m_poolCell;
    OrderedMap<uint32_t, Handle<ActivityLimitBuyItemCell>> m_dicCells;
    /// Exchange ids of the sold-out offers, which get their cells last.
    std::vector<uint32_t> soltOutList;
    RoutineHandle m_building;
};

}  // namespace Modules::UI
