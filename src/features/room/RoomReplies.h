/// How the room's requests wait for their replies and show a refusal. The handlers take any reply with a result code.
#pragma once

#include "engine/text/Localization.h"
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

inline constexpr auto TipRefusal = [](const auto& reply) {
    if (reply.m_nMsgCode != 0) UI::UIMessageMgr::ShowMessageTips(Localize(std::to_string(reply.m_nMsgCode)));
};

inline constexpr auto BoxRefusal = [](const auto& reply) {
    if (reply.m_nMsgCode != 0) UI::UIMessageMgr::ShowMessageBoxOnlyOK(Localize(std::to_string(reply.m_nMsgCode)));
};

inline constexpr auto LowerAndTip = [](const auto& reply) {
    LowerMask();
    TipRefusal(reply);
};

inline constexpr auto LowerAndBox = [](const auto& reply) {
    LowerMask();
    BoxRefusal(reply);
};

}  // namespace Modules::RoomReplies
