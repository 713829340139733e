/// What the features below the family ask of it: the windows that the player pages open (the own kin, another player's
/// kin and the love letters), and the local player's kin, which the friends read and tell of a friend who goes or is
/// black-listed. The family says once, as the program starts, how they open and where the kin are read and told, so
/// those features name no other.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace Modules::Client {
class ClientPlayerData;
}

namespace Modules::FamilyView {

/// Until it is given, the buttons open nothing.
struct Source {
    void (*openOwnKin)() = nullptr;
    void (*openKinOf)(std::shared_ptr<Client::ClientPlayerData> player) = nullptr;
    void (*openLoveLetters)() = nullptr;
};

void ReadFrom(const Source& source);

void OpenOwnKin();
/// The kin of the player of that record.
void OpenKinOf(std::shared_ptr<Client::ClientPlayerData> player);
void OpenLoveLetters();

/// What a friend's cell shows of a kin relation.
struct Badge {
    /// 1 is the couple.
    uint8_t relationType = 0;
    uint8_t level = 0;
};

/// Until it is given, nobody is kin and nothing is told.
struct KinSource {
    bool (*isKinfolk)(uint32_t roleID) = nullptr;
    std::optional<Badge> (*badgeOf)(uint32_t roleID) = nullptr;
    void (*friendRemoved)(uint32_t roleID) = nullptr;
    void (*removedAsFriend)(uint32_t roleID) = nullptr;
    void (*blackListed)(uint32_t roleID) = nullptr;
};

void ReadKinFrom(const KinSource& source);

bool IsKinfolk(uint32_t roleID);
/// None for somebody who is not kin.
std::optional<Badge> BadgeOf(uint32_t roleID);
/// The player removed the friend: a kin relation with them ends, and their invitation to be kin goes.
void FriendRemoved(uint32_t roleID);
/// The friend removed the player: their invitation to be kin goes.
void RemovedAsFriend(uint32_t roleID);
/// The player black-listed the role: their invitation to be kin and their confessions go.
void BlackListed(uint32_t roleID);

}  // namespace Modules::FamilyView
