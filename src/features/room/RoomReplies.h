/// How the room's requests wait for their replies and show a refusal. The handlers take any reply with a result code.
#pragma once

#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::RoomReplies {

inline void RaiseMask() {
    UI::UIMessageMgr::ShowMsgWait(true);
}

inline void LowerMask() {
    UI::UIMessageMgr::ShowMsgWait(false);
}

/// For a push that answers a request only when one is outstanding.
inline void LowerMaskIfAsked(bool& asked) {
    if (std::exchange(asked, false)) LowerMask();
}

inline constexpr auto TipRefusal = [](const auto& reply) { AcceptCode(reply.m_nMsgCode); };
inline constexpr auto BoxRefusal = [](const auto& reply) { AcceptCode(reply.m_nMsgCode, RefusalAs::Box); };
inline constexpr auto LowerAndTip = [](const auto& reply) { AcceptReply(reply.m_nMsgCode); };
inline constexpr auto LowerAndBox = [](const auto& reply) { AcceptReply(reply.m_nMsgCode, RefusalAs::Box); };

}  // namespace Modules::RoomReplies
