#include "engine/text/Markup.h"

#include <charconv>

#include "engine/base/Utf8.h"

namespace Engine {
namespace {

// The word joiner has no width and no shape, and no tag contains it.
constexpr char32_t kGuard = U'\u2060';
constexpr std::string_view kGuardBytes = "\u2060";

constexpr std::string_view kEndColor = "[-]";
constexpr std::string_view kBeginBold = "[b]";
constexpr std::string_view kEndBold = "[/b]";
constexpr size_t kColorTagLength = std::string_view("[RRGGBB]").size();

std::optional<uint32_t> ReadColorTag(std::string_view text) {
    if (text.size() < kColorTagLength || text[kColorTagLength - 1] != ']') return std::nullopt;
    const char* digitsEnd = text.data() + kColorTagLength - 1;
    uint32_t rgb = 0;
    if (std::from_chars(text.data() + 1, digitsEnd, rgb, 16).ptr != digitsEnd) return std::nullopt;
    return rgb;
}

/// The style in force at one place in a text.
struct OpenTags {
    std::vector<uint32_t> colors;
    bool bold = false;

    /// Obeys the tag at the start of `text` and returns its length, or 0 when there is none.
    size_t Obey(std::string_view text) {
        if (text.front() != '[') return 0;
        if (text.starts_with(kEndColor)) {
            if (!colors.empty()) colors.pop_back();
            return kEndColor.size();
        }
        if (text.starts_with(kBeginBold)) {
            bold = true;
            return kBeginBold.size();
        }
        if (text.starts_with(kEndBold)) {
            bold = false;
            return kEndBold.size();
        }
        const std::optional<uint32_t> rgb = ReadColorTag(text);
        if (!rgb) return 0;
        colors.push_back(*rgb);
        return kColorTagLength;
    }

    std::optional<uint32_t> Rgb() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }
};

}  // namespace

std::string Literal(std::string_view text) {
    if (text.empty()) return {};
    // The leading guard keeps the text from completing a tag or a mark that the text before it began.
    std::string guarded(kGuardBytes);
    for (const char byte : text) {
        guarded += byte;
        if (byte == '[' || byte == '#') guarded += kGuardBytes;
    }
    return guarded;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const StyledChar& character : ReadStyledText(text, true)) Utf8::Append(plain, character.code);
    return plain;
}

std::vector<StyledChar> ReadStyledText(std::string_view text, bool obeyTags) {
    std::vector<StyledChar> characters;
    ReadStyledText(text, obeyTags, characters);
    return characters;
}

void ReadStyledText(std::string_view text, bool obeyTags, std::vector<StyledChar>& characters) {
    characters.clear();
    characters.reserve(text.size());
    OpenTags tags;
    for (size_t offset = 0; offset < text.size();) {
        if (const size_t tagLength = obeyTags ? tags.Obey(text.substr(offset)) : 0) {
            offset += tagLength;
            continue;
        }
        const auto start = static_cast<uint32_t>(offset);
        const char32_t code = Utf8::Next(text, offset);
        if (code != kGuard) characters.push_back({code, start, tags.bold, tags.Rgb()});
    }
}

}  // namespace Engine
