/// Reading and writing UTF-8, and counting it the way rules that speak of UTF-16 units do.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// The number of bytes of the well-formed character that begins at `offset`; 0 where the bytes there are malformed:
/// a stray or missing continuation, an overlong form, a surrogate or a character past U+10FFFF.
size_t CharacterLength(std::string_view text, size_t offset);
/// Reads the character at `offset` and moves past it. A malformed byte reads as `kReplacement`.
char32_t Next(std::string_view text, size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

constexpr size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}
size_t Utf16Length(std::string_view text);
/// The longest run of whole characters from the start that has at most `units` UTF-16 units.
std::string_view Utf16Prefix(std::string_view text, size_t units);

}  // namespace Engine::Utf8
