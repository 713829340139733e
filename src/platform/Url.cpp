/*
 * Percent-encodes text for URLs with its own escaper and reads hosts with libcurl's URL parser.
 */
#include "platform/Url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>
#include <memory>

namespace Platform {
namespace {

bool IsAsciiAlphanumeric(unsigned char c) {
    // Above 0x7F the answer of `isalnum` depends on the locale; the test keeps such bytes escaped.
    return c < 0x80 && std::isalnum(c);
}

std::string Escape(std::string_view text, std::string_view keptMarks) {
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiAlphanumeric(c) || keptMarks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps a negative char at two digits: "é" in UTF-8, bytes C3 A9, becomes
            // %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string EscapeUrlText(std::string_view text) {
    return Escape(text, "-._~");
}

std::string EscapeUrlPath(std::string_view path) {
    return Escape(path, "-._~/");
}

std::string SchemeOf(std::string_view url) {
    const size_t end = url.find("://");
    if (end == std::string_view::npos) return {};
    std::string scheme(url.substr(0, end));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

std::string HostOf(std::string_view url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return {};
    char* part = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) return {};
    // Copied before libcurl's own allocation is freed.
    std::string host = part;
    curl_free(part);
    return host;
}

bool IsLoopbackHost(std::string_view host) {
    // IPv6 is matched in brackets, the form in which libcurl returns such a host.
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

}  // namespace Platform
