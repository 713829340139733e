/*
 * Draws the bag's stacks into cells that are reused as the list moves. A row turns its start index
 * into one ShowUI or HideUI per cell, and ShowUI keeps the stack and the window, writes the labels
 * and marks, and registers the window as press handler. Taps and presses then travel through the
 * base class, while the use and salvage buttons call the window directly with the cell. Whether a
 * stack is selected or tried on is asked of the window, so a cell is only as fresh as its last
 * fill or refresh.
 */
#include "features/bag/ui/UI_Cell_BagItem.h"

#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_item.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ui/UI_BagWnd.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {

namespace {

/// An action card that costs nothing to use shows a mark instead of its count.
bool IsFreeActionCard(const Client::ClientItemData& item) {
    // A card without a row in the table counts as not free, so it shows its count.
    if (!item.IsActionCard()) return false;
    const auto card = Config_t_animation_card::Instance()->GetConfig(item.ItemID());
    return card && card->f_cost == 0;
}

}  // namespace

REFLECT(UI_Cell_BagItem);
REFLECT(UI_Cell_BagRow);

void UI_Cell_BagItem::OnCreate() {
    PATCHABLE(UI_Cell_BagItem::OnCreate);
    // The whole cell takes the taps and presses.
    objCell = GetNode();
    // Runs after objCell is set, so the base class starts out with the whole cell as its target.
    UI_ItemPressedCtrl::OnCreate();
}

// std::exchange sets the flag and returns its old value: the first fill gets false and hooks the
// buttons, and later fills get true and leave.
void UI_Cell_BagItem::HookButtons() {
    PATCHABLE(UI_Cell_BagItem::HookButtons);
    // At the first fill rather than at creation: a row copied from its template would otherwise keep the template's
    // hooks, which belong to a cell that never shows anything.
    if (std::exchange(isHooked, true)) return;
    WhenClicked(btnResolve, Bind(this, &UI_Cell_BagItem::OnResolveClick));
    WhenClicked(btnUse, Bind(this, &UI_Cell_BagItem::OnUseClick));
}

// This override and those down to OnCellDragEnd add only their own PATCHABLE entry before passing
// the call to the base class.
void UI_Cell_BagItem::Init(IHandler* handler, const Client::ClientItemData& data) {
    PATCHABLE(UI_Cell_BagItem::Init, handler, data);
    UI_ItemPressedCtrl::Init(handler, data);
}

void UI_Cell_BagItem::Init(IHandler* handler, const ItemInfo& info, EGoodItemType goodType) {
    PATCHABLE(UI_Cell_BagItem::Init, handler, info, goodType);
    UI_ItemPressedCtrl::Init(handler, info, goodType);
}

void UI_Cell_BagItem::OnPressObj(Node& node, bool state) {
    PATCHABLE(UI_Cell_BagItem::OnPressObj, node, state);
    UI_ItemPressedCtrl::OnPressObj(node, state);
}

void UI_Cell_BagItem::OnCellClick(Node& node) {
    PATCHABLE(UI_Cell_BagItem::OnCellClick, node);
    UI_ItemPressedCtrl::OnCellClick(node);
}

void UI_Cell_BagItem::OnCellDragStart(Node& node) {
    PATCHABLE(UI_Cell_BagItem::OnCellDragStart, node);
    UI_ItemPressedCtrl::OnCellDragStart(node);
}

void UI_Cell_BagItem::OnCellDragEnd(Node& node) {
    PATCHABLE(UI_Cell_BagItem::OnCellDragEnd, node);
    UI_ItemPressedCtrl::OnCellDragEnd(node);
}

bool UI_Cell_BagItem::IsSelect() const {
    SCRIPT_CALLABLE(UI_Cell_BagItem::IsSelect);
    return isSelect;
}

Client::ItemDataPtr UI_Cell_BagItem::Data() const {
    SCRIPT_CALLABLE(UI_Cell_BagItem::Data);
    return itemData;
}

// Looks the node up on first use, so it does not depend on OnCreate having run.
Node& UI_Cell_BagItem::Obj() {
    PATCHABLE(UI_Cell_BagItem::Obj);
    if (!obj) obj = GetNode();
    return *obj;
}

