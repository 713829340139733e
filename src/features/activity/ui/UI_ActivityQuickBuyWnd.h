/// The popup in which the player picks how many of an event's offer to buy and confirms: the limited buy's and the
/// celebration shops' offers open it with their purchase parameters.
#pragma once

#include "features/activity/ui/ActivityCountSelector.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

class GoodsItemCtrl;
class ItemPriceCtr;

class UI_ActivityQuickBuyWnd final : public OpenedWith<BuyData> {
    REFLECTED(UI_ActivityQuickBuyWnd, OpenedWith<BuyData>)

public:
    static void CreateUI(const BuyData& data);

    void OnShow(const BuyData* data) override;

private:
    void InitWndOnAwake() override;
    void OnCountChange(uint32_t count);
    void OnClickBuyBtn();

    Bound<GoodsItemCtrl> mTargetBuyItem;
    Bound<ItemPriceCtr> mCostItemDisPlay;
    Bound<RootCountCtr> mCountRoot;
    Bound<Label> mCurHave, mStockDis;
    Bound<Node> mBuyBtn, mCloseBtn, mMask;
    FIELDS(mTargetBuyItem, mCostItemDisPlay, mCountRoot, mCurHave, mStockDis, mBuyBtn, mCloseBtn, mMask)

    uint32_t mBuyCount = 1;
    uint32_t mPrice = 0;
    Action<uint32_t> OnClickBuy;
};

}  // namespace Modules::UI
