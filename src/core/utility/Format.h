/// Fills the numbered placeholders of texts that are only known at run time, such as translations.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Common::Utility::Text {

/// A number or a text to put into a placeholder. It points at the text, so it must not outlive the call.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : m_value(text) {}
    FormatArgument(const std::string& text) : m_value(std::string_view(text)) {}
    FormatArgument(const char* text) : m_value(std::string_view(text)) {}
    FormatArgument(float number) : m_value(number) {}
    FormatArgument(double number) : m_value(number) {}
    FormatArgument(std::signed_integral auto number) : m_value(static_cast<int64_t>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : m_value(static_cast<uint64_t>(number)) {}

    void AppendTo(std::string& text, std::string_view style) const;

private:
    std::variant<std::string_view, int64_t, uint64_t, float, double> m_value;
};

/// "{1}" is the second argument, "{0:D2}" pads to two digits, "{0:f2}" writes two decimals; "{{" and "}}" are braces.
/// Throws `std::invalid_argument` for a malformed format or a placeholder beyond the arguments.
std::string FormatList(std::string_view format, std::span<const FormatArgument> args);
/// As `FormatList`, in place of what `text` held. Its memory is kept, so that a caller that formats often in frames
/// that must not allocate can reuse one string.
void FormatListInto(std::string& text, std::string_view format, std::span<const FormatArgument> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(args)...};
    return FormatList(format, list);
}

template <class... Args>
void FormatInto(std::string& text, std::string_view format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(args)...};
    FormatListInto(text, format, list);
}

}  // namespace Common::Utility::Text
