/*
 * Runs a confirmation from a single parameter object: OnShow stores it, then draws the reward
 * tiles and the sentence with the cost. OK checks the balance, runs the stored callback and closes
 * the window; cancel and the mask only close it. The tiles come from a pool that is filled on show
 * and emptied on hide.
 */
#include "features/bag/ui/UI_ConsumTipsWnd.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CommonEmojiLabel.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_ConsumTipsWnd, ui_consum_tips);

void UI_ConsumTipsWnd::CreateWnd(ConsumTipsParam param) {
    PATCHABLE_STATIC(UI_ConsumTipsWnd::CreateWnd, param);
    UIManager::Show<UI_ConsumTipsWnd>(std::move(param));
}

void UI_ConsumTipsWnd::InitWndOnAwake() {
    PATCHABLE(UI_ConsumTipsWnd::InitWndOnAwake);
    WhenClicked(btnOk, Bind(this, &UI_ConsumTipsWnd::OnOkClick));
    WhenClicked(btnCancel, Bind(this, &UI_ConsumTipsWnd::Close));
    WhenClicked(btnMask, Bind(this, &UI_ConsumTipsWnd::Close));
    // The buttons are hooked before this point, so they respond even if the template is missing
    // and the method ends here.
    const Handle<Node> prefab = GoodsItemCtrl::Prefab();
    if (!prefab) return Log::Error("The goods cell template is not loaded");
    m_poolItems = MonoPool<GoodsItemCtrl>(prefab->GetComponent<GoodsItemCtrl>(), &gridReward->GetNode());
}

void UI_ConsumTipsWnd::OnShow(const ConsumTipsParam* param) {
    PATCHABLE(UI_ConsumTipsWnd::OnShow, param);
    // Shown again without data, it asks the last question again.
    if (param) currConsumTipsParam = *param;
    // Still empty only if the window has never been given any data; there is then nothing to ask.
    if (!currConsumTipsParam) return;
    ShowRewards();
    ShowCost();
}

void UI_ConsumTipsWnd::ShowRewards() {
    PATCHABLE(UI_ConsumTipsWnd::ShowRewards);
    const ConsumTipsParam& param = *currConsumTipsParam;
    if (param.rewardList.empty()) return;
    labGetTips->SetText(param.getTips);
    for (const ItemInfo& reward : param.rewardList) {
        GoodsItemCtrl& cell = m_poolItems.GetOne();
        // Primp rewards need their goods type passed along, so they use another overload of Show;
        // the icon is square in both cases.
        if (param.rewardType == ERewardType::Primp)
            cell.Show(reward, EGoodItemType::Primp, false, {}, EGoodItemIconType::Square);
        else
            cell.Show(reward, true, {}, EGoodItemIconType::Square);
    }
}

void UI_ConsumTipsWnd::ShowCost() {
    PATCHABLE(UI_ConsumTipsWnd::ShowCost);
    const std::optional<ItemInfo>& cost = currConsumTipsParam->consumItem;
    if (!cost) return;
    // The caller's text is a pattern with a place for the amount: "Pay {0}" with a count of 50
    // gives "Pay 50". The icon is passed to the label separately.
    const std::string text = Utility::Text::Format(currConsumTipsParam->consumTips, cost->m_nCount);
    emojiLabel->Show(text, Utility::Text::GetCurrencyIconNameByCommonAtlas(cost->m_nItemID));
}

void UI_ConsumTipsWnd::OnReadShow() {
    PATCHABLE(UI_ConsumTipsWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // ShowRewards only fills the tiles; they are laid out here, after the base class has done its
    // part.
    gridReward->Reposition();
}

// currConsumTipsParam is kept on purpose of the repeat in OnShow: clearing it here would leave a
// window shown again without data empty.
void UI_ConsumTipsWnd::OnHideWnd() {
    PATCHABLE(UI_ConsumTipsWnd::OnHideWnd);
    for (const Handle<GoodsItemCtrl>& cell : m_poolItems.ListData()) {
        if (cell) cell->Hide();
    }
    m_poolItems.FreeAll();
    UIPanelBase::OnHideWnd();
}

void UI_ConsumTipsWnd::OnOkClick() {
    PATCHABLE(UI_ConsumTipsWnd::OnOkClick);
    if (!currConsumTipsParam) return;
    // The balance is checked at the tap, as it can change while the window is open. If it is too
    // low, the callback does not run and the window stays.
    if (!Clients().CItem().CheckItemEnough(currConsumTipsParam->consumItem))
        return UIMessageMgr::ShowMessageTips(Localize("货币不足!"));
    // The callback may open another window or close this one; it runs on a copy.
    const Action<> okCallBack = currConsumTipsParam->okCallBack;
    // A callback is optional; without one, OK just closes the window.
    if (okCallBack) okCallBack();
    Close();
}

}  // namespace Modules::UI
