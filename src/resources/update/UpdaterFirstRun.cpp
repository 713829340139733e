/// The updater's copy of the package's files into the download folder, on the first run and for each new package.
#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "platform/Preferences.h"
#include "resources/update/Updater.h"
#include "resources/update/VersionManager.h"
#include "resources/update/VersionUtil.h"

namespace fs = std::filesystem;
namespace Log = Engine::Log;
using Engine::Localize;
using Engine::Routine;

namespace {

constexpr int kCopyWorkers = 10;

/// Leaves no partial file, which would hide the good one in the package. Runs on any thread. Gives the copy's length
/// in `length`, when it succeeds.
std::error_code CopyFile(const fs::path& from, const fs::path& to, std::optional<int64_t>* length = nullptr) {
    std::error_code error;
    try {
        // An installed package is read-only, but the journal has to be written to.
        const int64_t copied = Platform::CopyFile(from, to);
        if (length) *length = copied;
    } catch (const fs::filesystem_error& failure) {
        error = failure.code();
    }
    if (error) {
        Log::Error("Updater DecompressThread, cannot copy {} : {}", from.string(), error.message());
        std::error_code ignored;
        fs::remove(to, ignored);
    }
    return error;
}

/// The marker goes first, so that a folder that is half deleted never counts as complete.
void DeleteDownloadFolder() {
    VersionManager::AwaitKeptLists();
    std::error_code error;
    fs::remove(Updater::GetSaveFilePath(Updater::VersionName), error);
    fs::remove_all(Updater::GetSaveFilePath(""), error);
    if (error) Log::Error("Updater RequestDecompress, cannot delete the download folder : {}", error.message());
}

/// The files to copy, which the workers take a few at a time until none are left, so that they end within a few files
/// of each other however the sizes fall. The tables come first, and are all copied before the rest.
struct CopyList {
    fs::path from = Updater::GetBaseFilePath("");
    fs::path to = Updater::GetSaveFilePath("");
    /// Below both folders.
    std::vector<std::string> files;
    /// The tables, at the front of the list, which the workers take one at a time.
    size_t tables = 0;
    std::atomic<size_t> nextTable = 0;
    /// Counted as each table's copy ends, whether it succeeded or not.
    std::atomic<size_t> tablesCopied = 0;
    /// Of each file's copy, none where it failed; each is set by the worker that copies its file.
    std::vector<std::optional<int64_t>> lengths;
    /// Of the list, with what is not copied, for the progress bar.
    int32_t entries = 0;
    std::atomic<size_t> next = 0;
    /// Counted file by file as the workers copy them, for the progress bar.
    std::atomic<int32_t> copied = 0;
    size_t workers = 0;
    /// The last worker to finish wakes the frame loop, so that the marker does not wait out a frame's rest.
    std::atomic<size_t> finished = 0;
    Engine::Host* host = nullptr;
};

constexpr size_t kFilesATake = 8;

/// The entries after the heading, but for the marker.
std::shared_ptr<CopyList> FilesToCopy(std::string_view copyList) {
    auto list = std::make_shared<CopyList>();
    const std::vector<std::string_view> lines = VersionUtil::SplitLines(copyList);
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::string_view path = lines[line];
        if (path == Updater::VersionName) continue;
        ++list->entries;
        if (path.ends_with(".meta")) {
            Log::Error("Updater DecompressThread, Path End With .Meta : {}", path);
        } else {
            list->files.emplace_back(path);
        }
    }
    const auto rest = std::ranges::stable_partition(
        list->files, [](std::string_view path) { return path.starts_with(Updater::kTablesFolder); });
    list->tables = static_cast<size_t>(rest.begin() - list->files.begin());
    list->lengths.resize(list->files.size());
    return list;
}

/// Copies one file of the list, and counts it for the progress bar.
void CopyListed(CopyList& list, size_t file) {
    CopyFile(list.from / list.files[file], list.to / list.files[file], &list.lengths[file]);
    ++list.copied;
}

/// What the copy left in the download folder, for the version check that follows it. A path that the list names twice
/// is left out, since two workers copied it.
VersionManager::Lengths InstalledLengths(const CopyList& list) {
    VersionManager::Lengths lengths;
    std::vector<std::string_view> twice;
    for (size_t file = 0; file < list.files.size(); ++file) {
        if (!lengths.try_emplace(list.files[file], list.lengths[file]).second) twice.push_back(list.files[file]);
    }
    for (const std::string_view path : twice) lengths.erase(std::string(path));
    return lengths;
}

