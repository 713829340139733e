/*
 * Passes calls on to the party's functions in one stored table; a null function gives room 0 or
 * drops the notice.
 */
#include "commons/player/PartyRoomView.h"

namespace Modules::PartyRoomView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

uint32_t OwnRoomID() {
    return g_source.ownRoomID ? g_source.ownRoomID() : 0;
}

void PlayerCame(uint32_t roleID) {
    if (g_source.playerCame) g_source.playerCame(roleID);
}

void PlayerLeft(uint32_t roleID) {
    if (g_source.playerLeft) g_source.playerLeft(roleID);
}

}  // namespace Modules::PartyRoomView
