/*
 * Splits and trims by handing out views, so the source text must outlive the results; only
 * `ToLower` builds a new string.
 */
#include "core/utility/Strings.h"

namespace Common {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, std::string_view());
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Bytes outside A to Z stay, so UTF-8 sequences survive.
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

}  // namespace Common
