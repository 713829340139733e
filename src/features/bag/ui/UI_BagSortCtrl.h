/// The bag's sort panel: a column of first keys and a column of directions, each a two-way sort button. The mall's
/// sort panel uses the same button.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Grid;
class Label;
class Toggle;
}  // namespace Engine

namespace Modules::UI {

class UI_CellSortBtn final : public Component {
    REFLECTED(UI_CellSortBtn, Component)

    using SelectCallBack = Action<bool, uint8_t>;

    void Show(uint8_t leftIndex, uint8_t rightIndex, bool isLeft, uint8_t index, const std::string& content,
              SelectCallBack callBack);
    /// Marks the button when it stands for the current key of its column, and colours its text.
    void UpdateSort(uint8_t leftIndex, uint8_t rightIndex);
    void OnLeftClick();
    void OnRightClick();

    bool IsLeft = false;
    uint8_t SortIndex = 0;
    std::string ContentLab;

private:
    Bound<Toggle> toggleLeft, toggleRight;
    Bound<Label> leftLab, rightLab;
    FIELDS(toggleLeft, toggleRight, leftLab, rightLab)

    SelectCallBack selectCallBack;
    bool isInit = false;
};

class UI_BagSortCtrl final : public Component {
    REFLECTED(UI_BagSortCtrl, Component)

    /// Builds the buttons; only the first call does anything.
    void InitSort(uint8_t leftIndex, uint8_t rightIndex, UI_CellSortBtn::SelectCallBack onSelectCallBack);
    void Show(uint8_t leftIndex, uint8_t rightIndex);
    void Hide();
    void OnCloseSortClick();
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
