/*
 * Shows the bag's pet items in a reusable grid of cells and keeps one of them chosen.
 * RefreshCellItem is the centre: showing the window or picking a filter leads there, and it reads
 * the bag, chooses the first item, fills or hides cells and updates the details. A click travels
 * from the cell through its handler to OnChooseItem, which updates the details and tells the cells
 * to redraw their highlight. The cells are created once and kept for later refreshes, so a cell
 * must be able to go from one item to another.
 */
#include "features/pet/ui/UI_PetStorage.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ClientItemData.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// The touch that opened the window must not close it.
constexpr double kCloseGuardSeconds = 0.5;

// Names for the values of f_LabelType that ShowItemQuality tells apart.
enum Quality : uint8_t { kNone = 0, kA = 1, kS = 2 };

}  // namespace

// ---- A cell

REFLECT(UI_Cell_PetStorageItem);

void UI_Cell_PetStorageItem::OnCreate() {
    PATCHABLE(UI_Cell_PetStorageItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_PetStorageItem::OnClickChoose));
}

void UI_Cell_PetStorageItem::OnDestroy() {
    PATCHABLE(UI_Cell_PetStorageItem::OnDestroy);
    // The control may already be gone when the cell is destroyed, hence the check.
    if (txIcon) txIcon->Clear();
}

void UI_Cell_PetStorageItem::OnClickChoose() {
    PATCHABLE(UI_Cell_PetStorageItem::OnClickChoose);
    // Hide empties the handler, so a cell without an item passes no click on.
    if (handler) handler->OnChooseItem(itemData);
}

// Fills the cell for one item, also when it showed another before. The item must not be null. The
// owner is kept as a plain pointer, so it has to outlive the cell's use or Hide must be called
// first.
void UI_Cell_PetStorageItem::Show(std::shared_ptr<Client::ClientItemData> item, int64_t chooseId, IHandler* owner) {
    PATCHABLE(UI_Cell_PetStorageItem::Show, item, chooseId, owner);
    itemData = std::move(item);
    handler = owner;
    GetNode().SetActive(true);
    // Set before the row lookup, because the highlight depends on SingleID and not on the item's
    // table row.
    RefreshChoose(chooseId);
    const auto row = itemData->ConfigData();
    if (!row) return Log::Warning("pet storage: item {} has no row", itemData->ItemID());
    lblName->SetText(row->f_Name());
    txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    lblCount->SetText(Utility::Text::Format("x{0}", itemData->Count()));
    ShowItemQuality(row->f_LabelType);
}

void UI_Cell_PetStorageItem::RefreshChoose(int64_t chooseId) {
    PATCHABLE(UI_Cell_PetStorageItem::RefreshChoose, chooseId);
    // A hidden cell has no item and skips this, so the window may call it on its whole list.
    if (itemData) chooseObj->SetActive(chooseId == itemData->SingleID());
}

void UI_Cell_PetStorageItem::ShowItemQuality(uint8_t quality) {
    PATCHABLE(UI_Cell_PetStorageItem::ShowItemQuality, quality);
    if (!effectCtrl) return;
    effectCtrl->GetNode().SetActive(quality != kNone);
    // The effect is loaded the first time the cell gets an item with a quality, then kept and only
    // switched on or off. Quality 1 loads it, sets the A frame and leaves it off; quality 2 sets
    // the S frame and turns it on.
    if (quality != kNone && !effectObj)
        effectObj = effectCtrl->Show("Item_border_D", EffectAssetBundleHelp::Subfolder_UI_Icon, true, true);
    switch (quality) {
        case kNone: itemQuality->SetSpriteName("item_bottom_info2"); break;
        case kA: itemQuality->SetSpriteName("quality_big_a"); break;
        case kS: itemQuality->SetSpriteName("quality_big_s"); break;
        default: return;
    }
    // Has to follow the switch, since the size is taken from the sprite just set.
    itemQuality->UseNativeSize();
    if (effectObj) effectObj->SetActive(quality == kS);
}

// Puts the cell back in reserve: it lets go of the item, the owner and the icon, but stays in the
// window's list for the next Show.
void UI_Cell_PetStorageItem::Hide() {
    PATCHABLE(UI_Cell_PetStorageItem::Hide);
    itemData = nullptr;
    handler = nullptr;
    GetNode().SetActive(false);
    txIcon->Clear();
}

// ---- The window

WINDOW(UI_PetStorage, ui_pet_storage);

void UI_PetStorage::Create() {
    PATCHABLE_STATIC(UI_PetStorage::Create);
    UIManager::ShowUISync(UIFlag::ui_pet_storage);
}