void UI_Cell_BagItem::ShowUI(const Client::ItemDataPtr& data, UI_BagWnd& wnd) {
    PATCHABLE(UI_Cell_BagItem::ShowUI, data, wnd);
    if (!data) return HideUI();
    HookButtons();
    // Named by item, not by stack, so two stacks of the same item give two nodes with the same
    // name.
    Obj().SetName(std::to_string(data->ItemID()));
    _wnd = wnd;
    // Has to be set before CheckClothEquiped below, which returns early while there is no stack.
    itemData = data;
    isSelect = false;
    const auto row = data->ConfigData();
    ShowItemName(*labName, row->f_Name(), data->ItemQuality() == EItemQuality::Quality_S);
    bool overdue = false;
    labTimeLimit->SetText(data->GetStringOfOverdueTime(overdue));
    // A reused cell still holds the last stack's icon, so that is dropped before the new one is
    // requested.
    txIcon->Clear();
    txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    const bool isFree = IsFreeActionCard(*data);
    // Count and mark exclude each other. Both are set on every fill, or a cell that last showed a
    // free card would keep its mark for an ordinary stack.
    labCount->GetNode().SetActive(!isFree);
    spriteCount->SetActive(isFree);
    labCount->SetText(Utility::Text::Format("x{0}", data->Count()));
    CheckClothEquiped(wnd);
    isSelect = data->SingleID() == UI_BagWnd::SelectedSingleID;
    btnUse->SetActive(data->CanUse());
    ShowItemQuality(data->ItemQuality());
    Obj().SetActive(true);
    // Gives the base class the window for taps and presses; _wnd serves only the two buttons.
    Init(&wnd, *data);
}

// With the stack cleared, Data() returns null and CheckClothEquiped does nothing until the next
// ShowUI.
void UI_Cell_BagItem::HideUI() {
    PATCHABLE(UI_Cell_BagItem::HideUI);
    itemData = nullptr;
    Obj().SetActive(false);
    txIcon->Clear();
}

void UI_Cell_BagItem::CheckClothEquiped(const UI_BagWnd& wnd) {
    PATCHABLE(UI_Cell_BagItem::CheckClothEquiped, wnd);
    if (!itemData) return;
    spriteEquipped->SetActive(wnd.IsTryOnByItem(itemData));
}

void UI_Cell_BagItem::ShowItemQuality(EItemQuality quality) {
    PATCHABLE(UI_Cell_BagItem::ShowItemQuality, quality);
    ShowItemQualityMarks(quality, *itemQuality, *effectCtrl, effectObj);
    if (quality != EItemQuality::Quality_None) effectCtrl->UpdateClip();
}

// Changes the flag and nothing on screen. The next ShowUI sets it again from SelectedSingleID.
void UI_Cell_BagItem::RefreshCellItemStyle(bool isSelected) {
    PATCHABLE(UI_Cell_BagItem::RefreshCellItemStyle, isSelected);
    isSelect = isSelected;
}

void UI_Cell_BagItem::OnUseClick() {
    PATCHABLE(UI_Cell_BagItem::OnUseClick);
    if (_wnd) _wnd->OnCellUseClick(*this);
}

void UI_Cell_BagItem::OnResolveClick() {
    PATCHABLE(UI_Cell_BagItem::OnResolveClick);
    if (_wnd) _wnd->OnCellResolveClick(*this);
}

void UI_Cell_BagItem::OnDestroy() {
    PATCHABLE(UI_Cell_BagItem::OnDestroy);
    if (effectCtrl) effectCtrl->Clear();
    effectObj = nullptr;
}

// With four cells, first = 8 and 10 items, the cells get indexes 8 to 11: the first two show items
// 8 and 9, the other two are hidden. A negative index hides its cell as well.
void UI_Cell_BagRow::InitData(int first, int last, const std::vector<Client::ItemDataPtr>& items, UI_BagWnd& wnd) {
    PATCHABLE(UI_Cell_BagRow::InitData, first, last, items, wnd);
    for (size_t i = 0; i < arrayItems.size(); ++i) {
        const int index = first + static_cast<int>(i);
        if (index >= 0 && static_cast<size_t>(index) < items.size())
            arrayItems[i]->ShowUI(items[index], wnd);
        else
            arrayItems[i]->HideUI();
    }
}

void UI_Cell_BagRow::HideAllItem() {
    PATCHABLE(UI_Cell_BagRow::HideAllItem);
    for (const Handle<UI_Cell_BagItem>& cell : arrayItems) cell->HideUI();
}

void UI_Cell_BagRow::RefreshClothEquipedType(const UI_BagWnd& wnd) {
    PATCHABLE(UI_Cell_BagRow::RefreshClothEquipedType, wnd);
    for (const Handle<UI_Cell_BagItem>& cell : arrayItems) {
        // Hidden cells hold no stack, so only the visible ones are asked.
        if (cell->Obj().IsActiveSelf()) cell->CheckClothEquiped(wnd);
    }
}

}  // namespace Modules::UI
