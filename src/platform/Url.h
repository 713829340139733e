/// Reading and writing the pieces of a URL.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrlText(std::string_view text);
/// The same, keeping the "/" between segments.
std::string EscapeUrlPath(std::string_view path);

/// In lower case; empty when the URL names none.
std::string SchemeOf(std::string_view url);
/// Also accepts an address with no scheme. Empty when the text is no URL.
std::string HostOf(std::string_view url);

bool IsLoopbackHost(std::string_view host);

}  // namespace Platform
