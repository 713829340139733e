/*
 * Passes calls on to functions held in two tables, one for opening windows and one for the kin. A
 * call whose function is null does nothing, or answers false or no badge.
 */
#include "commons/player/FamilyView.h"

namespace Modules::FamilyView {
namespace {

Source g_source;
KinSource g_kin;

}  // namespace

void ReadFrom(const Source& source) {
    // The whole table is replaced, so a function left null in `source` is switched off even if an
    // earlier table had it.
    g_source = source;
}

void OpenOwnKin() {
    if (g_source.openOwnKin) g_source.openOwnKin();
}

void OpenKinOf(std::shared_ptr<Client::ClientPlayerData> player) {
    if (g_source.openKinOf) g_source.openKinOf(std::move(player));
}

void OpenLoveLetters() {
    if (g_source.openLoveLetters) g_source.openLoveLetters();
}

void ReadKinFrom(const KinSource& source) {
    g_kin = source;
}

bool IsKinfolk(uint32_t roleID) {
    return g_kin.isKinfolk && g_kin.isKinfolk(roleID);
}

std::optional<Badge> BadgeOf(uint32_t roleID) {
    return g_kin.badgeOf ? g_kin.badgeOf(roleID) : std::nullopt;
}

void FriendRemoved(uint32_t roleID) {
    if (g_kin.friendRemoved) g_kin.friendRemoved(roleID);
}

void RemovedAsFriend(uint32_t roleID) {
    if (g_kin.removedAsFriend) g_kin.removedAsFriend(roleID);
}

void BlackListed(uint32_t roleID) {
    if (g_kin.blackListed) g_kin.blackListed(roleID);
}

}  // namespace Modules::FamilyView
