/// Item cells of an activity window, one for each item of a reward, kept for the window's life and reused. The window
/// shows one a frame from its own routine, and re-lays its grid after the last.
#pragma once

#include <vector>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "types/ItemInfo.h"

namespace Modules::UI {

class ActivityRewardCells {
public:
    /// Shows the item in the cell of that place, which is made under `grid` when it is new.
    void ShowAt(size_t index, Node& grid, const ItemInfo& item);
    /// Every cell hidden, back in the pool.
    void Clear();
    static void Relay(Node& grid);

private:
    std::vector<Handle<GoodsItemCtrl>> m_cells;
};

}  // namespace Modules::UI
