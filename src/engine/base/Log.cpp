/*
 * Funnels each log line through one function that, under a single process-wide lock, prints it to
 * standard error if its level is high enough and then hands it to the registered listeners.
 * Listeners add and remove themselves under that same lock.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

struct State {
    // Recursive because listeners run while it is held, and one that logs enters `Write` again on
    // the same thread.
    std::recursive_mutex mutex;
    Level printLevel = Level::Info;
    std::vector<const Listener::Function*> listeners;
};

// Never destroyed, so that static destructors may still log.
State& TheState() {
    static State* state = new State;
    return *state;
}

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Info: return "info   ";
        case Level::Warning: return "warning";
        case Level::Error: return "error  ";
    }
    return {};
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& state = TheState();
    std::scoped_lock lock(state.mutex);
    if (level >= state.printLevel) std::fputs(fmt::format("{} {}\n", Prefix(level), text).c_str(), stderr);
    for (const Listener::Function* listener : state.listeners) (*listener)(level, text);
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

void SetPrintLevel(Level level) {
    std::scoped_lock lock(TheState().mutex);
    TheState().printLevel = level;
}

Listener::Listener(Function function) : m_function(std::move(function)) {
    std::scoped_lock lock(TheState().mutex);
    TheState().listeners.push_back(&m_function);
}

Listener::~Listener() {
    std::scoped_lock lock(TheState().mutex);
    // Waits for a line being delivered on another thread, so `m_function` is not destroyed during
    // its call.
    std::erase(TheState().listeners, &m_function);
}

}  // namespace Engine::Log
