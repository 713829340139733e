/// What the platform SDK's answers come to.
#pragma once

#include <string>

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// `ClientLogin` now holds a sign-in with which it can log in to the game server.
struct SDKLoginSucEventArgs : EventOf<SDKLoginSucEventArgs> {};

/// The platform signed the player out while they were in the game.
struct SDKLogoutCallbackEventArgs : EventOf<SDKLogoutCallbackEventArgs> {};

struct BindAccountSucEventArgs : EventOf<BindAccountSucEventArgs> {};

struct GetPermissionCallbackEventArgs : EventOf<GetPermissionCallbackEventArgs> {
    bool IsOK = false;
    std::string PermissionName;
    FIELDS(IsOK, PermissionName)
};

}  // namespace Modules::Event
