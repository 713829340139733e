/// A cell that shows a reward text's items in a row of item cells of its own: the month-card, special-gift and other
/// paid offers' cells derive from it.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Modules::UI {

class GoodsItemCtrl;

class CellBase : public Component {
    REFLECTED(CellBase, Component)

    /// Shows the items of `rewardConfig`, one in each cell, and hides the cells beyond them.
    virtual void SetRewardList(const std::string& rewardConfig);
    /// Hides the item cells and lets their icons go.
    virtual void Clear();

protected:
    /// Where the item cells are made.
    Bound<Node> mRewardRoot;
    FIELDS(mRewardRoot)

private:
    std::vector<Handle<GoodsItemCtrl>> m_itemCells;
};

}  // namespace Modules::UI
