/// The updater's copy of the package's files into the download folder, on the first run and for each new package.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <utility>
#include <vector>

#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "platform/Preferences.h"
#include "resources/update/Updater.h"
#include "resources/update/VersionUtil.h"

namespace fs = std::filesystem;
namespace Log = Engine::Log;
using Engine::Localize;
using Engine::Routine;

namespace {

constexpr int kCopyWorkers = 10;

/// Leaves no partial file, which would hide the good one in the package. Runs on any thread.
std::error_code CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    if (!error) fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    // An installed package is read-only, but the journal has to be written to.
    if (!error) fs::permissions(to, fs::perms::owner_write, fs::perm_options::add, error);
    if (error) {
        Log::Error("Updater DecompressThread, cannot copy {} : {}", from.string(), error.message());
        std::error_code ignored;
        fs::remove(to, ignored);
    }
    return error;
}

/// The marker goes first, so that a folder that is half deleted never counts as complete.
void DeleteDownloadFolder() {
    std::error_code error;
    fs::remove(Updater::GetSaveFilePath(Updater::VersionName), error);
    fs::remove_all(Updater::GetSaveFilePath(""), error);
    if (error) Log::Error("Updater RequestDecompress, cannot delete the download folder : {}", error.message());
}

}  // namespace

/// The paths that the workers share, and how many of them their requests have copied so far.
struct Updater::CopyQueue {
    std::deque<std::string> paths;
    /// The files that a worker's request copies, one after another: a worker's share of them all. A worker starts its
    /// next request only in the frame after its last one ended, so smaller requests cost frames: at sixteen files a
    /// request the package's fourteen hundred files took a dozen drawn frames, twice what the disk took for them, and
    /// at a file a request a hundred, ten seconds in a window in the background, which is drawn ten times a second.
    size_t batch = 1;
    /// Counted file by file as the requests' threads copy them, for the progress bar while the requests run.
    std::atomic<int32_t> copied = 0;
};

namespace {

std::deque<std::string> FilesToCopy(std::string_view copyList) {
    const std::vector<std::string_view> lines = VersionUtil::SplitLines(copyList);
    std::deque<std::string> files(lines.begin(), lines.end());
    if (!files.empty()) files.pop_front();
    std::erase(files, Updater::VersionName);
    return files;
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

Routine Updater::RequestDecompress() {
    if (!CheckNeedDecompress()) {
        _step = Step::Versions;
        co_return;
    }
    OnMessage(Localize("正在获取版本信息..."));
    OnProgress(0);
    DeleteDownloadFolder();

    const std::error_code error = CopyFile(GetBaseFilePath(VersionUtil::CONFIG_VERSION_SINGLE),
                                           GetSaveFilePath(VersionUtil::CONFIG_VERSION_LOCAL));
    if (error) co_return RequestFailedMsg(error.message());
    const auto copyList = Platform::ReadText(GetBaseFilePath(kCopyListName));
    if (!copyList) co_return RequestFailedMsg(fmt::format("cannot read {}", kCopyListName));

    const auto queue = std::make_shared<CopyQueue>();
    queue->paths = FilesToCopy(*copyList);
    queue->batch = std::max<size_t>(1, (queue->paths.size() + kCopyWorkers - 1) / kCopyWorkers);
    const auto maxCount = static_cast<int32_t>(queue->paths.size()) + 1;
    decompressCount = 0;
    for (int i = 0; i < kCopyWorkers; ++i) StartRoutine(DecompressThread(queue, maxCount));
    co_await Engine::Until([&] { return decompressCount >= maxCount - 1; });
    // The marker says that the copy is complete, so it goes last and alone. It is a few bytes, which are copied at
    // once rather than on a thread that a frame would wait for.
    CopyFile(GetBaseFilePath(VersionName), GetSaveFilePath(VersionName));
    decompressCount = maxCount;
    OnProgress(1);

    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetString(AppVersionKey, Engine::Host::Current().version);
    preferences.Save();
    _step = Step::Versions;
}

Routine Updater::DecompressThread(std::shared_ptr<CopyQueue> queue, int32_t maxCount) {
    OnMessage(Localize("正在获取版本信息..."));
    while (!queue->paths.empty()) {
        std::vector<std::pair<fs::path, fs::path>> batch;
        int32_t taken = 0;
        for (; !queue->paths.empty() && batch.size() < queue->batch; ++taken) {
            const std::string path = std::move(queue->paths.front());
            queue->paths.pop_front();
            if (path.ends_with(".meta")) {
                Log::Error("Updater DecompressThread, Path End With .Meta : {}", path);
            } else {
                batch.emplace_back(GetBaseFilePath(path), GetSaveFilePath(path));
            }
        }
        if (!batch.empty()) {
            const auto copy = std::async(std::launch::async, [batch = std::move(batch), queue] {
                for (const auto& [from, to] : batch) {
                    CopyFile(from, to);
                    ++queue->copied;
                }
            });
            while (copy.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                OnProgress(static_cast<float>(queue->copied) / maxCount);
                co_await Engine::NextFrame();
            }
        }
        decompressCount += taken;
        // Skipped entries count here alone, and the other workers' files there alone.
        OnProgress(static_cast<float>(std::max(decompressCount, queue->copied.load())) / maxCount);
    }
}
