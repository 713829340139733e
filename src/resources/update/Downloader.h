/// The download queue: a few transfers at a time, with a progress report twice a second. A file whose bytes are all in
/// is checked and synced on its own thread while the next one's transfer begins, without waiting for a frame. The files that end in one frame
/// are put on the disk together: each is renamed into place as it ends, and then one sync of each folder makes their
/// names last before they are told of, so that a journal can list them all with one sync of its own.
#pragma once

#include <unordered_set>

#include "engine/scene/Component.h"
#include "resources/update/Download.h"

class Downloader final : public Engine::Component {
    REFLECTED(Downloader, Component)

    using Downloads = std::vector<std::shared_ptr<Download>>;

    static constexpr float BYTES_2_MB = 1.0f / (1024 * 1024);

    int32_t maxDownloads = 3;
    /// Seconds between progress reports.
    float sampleTime = 0.5f;
    /// Seconds without a byte after which an attempt has failed.
    float stallTime = 10;
    FIELDS(maxDownloads, sampleTime, stallTime)

    /// The bytes fetched, the bytes to fetch, and the bytes a second.
    Engine::CallbackList<int64_t, int64_t, float> onUpdate;
    struct Ended {
        /// Whether the file is in place, under a name that reached the disk.
        bool success;
        std::string url;
        std::string hash;
    };
    /// The downloads that ended in a frame, in the order in which they ended.
    Engine::CallbackList<const std::vector<Ended>&> onFinishedSome;
    Engine::CallbackList<> onFinished;

    void AddDownload(std::string url, Platform::Path savePath, std::string hash, int64_t len);
    void StartDownload();
    /// Goes on after `Stop`.
    void Restart();
    /// Pauses, keeping what has arrived.
    void Stop();
    void Clear();

    const Downloads& downloads() const { return _downloads; }
    /// The bytes that were missing when the downloads were added.
    int64_t size() const { return m_size; }
    int64_t position() const { return m_position; }
    float speed() const { return m_speed; }
    /// How much of `size` has been fetched by now.
    int64_t GetDownloadSize() const;

    static std::string GetDisplaySize(int64_t bytes);
    static std::string GetDisplaySpeed(float bytesPerSecond);

private:
    void OnUpdate() override;
    /// Queues downloads until as many are fetching bytes as may at a time, and a few more wait for a place to.
    void QueueDue();
    /// False when every download has been queued.
    bool QueueNext();
    void StartDue();
    bool IsTempFileBusy(const Download& download) const;
    void ReportProgress();
    void OnFinished(const Download& download, bool success);
    /// Makes the names of the files installed in this frame last, and tells of the downloads that ended in it.
    void TellEnded();

    /// The places of the transfers that may fetch bytes at a time, made with the first download.
    std::shared_ptr<TransferPlaces> m_places;
    Downloads _downloads;
    Downloads _tostart;
    Downloads _progressing;
    /// By download id: the bytes that it adds to `size`.
    std::vector<int64_t> m_missingBytes;
    std::unordered_set<std::string> m_resumedFiles;
    /// Those that ended in this frame, with where each one's file was put.
    std::vector<std::pair<Ended, Platform::Path>> m_ended;
    size_t _finishedIndex = 0;
    size_t _downloadIndex = 0;
    int64_t m_size = 0;
    int64_t m_finishedBytes = 0;
    int64_t m_position = 0;
    float m_speed = 0;
    double _startTime = 0;
    double _lastTime = 0;
    int64_t _lastSize = 0;
    bool _started = false;
};
