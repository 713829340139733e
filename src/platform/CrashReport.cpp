#include "platform/CrashReport.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string_view>

namespace Platform {
namespace {

using CallStack = std::array<void*, 64>;

// Only what is safe inside a signal handler: no allocation and no locks, so not `Log`.
void Report(int signal) {
    constexpr std::string_view kHeading = "CrashReport, the program has crashed in:\n";
    CallStack stack;
    if (write(STDERR_FILENO, kHeading.data(), kHeading.size()) > 0) {
        backtrace_symbols_fd(stack.data(), backtrace(stack.data(), stack.size()), STDERR_FILENO);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void InstallCrashReporter() {
    // The first walk loads the unwinder, which allocates.
    CallStack stack;
    backtrace(stack.data(), stack.size());
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, Report);
}

}  // namespace Platform
