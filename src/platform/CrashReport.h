/// Crash reports. On the desktop a report is the call stack, written to the log; no memory, and so no secret, is in it.
#pragma once

namespace Platform {

void InstallCrashReporter();

}  // namespace Platform
