/*
 * Shows a pack's rewards as cells with toggles and sends the index of the chosen one along with
 * the number of packs. A toggle that turns on reports through its cell's OnToggleChange to
 * OnToggleSelect, which stores the index in nowSelectIndex; the last report wins. The same index
 * decides in ShowContents which toggle starts on, so the screen and the request begin from the
 * same choice. The pack's ids, the slider and the closing come from the base class.
 */
#include "features/bag/ui/UI_UseSelectableGiftWnd.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_gift.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_Cell_SelectableGift_Item);
WINDOW(UI_UseSelectableGiftWnd, ui_use_selectable_gift);

void UI_Cell_SelectableGift_Item::OnCreate() {
    PATCHABLE(UI_Cell_SelectableGift_Item::OnCreate);
    WhenClicked(btnSelect, Bind(this, &UI_Cell_SelectableGift_Item::OnSelfClick));
    toggleSelect->onChange.Add(Bind(this, &UI_Cell_SelectableGift_Item::OnToggleSelectChange));
}

void UI_Cell_SelectableGift_Item::ShowUI(const ItemInfo& entry, int index, bool isSelected) {
    PATCHABLE(UI_Cell_SelectableGift_Item::ShowUI, entry, index, isSelected);
    ShowEntry(entry, index);
    // Set silently, so that filling the cells does not count as a choice by the player.
    toggleSelect->SetValueSilently(isSelected);
}

void UI_Cell_SelectableGift_Item::OnToggleSelectChange() {
    PATCHABLE(UI_Cell_SelectableGift_Item::OnToggleSelectChange);
    // Only turning on is reported. When the choice moves from cell 0 to cell 2, a report from cell
    // 0 turning off could otherwise put the old index back.
    if (toggleSelect->Value()) OnToggleChange(_index);
}

void UI_UseSelectableGiftWnd::CreateWnd(const Client::ItemDataPtr& pack) {
    PATCHABLE_STATIC(UI_UseSelectableGiftWnd::CreateWnd, pack);
    UIManager::Show<UI_UseSelectableGiftWnd>(pack);
}

void UI_UseSelectableGiftWnd::InitWndOnAwake() {
    PATCHABLE(UI_UseSelectableGiftWnd::InitWndOnAwake);
    UI_UseGiftBase::InitWndOnAwake();
    prefabCell->GetNode().SetActive(false);
    m_poolItems = MonoPool<UI_Cell_SelectableGift_Item>(prefabCell, &centerGrid->GetNode());
}

void UI_UseSelectableGiftWnd::OnShow(const Client::ItemDataPtr* pack) {
    PATCHABLE(UI_UseSelectableGiftWnd::OnShow, pack);
    // Reset before the base's OnShow, which calls ShowContents. Done afterwards, the toggles would
    // show the choice made for the previous pack while index 0 would be sent.
    nowSelectIndex = 0;
    UI_UseGiftBase::OnShow(pack);
}

void UI_UseSelectableGiftWnd::ShowContents() {
    PATCHABLE(UI_UseSelectableGiftWnd::ShowContents);
    for (const Handle<UI_Cell_SelectableGift_Item>& cell : m_poolItems.ListData()) {
        if (cell) cell->HideUI();
    }
    m_poolItems.FreeAll();
    const auto gift = Config_t_gift::Instance()->GetConfig(itemID);
    if (!gift) return Log::Error("UI_UseSelectableGiftWnd, there is no gift row for {}", itemID);
    // The index of a cell is its place in this list, so the order must not be changed between here
    // and the request.
    const std::vector<ItemInfo>& rewards = RewardsOfSex(*gift);
    for (size_t i = 0; i < rewards.size(); ++i) {
        UI_Cell_SelectableGift_Item& cell = m_poolItems.GetOne();
        // Assigned and not added, so a cell that the pool hands out again still reports only once
        // for each change.
        cell.OnToggleChange = Bind(this, &UI_UseSelectableGiftWnd::OnToggleSelect);
        // Every cell gets its state explicitly, since a reused one may still have its toggle on;
        // when a pack opens, only cell 0 starts selected.
        cell.ShowUI(rewards[i], static_cast<int>(i), static_cast<int>(i) == nowSelectIndex);
    }
}

void UI_UseSelectableGiftWnd::OnToggleSelect(int index) {
    PATCHABLE(UI_UseSelectableGiftWnd::OnToggleSelect, index);
    nowSelectIndex = index;
}

void UI_UseSelectableGiftWnd::OnReadShow() {
    PATCHABLE(UI_UseSelectableGiftWnd::OnReadShow);
    UI_UseGiftBase::OnReadShow();
    centerGrid->Reposition();
    // The contents stand in the middle of their well; more than it holds begin at its left end.
    scrollView->ResetPosition();
}

void UI_UseSelectableGiftWnd::OnClickBtnOk() {
    PATCHABLE(UI_UseSelectableGiftWnd::OnClickBtnOk);
    // The last argument is the chosen index counted from 0, so picking the third reward sends 2.
    // The windows without a choice send 0 there.
    Clients().CItem().SendUseItem(itemSingleID, static_cast<uint8_t>(useCount), static_cast<uint8_t>(nowSelectIndex));
}

void UI_UseSelectableGiftWnd::OnHideWnd() {
    PATCHABLE(UI_UseSelectableGiftWnd::OnHideWnd);
    // The cells clear their own icons here, because the base's OnHideWnd clears only the icon of
    // the pack itself.
    for (const Handle<UI_Cell_SelectableGift_Item>& cell : m_poolItems.ListData()) {
        if (cell) cell->HideUI();
    }
    m_poolItems.FreeAll();
    UI_UseGiftBase::OnHideWnd();
}

}  // namespace Modules::UI
