/// Each role's friends and the applications that wait for it, kept in the order they came, and what friends see of
/// each other: `role.Section<Friends>()`.
#pragma once

#include <vector>

#include "features/friend/FriendRecords.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct FriendLink {
    uint32_t roleId = 0;
    /// Server seconds.
    uint32_t joinTime = 0;
    /// When this role last sent that friend gold.
    uint32_t sendGoldTime = 0;
    FIELDS(roleId, joinTime, sendGoldTime)
};

struct Friends {
    static constexpr const char* kSection = "friends";
    std::vector<FriendLink> friends;
    /// The players who have applied to this role, oldest first.
    std::vector<uint32_t> applicants;
    /// Gold gifts sent on `goldDay`, the server day counted from 1970.
    uint32_t goldSent = 0;
    uint32_t goldDay = 0;
    /// Where the role last said it was; none until it does.
    bool hasPosition = false;
    Common::CRoleGPSPosition position;
    FIELDS(friends, applicants, goldSent, goldDay, hasPosition, position)

    FriendLink* Find(uint32_t roleId);
    bool IsFriend(uint32_t roleId) { return Find(roleId) != nullptr; }
    bool HasApplied(uint32_t roleId) const;
};

/// What `viewer` sees of a friend.
Common::CFriendBaseInfo FriendInfoOf(Game& game, Role& role, const FriendLink& link);
/// Where the role is: offline, idle in a social scene, in a dance room or a party room.
Common::EFriendState StateOf(Game& game, uint32_t roleId);
/// Tells the friends whose clients hold their list what the role's record shows now, when its name, level, VIP, name
/// colour or head have changed since they were told.
void TellFriendsOfRecord(Game& game, Role& role);
/// Makes the two friends, and tells whoever of them is online.
void Befriend(Game& game, Role& a, Role& b);
/// Has `applicant` apply to `target` as a client would; 0 or the refusal's code.
uint32_t Apply(Game& game, Role& applicant, Role& target);

}  // namespace Sandbox
