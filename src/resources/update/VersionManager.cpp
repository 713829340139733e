/*
 * Finds out which files an update has to download. ItorRunpipeline gets the version list, then the
 * file list of each version that is not cached under the config folder, merges them all into one
 * server view, and compares that with the local journal. AskForListsAhead can send the same
 * requests earlier; they wait in m_ahead, which the pipeline shares with a waiting routine, and a
 * request belongs to whichever of the two moves it out first. GetItemInfo, GetVersionFolderPath,
 * Save and ReSave work on what a run of the pipeline has left in the members.
 */
#include "resources/update/VersionManager.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "platform/FileWriter.h"
#include "platform/HttpTransfer.h"
#include "platform/Url.h"
#include "resources/update/PackageConfig.h"
#include "resources/update/VersionUtil.h"

namespace fs = std::filesystem;
namespace Log = Engine::Log;
using Engine::Routine;
using namespace VersionUtil;

REFLECT(VersionManager);

namespace {

// The list of a folder named 1_2_3 is cached as 1_2_3_filelist.v. Since the number is read from
// the first three parts, that file name still converts to 10203.
const std::string kCacheSuffix = std::string("_") + CONFIG_VERSION_SINGLE;

/// The writes of the file lists that are kept, one after another. The end of the world waits for the last.
struct KeptLists {
    Platform::FileWriter writer;
};

std::string FolderPrefix() {
    return CombineUrl({PackageConfig::Current().awsFolderName, "android"});
}

// Only the path is escaped. The server part is joined on afterwards as it stands, so that its
// scheme and slashes survive.
std::string VersionListUrl() {
    const PackageInfo& package = PackageConfig::Current();
    return CombineUrl(
        {package.txtFtpServer, Platform::EscapeUrlPath(CombineUrl({FolderPrefix(), package.awsVersionName}))});
}

}  // namespace

VersionManager::VersionManager() = default;
VersionManager::~VersionManager() = default;

void VersionManager::OnFirstFrame() {
    GetNode().SetPersistent(true);
}

// Each way through ends in one call of onFinish: with an error and no paths, or with None and the
// paths, which may be none.
Routine VersionManager::ItorRunpipeline(Platform::Path savePath, Engine::Action<float> onProgress,
                                        Engine::Action<ErrorInfo, const Paths&> onFinish) {
    Log::Info("VersionManager ItorRunpipeline, Start");
    // Set before the first step, because the cache scan, the loading and the saving of lists all
    // build their paths from it.
    m_strConfigPath = savePath / "config";
    // Taken once: they describe the folder as the step before left it.
    const std::optional<Lengths> known = std::exchange(m_knownLengths, std::nullopt);

    ErrorInfo error = ErrorInfo::None;
    co_await LoadMainConfig(&error);
    // Runs only after the version list is in, since m_MainVersion is dereferenced there without a
    // check.
    if (error == ErrorInfo::None) co_await LoadServerConfig(onProgress, &error);
    if (error != ErrorInfo::None) co_return onFinish(error, {});

    // The journal is read anew on each run. If it yields no entries, every server file that is not
    // marked as deleted counts as needed.
    m_ClientVersion = std::make_unique<VersionFileHelper>();
    m_ClientVersion->LoadFromCache(savePath / CONFIG_VERSION_LOCAL);
    const Paths needDownLoad =
        FilterVersionDifference(*m_ServerVersion, *m_ClientVersion, &savePath, known ? &*known : nullptr);
    Log::Info("Version Check Finish");
    onFinish(ErrorInfo::None, needDownLoad);
}

std::unique_ptr<Platform::HttpTransfer> VersionManager::Ask(const std::string& url) const {
    return std::make_unique<Platform::HttpTransfer>(
        Platform::HttpRequest{.url = url, .timeout = std::chrono::seconds(m_nNetTimeOut)});
}

// This starts with DropListsAhead, which also forgets the known lengths, so KnowInstalledLengths
// has to be called after it and not before.
void VersionManager::AskForListsAhead(bool fileLists) {
    DropListsAhead();
    m_ahead = std::make_shared<Ahead>();
    m_ahead->listUrl = VersionListUrl();
    m_ahead->listTransfer = Ask(m_ahead->listUrl);
    // The routine gets its own share of the Ahead, which therefore stays alive for it when m_ahead
    // is reset.
    if (fileLists) StartRoutine(AskForFileListsAhead(m_ahead));
}

void VersionManager::KnowInstalledLengths(Lengths lengths) {
    m_knownLengths = std::move(lengths);
}

