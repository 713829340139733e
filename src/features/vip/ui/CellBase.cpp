/*
 * Fills a row of item cells from a reward text, making cells as they are needed and keeping them
 * for the next text.
 */
#include "features/vip/ui/CellBase.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Grid.h"

namespace Modules::UI {

REFLECT(CellBase);

void CellBase::SetRewardList(const std::string& rewardConfig) {
    PATCHABLE(CellBase::SetRewardList, rewardConfig);
    const std::vector<ItemInfo> items = Utility::ConvertExcel::ParseRewards(rewardConfig);
    for (size_t i = 0; i < items.size(); ++i) {
        // The row only grows. After five items, a text with three reuses the first three cells and
        // the loop below hides the other two.
        if (i == m_itemCells.size()) m_itemCells.push_back(GoodsItemCtrl::Create(*mRewardRoot));
        m_itemCells[i]->GetNode().SetActive(true);
        m_itemCells[i]->Show(items[i], true, {}, EGoodItemIconType::Square);
    }
    for (size_t i = items.size(); i < m_itemCells.size(); ++i) m_itemCells[i]->GetNode().SetActive(false);
    if (const auto grid = mRewardRoot->GetComponent<Grid>()) grid->RepositionLater();
}

void CellBase::Clear() {
    PATCHABLE(CellBase::Clear);
    // Cells are emptied and hidden but stay in the list, so SetRewardList can switch them on
    // again.
    for (const Handle<GoodsItemCtrl>& cell : m_itemCells) {
        cell->ClearIcon();
        cell->GetNode().SetActive(false);
    }
}

}  // namespace Modules::UI
