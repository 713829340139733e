/// Builds the sentences of which the server sends only a code and parameters: @@1{"code":1001,"param":["@@Item5"]}.
#pragma once

#include <string>
#include <string_view>

namespace Common::Utility {

/// The prefix of a server text that carries a code.
inline constexpr std::string_view StartCode = "@@1";

/// The code's translated template, filled in; any other text comes back as it is. A parameter without a marker shows
/// literally. Never throws: a fault is logged and gives the bare template or, without a code, `txt`.
std::string ParsingMsgCode(std::string_view txt);

}  // namespace Common::Utility
