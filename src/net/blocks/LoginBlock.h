/// The login block: accounts, the heartbeat, lines and charge checks.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Carries login, logout, charge checks and the heartbeat for the account block, as callable
// members plus one method that resets the heartbeat handler.
struct LoginMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ACCOUNT> {};

class LoginOperations {
public:
    Request<struct GameMsg_C2S_Login, struct GameMsg_S2C_LoginResult> SendMsgLoginSystemReqLogin;
    Request<struct GameMsg_C2S_CreateAccount, struct GameMsg_S2C_CreateAccountResult> SendMsgLoginSystemCreateAccount;
    // The server asks and the client answers: the request comes in through
    // RegPushMsgLoginHeartBeatRequest, and this sends the response, with no reply type.
    Request<struct GameMsg_HeartBeatResponse> SendMsgLoginHeartBeatResponse;
    Request<struct GameMsg_Account_C2S_GetGameServersInfo, struct GameMsg_Account_S2C_GetGameServersInfoRes>
        SendMsgGetGameServersInfo;
    Request<struct GameMsg_C2S_Logout> SendMsgLogout;
    Request<struct GameMsg_C2S_CheckCharge, struct GameMsg_S2C_CheckChargeRes> SendMsgCheckCharge;
    Request<struct GameMsg_C2S_CancelCharge, struct GameMsg_S2C_CancelChargeRes> SendMsgChancelCharge;

    Push<struct GameMsg_HeartBeatRequest> RegPushMsgLoginHeartBeatRequest;
    /// A result that no login of this client waits for.
    Push<struct GameMsg_S2C_LoginResult> RegPushMsgLoginResult;

    // Nothing() yields a null pointer, which goes to the heartbeat registration alone;
    // RegPushMsgLoginResult is not touched. Being a template delays that call's checks until the
    // method is used.
    template <class Nothing = std::nullptr_t>
    void RemoveAllLoginRegisterMsg() const {
        RegPushMsgLoginHeartBeatRequest(Nothing());
    }
};

}  // namespace Modules::Network
