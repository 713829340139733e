/// Shows a long list with a few cells, its node's children: as the enclosing scroll view moves, a cell that has left
/// on one side comes back on the other and is filled again.
///
/// A cell's real index is its position along the axis in items, so those of a vertical list run 0, -1, -2.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class ScrollView;

class WrapList : public Component {
    REFLECTED(WrapList, Component)

    /// Takes all children as cells, left to right or top to bottom, and follows the view from now on.
    void SortCells();
    /// Their places in this list are their wrap indices.
    const std::vector<Handle<Node>>& Cells() const { return m_cells; }

    /// Lays the cells out from the first item on, and fills them.
    void ResetCellPositions();
    /// Fills every cell where it is.
    void UpdateAllItem();
    /// Moves the cells that are out of reach of the view. Does nothing while the list is disabled.
    void Wrap();

    int itemSize = 100;
    /// The real indices that cells may take; any when the two are equal.
    int minIndex = 0;
    int maxIndex = 0;
    /// Fills a cell: with its wrap index and its real index.
    Action<Node&, int, int> onInitItem;
    FIELDS(itemSize, minIndex, maxIndex)

protected:
    /// Sorts, lays out and fills the cells.
    void OnFirstFrame() override;

    Handle<ScrollView> FindView() const;

private:
    int Axis() const;
    int RealIndexOf(const Node& cell) const;
    void Place(int wrapIndex, int realIndex);

    std::vector<Handle<Node>> m_cells;
    Handle<ScrollView> m_view;
};

}  // namespace Engine
