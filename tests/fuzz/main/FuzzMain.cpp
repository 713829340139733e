// The entry of the fuzzers, which libFuzzer drives. GLIMMERLY_FUZZ_TARGET names the target: see tools/scripts/fuzz.

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTargets.h"

namespace {

const Fuzz::Target* g_target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("GLIMMERLY_FUZZ_TARGET");
    g_target = name ? Fuzz::FindTarget(name) : nullptr;
    if (g_target) return 0;
    std::fputs("Set GLIMMERLY_FUZZ_TARGET to one of:", stderr);
    for (const Fuzz::Target& target : Fuzz::Targets())
        std::fprintf(stderr, " %.*s", int(target.name.size()), target.name.data());
    std::fputs("\n", stderr);
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_target->run({data, size});
    return 0;
}
