/*
 * Picks and parses the reward column for the local role, and shows claimed things in one reward
 * window, sorted by kind when a title is among them.
 */
#include "features/attainment/ui/AttainmentRewards.h"

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "features/attainment/ClientAttainment.h"

namespace Modules::UI::AttainmentRewards {

std::vector<ItemInfo> ForLocalRole(const std::string& male, const std::string& female) {
    return Utility::ConvertExcel::ParseRewards(ForLocalSex(male, female));
}

void ShowClaimed(const std::vector<ItemInfo>& items, uint16_t titleId) {
    // Title 0 means no title, so the plain item list will do and the title dots stay untouched.
    if (titleId == 0) return UI_ItemRewardWnd::CreateWnd(items);
    UI_ItemRewardWnd::ItemLists lists;
    lists[EGoodItemType::Item] = items;
    lists[EGoodItemType::Title] = {ItemInfo{titleId, 1, 0}};
    UI_ItemRewardWnd::CreateWnd(lists);
    Clients().CAttainment().SetNewTitleRedPoint();
}

}  // namespace Modules::UI::AttainmentRewards
