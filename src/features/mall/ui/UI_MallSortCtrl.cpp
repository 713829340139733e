/*
 * Builds and shows the two columns of sort buttons in the mall. The buttons are cloned from one
 * template, each carrying its column and its enum value, and report a click through the callback
 * given to InitSort. The panel stores no sort order of its own: Show must be told the current pair
 * each time so that the buttons can mark it.
 */
#include "features/mall/ui/UI_MallSortCtrl.h"

#include "core/script/Patchable.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "types/MallSortTypes.h"

namespace Modules::UI {

REFLECT(UI_MallSortCtrl);

void UI_MallSortCtrl::InitSort(uint8_t leftIndex, uint8_t rightIndex, UI_CellSortBtn::SelectCallBack onSelectCallBack) {
    PATCHABLE(UI_MallSortCtrl::InitSort, leftIndex, rightIndex, onSelectCallBack);
    // A filled left column means that the buttons exist, so a later call neither clones them again
    // nor replaces the callback.
    if (!cellLeftSort.empty()) return;
    WhenClicked(btnCloseSort, Bind(this, &UI_MallSortCtrl::Hide));
    cellSort->GetNode().SetActive(false);
    const auto add = [&](Grid& column, bool isLeft, uint8_t index, const std::string& text) {
        UI_CellSortBtn& button = Instantiate(*cellSort, column.GetNode());
        // The enum value itself is the button's index. The two columns number their values
        // separately, so the callback also needs isLeft to tell them apart.
        button.Show(leftIndex, rightIndex, isLeft, index, text, onSelectCallBack);
        (isLeft ? cellLeftSort : cellRightSort).emplace_back(button);
    };
    using enum eMallGoods1ndSortType;
    for (const eMallGoods1ndSortType key : {DefaultSort, GemSort, PtSort, GoldSort}) {
        add(*leftGrid, true, static_cast<uint8_t>(key), Utility::LocalizationText::GetMallSortText(key));
    }
    for (const auto direction : {eMallGoods2ndSortType::LowToHigh, eMallGoods2ndSortType::HighToLow}) {
        add(*rightGrid, false, static_cast<uint8_t>(direction), Utility::LocalizationText::GetMallSortText(direction));
    }
    leftGrid->Reposition();
    rightGrid->Reposition();
}

void UI_MallSortCtrl::Show(uint8_t leftIndex, uint8_t rightIndex) {
    PATCHABLE(UI_MallSortCtrl::Show, leftIndex, rightIndex);
    for (const auto* column : {&cellLeftSort, &cellRightSort}) {
        for (const Handle<UI_CellSortBtn>& button : *column) button->UpdateSort(leftIndex, rightIndex);
    }
    root->SetActive(true);
}

void UI_MallSortCtrl::Hide() {
    PATCHABLE(UI_MallSortCtrl::Hide);
    root->SetActive(false);
}

bool UI_MallSortCtrl::IsShown() const {
    PATCHABLE(UI_MallSortCtrl::IsShown);
    return root->IsActiveSelf();
}

}  // namespace Modules::UI