void VersionManager::DropListsAhead() {
    m_knownLengths = std::nullopt;
    if (!m_ahead) return;
    // Resetting m_ahead alone would not stop AskForFileListsAhead, which holds a share too. The
    // empty request is the sign on which it ends.
    m_ahead->listTransfer = nullptr;
    m_ahead->fileLists.clear();
    m_ahead = nullptr;
}

// Unless the pipeline has taken the list's request meanwhile, and asks for the file lists itself, or it was dropped.
Routine VersionManager::AskForFileListsAhead(std::shared_ptr<Ahead> ahead) {
    co_await Engine::Until([&] { return !ahead->listTransfer || ahead->listTransfer->IsDone(); });
    if (!ahead->listTransfer) co_return;
    // There is no suspension between this and the setting of ahead->list, so the pipeline finds
    // either the request or its outcome, never neither.
    const Fetched list = FetchedFrom(*std::exchange(ahead->listTransfer, nullptr));
    if (list.succeeded && !list.text.empty()) {
        VersionListHelper versions;
        versions.LoadFromStr(list.text);
        for (const std::string& version : versions.ListVersions()) {
            if (const auto folder = versions.GetPathByStr(version)) {
                const std::string url = FileUrl(*folder, CONFIG_VERSION_SINGLE);
                // Keyed by the full address, which LoadServerConfig builds in the same way to find
                // the request again.
                ahead->fileLists[url] = Ask(url);
            }
        }
    }
    // A failed fetch is kept as well, and the pipeline then reports it as if it had asked itself.
    ahead->list = list;
}

// Takes the response out of the transfer, so it is called once for each, after IsDone. The byte
// order mark is stripped here, and SaveSingleVersion puts one in front again.
VersionManager::Fetched VersionManager::FetchedFrom(Platform::HttpTransfer& transfer) {
    const Platform::HttpResponse response = transfer.TakeResponse();
    return {
        .succeeded = response.Succeeded(),
        .text = response.Succeeded() ? std::string(Platform::WithoutByteOrderMark(response.Text())) : response.error};
}

// Looks at the transfer once a frame. The count given to onBytes is that of this transfer alone;
// the caller adds what came before. A transfer that is already done is read without waiting for a
// frame.
Routine VersionManager::ItorLoadFile(std::string url, std::function<void(int64_t)> onBytes, Fetched* result,
                                     std::unique_ptr<Platform::HttpTransfer> transfer) {
    if (!transfer) transfer = Ask(url);
    while (!transfer->IsDone()) {
        if (onBytes) onBytes(transfer->ReceivedBytes());
        co_await Engine::NextFrame();
    }
    *result = FetchedFrom(*transfer);
}

Routine VersionManager::LoadMainConfig(ErrorInfo* result) {
    const std::string url = VersionListUrl();
    // Taken once: a retry asks again.
    const std::shared_ptr<Ahead> ahead = m_ahead && std::exchange(m_ahead->listUrl, {}) == url ? m_ahead : nullptr;
    // Whatever was asked for under another address, or left over from an earlier run, goes here,
    // file lists included, so that LoadServerConfig cannot pick it up.
    if (!ahead) m_ahead = nullptr;
    Fetched list;
    // Three cases: the list has already come, its request is still running and is taken over, or
    // there is none and ItorLoadFile makes one. Moving the request out also ends the routine that
    // waits for it.
    if (ahead && ahead->list) {
        list = std::move(*ahead->list);
    } else {
        co_await ItorLoadFile(url, nullptr, &list, ahead ? std::move(ahead->listTransfer) : nullptr);
    }
    if (!list.succeeded) {
        Log::Error("VersionManager ItorRunpipeline, Load Main Config Fail : {}", url);
        Log::Info("VersionManager ItorRunpipeline, Pipeline Dispose by Main Config Fail");
        *result = ErrorInfo::NetMainConfigFail;
        co_return;
    }

    if (list.text.empty()) {
        Log::Error("VersionManager ItorRunpipeline, Load Main Config Error : {}", url);
    } else {
        m_MainVersion.emplace().LoadFromStr(list.text);
    }
    // An empty body leaves m_MainVersion as it was, so the step fails only if no earlier run has
    // set it.
    if (m_MainVersion) co_return;
    Log::Info("VersionManager ItorRunpipeline, Pipeline Dispose by Main Config Error");
    *result = ErrorInfo::NetMainConfigFail;
}

