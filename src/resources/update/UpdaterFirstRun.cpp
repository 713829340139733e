/// The updater's copy of the package's files into the download folder, on the first run and for each new package.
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
/// The files that a worker's request copies, one after another. At a file a request the package's thousand files took a
/// hundred frames, which a window in the background, drawn ten times a second, made a silent title screen of ten seconds.
constexpr size_t kCopyBatch = 16;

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

    const auto queue = std::make_shared<std::deque<std::string>>(FilesToCopy(*copyList));
    const auto maxCount = static_cast<int32_t>(queue->size()) + 1;
    decompressCount = 0;
    for (int i = 0; i < kCopyWorkers; ++i) StartRoutine(DecompressThread(queue, maxCount));
    co_await Engine::Until([&] { return decompressCount >= maxCount - 1; });
    // The marker says that the copy is complete, so it goes last and alone.
    queue->push_back(VersionName);
    co_await DecompressThread(queue, maxCount);

    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.SetString(AppVersionKey, Engine::Host::Current().version);
    preferences.Save();
    _step = Step::Versions;
}

Routine Updater::DecompressThread(std::shared_ptr<std::deque<std::string>> queue, int32_t maxCount) {
    OnMessage(Localize("正在获取版本信息..."));
    while (!queue->empty()) {
        std::vector<std::pair<fs::path, fs::path>> batch;
        int32_t taken = 0;
        for (; !queue->empty() && batch.size() < kCopyBatch; ++taken) {
            const std::string path = std::move(queue->front());
            queue->pop_front();
            if (path.ends_with(".meta")) {
                Log::Error("Updater DecompressThread, Path End With .Meta : {}", path);
            } else {
                batch.emplace_back(GetBaseFilePath(path), GetSaveFilePath(path));
            }
        }
        if (!batch.empty()) {
            const auto copy = std::async(std::launch::async, [batch = std::move(batch)] {
                for (const auto& [from, to] : batch) CopyFile(from, to);
            });
            co_await Engine::Until([&] { return copy.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        }
        decompressCount += taken;
        OnProgress(static_cast<float>(decompressCount) / maxCount);
    }
}
