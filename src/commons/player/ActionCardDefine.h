/// Which action cards a player is offered: single or two-player actions, or mounts, those held first.
#pragma once

#include <vector>

#include "data/tables/Config_t_animation_card.h"

namespace Modules::Client {

struct ActionCardDefine {
    /// Actions whose player count is `index` or any; mounts with at least `index` seats. Cards that the bag holds more
    /// of come first, then by item id. Other types list nothing.
    static std::vector<const Common::Item_t_animation_card*>& GetActionCardListByType(
        Common::ActionCardType type, uint8_t index, std::vector<const Common::Item_t_animation_card*>& list);
};

}  // namespace Modules::Client
