/// Raising errors, and the safety net that keeps one failing callback from ending the frame.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace Engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {
[[noreturn]] void Fail(fmt::string_view format, fmt::format_args arguments);
void LogCaught(std::string_view where, const std::exception& error);
}  // namespace Detail

/// Throws an `Error` with a formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    Detail::Fail(format, fmt::make_format_args(args...));
}

/// Runs `body`. What it throws is logged as an error that names `where`, and the result is false.
template <class Body>
bool Guarded(std::string_view where, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        Detail::LogCaught(where, error);
        return false;
    }
}

}  // namespace Engine
