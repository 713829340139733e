/*
 * Fills cells with character repaint entries and deals a slice of a list out to a row of cells.
 * The row calls ShowItemUI or ShowPinchFaceUI on each cell; both go through Present, which stores
 * the entry and activates the node, and then UpdateItem, which sets the selection mark and, if
 * asked, the price tag. The mark has two sources: the part map in UpdateItem, and the role's own
 * clothes in UpdateSelectState. A click passes the cell itself to the handler that Present stored.
 */
#include "features/player/ui/UI_CellItemInfo.h"

#include "commons/items/ClientItemData.h"
#include "commons/items/ItemsView.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

REFLECT(UI_CellItemInfo);

void UI_CellItemInfo::OnCreate() {
    PATCHABLE(UI_CellItemInfo::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_CellItemInfo::OnSelfClick));
}

void UI_CellItemInfo::ShowItemUI(Handler handler, Found<const Item_t_character_repaint> row, const PartMap& parts) {
    PATCHABLE(UI_CellItemInfo::ShowItemUI, handler, row, parts);
    Present(std::move(handler), row);
    // UpdateItem returns before the price tag when called without a price, so a tag left by
    // earlier use of this cell has to be hidden here.
    labPrice->GetNode().Parent()->SetActive(false);
    UpdateItem(parts, false);
}

void UI_CellItemInfo::ShowPinchFaceUI(Handler handler, const PinchFaceItemData& data, const PartMap& parts) {
    PATCHABLE(UI_CellItemInfo::ShowPinchFaceUI, handler, data, parts);
    Present(std::move(handler), data.repaintConfig);
    // Needs a repaint row, although Present accepts an empty one. The text is set whether or not
    // UpdateItem then shows the tag.
    labPrice->SetText(std::to_string(data.repaintConfig->f_Price));
    UpdateItem(parts, true);
}

void UI_CellItemInfo::Present(Handler handler, Found<const Item_t_character_repaint> row) {
    PATCHABLE(UI_CellItemInfo::Present, handler, row);
    _handler = std::move(handler);
    configCharacter = row;
    itemData = row ? Client::ClientItemData::CreateItem(row->f_ItemID) : nullptr;
    if (row) GetNode().SetName(std::to_string(row->f_ItemID));
    // Clears the mark of the previous entry, since UpdateItem returns without touching it when
    // there is no row.
    set_IsSelect(false);
    LoadIcon();
    // Has to happen before the callers reach UpdateItem, which ignores an inactive cell.
    GetNode().SetActive(true);
}

void UI_CellItemInfo::HideUI() {
    PATCHABLE(UI_CellItemInfo::HideUI);
    GetNode().SetActive(false);
    // configCharacter keeps the old row, so a hidden cell is known by its inactive node or null
    // item, not by ConfigCharacter.
    itemData.reset();
    CleanData();
}

void UI_CellItemInfo::LoadIcon() {
    PATCHABLE(UI_CellItemInfo::LoadIcon);
    // Without an item, 0 is looked up and configCharacter is not read, as it may be empty. A
    // lookup that finds nothing clears the icon, so the previous one does not stay.
    const auto item = Config_t_item::Instance()->GetConfig(itemData ? configCharacter->f_ItemID : 0);
    if (!item) return CleanData();
    icon->Show(item->f_IconName, "ItemIcon/");
}

void UI_CellItemInfo::CleanData() {
    PATCHABLE(UI_CellItemInfo::CleanData);
    icon->Clear();
}

void UI_CellItemInfo::UpdateItem(const PartMap& parts, bool withPrice) {
    PATCHABLE(UI_CellItemInfo::UpdateItem, parts, withPrice);
    if (!GetNode().IsActiveSelf() || !configCharacter) return;
    const uint32_t itemId = configCharacter->f_ItemID;
    const auto chosen = parts.find(configCharacter->f_part);
    // The map holds a repaint id for each part, but item ids are compared. If it holds id 12,
    // whose item is 500, a cell with repaint row 15 of item 500 is marked too.
    set_IsSelect(chosen != parts.end() &&
                 Config_t_character_repaint::Instance()->GetItemIdById(chosen->second) == itemId);
    if (!withPrice || !itemData) return;
    // An item with a count of 0 still shows no price if the role is wearing its part.
    labPrice->GetNode().Parent()->SetActive(ItemsView::CountOf(itemId) == 0 && !IsOnRole());
}

