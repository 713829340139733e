/*
 * Fills the shared gift window with one cell for each reward of a fixed pack and asks the server
 * to open the chosen number of packs. The base class leads: its OnShow stores the pack's ids, sets
 * the slider and then calls ShowContents, which takes cells from the pool. OnReadShow lays those
 * cells out, and OnClickBtnOk sends the id and useCount that the base keeps.
 */
#include "features/bag/ui/UI_UseCommonGiftWnd.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_gift.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_Cell_CoomonGift_Item);
WINDOW(UI_UseCommonGiftWnd, ui_use_common_gift);

void UI_Cell_CoomonGift_Item::OnCreate() {
    PATCHABLE(UI_Cell_CoomonGift_Item::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_CoomonGift_Item::OnSelfClick));
}

void UI_Cell_CoomonGift_Item::ShowUI(const ItemInfo& entry, int index) {
    PATCHABLE(UI_Cell_CoomonGift_Item::ShowUI, entry, index);
    ShowEntry(entry, index);
}

void UI_UseCommonGiftWnd::CreateWnd(const Client::ItemDataPtr& pack) {
    PATCHABLE_STATIC(UI_UseCommonGiftWnd::CreateWnd, pack);
    UIManager::Show<UI_UseCommonGiftWnd>(pack);
}

void UI_UseCommonGiftWnd::InitWndOnAwake() {
    PATCHABLE(UI_UseCommonGiftWnd::InitWndOnAwake);
    UI_UseGiftBase::InitWndOnAwake();
    // This cell is the pool's model and not a reward itself, so it is hidden; ShowEntry makes each
    // cell in use visible.
    prefabCell->GetNode().SetActive(false);
    m_poolItems = MonoPool<UI_Cell_CoomonGift_Item>(prefabCell, &centerGrid->GetNode());
}

void UI_UseCommonGiftWnd::ShowContents() {
    PATCHABLE(UI_UseCommonGiftWnd::ShowContents);
    // Freed before the row is looked up, so that a pack without a row does not keep the cells of
    // the pack shown before.
    m_poolItems.FreeAll();
    const auto gift = Config_t_gift::Instance()->GetConfig(itemID);
    if (!gift) return Log::Error("UI_UseCommonGiftWnd, there is no gift row for {}", itemID);
    const std::vector<ItemInfo>& rewards = RewardsOfSex(*gift);
    for (size_t i = 0; i < rewards.size(); ++i) m_poolItems.GetOne().ShowUI(rewards[i], static_cast<int>(i));
}

void UI_UseCommonGiftWnd::OnReadShow() {
    PATCHABLE(UI_UseCommonGiftWnd::OnReadShow);
    UI_UseGiftBase::OnReadShow();
    // The grid places its cells before the scroll view is reset, because the reset depends on
    // where they stand.
    centerGrid->Reposition();
    // The contents stand in the middle of their well; more than it holds begin at its left end.
    scrollView->ResetPosition();
}

// useCount stays between 1 and 99, so it fits the byte. The base's OnUseItemRes closes the window
// when the answer comes.
void UI_UseCommonGiftWnd::OnClickBtnOk() {
    PATCHABLE(UI_UseCommonGiftWnd::OnClickBtnOk);
    // The window stays until the server has answered.
    Clients().CItem().SendUseItem(itemSingleID, static_cast<uint8_t>(useCount), 0);
}

void UI_UseCommonGiftWnd::OnHideWnd() {
    PATCHABLE(UI_UseCommonGiftWnd::OnHideWnd);
    m_poolItems.FreeAll();
    UI_UseGiftBase::OnHideWnd();
}

}  // namespace Modules::UI
