/// Breaks a text into lines and gives each character its place. Lengths are in the units of the font size.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/text/Markup.h"

namespace Engine {

class Font;

/// How a text is to be set, and the room that it has.
struct TextFormat {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    float fontSize = 0;
    bool bold = false;
    float letterSpacing = 0;
    float lineSpacing = 0;
    float width = kUnlimited;
    float height = kUnlimited;  ///< One line is set even where it does not fit.
    int maxLines = 0;           ///< 0 for any number.

    /// From one baseline to the next.
    float LinePitch() const { return LineHeight() + lineSpacing; }
    float LineHeight() const;
    /// From the top of a line down to its baseline.
    float Ascent() const;
};

struct PlacedChar : StyledChar {
    float x = 0;  ///< From the start of its line.
    float advance = 0;
};

struct TextLine {
    std::vector<PlacedChar> characters;
    uint32_t offset = 0;  ///< Of the line's start in the text, in bytes.
    float width = 0;
};

struct TextLayout {
    TextFormat format;  ///< With the font size that was used.
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
    bool truncated = false;  ///< The text did not fit, and ends in an ellipsis.
    bool splitsWord = false;
};

/// Wraps between Latin words and between Chinese characters, keeping punctuation with the character it belongs to.
TextLayout LayOutText(Font& font, std::span<const StyledChar> text, const TextFormat& format);

/// The same, at the largest font size up to the format's at which the text fits with its words whole.
TextLayout LayOutTextToFit(Font& font, std::span<const StyledChar> text, TextFormat format);

/// Both into an earlier layout, whose memory is reused: a label that changes its text every second allocates nothing.
void LayOutText(Font& font, std::span<const StyledChar> text, const TextFormat& format, TextLayout& layout);
void LayOutTextToFit(Font& font, std::span<const StyledChar> text, TextFormat format, TextLayout& layout);

}  // namespace Engine
