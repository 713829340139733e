// The entry of the fuzzers, which libFuzzer drives. GLIMMERLY_FUZZ_TARGET names the target: see tools/scripts/fuzz.
// With GLIMMERLY_FUZZ_SEEDS set to a folder, the program writes the target's seeds there and ends.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

const Fuzz::Target* g_target = nullptr;

void WriteSeeds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    if (!g_target->seeds) return;
    int number = 0;
    for (const std::string& seed : g_target->seeds())
        Platform::WriteAtomically(folder / ("seed-" + std::to_string(++number)), seed);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("GLIMMERLY_FUZZ_TARGET");
    g_target = name ? Fuzz::FindTarget(name) : nullptr;
    if (!g_target) {
        std::fputs("Set GLIMMERLY_FUZZ_TARGET to one of:", stderr);
        for (const Fuzz::Target& target : Fuzz::Targets())
            std::fprintf(stderr, " %.*s", int(target.name.size()), target.name.data());
        std::fputs("\n", stderr);
        std::exit(2);
    }
    if (const char* seeds = std::getenv("GLIMMERLY_FUZZ_SEEDS")) {
        WriteSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_target->run({data, size});
    return 0;
}
