/*
 * Swaps ports by plain text search, without parsing the JSON, so each port is matched together
 * with the text round it.
 */
#include "sandbox/server/Addresses.h"

#include <fmt/format.h>

namespace Sandbox {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string WithPorts(std::string json, Ports ports) {
    ReplaceAll(json, fmt::format("127.0.0.1:{}", kPublishedPorts.web), fmt::format("127.0.0.1:{}", ports.web));
    if (ports.messaging != 0) {
        ReplaceAll(json, fmt::format("127.0.0.1:{}", kPublishedPorts.messaging),
                   fmt::format("127.0.0.1:{}", ports.messaging));
    }
    // The quotes are part of the match, so 47301 as a bare number or inside a longer text stays.
    ReplaceAll(json, fmt::format("\"{}\"", kPublishedPorts.game), fmt::format("\"{}\"", ports.game));
    return json;
}

}  // namespace Sandbox
