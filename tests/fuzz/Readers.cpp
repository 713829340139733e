// Tables, the update server's package information and the sandbox's state file with its journal: read whatever they
// hold, they are taken or refused with an error, and what is taken is written and read again unchanged.

#include "tests/fuzz/Readers.h"

#include <filesystem>
#include <memory>

#include "core/DateTime.h"
#include "core/module/ClientSystemManager.h"
#include "data/TableSchema.h"
#include "data/TableSet.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"
#include "features/login/ClientServer.h"
#include "platform/Files.h"
#include "resources/update/PackageInfo.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/server/Store.h"
#include "tests/fuzz/Requests.h"

namespace Fuzz {
namespace {

std::string_view AsText(Input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

void Require(bool holds, std::string_view what) {
    if (!holds) Engine::Fail("{}", what);
}

/// The day from which the dates of a table count, the same for every run.
const Common::DateTime kToday(2027, 3, 1);
constexpr size_t kTablePicker = 2;

}  // namespace

// ---- Tables

/// A table reads or is refused with an error that names where, and a refused one is not kept.
void Table(Input input) {
    if (input.size() < kTablePicker) return;
    UseTables();
    const std::span<const Common::TableSchema> tables = Common::AllTables();
    const Common::TableSchema& schema = tables[(input[0] | input[1] << 8) % tables.size()];
    Common::TableSet set;
    try {
        set.Read(schema, AsText(input.subspan(kTablePicker)), kToday);
    } catch (const Engine::Error&) {
        Require(!set.Has(schema), "a table that cannot be read is kept");
    }
}

std::vector<std::string> TableSeeds() {
    std::vector<std::string> seeds;
    for (const Common::TableSchema& schema : Common::AllTables()) {
        const auto bundle = Engine::Bundle::Open(Built("package") / schema.BundlePath());
        const size_t slot = schema.Slot();
        std::string seed = {static_cast<char>(slot), static_cast<char>(slot >> 8)};
        seeds.push_back(seed + Head(bundle->Read(schema.FileName()), kLongestSeed - kTablePicker));
    }
    return seeds;
}

// ---- The update server's package information

/// Refused, it changes nothing; taken, its links unquote and its server list goes to the server choice.
void PackageInformation(Input input) {
    PackageInfo info;
    info.versionDay = "before";
    if (!info.InitWebPackageInfo(AsText(input))) {
        Require(info.versionDay == "before" && info.serverList.empty() && info.parallelVersions.empty(),
                "package information that is refused changes what was known");
        return;
    }
    Require(info.parallelVersions.size() == info.parallelHotfix.size(), "a version without its patch's place");
    for (const std::string* link : {&info.androidUrl, &info.iosUrl, &info.privacyUrl, &info.serviceUrl})
        PackageInfo::Unquoted(*link);
    ClientSystems().CServer().UpdateData(info.serverList);
}

/// What the content build puts on the update server for each package.
std::vector<std::string> PackageInformationSeeds() {
    std::vector<std::string> seeds;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Built("server"))) {
        if (!file.is_regular_file() || file.file_size() > kLongestSeed) continue;
        const std::string text = Platform::ReadText(file.path()).value_or("");
        if (text.find("\"parallelversion\"") != std::string::npos) seeds.push_back(text);
    }
    std::ranges::sort(seeds);
    return seeds;
}

// ---- The sandbox's state file

/// A damaged file is refused and left as it was; a sound one, with an account added, saves into a file that loads
/// with the same roles and the new account.
void SandboxState(Input input) {
    const Platform::Path& file = ScratchFile("state");
    Platform::WriteAtomically(file, AsText(input));
    std::unique_ptr<Sandbox::Store> store;
    try {
        store = std::make_unique<Sandbox::Store>(file);
    } catch (const Engine::Error&) {
        Require(Platform::ReadText(file) == AsText(input), "a damaged state file is overwritten");
        return;
    }
    const size_t roles = store->Roles().size();
    constexpr const char* kAdded = "an account added by the fuzzer";
    store->AddAccount(kAdded);
    store->Save();
    Sandbox::Store again(file);
    Require(again.FindAccount(kAdded) != nullptr, "a saved state file loads without an account added");
    Require(again.Roles().size() == roles, "a saved state file loads with other roles");
}

std::vector<std::string> SandboxStateSeeds() {
    return {StoreAfterPlaying(ScratchFile("state"))};
}

// ---- The journal beside the sandbox's state file

namespace {

/// The state file that every journal is read beside: small, so that each input is read in moments.
const std::string kJournalledState = R"({"accounts": [
{"name": "mira", "roleId": 10001, "sections": {}},
{"name": "platform:7", "roleId": 0, "sections": {}}
],
"roles": [
{"id": 10001, "name": "Mira", "simulated": false, "sections": {}},
{"id": 10002, "name": "Luna", "simulated": true, "sections": {}}
],
"world": {}}
)";

}  // namespace

/// A damaged journal is refused, and neither it nor the file is overwritten. A sound one is folded into a file that
/// holds it all, which the same journal read again beside it leaves as it is.
void SandboxJournal(Input input) {
    const Platform::Path& file = ScratchFile("journalled state");
    const Platform::Path journal = Sandbox::Store::JournalFile(file);
    Platform::WriteAtomically(file, kJournalledState);
    Platform::WriteAtomically(journal, AsText(input));
    std::unique_ptr<Sandbox::Store> store;
    try {
        store = std::make_unique<Sandbox::Store>(file);
    } catch (const Engine::Error&) {
        Require(Platform::ReadText(journal) == AsText(input), "a damaged journal is overwritten");
        Require(Platform::ReadText(file) == kJournalledState, "the state file beside a damaged journal is overwritten");
        return;
    }
    const size_t roles = store->Roles().size();
    store->Save();
    store.reset();
    Require(Platform::FileSize(journal).value_or(0) == 0, "a journal is not emptied once it is in the file");
    const auto folded = Platform::ReadText(file);
    Platform::WriteAtomically(journal, AsText(input));
    Sandbox::Store again(file);
    Require(again.Roles().size() == roles, "a journal read again beside the file that holds it adds roles");
    again.Save();
    Require(Platform::ReadText(file) == folded, "a journal read again beside the file that holds it changes the file");
}

std::vector<std::string> SandboxJournalSeeds() {
    const Platform::Path& file = ScratchFile("journalled state");
    const Platform::Path journal = Sandbox::Store::JournalFile(file);
    Platform::WriteAtomically(file, kJournalledState);
    std::filesystem::remove(journal);
    {
        Sandbox::Store store(file);
        store.AddAccount("an account added by a seed");
        store.Commit();
        for (Sandbox::Role& role : store.Roles()) {
            role.name += " renamed";
            role.Section<Sandbox::Mailbox>().lastId = role.id;
        }
        store.Section<Sandbox::Mailbox>().welcomed = true;
        store.Commit();
    }
    return {Platform::ReadText(journal).value_or("")};
}

}  // namespace Fuzz
