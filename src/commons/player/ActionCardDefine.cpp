/*
 * Filters the whole card table into the caller's list, then sorts it by what the bag holds at that
 * moment. The list holds pointers to table rows, so it owns nothing.
 */
#include "commons/player/ActionCardDefine.h"

#include <algorithm>

#include "commons/items/ItemsView.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules::Client {

using namespace Common;

std::vector<const Item_t_animation_card*>& ActionCardDefine::GetActionCardListByType(
    ActionCardType type, uint8_t index, std::vector<const Item_t_animation_card*>& list) {
    PATCHABLE_STATIC(ActionCardDefine::GetActionCardListByType, type, index, list);
    list.clear();
    const auto listed = [type, index](const Item_t_animation_card& card) {
        if (card.f_type != type || card.f_room_type != 0) return false;
        const uint8_t players = static_cast<uint8_t>(card.f_player_count);
        // A card for 0 players fits any index: for index 2, actions marked 2 or 0 pass, while
        // mounts marked 2, 3 or 4 pass and 1 does not.
        if (type == ActionCardType::Action) return players == index || players == 0;
        if (type == ActionCardType::Vehicle) return players >= index;
        return false;
    };
    for (const auto& card : Config_t_animation_card::Instance()->Array()) {
        if (listed(card)) list.push_back(&card);
    }
    std::ranges::stable_sort(list, [](const Item_t_animation_card* a, const Item_t_animation_card* b) {
        // With counts 0, 3 and 1 the cards come out as 3, 1, 0; equal counts fall to the smaller
        // item id.
        const uint32_t heldA = ItemsView::CountOf(a->f_item), heldB = ItemsView::CountOf(b->f_item);
        if (heldA != heldB) return heldA > heldB;
        return a->f_item < b->f_item;
    });
    return list;
}

}  // namespace Modules::Client
