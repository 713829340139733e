// The angel box's part of the activity client system: the pool and the codes that the window asks for, the new code
// that each purchase brings, and the purchases counted against the box's limit.
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "net/NetworkModule.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

void ClientActivity::SendGetAngelBoxGetGemCount() {
    PATCHABLE(ClientActivity::SendGetAngelBoxGetGemCount);
    Net().SendGetAngelBoxGemCount(Masked, Bind(this, &ClientActivity::SendGetAngelBoxGetGemCountcRes));
}

void ClientActivity::SendGetAngelBoxGetGemCountcRes(const GameMsg_S2C_ActivityAngelBox_GetGemCountRes& msg) {
    PATCHABLE(ClientActivity::SendGetAngelBoxGetGemCountcRes, msg);
    ActivityAngelBoxData.AllGemCount = msg.m_nCurrentGemCount;
    ActivityAngelBoxData.CurrentCodeTotalCount = msg.m_nCurrentCodeTotalCount;
    Events().FireNow(this, ActivityAngelBoxGetGemCountResEventArgs::Create());
}

void ClientActivity::SendGetAngelBoxCode() {
    PATCHABLE(ClientActivity::SendGetAngelBoxCode);
    Net().SendAngelBoxGetCode(Masked, Bind(this, &ClientActivity::SendGetAngelBoxCodeRes));
}

void ClientActivity::SendGetAngelBoxCodeRes(const GameMsg_S2C_ActivityAngelBox_GetCodeRes& msg) {
    PATCHABLE(ClientActivity::SendGetAngelBoxCodeRes, msg);
    ActivityAngelBoxData.CurrentLotteryCodeList = msg.m_setCurrentLotteryCode;
    ActivityAngelBoxData.LastLotteryCodeList = msg.m_setLastLotteryCode;
    ActivityAngelBoxData.WinningCodeList = msg.m_setWinningCode;
    Events().FireNow(this, AngelBoxGetCodeResArgs::Create());
}

void ClientActivity::PushActivityAngelBoxNewCode(const GameMsg_S2C_ActivityAngelBox_NotifyNewCode& msg) {
    PATCHABLE(ClientActivity::PushActivityAngelBoxNewCode, msg);
    ActivityAngelBoxData.CurrentLotteryCodeList.push_back(msg.m_nNewCode);
    ActivityAngelBoxData.AllGemCount = msg.m_nCurrentGemCount;
    Events().FireNow(this, AngelBoxGetCodeResArgs::Create());
}

void ClientActivity::AngelBoxRechargeBack() {
    PATCHABLE(ClientActivity::AngelBoxRechargeBack);
    // Eight bits: a count already at the top stays there rather than wrap to no purchases.
    if (ActivityAngelBoxData.m_nBuyCount < UINT8_MAX) ++ActivityAngelBoxData.m_nBuyCount;
    Events().FireNow(this, CommonActivityRechargeEventArgs::Create(EActivityType::eLuckyBox));
}

}  // namespace Modules::Client