void UI_CellItemInfo::UpdateSelectState() {
    PATCHABLE(UI_CellItemInfo::UpdateSelectState);
    // A non-null item implies a row, because Present creates the item only from one; IsOnRole
    // reads the row unchecked and relies on this.
    if (GetNode().IsActiveSelf() && itemData) set_IsSelect(IsOnRole());
}

bool UI_CellItemInfo::IsOnRole() const {
    PATCHABLE(UI_CellItemInfo::IsOnRole);
    // Compares the repaint id, not the item id, so unlike UpdateItem it tells apart two rows that
    // share an item.
    return std::ranges::count(Clients().CPlayer().RoleInfo()->RoleClothData, configCharacter->f_ID) > 0;
}

void UI_CellItemInfo::OnSelfClick() {
    PATCHABLE(UI_CellItemInfo::OnSelfClick);
    _handler(*this);
}

Found<const Item_t_character_repaint> UI_CellItemInfo::ConfigCharacter() const {
    SCRIPT_CALLABLE(UI_CellItemInfo::ConfigCharacter);
    return configCharacter;
}

std::shared_ptr<Client::ClientItemData> UI_CellItemInfo::ItemData() const {
    SCRIPT_CALLABLE(UI_CellItemInfo::ItemData);
    return itemData;
}

bool UI_CellItemInfo::IsSelect() const {
    SCRIPT_CALLABLE(UI_CellItemInfo::IsSelect);
    return isSelect;
}

void UI_CellItemInfo::set_IsSelect(bool value) {
    PATCHABLE(UI_CellItemInfo::set_IsSelect, value);
    // The flag and the visible mark change together here, so the other methods go through this
    // setter and the two stay in step.
    isSelect = value;
    spSelect->GetNode().SetActive(value);
}

REFLECT(UI_CellItemInfoRow);

void UI_CellItemInfoRow::InitData(size_t first, const RowList<Item_t_character_repaint>& rows,
                                  const UI_CellItemInfo::Handler& handler, const PartMap& parts) {
    PATCHABLE(UI_CellItemInfoRow::InitData, first, rows, handler, parts);
    for (size_t index = first; const auto& cell : arrayItems) {
        // With first 4, three cells and 6 rows, the cells take entries 4 and 5, and the third, at
        // index 6, is hidden.
        index < rows.size() ? cell->ShowItemUI(handler, rows[index], parts) : cell->HideUI();
        ++index;
    }
}

void UI_CellItemInfoRow::InitPinchFaceData(size_t first, const std::vector<PinchFaceItemData>& items,
                                           const UI_CellItemInfo::Handler& handler, const PartMap& parts) {
    PATCHABLE(UI_CellItemInfoRow::InitPinchFaceData, first, items, handler, parts);
    for (size_t index = first; const auto& cell : arrayItems) {
        index < items.size() ? cell->ShowPinchFaceUI(handler, items[index], parts) : cell->HideUI();
        ++index;
    }
}

void UI_CellItemInfoRow::UpdateAllItem(const PartMap& parts, bool withPrice) {
    PATCHABLE(UI_CellItemInfoRow::UpdateAllItem, parts, withPrice);
    // Hidden cells are called too, but UpdateItem skips them. Passing false for withPrice leaves a
    // price tag as it was rather than hiding it.
    for (const auto& cell : arrayItems) cell->UpdateItem(parts, withPrice);
}

void UI_CellItemInfoRow::UpdateAllSelectState() {
    PATCHABLE(UI_CellItemInfoRow::UpdateAllSelectState);
    for (const auto& cell : arrayItems) cell->UpdateSelectState();
}

void UI_CellItemInfoRow::HideAllItem() {
    PATCHABLE(UI_CellItemInfoRow::HideAllItem);
    // Goes through each cell's HideUI so that its item and icon are dropped along with its
    // visibility.
    for (const auto& cell : arrayItems) cell->HideUI();
}

}  // namespace Modules::UI
