/*
 * Forwards each question about the player's club to the function registered for it, and answers as
 * for a player without a club while there is none.
 */
#include "commons/player/ClubView.h"

namespace Modules::ClubView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

const std::string* OwnClubName() {
    return g_source.ownClubName ? g_source.ownClubName() : nullptr;
}

// Membership hangs on the name pointer, so a club with an empty name still counts.
bool InClub() {
    return OwnClubName() != nullptr;
}

uint32_t OwnClubID() {
    return g_source.ownClubID ? g_source.ownClubID() : 0;
}

bool CanPlayYacht() {
    return g_source.canPlayYacht && g_source.canPlayYacht();
}

const Common::PlayerBaseInfo* Member(uint32_t roleID) {
    return g_source.member ? g_source.member(roleID) : nullptr;
}

std::string MemberPostName(uint32_t roleID) {
    return g_source.memberPostName ? g_source.memberPostName(roleID) : std::string();
}

}  // namespace Modules::ClubView
