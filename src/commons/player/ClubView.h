/// What other features read of the local player's dance club, which the club feature keeps. The club says once, as
/// the program starts, where it is read, so the readers name no feature. Joining and leaving are told by the events of
/// `ClubEvents.h`.
#pragma once

#include <cstdint>
#include <string>

#include "types/PlayerBaseInfo.h"

namespace Modules::ClubView {

/// Until it is given, the player is in no club.
struct Source {
    /// Null for none.
    const std::string* (*ownClubName)() = nullptr;
    /// 0 for none.
    uint32_t (*ownClubID)() = nullptr;
    /// Whether the player has been in the club long enough to sail its yacht.
    bool (*canPlayYacht)() = nullptr;
    /// A member of the own club; null for somebody who is not in it. The record is the club's live one.
    const Common::PlayerBaseInfo* (*member)(uint32_t roleID) = nullptr;
    /// The name of the post that a member of the own club holds, as the club calls it; empty for somebody not in it.
    std::string (*memberPostName)(uint32_t roleID) = nullptr;
};

void ReadFrom(const Source& source);

/// The name of the club that the local player is in; null for none.
const std::string* OwnClubName();
bool InClub();
uint32_t OwnClubID();
bool CanPlayYacht();
const Common::PlayerBaseInfo* Member(uint32_t roleID);
std::string MemberPostName(uint32_t roleID);

}  // namespace Modules::ClubView