Routine VersionManager::LoadServerConfig(Engine::Action<float> onProgress, ErrorInfo* result) {
    Log::Info("VersionManager ItorRunpipeline, Filter and Download Single Config");
    const std::set<int32_t> cached = FilterSingleConfigCache();
    std::vector<std::string> missing = m_MainVersion->ListVersions();
    // Compared by number, because the cache scan gives numbers and the version list gives text.
    std::erase_if(missing, [&](const std::string& version) { return cached.contains(TransVersion_Str2Num(version)); });

    float expectedBytes = 0;
    for (const std::string& version : missing) expectedBytes += m_MainVersion->GetSizeByStr(version);
    int64_t fetchedBytes = 0;
    const auto report = [&](int64_t bytes) {
        // With sizes of 300 and 100, 50 bytes into the second list gives (300 + 50) / 400 = 0.875.
        // Without any expected size it stays at 0 instead of dividing by zero.
        onProgress(expectedBytes > 0 ? (fetchedBytes + bytes) / expectedBytes : 0);
    };

    FileLists lists;
    for (const std::string& version : missing) {
        const std::string folder = *m_MainVersion->GetPathByStr(version);
        const std::string url = FileUrl(folder, CONFIG_VERSION_SINGLE);
        std::unique_ptr<Platform::HttpTransfer> ahead;
        if (m_ahead) {
            // Extracting moves the request out of the map, so it is used once. If none was made
            // for this address, ItorLoadFile gets null and asks itself.
            if (auto asked = m_ahead->fileLists.extract(url)) ahead = std::move(asked.mapped());
        }
        Fetched fetched;
        co_await ItorLoadFile(url, report, &fetched, std::move(ahead));
        if (!fetched.succeeded) {
            Log::Error("VersionManager ItorRunpipeline, Download Single Config Fail; {} ,Error: {}", folder,
                       fetched.text);
            *result = ErrorInfo::NetFileConfigFail;
            // The lists saved before this one stay in the cache, so the next run need not fetch
            // them again.
            co_return;
        }
        auto& list = lists[TransVersion_Str2Num(version)] = std::make_unique<VersionFileHelper>();
        // A damaged list may be some proxy's page. Cached, it would hide the version's files for good.
        if (list->LoadFromStr(fetched.text)) SaveSingleVersion(folder, fetched.text);
        fetchedBytes += std::ssize(fetched.text);
    }

    m_ahead = nullptr;
    // Fetched and cached lists meet in one map here. The result is null when a cached list cannot
    // be loaded, or when there is no list at all, and both end in LocalFileConfigFail.
    m_ServerVersion = LoadCachedLists(cached, lists) ? Merge(std::move(lists)) : nullptr;
    if (!m_ServerVersion) *result = ErrorInfo::LocalFileConfigFail;
}

std::set<int32_t> VersionManager::FilterSingleConfigCache() const {
    // A list from an earlier run may still be on its way to the disk. The scan would miss it, and
    // it would be fetched a second time.
    AwaitKeptLists();
    std::error_code error;
    if (!fs::is_directory(m_strConfigPath, error)) {
        Log::Info("VersionManager FilterSingleVersionCache, first time");
        fs::create_directories(m_strConfigPath, error);
        return {};
    }

    std::set<int32_t> cached;
    // If the folder cannot be opened, the iterator equals the end, and nothing counts as cached.
    for (const fs::directory_entry& file : fs::directory_iterator(m_strConfigPath, error)) {
        if (file.path().extension() != ".v") continue;
        const std::string name = file.path().filename();
        const int32_t version = TransVersion_Str2Num(name);
        const auto folder = m_MainVersion->GetPathByNum(version);
        // The number alone is not enough: 1_2_3_old.v also converts to 10203, but it is not the
        // name under which the list of folder 1_2_3 is saved, so it is deleted.
        if (folder && name == *folder + kCacheSuffix) {
            cached.insert(version);
        } else if (!fs::remove(file, error) && error) {
            // A file that was already gone makes remove return false without an error, and that is
            // not logged.
            Log::Error("VersionManager FilterSingleVersionCache, Exception : {}", error.message());
        }
    }
    return cached;
}

// One list that fails to load fails them all, since a server view without that version would lack
// its entries or show older ones in their place.
bool VersionManager::LoadCachedLists(const std::set<int32_t>& versions, FileLists& lists) const {
    for (const int32_t version : versions) {
        const Platform::Path file = m_strConfigPath / (*m_MainVersion->GetPathByNum(version) + kCacheSuffix);
        auto& list = lists[version] = std::make_unique<VersionFileHelper>();
        if (list->LoadFromCache(file)) continue;
        Log::Warning("VersionManager ItorRunpipeline, Load Local Single Config Fail; {}", file.string());
        return false;
    }
    return true;
}

