/// The mall's sort panel: the first-level keys (time, gems, points, gold) beside the two directions.
#pragma once

#include "features/bag/ui/UI_BagSortCtrl.h"

namespace Modules::UI {

class UI_MallSortCtrl final : public Component {
    REFLECTED(UI_MallSortCtrl, Component)

    /// Builds the buttons; only the first call does anything.
    void InitSort(uint8_t leftIndex, uint8_t rightIndex, UI_CellSortBtn::SelectCallBack onSelectCallBack);
    void Show(uint8_t leftIndex, uint8_t rightIndex);
    void Hide();
    bool IsShown() const;

private:
    Bound<Node> root;
    Bound<UI_CellSortBtn> cellSort;
    Bound<Grid> leftGrid, rightGrid;
    Bound<Node> btnCloseSort;
    FIELDS(root, cellSort, leftGrid, rightGrid, btnCloseSort)

    std::vector<Handle<UI_CellSortBtn>> cellLeftSort, cellRightSort;
};

}  // namespace Modules::UI
