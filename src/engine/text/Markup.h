/// The markup of label texts: "[RRGGBB]" colours what follows up to "[-]", and "[b]" makes it bold up to "[/b]".
/// Tags may be left open, and anything else in square brackets is ordinary text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Makes text that a player wrote safe to put into a label, alone or inside any other text: it then shows exactly as
/// written, and none of its characters can become part of a tag or of a run of '#' marks. The result is for display
/// only, since it holds invisible guard characters.
std::string Literal(std::string_view text);

/// The characters that a label shows for `text`: no tags, and literal text as it was written.
std::string StripMarkup(std::string_view text);

/// A character to be shown, with the style that the tags before it left in force.
struct StyledChar {
    char32_t code = 0;
    uint32_t offset = 0;  ///< In bytes, from the start of the text.
    bool bold = false;
    std::optional<uint32_t> rgb;
};

/// Splits UTF-8 text into its characters. Without `obeyTags`, tags are characters like any others.
std::vector<StyledChar> ReadStyledText(std::string_view text, bool obeyTags);
/// The same into a list whose memory is reused.
void ReadStyledText(std::string_view text, bool obeyTags, std::vector<StyledChar>& characters);

}  // namespace Engine
