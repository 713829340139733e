/*
 * Reads the icon style sheet into a map from icon names to code points, which `CodePoint`
 * searches; a name that the map lacks fails at the place that wrote it.
 */
#include "tools/content/texts/Fonts.h"

#include <charconv>

#include <fmt/format.h>

namespace Content {
namespace {

constexpr const char* kIconStyleSheet = "/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css";

}  // namespace

IconNames IconNames::Load(Reader& reader) {
    // Each icon has a rule:  .material-icons.name:before { content: "\e5cd"; }
    constexpr std::string_view kRuleEnd = ":before";
    const std::string sheet = reader.Read(kIconStyleSheet);

    IconNames names;
    for (size_t end = sheet.find(kRuleEnd); end != std::string::npos; end = sheet.find(kRuleEnd, end + 1)) {
        // The last dot before `:before` starts the icon's own class, so `.material-icons.name`
        // gives `name`.
        const size_t start = sheet.rfind('.', end) + 1;
        const size_t digits = sheet.find('\\', end) + 1;
        uint32_t codePoint = 0;
        // Parsing stops at the first character that is no hex digit, so `e5cd"` gives 0xE5CD.
        std::from_chars(sheet.data() + digits, sheet.data() + sheet.size(), codePoint, 16);
        names.m_codePoints.emplace(sheet.substr(start, end - start), codePoint);
    }
    return names;
}

char32_t IconNames::CodePoint(const Source& name) const {
    const auto found = m_codePoints.find(name.Text());
    if (found != m_codePoints.end()) return found->second;
    name.Fail(fmt::format("there is no icon '{}'; the names are in {}", name.Text(), kIconStyleSheet));
}

}  // namespace Content
