/*
 * Offers preset looks as clickable cells and lays them out in rows. A row hands each of its cells
 * one preset from a shared list, starting at a given position, and hides the cells past the end. A
 * click passes the cell itself to the handler, which can then read its preset through
 * PreinstallConfig. When the choice changes, UpdateAllItem moves the selection mark without
 * loading the icons again.
 */
#include "features/player/ui/UI_Cell_PreinstallItem.h"

#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

REFLECT(UI_Cell_PreinstallItem);

void UI_Cell_PreinstallItem::OnCreate() {
    PATCHABLE(UI_Cell_PreinstallItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    // The click is wired once at creation, but the handler is looked up at the
                    // click, so a later ShowUI can replace it.
                    if (_handler) _handler(*this);
                }));
}

void UI_Cell_PreinstallItem::ShowUI(Handler handler, Found<const Item_t_preinstall_character> preset,
                                    uint32_t chosenId) {
    PATCHABLE(UI_Cell_PreinstallItem::ShowUI, handler, preset, chosenId);
    _handler = std::move(handler);
    // The preset must be stored before UpdateItem runs, because the selection mark is worked out
    // from it.
    preinstallConfig = preset;
    icon->Show(preset->f_Icon, "ItemIcon/");
    UpdateItem(chosenId);
    GetNode().SetName(std::to_string(preset->f_PreinstallID));
    GetNode().SetActive(true);
}

void UI_Cell_PreinstallItem::UpdateItem(uint32_t chosenId) {
    PATCHABLE(UI_Cell_PreinstallItem::UpdateItem, chosenId);
    // A cell that has not been given a preset yet counts as not selected, whatever id is chosen.
    isSelect = preinstallConfig && preinstallConfig->f_PreinstallID == chosenId;
    spSelect->GetNode().SetActive(isSelect);
}

void UI_Cell_PreinstallItem::HideUI() {
    PATCHABLE(UI_Cell_PreinstallItem::HideUI);
    GetNode().SetActive(false);
    // Only the icon is released. The preset and handler stay until the next ShowUI replaces them.
    CleanData();
}

void UI_Cell_PreinstallItem::CleanData() {
    PATCHABLE(UI_Cell_PreinstallItem::CleanData);
    icon->Clear();
}

Found<const Item_t_preinstall_character> UI_Cell_PreinstallItem::PreinstallConfig() const {
    SCRIPT_CALLABLE(UI_Cell_PreinstallItem::PreinstallConfig);
    return preinstallConfig;
}

REFLECT(UI_Cell_PreinstallRow);

void UI_Cell_PreinstallRow::InitData(size_t first, const RowList<Item_t_preinstall_character>& presets,
                                     const UI_Cell_PreinstallItem::Handler& handler, uint32_t chosenId) {
    PATCHABLE(UI_Cell_PreinstallRow::InitData, first, presets, handler, chosenId);
    for (size_t index = first; const auto& cell : arrayItems) {
        // With first 4, three cells and six presets, the cells take presets 4 and 5 and the third
        // is hidden.
        index < presets.size() ? cell->ShowUI(handler, presets[index], chosenId) : cell->HideUI();
        ++index;
    }
}

void UI_Cell_PreinstallRow::UpdateAllItem(uint32_t chosenId) {
    PATCHABLE(UI_Cell_PreinstallRow::UpdateAllItem, chosenId);
    for (const auto& cell : arrayItems) cell->UpdateItem(chosenId);
}

void UI_Cell_PreinstallRow::HideAllItem() {
    PATCHABLE(UI_Cell_PreinstallRow::HideAllItem);
    for (const auto& cell : arrayItems) cell->HideUI();
}

}  // namespace Modules::UI
