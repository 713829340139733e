// The bingo part of the activity client system: lighting a cell, taking the lines and sending a gift. The replies
// change only the lit cells, the lines taken and the gifts sent; the board comes whole with each list of activities.
#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "features/activity/ClientActivity.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using UI::UIMessageMgr;

void ClientActivity::SendActivityBingoLightUp() {
    PATCHABLE(ClientActivity::SendActivityBingoLightUp);
    Net().SendActivityBingoLightUp(Masked, Bind(this, &ClientActivity::GetSendActivityBingoLightUpRes));
}

void ClientActivity::GetSendActivityBingoLightUpRes(const GameMsg_S2C_ActivityBingo_LightUpRes& msg) {
    PATCHABLE(ClientActivity::GetSendActivityBingoLightUpRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    if (msg.m_nPos >= CurLightTag.size()) return Log::Warning("bingo: cell {} is not on the board", msg.m_nPos);
    CurLightTag[msg.m_nPos] = '1';
    ComputBingoRedPoint();
    AnalyticsManager::Instance().Send_BingoLight(msg.m_nPos);
    Events().FireNow(this, GetSendActivityBingoLightUpResEventArgs::Create(msg.m_nPos));
}

void ClientActivity::SendActivityBingoGetReward() {
    PATCHABLE(ClientActivity::SendActivityBingoGetReward);
    Net().SendActivityBingoGetReward(Masked, Bind(this, &ClientActivity::GetSendActivityBingoGetRewardRes));
}

void ClientActivity::GetSendActivityBingoGetRewardRes(const GameMsg_S2C_ActivityBingo_GetRewardRes& msg) {
    PATCHABLE(ClientActivity::GetSendActivityBingoGetRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The old ids keep their places; the new ones follow in the reply's order, each once.
    std::vector<uint8_t>& taken = BingoData.m_setGotReward;
    for (const uint8_t id : msg.m_listRewardID) {
        if (std::ranges::count(taken, id) == 0) taken.push_back(id);
    }
    Events().FireNow(this, GetSendActivityBingoGetRewardResEventArgs::Create(msg.m_listRewardID));
}

void ClientActivity::SendActivityBingoSend(uint32_t roleId) {
    PATCHABLE(ClientActivity::SendActivityBingoSend, roleId);
    ComputBingoRedPoint();
    Net().SendActivityBingoSend(Masked, roleId, Bind(this, &ClientActivity::GetSendActivityBingoSendRes));
}

void ClientActivity::GetSendActivityBingoSendRes(const GameMsg_S2C_ActivityBingo_SendRes& msg) {
    PATCHABLE(ClientActivity::GetSendActivityBingoSendRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Eight bits: a count already at its top stays there rather than wrap to no gifts sent.
    if (BingoData.m_nSendCount < UINT8_MAX) ++BingoData.m_nSendCount;
    Events().FireNow(this, GetSendActivityBingoSendResEventArgs::Create());
    UIMessageMgr::ShowMessageTips(Localize("赠送成功"));
}

}  // namespace Modules::Client
