/*
 * Grows a list of item cells on demand and reuses it: ShowAt fills the cell at an index, Clear
 * hides them for the next reward, and Relay has the grid arrange its children again.
 */
#include "features/activity/ui/ActivityRewardCells.h"

#include "core/script/Patchable.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Grid.h"

namespace Modules::UI {

void ActivityRewardCells::ShowAt(size_t index, Node& grid, const ItemInfo& item) {
    PATCHABLE(ActivityRewardCells::ShowAt, index, grid, item);
    while (m_cells.size() <= index) m_cells.push_back(GoodsItemCtrl::Create(grid));
    const Handle<GoodsItemCtrl> cell = m_cells[index];
    // An empty handle keeps its slot, so the other cells keep their indexes.
    if (!cell) return;
    cell->GetNode().SetActive(true);
    cell->Show(item, true, {}, Common::EGoodItemIconType::Square);
}

void ActivityRewardCells::Clear() {
    PATCHABLE(ActivityRewardCells::Clear);
    for (const Handle<GoodsItemCtrl>& cell : m_cells) {
        if (!cell) continue;
        cell->Hide();
        cell->GetNode().SetActive(false);
    }
}

void ActivityRewardCells::Relay(Node& grid) {
    PATCHABLE_STATIC(ActivityRewardCells::Relay, grid);
    if (const auto layout = grid.GetComponent<Grid>()) layout->Reposition();
}

}  // namespace Modules::UI
