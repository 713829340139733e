/*
 * Converts between UTF-8 text and UTF-16 bytes, low byte first, one character at a time. FromUtf16
 * joins surrogate pairs and puts the replacement character in place of what it cannot pair, while
 * ToUtf16 splits characters from 0x10000 up into such pairs.
 */
#include "net/Utf16.h"

#include "engine/base/Utf8.h"

namespace Modules::Network::Util {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPairedCharacter = 0x10000;

bool IsAmong(char32_t unit, char32_t surrogates) {
    return unit >= surrogates && unit < surrogates + kSurrogateCount;
}

void AppendUnit(std::vector<uint8_t>& bytes, char32_t unit) {
    bytes.push_back(static_cast<uint8_t>(unit));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
}

}  // namespace

std::string FromUtf16(std::span<const uint8_t> bytes) {
    // Past the end, or with only one byte left, the unit reads as 0, which is no surrogate, so
    // looking ahead needs no bounds check of its own.
    const auto unitAt = [&](size_t i) -> char32_t { return i + 1 < bytes.size() ? bytes[i] | bytes[i + 1] << 8 : 0; };
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        char32_t character = unitAt(i);
        if (IsAmong(character, kHighSurrogates) && IsAmong(unitAt(i + 2), kLowSurrogates)) {
            i += 2;
            character =
                kFirstPairedCharacter + (character - kHighSurrogates) * kSurrogateCount + unitAt(i) - kLowSurrogates;
        } else if (IsAmong(character, kHighSurrogates) || IsAmong(character, kLowSurrogates) || i + 1 == bytes.size()) {
            character = Engine::Utf8::kReplacement;
        }
        Engine::Utf8::Append(text, character);
    }
    return text;
}

std::vector<uint8_t> ToUtf16(std::string_view text) {
    std::vector<uint8_t> bytes;
    for (const char32_t character : Engine::Utf8::Decode(text)) {
        if (character < kFirstPairedCharacter) {
            AppendUnit(bytes, character);
            continue;
        }
        // 0x1F600 lies 0xF600 above 0x10000: the quotient 0x3D gives 0xD83D and the remainder
        // 0x200 gives 0xDE00.
        AppendUnit(bytes, kHighSurrogates + (character - kFirstPairedCharacter) / kSurrogateCount);
        AppendUnit(bytes, kLowSurrogates + (character - kFirstPairedCharacter) % kSurrogateCount);
    }
    return bytes;
}

}  // namespace Modules::Network::Util
