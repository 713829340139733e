/// How the room's requests show a refusal. The handlers take any reply with a result code.
#pragma once

#include "ui/message/Replies.h"

namespace Modules::RoomReplies {

inline constexpr auto TipRefusal = [](const auto& reply) { AcceptCode(reply.m_nMsgCode); };
inline constexpr auto BoxRefusal = [](const auto& reply) { AcceptCode(reply.m_nMsgCode, RefusalAs::Box); };

}  // namespace Modules::RoomReplies
