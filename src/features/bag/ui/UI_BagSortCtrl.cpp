/*
 * Builds two columns of sort buttons and passes each tap on to the owner. `InitSort` clones the
 * buttons and has to run before `Show`, which marks the current keys and opens the panel. The
 * buttons do not store the chosen keys: the callback gets the side and the key, and the owner
 * hands the current pair back through `Show` or `UpdateSort`.
 */
#include "features/bag/ui/UI_BagSortCtrl.h"

#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "types/BagSortTypes.h"

namespace Modules::UI {

REFLECT(UI_CellSortBtn);
REFLECT(UI_BagSortCtrl);

void UI_CellSortBtn::Show(uint8_t leftIndex, uint8_t rightIndex, bool isLeft, uint8_t index, const std::string& content,
                          SelectCallBack callBack) {
    PATCHABLE(UI_CellSortBtn::Show, leftIndex, rightIndex, isLeft, index, content, callBack);
    ContentLab = content;
    IsLeft = isLeft;
    SortIndex = index;
    selectCallBack = std::move(callBack);
    // Reads `ContentLab`, `IsLeft` and `SortIndex`, so those are set first.
    UpdateSort(leftIndex, rightIndex);
    toggleLeft->GetNode().SetActive(isLeft);
    toggleRight->GetNode().SetActive(!isLeft);
    GetNode().SetActive(true);
    // `exchange` returns the old flag, so only the first `Show` connects the taps. Later calls
    // need no new binding, because the handlers read the fields when tapped.
    if (std::exchange(isInit, true)) return;
    WhenClicked(toggleLeft->GetNode(), Bind(this, &UI_CellSortBtn::OnLeftClick));
    WhenClicked(toggleRight->GetNode(), Bind(this, &UI_CellSortBtn::OnRightClick));
}

void UI_CellSortBtn::UpdateSort(uint8_t leftIndex, uint8_t rightIndex) {
    PATCHABLE(UI_CellSortBtn::UpdateSort, leftIndex, rightIndex);
    Toggle& toggle = IsLeft ? *toggleLeft : *toggleRight;
    Label& label = IsLeft ? *leftLab : *rightLab;
    // With `leftIndex` 2 and `rightIndex` 1, a left button whose `SortIndex` is 2 is marked, and a
    // right button with 2 is not.
    const bool isSelected = (IsLeft ? leftIndex : rightIndex) == SortIndex;
    toggle.SetValueSilently(isSelected);
    label.SetText(Utility::Text::Format(isSelected ? "[FFFFFF]{0}" : "[3177B1]{0}", ContentLab));
}

void UI_CellSortBtn::OnLeftClick() {
    PATCHABLE(UI_CellSortBtn::OnLeftClick);
    // Calls a copy, so a callback that leads to another `Show` on this button can replace
    // `selectCallBack` without destroying the function that is running.
    if (const SelectCallBack callBack = selectCallBack) callBack(IsLeft, SortIndex);
}

void UI_CellSortBtn::OnRightClick() {
    PATCHABLE(UI_CellSortBtn::OnRightClick);
    if (const SelectCallBack callBack = selectCallBack) callBack(IsLeft, SortIndex);
}

void UI_BagSortCtrl::InitSort(uint8_t leftIndex, uint8_t rightIndex, UI_CellSortBtn::SelectCallBack onSelectCallBack) {
    PATCHABLE(UI_BagSortCtrl::InitSort, leftIndex, rightIndex, onSelectCallBack);
    if (!cellLeftSort.empty()) return;
    WhenClicked(btnCloseSort, Bind(this, &UI_BagSortCtrl::OnCloseSortClick));
    // The template itself stays hidden; each clone switches itself on in its own `Show`.
    cellSort->GetNode().SetActive(false);
    const auto add = [&](Grid& column, bool isLeft, uint8_t index, const std::string& text) {
        UI_CellSortBtn& button = Instantiate(*cellSort, column.GetNode());
        button.Show(leftIndex, rightIndex, isLeft, index, text, onSelectCallBack);
        (isLeft ? cellLeftSort : cellRightSort).emplace_back(button);
    };
    for (const eBagItem1ndSortType key :
         {eBagItem1ndSortType::DefaultSort, eBagItem1ndSortType::GetTimeSort, eBagItem1ndSortType::QualitySort})
        add(*leftGrid, true, static_cast<uint8_t>(key), Utility::LocalizationText::GetBagSortText(key));
    for (const eBagItem2ndSortType direction : {eBagItem2ndSortType::LowToHigh, eBagItem2ndSortType::HighToLow})
        add(*rightGrid, false, static_cast<uint8_t>(direction), Utility::LocalizationText::GetBagSortText(direction));
    // Laid out once both columns are complete, so that every button gets its place.
    leftGrid->Reposition();
    rightGrid->Reposition();
}

void UI_BagSortCtrl::Show(uint8_t leftIndex, uint8_t rightIndex) {
    PATCHABLE(UI_BagSortCtrl::Show, leftIndex, rightIndex);
    // The marks are brought up to date before the panel becomes visible.
    for (const auto* column : {&cellLeftSort, &cellRightSort}) {
        for (const Handle<UI_CellSortBtn>& button : *column) button->UpdateSort(leftIndex, rightIndex);
    }
    root->SetActive(true);
}

void UI_BagSortCtrl::Hide() {
    PATCHABLE(UI_BagSortCtrl::Hide);
    root->SetActive(false);
}

void UI_BagSortCtrl::OnCloseSortClick() {
    PATCHABLE(UI_BagSortCtrl::OnCloseSortClick);
    Hide();
}

bool UI_BagSortCtrl::IsShown() const {
    PATCHABLE(UI_BagSortCtrl::IsShown);
    return root->IsActiveSelf();
}

}  // namespace Modules::UI
