/*
 * Keeps a fixed set of cells at whole multiples of itemSize and moves them by whole rounds of
 * their number as the panel's clip moves. SortCells finds the view, puts the cells in order and
 * subscribes Wrap, so the layout has to follow it. Cells are moved through Place, which also has
 * onInitItem fill them for their new index.
 */
#include "engine/ui/scrolling/WrapList.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace Engine {

REFLECT(WrapList);

void WrapList::SortCells() {
    // Found first because the sort below asks Axis, which depends on the view; without one the
    // list counts as vertical.
    m_view = FindView();
    if (m_view) m_view->GetPanel().onClipMove.Add(Bind(this, &WrapList::Wrap));

    std::vector<Node*> cells = GetNode().Children();
    const auto place = [&](const Node* cell) {
        return Axis() == 0 ? cell->LocalPosition().x : -cell->LocalPosition().y;
    };
    std::ranges::stable_sort(cells, {}, place);
    m_cells.assign(cells.begin(), cells.end());
}

void WrapList::ResetCellPositions() {
    for (int i = 0; i < std::ssize(m_cells); ++i) Place(i, Axis() == 0 ? i : -i);
}

void WrapList::UpdateAllItem() {
    for (int i = 0; i < std::ssize(m_cells); ++i) {
        if (m_cells[i]) onInitItem(*m_cells[i], i, RealIndexOf(*m_cells[i]));
    }
}

void WrapList::Wrap() {
    if (!IsEnabled() || !m_view || itemSize <= 0) return;

    const Vec2 origin = RelativeMatrix(GetNode(), m_view->GetNode()).value()[3];
    const Vec2 middle = m_view->GetPanel().LocalRect().Center() - origin;
    const int count = static_cast<int>(m_cells.size());
    for (int i = 0; i < std::ssize(m_cells); ++i) {
        if (!m_cells[i]) continue;
        const int present = RealIndexOf(*m_cells[i]);
        // With 8 cells of size 100 and the middle at -950, the cell at index 0 is -9.5 / 8 rounds
        // off, which rounds to -1, and goes to -8; the one at -6 is -3.5 / 8 off and stays. Moving
        // by whole rounds keeps two cells from landing on the same index.
        const int wanted =
            present + count * static_cast<int>(std::round((middle[Axis()] / itemSize - present) / count));
        const bool exists = minIndex == maxIndex || (wanted >= minIndex && wanted <= maxIndex);
        // A cell whose new index is outside the limits stays where it is, with its old content.
        if (wanted != present && exists) Place(i, wanted);
    }
}

void WrapList::OnFirstFrame() {
    SortCells();
    ResetCellPositions();
}

Handle<ScrollView> WrapList::FindView() const {
    const Handle<Panel> panel = GetNode().GetComponentInParents<Panel>();
    return panel ? panel->GetNode().GetComponent<ScrollView>() : nullptr;
}

int WrapList::Axis() const {
    return m_view && !m_view->IsVertical() ? 0 : 1;
}

int WrapList::RealIndexOf(const Node& cell) const {
    return itemSize > 0 ? static_cast<int>(std::round(cell.LocalPosition()[Axis()] / itemSize)) : 0;
}

void WrapList::Place(int wrapIndex, int realIndex) {
    const Handle<Node> cell = m_cells[wrapIndex];
    if (!cell) return;
    Vec3 position(0);
    position[Axis()] = static_cast<float>(realIndex * itemSize);
    cell->SetLocalPosition(position);
    onInitItem(*cell, wrapIndex, realIndex);
}

}  // namespace Engine
