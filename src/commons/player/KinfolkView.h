/// What the friend feature asks of the local player's kinfolk, which the family keeps, and what it tells the family
/// when a friend goes or is black-listed. The family says once, as the program starts, where they are read and told,
/// so the friends name no feature.
#pragma once

#include <cstdint>
#include <optional>

namespace Modules::KinfolkView {

/// What a friend's cell shows of a kin relation.
struct Badge {
    /// 1 is the couple.
    uint8_t relationType = 0;
    uint8_t level = 0;
};

/// Until it is given, nobody is kin and nothing is told.
struct Source {
    bool (*isKinfolk)(uint32_t roleID) = nullptr;
    std::optional<Badge> (*badgeOf)(uint32_t roleID) = nullptr;
    void (*friendRemoved)(uint32_t roleID) = nullptr;
    void (*removedAsFriend)(uint32_t roleID) = nullptr;
    void (*blackListed)(uint32_t roleID) = nullptr;
};

void ReadFrom(const Source& source);

bool IsKinfolk(uint32_t roleID);
/// None for somebody who is not kin.
std::optional<Badge> BadgeOf(uint32_t roleID);
/// The player removed the friend: a kin relation with them ends, and their invitation to be kin goes.
void FriendRemoved(uint32_t roleID);
/// The friend removed the player: their invitation to be kin goes.
void RemovedAsFriend(uint32_t roleID);
/// The player black-listed the role: their invitation to be kin and their confessions go.
void BlackListed(uint32_t roleID);

}  // namespace Modules::KinfolkView
