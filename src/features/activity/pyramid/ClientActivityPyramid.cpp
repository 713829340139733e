// The pyramid's part of the activity client system: its draws and resets, and their replies.
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "features/activity/ClientActivity.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

// The cost does not go into the request; it rides along in the reply's callback, where
// OnActivityPyramidDrawRes needs it for analytics.
void ClientActivity::SendActivityPyramidDrawSend(int32_t cost) {
    PATCHABLE(ClientActivity::SendActivityPyramidDrawSend, cost);
    Net().SendActivityPyramidDraw(Masked, WithContext(Bind(this, &ClientActivity::OnActivityPyramidDrawRes), cost));
}

// Books a win in a fixed order. The record takes the slot before the event goes out, because the
// window's DrawSuccess prices the next draw from the draw count and rolls over the slots left.
void ClientActivity::OnActivityPyramidDrawRes(const GameMsg_S2C_ActivityPyramid_DrawRes& msg, int32_t cost) {
    PATCHABLE(ClientActivity::OnActivityPyramidDrawRes, msg, cost);
    // A code that is not accepted ends here, with the record as it was and no event.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // A slot outside the ten is no win: the next list tells what the server counted.
    if (msg.m_nPos >= ActivityPyramid::kSlots) return Log::Error("pyramid: the server names slot {}", msg.m_nPos);
    AnalyticsManager::Instance().Send_Pyramid(static_cast<uint32_t>(cost), msg.m_nPos);
    ActivityPyramidData.ReceiveReward(msg.m_nPos);
    Events().FireNow(this, ActivityPyramid_DrawResEventArgs::Create(msg.m_nPos));
}

void ClientActivity::SendActivityPyramidResetSend() {
    PATCHABLE(ClientActivity::SendActivityPyramidResetSend);
    Net().SendActivityPyramidReset(Masked, Bind(this, &ClientActivity::OnActivityPyramidResetRes));
}

// The record is emptied before the event, since the window's ResetState redraws the marks, the
// price and the button from it. A refused reset changes neither.
void ClientActivity::OnActivityPyramidResetRes(const GameMsg_S2C_ActivityPyramid_ResetRes& msg) {
    PATCHABLE(ClientActivity::OnActivityPyramidResetRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    ActivityPyramidData.Reset();
    Events().FireNow(this, ActivityPyramidResetResEventArgs::Create());
}

}  // namespace Modules::Client
