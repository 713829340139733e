/*
 * Passes calls about kin on to the functions of one stored table, which `ReadFrom` replaces as a
 * whole. Each function is tested by itself, so a table may be filled in part without a null call.
 */
#include "commons/player/KinfolkView.h"

namespace Modules::KinfolkView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

bool IsKinfolk(uint32_t roleID) {
    return g_source.isKinfolk && g_source.isKinfolk(roleID);
}

std::optional<Badge> BadgeOf(uint32_t roleID) {
    return g_source.badgeOf ? g_source.badgeOf(roleID) : std::nullopt;
}

void FriendRemoved(uint32_t roleID) {
    if (g_source.friendRemoved) g_source.friendRemoved(roleID);
}

void RemovedAsFriend(uint32_t roleID) {
    if (g_source.removedAsFriend) g_source.removedAsFriend(roleID);
}

void BlackListed(uint32_t roleID) {
    if (g_source.blackListed) g_source.blackListed(roleID);
}

}  // namespace Modules::KinfolkView
