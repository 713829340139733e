/*
 * Walks a format text from left to right, copying plain stretches and replacing each placeholder
 * by its argument. An argument picks the matching Append through its variant, and the style after
 * the colon is read there. Errors are thrown midway, so the target text may then hold a partly
 * filled result.
 */
#include "core/utility/Format.h"

#include <fmt/format.h>

#include <iterator>
#include <stdexcept>

#include "core/utility/Strings.h"

namespace Common::Utility::Text {
namespace {

constexpr const char* kBadFormat = "Format is invalid.";
constexpr const char* kBadArguments = "Args is invalid.";
constexpr uint8_t kDefaultDecimals = 2;

// Texts ignore their style, so "{0:D2}" with a text argument writes it unchanged.
void Append(std::string& text, std::string_view value, std::string_view /*style*/) {
    text += value;
}

template <class Number>
void Append(std::string& text, Number value, std::string_view style) {
    const auto out = std::back_inserter(text);
    if (style.empty()) {
        fmt::format_to(out, "{}", value);
        return;
    }
    // The first character picks the style and the rest is the digit count. Without a readable
    // count, "f" writes two decimals and "D" at least one digit.
    const auto digits = TryParse<uint8_t>(style.substr(1));
    if (style[0] == 'f' || style[0] == 'F') {
        fmt::format_to(out, "{:.{}f}", static_cast<double>(value), digits.value_or(kDefaultDecimals));
    } else if (style[0] == 'd' || style[0] == 'D') {
        // The minus sign counts toward the field width, so it gets a place of its own: -5 with
        // "D2" has width 3 and becomes "-05".
        const int signWidth = value < Number{} ? 1 : 0;
        fmt::format_to(out, "{:0{}}", value, digits.value_or(1) + signWidth);
    } else {
        throw std::invalid_argument(kBadFormat);
    }
}

/// `placeholder` is what stands between the braces.
void AppendPlaceholder(std::string& text, std::string_view placeholder, std::span<const FormatArgument> args) {
    const size_t colon = placeholder.find(':');
    const auto index = TryParse<size_t>(placeholder.substr(0, colon));
    if (!index) throw std::invalid_argument(kBadFormat);
    if (*index >= args.size()) throw std::invalid_argument(kBadArguments);
    args[*index].AppendTo(text, colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

void FormatArgument::AppendTo(std::string& text, std::string_view style) const {
    std::visit([&](auto value) { Append(text, value, style); }, m_value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> args) {
    std::string text;
    FormatListInto(text, format, args);
    return text;
}

void FormatListInto(std::string& text, std::string_view format, std::span<const FormatArgument> args) {
    // Neither `format` nor a text argument may point into `text`, since it is emptied before they
    // are read.
    text.clear();
    while (true) {
        const size_t brace = format.find_first_of("{}");
        text += format.substr(0, brace);
        if (brace == std::string_view::npos) return;
        format.remove_prefix(brace);

        // Doubled braces must be handled before placeholders. With 7 as the argument, "{{{0}}}"
        // gives "{", then 7, then "}".
        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.find('}');
        // The text starts with a single brace here, so position 0 means a stray "}", and no
        // position means a "{" that is not closed.
        if (close == 0 || close == std::string_view::npos) throw std::invalid_argument(kBadFormat);
        AppendPlaceholder(text, format.substr(1, close - 1), args);
        format.remove_prefix(close + 1);
    }
}

}  // namespace Common::Utility::Text
