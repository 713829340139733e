/*
 * Converts between UTF-8 and code points, and counts UTF-16 units on the way. CharacterLength
 * alone decides what is well formed. Next builds on it and drives the loops that walk a whole
 * text; it moves on by one byte where the bytes are malformed, so those loops always end. Append
 * is the reverse, and Encode is a run of it.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

int EncodedLength(char32_t character) {
    if (character < 0x80) return 1;
    if (character < 0x800) return 2;
    return character < 0x10000 ? 3 : 4;
}

}  // namespace

size_t CharacterLength(std::string_view text, size_t offset) {
    const auto lead = static_cast<unsigned char>(text.at(offset));
    if (lead < 0x80) return 1;
    // The run of leading ones is the length: 0xE2 gives 3, and the mask 0x7F >> 3 = 0x0F then
    // keeps its low four bits. A stray continuation byte gives 1 and is refused.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4 || offset + length > text.size()) return 0;
    char32_t character = lead & 0x7F >> length;
    for (const char byte : text.substr(offset + 1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        character = character << 6 | (byte & 0x3F);
    }
    // The bytes C0 80 decode to 0, which needs one byte and not two, so they are refused as
    // overlong.
    return IsCharacter(character) && EncodedLength(character) == length ? static_cast<size_t>(length) : 0;
}

char32_t Next(std::string_view text, size_t& offset) {
    const size_t length = CharacterLength(text, offset);
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (length == 0) {
        ++offset;
        return kReplacement;
    }
    char32_t character = length == 1 ? lead : lead & 0x7F >> length;
    for (size_t i = 1; i < length; ++i) character = character << 6 | (text[offset + i] & 0x3F);
    offset += length;
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacement;
    const int length = EncodedLength(character);
    // For length 3 this is 0x1FE0, whose low byte 0xE0 is the marker; the cast below drops the
    // rest.
    const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lead | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t offset = 0; offset < text.size();) units += Utf16Units(Next(text, offset));
    return units;
}

std::string_view Utf16Prefix(std::string_view text, size_t units) {
    size_t end = 0;
    // `end` moves only after a character has fitted, so one of two units that would overrun is
    // left out whole.
    for (size_t offset = 0, used = 0; offset < text.size(); end = offset) {
        used += Utf16Units(Next(text, offset));
        if (used > units) break;
    }
    return text.substr(0, end);
}

}  // namespace Engine::Utf8
