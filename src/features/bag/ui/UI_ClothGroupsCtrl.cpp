/*
 * Lists the saved outfits as pooled cells and starts a save of the current fitting. InitUI empties
 * the strip, copies the outfits, sorts them by id and fills one cell for each; later selection
 * changes only move the mark through UpdateSelectState. A tap on a cell goes to the handler it was
 * filled with, and the save button asks the window's fitting first and then the window itself.
 */
#include "features/bag/ui/UI_ClothGroupsCtrl.h"

#include "commons/vip/VipView.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ui/UI_BagWnd.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {

REFLECT(UI_Cell_ClothGroup);
REFLECT(UI_ClothGroupsCtrl);

void UI_Cell_ClothGroup::OnCreate() {
    PATCHABLE(UI_Cell_ClothGroup::OnCreate);
    WhenClicked(Obj(), Bind(this, &UI_Cell_ClothGroup::OnSelfClick));
}

uint8_t UI_Cell_ClothGroup::GroupID() const {
    SCRIPT_CALLABLE(UI_Cell_ClothGroup::GroupID);
    return groupID;
}

bool UI_Cell_ClothGroup::IsUnlock() const {
    SCRIPT_CALLABLE(UI_Cell_ClothGroup::IsUnlock);
    return isUnlock;
}

bool UI_Cell_ClothGroup::IsSelected() const {
    SCRIPT_CALLABLE(UI_Cell_ClothGroup::IsSelected);
    return isSelected;
}

Client::ClientClothGroupsData UI_Cell_ClothGroup::ClothGroupData() const {
    SCRIPT_CALLABLE(UI_Cell_ClothGroup::ClothGroupData);
    return _data;
}

Node& UI_Cell_ClothGroup::Obj() {
    PATCHABLE(UI_Cell_ClothGroup::Obj);
    if (!obj) obj = GetNode();
    return *obj;
}

// Lock and selection are worked out here and kept, so a rise in VIP level shows only when the cell
// is filled again.
void UI_Cell_ClothGroup::Show(IClothGroupCellHandler* handler, const Client::ClientClothGroupsData& data) {
    PATCHABLE(UI_Cell_ClothGroup::Show, handler, data);
    _data = data;
    _handler = handler;
    groupID = data.groupID;
    isSelected = data.groupID == Clients().CClothGroups().CurGroupID();
    // The required level itself is enough: an outfit that opens at level 3 is unlocked at level 3.
    isUnlock = VipView::Level() >= data.openVipLevel;
    labName->GetNode().SetActive(isUnlock);
    spriteLock->SetActive(!isUnlock);
    spriteSelect->SetActive(isSelected);
    // Ids count from zero and names from one, so group 0 reads 套装1. A locked cell hides its label,
    // and the text is left alone.
    if (isUnlock) labName->SetText(Utility::Text::FormatLocalized("套装{0}", groupID + 1));
    Obj().SetActive(true);
}

void UI_Cell_ClothGroup::UpdateSelectState(uint8_t selectID) {
    PATCHABLE(UI_Cell_ClothGroup::UpdateSelectState, selectID);
    isSelected = selectID == groupID;
    spriteSelect->SetActive(isSelected);
}

// Locked cells report their taps too; the handler decides what a tap on one means.
void UI_Cell_ClothGroup::OnSelfClick() {
    PATCHABLE(UI_Cell_ClothGroup::OnSelfClick);
    if (_handler) _handler->OnCellClothGroupClick(*this);
}

void UI_ClothGroupsCtrl::OnCreate() {
    PATCHABLE(UI_ClothGroupsCtrl::OnCreate);
    WhenClicked(btnSaveGroup, Bind(this, &UI_ClothGroupsCtrl::OnSaveGroupClick));
    // The template stays hidden, and Show switches on each cell taken from the pool.
    clothGroupPrefab->SetActive(false);
    m_poolCells =
        MonoPool<UI_Cell_ClothGroup>(clothGroupPrefab->GetComponent<UI_Cell_ClothGroup>(), &clothGroupGrid->GetNode());
}

void UI_ClothGroupsCtrl::InitUI(UI_BagWnd& bag) {
    PATCHABLE(UI_ClothGroupsCtrl::InitUI, bag);
    wnd = bag;
    // Cells from an earlier call go back to the pool first, or the outfits would be listed twice.
    Clear();
    std::vector<Client::ClientClothGroupsData> groups;
    for (const auto& [id, group] : Clients().CClothGroups().ClothGroups()) groups.push_back(group);
    std::ranges::stable_sort(groups, {}, &Client::ClientClothGroupsData::groupID);
    // The node name uses the position, not the id: outfits 0, 2 and 3 become group0, group1 and
    // group2.
    for (size_t i = 0; i < groups.size(); ++i) {
        UI_Cell_ClothGroup& cell = m_poolCells.GetOne();
        // The guide points at a slot by this name.
        cell.Obj().SetName(Utility::Text::Format("group{0}", i));
        cell.Show(&bag, groups[i]);
    }
    // Runs once all the cells are in place, so the grid arranges the full set.
    clothGroupGrid->Reposition();
}

std::vector<Handle<UI_Cell_ClothGroup>> UI_ClothGroupsCtrl::Cells() const {
    PATCHABLE(UI_ClothGroupsCtrl::Cells);
    return m_poolCells.ListData();
}

void UI_ClothGroupsCtrl::Clear() {
    PATCHABLE(UI_ClothGroupsCtrl::Clear);
    m_poolCells.FreeAll(false);
}

void UI_ClothGroupsCtrl::UpdateSelectState(uint8_t groupID) {
    PATCHABLE(UI_ClothGroupsCtrl::UpdateSelectState, groupID);
    for (const Handle<UI_Cell_ClothGroup>& cell : m_poolCells.ListData()) {
        if (cell) cell->UpdateSelectState(groupID);
    }
}

void UI_ClothGroupsCtrl::OnSaveGroupClick() {
    PATCHABLE(UI_ClothGroupsCtrl::OnSaveGroupClick);
    if (!wnd) return;
    Client::FittingClothsLogic& fitting = wnd->BagFittingClothsLogic();
    // Tested before the check for changes, so an overdue garment gives its message in either case.
    // An unchanged fitting ends the save without a word.
    if (fitting.IsHaveOverdue()) return UIMessageMgr::ShowMessageTips(Localize("您试穿了过期物品，保存失败！"));
    if (!fitting.IsChangeByEquiped()) return;
    // Passing false saves the outfit without making it the worn one.
    wnd->SaveShownOutfit(false);
}

void UI_ClothGroupsCtrl::SetClothGroupState(bool isShow) {
    PATCHABLE(UI_ClothGroupsCtrl::SetClothGroupState, isShow);
    GetNode().SetActive(isShow);
}

}  // namespace Modules::UI
