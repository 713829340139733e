/// What the bag does with a stack that the player uses: where its use button leads, and what the player is shown once
/// the server says the pieces were used.
#pragma once

#include <string>

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "types/ItemInfo.h"
#include "types/ItemTypes.h"

namespace Modules::Client {

/// The window that a stack's use button opens: the window of its gift pack's kind, the use window, the item's link, a
/// refusal because using it needs a dance club, or nothing.
NAMED_ENUM(ItemUseWay, uint8_t, None, CommonGift, RandomGift, SelectableGift, UseWindow, NeedsDanceClub, Link);

/// A tip, or one entry for the reward window, or neither.
struct UsedItemNotice {
    std::string tip;
    EGoodItemType rewardKind = EGoodItemType::None;
    ItemInfo reward;
    FIELDS(tip, rewardKind, reward)

    bool operator==(const UsedItemNotice&) const = default;
};

}  // namespace Modules::Client
