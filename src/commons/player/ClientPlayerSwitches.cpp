/*
 * Holds the role's switches and gathers changes into batches for the server. Setting a switch
 * changes the live map at once and notes the difference in a second map; Update sends that map
 * when its time is up, and sending empties it.
 */
#include "commons/player/ClientPlayerSwitches.h"

#include "commons/player/PlayerMessages.h"
#include "core/script/Patchable.h"
#include "engine/scene/Time.h"
#include "net/NetworkModule.h"

namespace Modules::Client {

namespace {

constexpr double kSwitchBatchSeconds = 2;

}  // namespace

REFLECT(ClientPlayerSwitches);

void ClientPlayerSwitches::Update() {
    PATCHABLE(ClientPlayerSwitches::Update);
    // The time runs from the first change and later ones don't extend it: changes at 10 and 11.5
    // seconds both leave with the first Update after 12.
    if (bSwitchChange && Time::Now() - switchChangeTime > kSwitchBatchSeconds) SendMsgPlayerSwitch();
}

// Changes still waiting are dropped, not sent.
void ClientPlayerSwitches::Clear() {
    PATCHABLE(ClientPlayerSwitches::Clear);
    dicPlayerSwitch.clear();
    recordSwitchDic.clear();
    bSwitchChange = false;
    switchChangeTime = 0;
}

bool ClientPlayerSwitches::HasPlayerSwitchType(EPlayerSwitch type) const {
    PATCHABLE(ClientPlayerSwitches::HasPlayerSwitchType, type);
    return dicPlayerSwitch.contains(type);
}

bool ClientPlayerSwitches::IsOpenPlayerSwitch(EPlayerSwitch type) const {
    PATCHABLE(ClientPlayerSwitches::IsOpenPlayerSwitch, type);
    return HasPlayerSwitchType(type) && dicPlayerSwitch.at(type);
}

void ClientPlayerSwitches::SetPlayerSwitch(EPlayerSwitch type, bool open) {
    PATCHABLE(ClientPlayerSwitches::SetPlayerSwitch, type, open);
    // An unknown switch reads as off, so turning it off stops here and leaves it unknown.
    if (IsOpenPlayerSwitch(type) == open) return;
    dicPlayerSwitch[type] = open;
    // A switch has two states, so a second change before sending restores what the server already
    // has, and nothing needs to be sent for it. The timer keeps running.
    const bool undoesWaitingChange = recordSwitchDic.erase(type) != 0;
    if (undoesWaitingChange) return;

    recordSwitchDic[type] = open;
    if (!std::exchange(bSwitchChange, true)) switchChangeTime = Time::Now();
}

void ClientPlayerSwitches::SendMsgPlayerSwitch() {
    PATCHABLE(ClientPlayerSwitches::SendMsgPlayerSwitch);
    // The map is empty when every waiting change was undone; then only the timer is reset.
    if (!recordSwitchDic.empty()) Net().SendMsgUpdatePlayerSwitch(recordSwitchDic);
    recordSwitchDic.clear();
    bSwitchChange = false;
    switchChangeTime = 0;
}

}  // namespace Modules::Client
