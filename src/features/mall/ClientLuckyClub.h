/// The lucky club: so far, which items are the wish chips of its clothing shop.
#pragma once

#include <vector>

#include "core/module/IClientSystem.h"

namespace Modules::Client {

// TODO(features/mall): the roulette, the clothing shop, wishes and the exchange shops.
class ClientLuckyClub final : public IClientSystem {
    REFLECTED(ClientLuckyClub, IClientSystem)

    void Init() override;

    bool IsClothShopId(uint32_t itemId) const;

private:
    std::vector<uint32_t> clothShopWishChipList;
};

}  // namespace Modules::Client
