// A test program that crashes writes its call stack to the log, as the game does, so that a crash that comes once in a
// whole run of the suite can still be traced. The sanitizers catch the same signals and report more themselves.

#include "platform/CrashReport.h"

#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
namespace {

const bool kReportsCrashes = (Platform::InstallCrashReporter(), true);

}  // namespace
#endif
