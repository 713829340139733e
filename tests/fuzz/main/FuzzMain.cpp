// The entry of the fuzzers, which libFuzzer drives. GLIMMERLY_FUZZ_TARGET names the target: see tools/scripts/fuzz.
// With GLIMMERLY_FUZZ_SEEDS set to a folder, the program writes the target's seeds there and ends.
// An input that finds a fault is written to found/TARGET/ beside the program's folder unless the command line says
// where, never into the working folder.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

bool SaysWhereFindsGo(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("-artifact_prefix=") || argument.starts_with("-exact_artifact_path=")) return true;
    }
    return false;
}

/// libFuzzer reads its flags after this entry has had its say, so an argument added here counts as one given.
void KeepFindsInTheBuild(int* argc, char*** argv) {
    if (SaysWhereFindsGo(*argc, *argv)) return;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "Cannot find the program's folder (%s): give -artifact_prefix=FOLDER/\n",
                     error.message().c_str());
        std::exit(2);
    }
    const std::filesystem::path folder = program.parent_path().parent_path() / "found" / std::string(g_target->name);
    std::filesystem::create_directories(folder);
    static std::string prefix = "-artifact_prefix=" + (folder / "").string();
    static std::vector<char*> arguments(*argv, *argv + *argc);
    arguments.push_back(prefix.data());
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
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
    KeepFindsInTheBuild(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_target->run({data, size});
    return 0;
}