/// Copies files of the list on a thread of its own until there are none left: first the tables, which the game reads
/// ahead as soon as they are all in place, then the rest. The takes of the rest that the workers copy at once lie a
/// tenth of it apart, so that each worker makes its files in a folder of its own most of the time: files made in one
/// folder wait for each other.
std::future<void> StartCopying(std::shared_ptr<CopyList> list) {
    return std::async(std::launch::async, [list = std::move(list)] {
        for (size_t file; (file = list->nextTable++) < list->tables;) {
            CopyListed(*list, file);
            if (++list->tablesCopied == list->tables) list->host->WakeFrame();
        }
        const size_t files = list->files.size() - list->tables;
        const size_t stride = (files + kFilesATake * kCopyWorkers - 1) / (kFilesATake * kCopyWorkers);
        for (size_t turn; (turn = list->next++) < stride * kCopyWorkers;) {
            // Takes 0, stride, 2 stride and so on, then 1, stride + 1, ...
            const size_t first = ((turn % kCopyWorkers) * stride + turn / kCopyWorkers) * kFilesATake;
            for (size_t file = first; file < std::min(first + kFilesATake, files); ++file) {
                CopyListed(*list, list->tables + file);
            }
        }
        if (++list->finished == list->workers) list->host->WakeFrame();
    });
}

}  // namespace

bool Updater::CheckNeedDecompress() {
    const auto installed = Platform::ReadText(GetSaveFilePath(VersionName));
    if (!installed || Engine::Service<Platform::Preferences>().GetString(AppVersionKey).empty()) return true;

    const Platform::Path marker = GetBaseFilePath(VersionName);
    const auto packaged = Platform::ReadText(marker);
    if (!packaged)
        Log::Warning("Updater NeedDecompress, versionfile not exists in pack; {} , {}", marker.string(), "unreadable");
    return packaged && packaged != installed;
}

/// A copy that could not start has its failure and no workers.
struct Updater::Copy {
    std::string failure;
    std::shared_ptr<CopyList> list;
    std::vector<std::future<void>> workers;
};

void Updater::StartCopy() {
    m_copy = std::make_shared<Copy>();
    DeleteDownloadFolder();
    const std::error_code error = CopyFile(GetBaseFilePath(VersionUtil::CONFIG_VERSION_SINGLE),
                                           GetSaveFilePath(VersionUtil::CONFIG_VERSION_LOCAL));
    if (error) {
        m_copy->failure = error.message();
        return;
    }
    const auto copyList = Platform::ReadText(GetBaseFilePath(kCopyListName));
    if (!copyList) {
        m_copy->failure = fmt::format("cannot read {}", kCopyListName);
        return;
    }
    m_copy->list = FilesToCopy(*copyList);
    // The workers run on threads of their own until the list is done, so the copy takes the frames that the disk
    // needs for it and no more.
    const size_t files = m_copy->list->files.size();
    const size_t workers = std::min<size_t>(kCopyWorkers, (files + kFilesATake - 1) / kFilesATake);
    m_copy->list->workers = workers;
    m_copy->list->host = &Engine::Host::Current();
    while (m_copy->workers.size() < workers) m_copy->workers.push_back(StartCopying(m_copy->list));
    StartRoutine(SayWhenTheTablesAreInPlace(m_copy));
}

// What reads the tables ahead need not wait for the rest of the copy, nor for the patch, the marker and the preference.
// It holds the copy only while it looks, never across a frame, so that a clearing still waits for the workers.
Routine Updater::SayWhenTheTablesAreInPlace(std::weak_ptr<Copy> copy) {
    while (true) {
        {
            const std::shared_ptr<Copy> held = copy.lock();
            if (!held) co_return;
            if (held->list->tablesCopied == held->list->tables) break;
        }
        co_await Engine::NextFrame();
    }
    if (inPlaceCallback) std::exchange(inPlaceCallback, nullptr)();
}

Routine Updater::RequestDecompress() {
    if (!m_copy && !CheckNeedDecompress()) {
        _step = Step::Versions;
        co_return;
    }
    OnMessage(Localize("正在获取版本信息..."));
    OnProgress(0);
    if (!m_copy) StartCopy();
    // Taken, so that a retry after a failure starts the copy again.
    const std::shared_ptr<Copy> copy = std::exchange(m_copy, nullptr);
    if (!copy->failure.empty()) co_return RequestFailedMsg(copy->failure);

    const int32_t maxCount = copy->list->entries + 1;
    // Checked here rather than by routines of the workers, which would run after this one: the frame that first sees
    // the last file copied goes on with the marker.
    while (copy->list->finished < copy->workers.size()) {
        OnProgress(static_cast<float>(copy->list->copied.load()) / maxCount);
        co_await Engine::NextFrame();
    }
    // Each has only its return left.
    for (std::future<void>& worker : copy->workers) worker.wait();
    // Unless the frame has not yet come in which the tables are seen in place.
    if (inPlaceCallback) std::exchange(inPlaceCallback, nullptr)();
    // The marker says that the copy is complete, so it goes last and alone. It is a few bytes, which are copied at
    // once rather than on a thread that a frame would wait for.
    CopyFile(GetBaseFilePath(VersionName), GetSaveFilePath(VersionName));
    OnProgress(1);

    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetString(AppVersionKey, Engine::Host::Current().version);
    preferences.Save();
    // Their lengths spare the check a look at each file on the disk.
    m_VersionManage->KnowInstalledLengths(InstalledLengths(*copy->list));
    _step = Step::Versions;
}
