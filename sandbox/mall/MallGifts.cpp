#include "sandbox/mall/MallGifts.h"

#include "sandbox/bag/Inventory.h"

namespace Sandbox {

bool CanReceiveGift(Game& /*game*/, Role& /*giver*/, Role& /*receiver*/) {
    // TODO(sandbox/friend): only the giver's friends, once the sandbox keeps friend lists.
    return true;
}

void DeliverGift(Game& game, Role& /*giver*/, Role& receiver, const std::vector<ItemInfo>& items) {
    // TODO(sandbox/mail): a mail to the receiver with the goods attached, once the sandbox keeps mail.
    Grant(game, receiver, items);
}

}  // namespace Sandbox