void UI_PetStorage::InitWndOnAwake() {
    PATCHABLE(UI_PetStorage::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_PetStorage::OnClickClose));
    WhenClicked(maskBG, Bind(this, &UI_PetStorage::OnClickClose));
    WhenClicked(btnPopList, Bind(this, &UI_PetStorage::OnClickPopList));
    // The order is a contract with RefreshCellItem: position 0 is all, 1 the eggs, 2 the
    // materials. The list has to be filled before the first show, which reads its front entry.
    filtrateList = {Localize("全部"), Localize("精灵蛋"), Localize("材料")};
    filtratePop->InitContent(filtrateList, this);
    // Cells already placed under the grid are taken over first, so new ones are made only once
    // these run out. Children without the cell component are passed over.
    for (Node* child : cellGrid->GetNode().Children()) {
        if (const Handle<UI_Cell_PetStorageItem> cell = child->GetComponent<UI_Cell_PetStorageItem>()) {
            cellList.push_back(cell);
        }
    }
}

void UI_PetStorage::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetStorage::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    showTime = Time::Now();
    // The filter goes back to "all" on each show, and must do so before RefreshCellItem reads it.
    filtrateIndex = 0;
    filtratePop->Hide();
    lblCurrentFiltrate->SetText(filtrateList.front());
    RefreshCellItem();
}

void UI_PetStorage::OnHideWnd() {
    PATCHABLE(UI_PetStorage::OnHideWnd);
    UIPanelBase::OnHideWnd();
    chooseItem = nullptr;
    chooseIcon->Clear();
}

void UI_PetStorage::OnDestroy() {
    PATCHABLE(UI_PetStorage::OnDestroy);
    if (chooseIcon) chooseIcon->Clear();
    UIPanelBase::OnDestroy();
}

void UI_PetStorage::RefreshCellItem() {
    PATCHABLE(UI_PetStorage::RefreshCellItem);
    allItemList.clear();
    const Client::ClientItem& bag = Clients().CItem();
    switch (filtrateIndex) {
        case 1: bag.GetAllPetBagItem_ByEgg(allItemList); break;
        case 2: bag.GetAllPetBagItem_ByMaterial(allItemList); break;
        default: bag.GetAllPetBagItem(allItemList); break;
    }
    // Each refresh moves the choice to the first item, so a choice made under another filter is
    // not kept.
    chooseItem = allItemList.empty() ? nullptr : allItemList.front();
    const bool any = !allItemList.empty();
    emptyRoot->SetActive(!any);
    objRoot->SetActive(any);
    if (!any) {
        for (const Handle<UI_Cell_PetStorageItem>& cell : cellList) cell->Hide();
        return;
    }
    for (size_t i = 0; i < allItemList.size(); ++i) {
        // The index grows by one and so does the list, so testing for equality is enough. With 3
        // cells and 5 items, i = 3 and i = 4 each add a cell; a later refresh with 2 items hides
        // cells 2 to 4 below.
        if (i == cellList.size()) cellList.push_back(Instantiate(*prefabCell, cellGrid->GetNode()));
        cellList[i]->Show(allItemList[i], chooseItem->SingleID(), this);
    }
    for (size_t i = allItemList.size(); i < cellList.size(); ++i) cellList[i]->Hide();
    // The grid is laid out after the cells are shown or hidden, and the scroll is reset after
    // that, so it starts at the beginning of the new content.
    cellGrid->Reposition();
    cellScrollView->Stop();
    cellScrollView->ResetPosition();
    RefreshChooseItemInfo();
}

void UI_PetStorage::RefreshChooseItemInfo() {
    PATCHABLE(UI_PetStorage::RefreshChooseItemInfo);
    if (!chooseItem) return;
    const auto row = chooseItem->ConfigData();
    if (!row) return;
    lblChooseName->SetText(row->f_Name());
    lblChooseDes->SetText(row->f_Description());
    lblChooseGain->SetText(Utility::Text::GetGainPathByItemId(row->f_ItemID));
    chooseIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
}

void UI_PetStorage::OnChooseItem(const std::shared_ptr<Client::ClientItemData>& item) {
    PATCHABLE(UI_PetStorage::OnChooseItem, item);
    chooseItem = item;
    RefreshChooseItemInfo();
    if (!item) return;
    // Every cell is told, so the old highlight goes out as the new one comes on. The match is by
    // SingleID, which belongs to the bag entry.
    for (const Handle<UI_Cell_PetStorageItem>& cell : cellList) cell->RefreshChoose(item->SingleID());
}

void UI_PetStorage::OnClickPopList() {
    PATCHABLE(UI_PetStorage::OnClickPopList);
    filtratePop->Show(filtrateIndex);
}

void UI_PetStorage::OnPopListSelectedCallback(int index, const std::string& content) {
    PATCHABLE(UI_PetStorage::OnPopListSelectedCallback, index, content);
    // The index has to be stored before the refresh, which picks its bag query by it.
    filtrateIndex = index;
    lblCurrentFiltrate->SetText(content);
    RefreshCellItem();
}

void UI_PetStorage::OnClickClose() {
    PATCHABLE(UI_PetStorage::OnClickClose);
    // This covers the button and the background mask alike. Opened at 10.0, a click at 10.4 is
    // ignored and one at 10.6 closes the window.
    if (Time::Now() - showTime > kCloseGuardSeconds) Close();
}

}  // namespace Modules::UI
