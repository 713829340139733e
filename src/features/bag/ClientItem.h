/// The bag, and the magazines that its items complete.
#pragma once

#include <vector>

#include "core/module/IClientSystem.h"
#include "data/Found.h"
#include "features/bag/MagazineInfo.h"
#include "features/bag/MagazineTypes.h"

namespace Modules::Client {

// TODO(bag): the item stacks, and the pushes that fill the bag and `magazineInfoList`.
class ClientItem final : public IClientSystem {
    REFLECTED(ClientItem, IClientSystem)

    /// Not to be kept: the next sync replaces the records.
    Found<const MagazineInfo> GetMagazineInfoById(uint16_t magazineId) const;
    bool IsGotMagazineReward(uint16_t magazineId) const;
    bool IsGotMagazinePart(uint32_t itemId) const;
    uint32_t GotMagazinePartCount(uint16_t magazineId) const;
    EMagazineRewardState GetMagazineRewardState(uint16_t magazineId) const;

    std::vector<MagazineInfo> magazineInfoList;
    FIELDS(magazineInfoList)
};

}  // namespace Modules::Client
