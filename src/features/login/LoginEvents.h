/// The events of the way in, from the login window to the role's arrival, whose last steps the player fires from below
/// the features. All are fired at once.
#pragma once

#include <memory>
#include <string>

#include "commons/player/PlayerEvents.h"
#include "core/event/GameEventArgs.h"
#include "features/login/ClientServerData.h"

namespace Modules::Event {

/// What the login window shows.
enum class LoginWndState : uint8_t { Main, LoginOverMain, ServerList, Register, Login, SDKLogin };

struct ChangeLoginStateEventArgs : EventOf<ChangeLoginStateEventArgs> {
    LoginWndState LoginState = LoginWndState::Main;
    FIELDS(LoginState)
};

/// A panel asks the login window to connect, and then to log in or to register.
struct StartLoginEventArgs : EventOf<StartLoginEventArgs> {
    bool IsRegisterAccount = false;
    FIELDS(IsRegisterAccount)
};

struct LoginResEventArgs : EventOf<LoginResEventArgs> {
    uint32_t Code = 0;
    FIELDS(Code)
};

struct CreateAccountResEventArgs : EventOf<CreateAccountResEventArgs> {
    bool IsCreateSuc = false;
    /// The result code in decimal.
    std::string StrError;
    FIELDS(IsCreateSuc, StrError)
};

struct GetServerLinesInfoResEventArgs : EventOf<GetServerLinesInfoResEventArgs> {};

struct SelectServerEventArgs : EventOf<SelectServerEventArgs> {
    std::shared_ptr<Client::ClientServerData> ServerData;
    FIELDS(ServerData)
};

}  // namespace Modules::Event
