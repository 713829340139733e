/// The pet records of the wire: one pet, one workshop job and one of the player's pets helping in a friend's workshop.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Fields.h"

namespace Modules::Network {

/// One pet of the player. A player has at most one pet of each kind, so the kind's id names the pet.
struct PetBase {
    uint8_t m_nSpriteID = 0;
    /// 4 is the full star.
    uint8_t m_nStarLevel = 0;
    uint16_t m_nLevel = 0;
    uint32_t m_nExp = 0;
    /// At most the pet row's `f_MoodValue`.
    uint16_t m_nMoodValue = 0;
    /// Server seconds; a time not later than the clock means the pet is idle.
    uint32_t m_nWorkEndTime = 0;
    /// Empty for the pet row's own name.
    std::string m_strName;
    FIELDS(m_nSpriteID, m_nStarLevel, m_nLevel, m_nExp, m_nMoodValue, m_nWorkEndTime, m_strName)

    bool operator==(const PetBase&) const = default;
};

/// One job of a workshop. The workshop id is also the workshop's 1-based place in the workshop windows.
struct PetWorkShopBase {
    uint8_t m_nWorkShpID = 0;
    /// 0 when nobody works there.
    uint8_t m_nWorkingSprite = 0;
    /// That pet's star, for its icon and model.
    uint8_t m_nSpriteStar = 0;
    /// Server seconds.
    uint32_t m_nWorkEndTime = 0;
    FIELDS(m_nWorkShpID, m_nWorkingSprite, m_nSpriteStar, m_nWorkEndTime)

    bool operator==(const PetWorkShopBase&) const = default;
};

/// One of the player's pets at a helper's place of a friend's workshop: the workshop id is then an assist row's.
struct PetAssistWorkShop : PetWorkShopBase {
    uint32_t m_nFriendID = 0;
    /// Rewards earned and not collected; while there are some, one can be collected although the job still runs.
    uint8_t m_nAccumRewardCount = 0;
    FIELDS(m_nWorkShpID, m_nWorkingSprite, m_nSpriteStar, m_nWorkEndTime, m_nFriendID, m_nAccumRewardCount)

    bool operator==(const PetAssistWorkShop&) const = default;
};

}  // namespace Modules::Network
