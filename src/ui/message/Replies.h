/// How a reply with a result code begins; a request sent `Masked` has already lowered its wait mask:
///
///     if (!AcceptCode(msg.m_nMsgCode)) return;
#pragma once

#include <cstdint>

namespace Modules {

enum class RefusalAs { Tip, Box };

/// A result code other than 0 is a refusal, whose text is shown.
bool AcceptCode(uint32_t code, RefusalAs shownAs = RefusalAs::Tip);

}  // namespace Modules
