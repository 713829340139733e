/// What the fuzzers feed with arbitrary bytes: the readers of everything that comes from outside. Each target checks
/// more than that it survives where a property says what a good reader must do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::Client {
class ClientSystemManager;
}

namespace Fuzz {

using Input = std::span<const uint8_t>;

struct Target {
    std::string_view name;
    void (*run)(Input input);
    /// Good inputs to start from, where arbitrary bytes would seldom get far.
    std::vector<std::string> (*seeds)() = nullptr;
};

/// The frame decoder with every registered message and the activities' records, the updater's file and version lists,
/// its journal and the update server's package information, the bundle reader with its record formats and pictures,
/// the data tables, label markup, the sandbox's request handlers, its state file and its journal, the messaging
/// stand-in with the client's reading of its frames, chat attachments, and voice files.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

/// From the first call on, the content build's tables answer the lookups of the readers on this thread.
void UseTables();
/// The client systems with the sample tables, made on the first call and kept: no windows and no server.
Modules::Client::ClientSystemManager& ClientSystems();
void EndClientSystems();
/// Ends what the targets made on first use and keep for the inputs after: the client systems with their world and
/// data folder, and the tables of `UseTables`. A fuzzer keeps them until its process ends; a test ends them, so that
/// the tests after it in the same process find no world and no tables of its. The next use makes them again.
void EndKeptState();

/// Longer inputs are cut by tools/scripts/fuzz, which would leave a bundle without its directory.
constexpr size_t kLongestSeed = 16384;
/// A file of the content build, by its path there.
std::filesystem::path Built(std::string_view path);
/// Its lines from the first on, as many whole ones as fit in `size` bytes.
std::string Head(std::string_view text, size_t size);
/// A file of this name for the process, gone when it ends.
const std::filesystem::path& ScratchFile(std::string_view name);

}  // namespace Fuzz
