#include "resources/update/Downloader.h"

#include "core/utility/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Time.h"

using Common::Utility::Text::Format;

REFLECT(Downloader);

namespace {

constexpr int64_t kKilobyte = 1024;
constexpr int64_t kMegabyte = 1024 * kKilobyte;
/// How many downloads wait for a place among the transfers: what three transfers fetch while a frame waits for the
/// disk, which takes tens of milliseconds when the disk has much to write, and a file of a few megabytes a few.
constexpr int kStartedAhead = 24;

}  // namespace

void Downloader::AddDownload(std::string url, Platform::Path savePath, std::string hash, int64_t len) {
    const auto download = std::make_shared<Download>(Download::Order{
        .id = static_cast<int32_t>(_downloads.size()),
        .url = std::move(url),
        .savePath = std::move(savePath),
        .hash = std::move(hash),
        .len = len,
        .stallTimeout = std::chrono::milliseconds(std::lround(stallTime * 1000)),
        .places = m_places ? m_places : (m_places = std::make_shared<TransferPlaces>(maxDownloads)),
        .completed = Engine::Bind(this, &Downloader::OnFinished),
    });
    _downloads.push_back(download);

    // Of two downloads that share a temporary file, only the first finds anything in it.
    const auto resumedBytes = Platform::FileSize(download->tempPath());
    const bool resumes = resumedBytes && m_resumedFiles.insert(download->tempPath()).second;
    m_missingBytes.push_back(std::max<int64_t>(len - (resumes ? *resumedBytes : 0), 0));
    m_size += m_missingBytes.back();
}

void Downloader::StartDownload() {
    _tostart.clear();
    _finishedIndex = 0;
    _lastSize = 0;
    Restart();
}

void Downloader::Restart() {
    _startTime = Engine::Time::RealNow();
    _lastTime = 0;
    _started = true;
    _downloadIndex = 0;
    QueueDue();
}

void Downloader::Stop() {
    _tostart.clear();
    for (const auto& download : _progressing) {
        download->Complete(true);
        _downloads[download->GetOrder().id] = download->Clone();
    }
    _progressing.clear();
    _started = false;
}

void Downloader::Clear() {
    Stop();
    _downloads.clear();
    m_missingBytes.clear();
    m_resumedFiles.clear();
    m_ended.clear();
    _finishedIndex = _downloadIndex = 0;
    m_size = m_finishedBytes = m_position = _lastSize = 0;
    _startTime = _lastTime = 0;
}

int64_t Downloader::GetDownloadSize() const {
    int64_t fetched = m_finishedBytes;
    for (const auto& download : _progressing) {
        const Download::Order& order = download->GetOrder();
        const int64_t remaining = order.len - download->Position();
        fetched += std::clamp<int64_t>(m_missingBytes[order.id] - remaining, 0, m_missingBytes[order.id]);
    }
    return fetched;
}

void Downloader::OnUpdate() {
    if (!_started) return;
    QueueDue();
    StartDue();
    // A copy, because downloads leave the list as they end.
    for (const auto& download : Downloads(_progressing)) download->Update();
    TellEnded();
    if (_started) ReportProgress();
}

void Downloader::QueueDue() {
    // A file that has all its bytes is checked and put on the disk on its own thread, and no longer takes the place of
    // a transfer. Others are started ahead and wait for a place, which they take as soon as it is free, so that the
    // transfers go on while a frame waits for the disk to sync a folder or the journal.
    const auto transferring =
        std::ranges::count_if(_progressing, [](const auto& download) { return !download->HasItsBytes(); });
    auto queued = transferring + std::ssize(_tostart);
    while (queued < maxDownloads + kStartedAhead && QueueNext()) ++queued;
}

bool Downloader::QueueNext() {
    // Downloads end in any order, so after a pause some of those ahead are done.
    while (_downloadIndex < _downloads.size() && _downloads[_downloadIndex]->IsFinished()) ++_downloadIndex;
    if (_downloadIndex == _downloads.size()) return false;
    _tostart.push_back(_downloads[_downloadIndex++]);
    return true;
}

void Downloader::StartDue() {
    for (const auto& download : Downloads(_tostart)) {
        if (IsTempFileBusy(*download) || std::erase(_tostart, download) == 0) continue;
        _progressing.push_back(download);
        download->Start();
    }
}

bool Downloader::IsTempFileBusy(const Download& download) const {
    return std::ranges::any_of(_progressing,
                               [&](const auto& other) { return other->tempPath() == download.tempPath(); });
}

void Downloader::ReportProgress() {
    m_position = GetDownloadSize();
    const double elapsed = Engine::Time::RealNow() - _startTime;
    if (elapsed - _lastTime < sampleTime) return;
    m_speed = static_cast<float>(std::max<int64_t>(m_position - _lastSize, 0) / (elapsed - _lastTime));
    _lastTime = elapsed;
    _lastSize = m_position;
    onUpdate(m_position, m_size, m_speed);
}

void Downloader::OnFinished(const Download& download, bool success) {
    if (!success) Engine::Log::Warning("Downloader, gave up on {} : {}", download.ToString(), download.Error());
    const Download::Order& order = download.GetOrder();
    std::erase(_progressing, _downloads[order.id]);
    m_finishedBytes += m_missingBytes[order.id];
    ++_finishedIndex;
    m_ended.push_back({{success, order.url, order.hash}, order.savePath});
    // The next file starts arriving on its own thread while this one's name and journal line go to the disk.
    if (!_started) return;
    QueueDue();
    StartDue();
}

void Downloader::TellEnded() {
    if (m_ended.empty()) return;
    std::vector<Platform::Path> synced;
    for (auto& [ended, savePath] : m_ended) {
        if (!ended.success) continue;
        const Platform::Path folder = savePath.parent_path();
        if (std::ranges::find(synced, folder) != synced.end()) continue;
        try {
            Platform::SyncFolder(folder);
            synced.push_back(folder);
        } catch (const std::filesystem::filesystem_error& failure) {
            // Their names may not last, so none of the files put there counts as installed.
            Engine::Log::Warning("Downloader, cannot keep the names in {} : {}", folder.string(), failure.what());
            for (auto& [other, otherPath] : m_ended) other.success = other.success && otherPath.parent_path() != folder;
        }
    }
    std::vector<Ended> ended;
    ended.reserve(m_ended.size());
    for (auto& [each, savePath] : std::exchange(m_ended, {})) ended.push_back(std::move(each));
    onFinishedSome(ended);
    if (!_started || _finishedIndex < _downloads.size()) return;
    _started = false;
    m_position = m_size;
    onFinished();
}

std::string Downloader::GetDisplaySize(int64_t bytes) {
    if (bytes >= kMegabyte) return Format("{0:f2}MB", bytes * BYTES_2_MB);
    if (bytes >= kKilobyte) return Format("{0:f2}KB", bytes / kKilobyte);
    return Format("{0:f2}B", bytes);
}

std::string Downloader::GetDisplaySpeed(float bytesPerSecond) {
    if (bytesPerSecond >= kMegabyte) return Format("{0:f2}MB/s", bytesPerSecond * BYTES_2_MB);
    if (bytesPerSecond >= kKilobyte) return Format("{0:f2}KB/s", bytesPerSecond / kKilobyte);
    return Format("{0:f2}B/s", bytesPerSecond);
}
