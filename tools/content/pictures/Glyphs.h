/// The outlines of letters and icons.
#pragma once

#include <string_view>

#include "tools/content/pictures/Outline.h"
#include "tools/content/texts/Fonts.h"

namespace Content {

/// One line of text centred on the origin. Throws `std::invalid_argument` when the font lacks a character.
Outline TextOutline(std::u32string_view text, const FontFile& font, float size, float spacing);
/// How far one line of text advances. A character that the font lacks counts as a square.
float TextWidth(std::u32string_view text, const FontFile& font, float size);
/// An icon whose square of `size` is centred on the origin.
Outline IconOutline(char32_t icon, float size);

}  // namespace Content
