#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace {

/// A crash made on purpose leaves no core file beside those of real crashes.
void CrashWithoutCore(int signal) {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    std::raise(signal);
}

// The test programs install the game's crash reporter as they start, unless a sanitizer reports crashes instead.
TEST(CrashReport, ACrashWritesItsCallStackAndEndsByItsSignal) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "the sanitizer reports crashes itself";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGSEGV, SIGBUS, SIGABRT}) {
        EXPECT_EXIT(CrashWithoutCore(signal), testing::KilledBySignal(signal),
                    "CrashReport, the program has crashed in:\n.*\\[0x[0-9a-f]+\\]")
            << "signal " << signal;
    }
}

}  // namespace
