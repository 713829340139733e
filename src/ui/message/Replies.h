/// How the reply to a request that raised the wait mask begins:
///
///     if (!AcceptReply(msg.m_nMsgCode)) return;
#pragma once

#include <cstdint>

namespace Modules {

enum class RefusalAs { Tip, Box };

/// Lowers the wait mask. A result code other than 0 is a refusal, whose text is shown.
bool AcceptReply(uint32_t code, RefusalAs shownAs = RefusalAs::Tip);
/// The same for a request that raised no mask.
bool AcceptCode(uint32_t code, RefusalAs shownAs = RefusalAs::Tip);

}  // namespace Modules