void VersionManager::SaveSingleVersion(const std::string& folder, std::string_view text) const {
    const std::string name = folder + kCacheSuffix;
    // The folder name comes from the fetched version list. If it does not make a plain file name,
    // the list is used for this run but not cached.
    if (!Platform::IsPlainFileName(name)) return;
    // The frame goes on while the disk takes the file, which a crash leaves whole or as it was.
    Engine::Service<KeptLists>().writer.Write(
        m_strConfigPath / name, std::string(Platform::kByteOrderMark).append(text), Platform::FileAccess::Shared,
        [](const Platform::Path& file, const std::exception* error) {
            // The callback captures nothing, so it does not depend on this component still being
            // there when the write ends.
            if (error) {
                Log::Error("VersionManager SaveSingleVersion, Exception : {} | {}", file.filename().string(),
                           error->what());
            }
        });
}

void VersionManager::AwaitKeptLists() {
    // Without the service no list has been handed to a writer, and there is nothing to wait for.
    if (KeptLists* kept = Engine::FindService<KeptLists>()) kept->writer.Wait();
}

// The map is ordered by version number, so the oldest list becomes the base and newer ones are
// laid over it in turn. A path listed in both 10000 and 10001 ends with the entry of 10001.
std::unique_ptr<VersionFileHelper> VersionManager::Merge(FileLists lists) {
    if (lists.empty()) return nullptr;
    std::unique_ptr<VersionFileHelper> base = std::move(lists.extract(lists.begin()).mapped());
    for (const auto& [version, list] : lists) {
        // Each entry goes in under its own version and not that of the base, because the version
        // names the folder it is downloaded from.
        for (const auto& [path, item] : list->GetItems()) base->SetItemWithoutWrite(item->Version(), *item);
    }
    return base;
}

VersionManager::Paths VersionManager::FilterVersionDifference(const VersionFileHelper& server,
                                                              const VersionFileHelper& journal,
                                                              const Platform::Path* installedIn, const Lengths* known) {
    // None means that no length is known: no folder was given, or the file is missing. A path in
    // known is answered from there even when its value is none, without a look at the disk.
    const auto lengthOf = [&](std::string_view path) -> std::optional<int64_t> {
        if (!installedIn) return std::nullopt;
        if (known) {
            if (const auto found = known->find(path); found != known->end()) return found->second;
        }
        return Platform::FileSize(*installedIn / path);
    };
    const auto isIntact = [&](const VFileEx& local) {
        const auto size = lengthOf(local.LocalPath());
        // Measured against the journal's size, not the server's. A file of 320 bytes that the
        // journal has at 500 is downloaded again, while one without a length passes as intact.
        if (!size || *size == local.m_nSize) return true;
        Log::Warning("VersionManager, {} is damaged, and is downloaded again", local.LocalPath());
        return false;
    };
    Paths paths;
    for (const auto& [path, item] : server.GetItems()) {
        if (item->m_strHash == VFile::kDeleted) continue;
        const VFileEx* local = journal.GetItem(path);
        // The length comes last, so that the disk is asked only about files whose journal entry
        // already matches the server.
        if (!local || VFileEx::Equals(*local, *item) != VFileEx::Match::Same || !isIntact(*local)) {
            paths.emplace_back(path);
        }
    }
    return paths;
}

const VFileEx* VersionManager::GetItemInfo(std::string_view localPath) const {
    return m_ServerVersion ? m_ServerVersion->GetItem(localPath) : nullptr;
}

std::optional<std::string> VersionManager::GetVersionFolderPath(int32_t version) const {
    return m_MainVersion ? m_MainVersion->GetPathByNum(version) : std::nullopt;
}

std::string VersionManager::FileUrl(std::string_view versionFolder, std::string_view localPath) {
    const std::string path = CombineUrl({FolderPrefix(), versionFolder, localPath});
    return CombineUrl({PackageConfig::Current().ftpUrl, Platform::EscapeUrlPath(path)});
}

void VersionManager::Save(std::span<const VFileEx* const> items) {
    // The empty list is tested first, so a call with nothing to save logs no error about a lacking
    // journal.
    if (items.empty() || !HasJournal()) return;
    std::vector<VersionFileHelper::Entry> entries;
    entries.reserve(items.size());
    for (const VFileEx* item : items) entries.push_back({item->Version(), item});
    m_ClientVersion->SetItems(entries);
}

void VersionManager::ReSave() {
    if (HasJournal() && m_ClientVersion->SaveConfig()) Log::Info("VersionManager ReSave Suc");
}

// The journal first exists once a run of the pipeline has got past both list steps, so Save and
// ReSave do nothing but log before that.
bool VersionManager::HasJournal() const {
    if (!m_ClientVersion) Log::Error("VersionManager ReSave,m_ClientVersion can not be null;");
    return m_ClientVersion != nullptr;
}
