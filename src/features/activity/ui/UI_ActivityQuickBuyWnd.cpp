/*
 * Shows one offer with its stock, the amount already owned and the total cost, and hands the
 * chosen count to the caller's confirm action. The count selector reports changes to
 * OnCountChange, which keeps the count for the buy button and updates the cost.
 */
#include "features/activity/ui/UI_ActivityQuickBuyWnd.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/ItemPriceCtr.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_ActivityQuickBuyWnd, ui_activity_quick_buy);

void UI_ActivityQuickBuyWnd::CreateUI(const BuyData& data) {
    PATCHABLE_STATIC(UI_ActivityQuickBuyWnd::CreateUI, data);
    UIManager::Show<UI_ActivityQuickBuyWnd>(data);
}

void UI_ActivityQuickBuyWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityQuickBuyWnd::InitWndOnAwake);
    // A tap on the mask closes the popup like the close button, without buying.
    for (const Handle<Node>& button : {mMask, mCloseBtn})
        WhenClicked(button, Bind(this, &UI_ActivityQuickBuyWnd::Close));
    WhenClicked(mBuyBtn, Bind(this, &UI_ActivityQuickBuyWnd::OnClickBuyBtn));
}

void UI_ActivityQuickBuyWnd::OnShow(const BuyData* data) {
    PATCHABLE(UI_ActivityQuickBuyWnd::OnShow, data);
    const BuyData buy = data ? *data : BuyData{};
    // Set before the selector gets its callback, because OnCountChange multiplies by it.
    mPrice = buy.Price();
    mCountRoot->Init(buy, Bind(this, &UI_ActivityQuickBuyWnd::OnCountChange));
    OnClickBuy = buy.ConfirmAct;
    mStockDis->SetText(Utility::Text::Format("{0}/{1}", buy.LeftCount, buy.MaxCount));
    // Opened by its flag alone, it has nothing to sell and shows no item.
    if (!data) {
        mTargetBuyItem->Hide();
        mCostItemDisPlay->ClearIcon();
        mCurHave->SetText("0");
        return;
    }
    mTargetBuyItem->Show(buy.TargetItem, true, {}, EGoodItemIconType::Square);
    mCostItemDisPlay->Show(buy.CostItem, mPrice * mBuyCount);
    mCurHave->SetText(std::to_string(Clients().CItem().GetItemAllCount(buy.TargetItem.m_nItemID)));
}

// Keeps the count for the confirm and shows the new total: at a price of 30, a count of 4 shows
// 120.
void UI_ActivityQuickBuyWnd::OnCountChange(uint32_t count) {
    PATCHABLE(UI_ActivityQuickBuyWnd::OnCountChange, count);
    mBuyCount = count;
    mCostItemDisPlay->CountChange(count * mPrice);
}

void UI_ActivityQuickBuyWnd::OnClickBuyBtn() {
    PATCHABLE(UI_ActivityQuickBuyWnd::OnClickBuyBtn);
    // The server judges the count: a refusal comes back as its tip.
    const Action<uint32_t> buy = OnClickBuy;
    // Action and count are copied first, so a confirm action that opens this popup for another
    // offer cannot replace them during the call. An empty action is skipped, and the popup still
    // closes.
    const uint32_t count = mBuyCount;
    if (buy) buy(count);
    Close();
}

}  // namespace Modules::UI
