/*
 * Looks up the open activity of a type in the client system's dictionary, takes the first item id
 * from its row, and counts what the player holds of an item; a null activity gives item id 0.
 */
#include "features/activity/Running.h"

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "features/activity/ClientActivity.h"

namespace Common {

const Modules::Client::ActivityInfo* RunningActivity(EActivityType type) {
    const Modules::Client::ClientActivity& activity = Modules::Clients().CActivity();
    if (!activity.IsTargetAcitivtyOpen(type)) return nullptr;
    const auto* infos = activity.ActivityInfoDic();
    if (!infos) return nullptr;
    const auto found = infos->find(type);
    // Points into the dictionary, so it is usable only while that entry stays.
    return found == infos->end() ? nullptr : &found->second;
}

uint32_t FirstItemOf(const Modules::Client::ActivityInfo* info) {
    if (!info) return 0;
    const auto pieces = Split(info->config->f_itemid_list, '|');
    return pieces.empty() ? 0 : ParseOrZero<uint32_t>(pieces.front());
}

uint32_t OwnedCount(uint32_t itemId) {
    return Modules::Clients().CItem().GetItemAllCount(itemId);
}

}  // namespace Common
