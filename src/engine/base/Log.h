/// The log: three levels, written to the standard error stream. Safe from any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);
void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// Lines below this level are not printed. Listeners hear them all the same.
void SetPrintLevel(Level level);

/// Hears every line for as long as it lives, on the thread that wrote the line, one line at a time.
class Listener {
public:
    using Function = std::function<void(Level, std::string_view)>;

    explicit Listener(Function function);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Function m_function;
};

}  // namespace Engine::Log
