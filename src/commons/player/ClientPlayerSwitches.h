/// The settings that the server keeps for the local player's role. A change holds at once; the server hears of all
/// changes together, two seconds after the first.
#pragma once

#include "commons/player/PlayerSwitch.h"
#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Modules::Client {

class ClientPlayerSwitches final : public Object {
    REFLECTED(ClientPlayerSwitches, Object)

    bool HasPlayerSwitchType(EPlayerSwitch type) const;
    /// An unknown switch is off.
    bool IsOpenPlayerSwitch(EPlayerSwitch type) const;
    void SetPlayerSwitch(EPlayerSwitch type, bool open);
    void SendMsgPlayerSwitch();

private:
    friend class ClientPlayer;

    /// Sends the changes once their two seconds have passed.
    void Update();
    void Clear();

    PlayerSwitches dicPlayerSwitch;
    /// The changes that the server has not heard of, and the game time of the first.
    PlayerSwitches recordSwitchDic;
    bool bSwitchChange = false;
    double switchChangeTime = 0;

    FIELDS(dicPlayerSwitch)
};

}  // namespace Modules::Client
