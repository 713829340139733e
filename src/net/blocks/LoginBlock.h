/// The login block: accounts, the heartbeat, lines and charge checks.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct LoginMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ACCOUNT> {
    Slot<struct GameMsg_S2C_LoginResult> loginResultCallback;
    Slot<struct GameMsg_S2C_CreateAccountResult> createAccountResultCallback;
    Slot<struct GameMsg_HeartBeatRequest> pushMsgHeartBeatRequest;
    Slot<struct GameMsg_Account_S2C_GetGameServersInfoRes> OnGetServersInfoRet;
    Slot<struct GameMsg_S2C_CheckChargeRes> OnCheckChargeRes;
    Slot<struct GameMsg_S2C_CancelChargeRes> OnCancelChargeRes;
};

class LoginOperations {
    using Slots = LoginMsgProcesser;

public:
    Request<struct GameMsg_C2S_Login, &Slots::loginResultCallback> SendMsgLoginSystemReqLogin;
    Request<struct GameMsg_C2S_CreateAccount, &Slots::createAccountResultCallback> SendMsgLoginSystemCreateAccount;
    Request<struct GameMsg_HeartBeatResponse> SendMsgLoginHeartBeatResponse;
    Request<struct GameMsg_Account_C2S_GetGameServersInfo, &Slots::OnGetServersInfoRet> SendMsgGetGameServersInfo;
    Request<struct GameMsg_C2S_Logout> SendMsgLogout;
    Request<struct GameMsg_C2S_CheckCharge, &Slots::OnCheckChargeRes> SendMsgCheckCharge;
    Request<struct GameMsg_C2S_CancelCharge, &Slots::OnCancelChargeRes> SendMsgChancelCharge;

    Push<&Slots::pushMsgHeartBeatRequest> RegPushMsgLoginHeartBeatRequest;

    template <class Nothing = std::nullptr_t>
    void RemoveAllLoginRegisterMsg() const {
        RegPushMsgLoginHeartBeatRequest(Nothing());
    }
};

}  // namespace Modules::Network
