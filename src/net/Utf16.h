/// Converting between UTF-8 text and little-endian UTF-16 bytes. What is malformed becomes U+FFFD.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Modules::Network::Util {

std::string FromUtf16(std::span<const uint8_t> bytes);
std::vector<uint8_t> ToUtf16(std::string_view text);

}  // namespace Modules::Network::Util
