/*
 * Passes questions and requests about friends and the black list on to the functions of one stored
 * table. With a null function a question answers false and a request is dropped.
 */
#include "commons/player/FriendsView.h"

namespace Modules::FriendsView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    // Replaces the whole table; nothing of an earlier one remains.
    g_source = source;
}

bool IsFriend(uint32_t roleID) {
    return g_source.isFriend && g_source.isFriend(roleID);
}

bool IsBlackListed(uint32_t roleID) {
    return g_source.isBlackListed && g_source.isBlackListed(roleID);
}

void ApplyFor(uint32_t roleID, SexType sex, const std::string& name) {
    if (g_source.applyFor) g_source.applyFor(roleID, sex, name);
}

void BlackList(uint32_t roleID, const std::string& name) {
    if (g_source.blackList) g_source.blackList(roleID, name);
}

void Forgive(uint32_t roleID) {
    if (g_source.forgive) g_source.forgive(roleID);
}

}  // namespace Modules::FriendsView
