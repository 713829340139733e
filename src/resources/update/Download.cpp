#include "resources/update/Download.h"

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "platform/Crypto.h"

namespace fs = std::filesystem;
namespace Log = Engine::Log;

namespace {

constexpr int32_t kMaxRetries = 6;
constexpr int kWholeFile = 200;
constexpr int kPartialFile = 206;
constexpr const char* kOtherBytes = "the file's MD5 is not the listed one";
/// How many written bytes wait before they are handed to the disk: what the sync at the end may still find to write.
constexpr int64_t kHandedToDiskEvery = int64_t{4} << 20;
/// How many written bytes wait before the disk is asked to commit them. A disk keeps what it is handed in a cache of
/// its own until a sync, so this is what the sync at the end may still find to commit; each commit also writes the file
/// system's journal, so one is not asked for at every handing.
constexpr int64_t kCommittedEvery = int64_t{8} << 20;

}  // namespace

float Download::GetProgress() const {
    return m_order.len > 0 ? static_cast<float>(position) / m_order.len : 1;
}

std::string Download::ToString() const {
    return fmt::format("{0}, size:{1}, hash:{2}", m_order.url, m_order.len, m_order.hash);
}

void Download::Start() {
    Log::Info("download : {}", m_order.url);
    if (m_attempt.joinable()) return;
    error.clear();
    m_transferFailed = false;
    m_bytesIn = false;
    m_attemptEnded = false;
    _finished = false;
    m_attempt = std::jthread([this](std::stop_token stop) {
        Attempt(stop);
        m_attemptEnded = true;
    });
}

void Download::Attempt(std::stop_token stop) {
    TransferPlaces::Place place;
    if (m_order.places && !(place = m_order.places->Take(stop))) return;
    try {
        Request();
        while (_request && error.empty()) {
            _request->AwaitChunk(stop);
            if (stop.stop_requested()) return;
            // Asked first, so that no byte can arrive between the last chunk and the verdict.
            const bool done = _request->IsDone();
            Receive();
            if (done) break;
        }
        if (_request && error.empty()) error = _request->TakeResponse().error;
        if (error.empty() && position < m_order.len) error = "unknown error: downloadedBytes < len";
        m_transferFailed = !error.empty();
    } catch (const fs::filesystem_error& failure) {
        // A temporary file that cannot be opened stays so; one that failed as it was written may do better later.
        m_transferFailed = _request.has_value();
        error = failure.what();
    }
    _request.reset();
    // The next transfer may start while the disk commits this file.
    place.Leave();
    m_bytesIn = error.empty() && !stop.stop_requested();
    AwaitDisk();
    _stream.reset();
    if (!error.empty() || stop.stop_requested()) return;
    Check();
}

void Download::Request() {
    const Platform::Path folder = m_order.savePath.parent_path();
    if (fs::create_directories(folder)) Log::Warning("create directory : {}", folder.string());
    m_disk.reset();
    position = _stream.emplace(tempPath()).SeekToEnd();
    m_disk.emplace(*_stream);
    // An earlier attempt's bytes go to the disk with the first of this one's.
    m_unhanded = m_uncommitted = 0;
    // The bytes of an earlier attempt are read once, here; those that arrive are digested as they are written.
    m_received.emplace();
    if (position > 0 && !m_received->AddFile(tempPath(), position)) StartOver();
    if (position >= m_order.len) return;
    m_replyAccepted = false;
    _request.emplace(Platform::HttpRequest{
        .url = m_order.url, .rangeFrom = position, .stallTimeout = m_order.stallTimeout, .streamed = true});
}

void Download::Update() {
    if (!m_attempt.joinable() || !m_attemptEnded) return;
    m_attempt.join();
    if (!m_transferFailed) return Complete();

    Log::Info("retry: {} : {}", error, m_order.url);
    if (m_nRetryTimes == kMaxRetries) return Complete();
    ++m_nRetryTimes;
    Retry();
}

void Download::Receive() {
    const Platform::ByteView chunk = _request->TakeChunk();
    if (chunk.empty()) return;
    if (!m_replyAccepted && !AcceptReply()) return;
    m_replyAccepted = true;

    if (position + std::ssize(chunk) > m_order.len) {
        // This is not the listed file, so none of it can be kept.
        error = "more bytes than listed";
        StartOver();
        return;
    }
    Write(chunk);
}

void Download::Write(Platform::ByteView bytes) {
    {
        const Platform::DigestBeside::Digesting digesting = m_received->Begin(bytes);
        _stream->Write(bytes);
    }
    position += std::ssize(bytes);
    if (position - m_unhanded < kHandedToDiskEvery) return;
    m_disk->Hand(m_unhanded, position - m_unhanded);
    m_unhanded = position;
    if (position - m_uncommitted < kCommittedEvery) return;
    m_disk->Commit();
    m_uncommitted = position;
}

void Download::AwaitDisk() {
    if (!m_disk) return;
    try {
        m_disk->Await();
    } catch (const fs::filesystem_error& failure) {
        // The file's own sync would not learn of it, so what the disk holds of the file cannot be trusted: the download
        // fails, as when its last sync fails, and no later attempt resumes from those bytes.
        std::error_code ignored;
        fs::remove(tempPath(), ignored);
        error = failure.what();
        m_transferFailed = false;
    }
    m_disk.reset();
}

bool Download::AcceptReply() {
    const Platform::HttpHead head = _request->Head();
    if (head.status == kPartialFile && head.rangeFrom == position) return true;
    if (head.status == kWholeFile) {
        StartOver();
        return true;
    }
    error = head.status == kPartialFile ? "not the range that was asked for" : fmt::format("HTTP {}", head.status);
    return false;
}

void Download::StartOver() {
    _stream->Truncate();
    position = 0;
    m_unhanded = m_uncommitted = 0;
    m_received.emplace();
}

void Download::Retry() {
    Dispose();
    Start();
}

void Download::Complete(bool stop) {
    Dispose();
    if (!stop) CheckError();
}

void Download::Dispose() {
    if (m_attempt.joinable()) {
        m_attempt.request_stop();
        m_attempt.join();
    }
    AwaitDisk();
    _stream.reset();
    _request.reset();
    _finished = true;
}

void Download::CheckError() {
    // Renamed in the frame that lists it in the journal: a client stopped between the two would fetch it again.
    if (error.empty()) Install();
    std::error_code ignored;
    if (!error.empty()) fs::remove(tempPath(), ignored);
    if (error == kOtherBytes && m_nRetryTimes < kMaxRetries) {
        // Other bytes than the listed ones are fetched again from the start, and never installed.
        Log::Info("retry: {} : {}", error, m_order.url);
        ++m_nRetryTimes;
        return Start();
    }
    std::exchange(m_order.completed, nullptr)(*this, error.empty());
}

bool Download::HoldsListedFile() const {
    return m_received && Platform::ToHex(m_received->Digest()) == Common::ToLower(m_order.hash);
}

void Download::Check() {
    const auto length = Platform::FileSize(tempPath());
    if (!length) {
        error = "File does not exist.";
    } else if (*length != m_order.len) {
        error = "Download file length is abnormal:" + m_order.savePath.string();
    } else if (!HoldsListedFile()) {
        error = kOtherBytes;
    } else {
        // The bytes reach the disk before the name, and the name before the journal lists the file.
        try {
            Platform::OutputFile(tempPath()).Sync();
        } catch (const fs::filesystem_error& failure) {
            error = failure.what();
        }
    }
}

void Download::Install() {
    try {
        fs::rename(tempPath(), m_order.savePath);
    } catch (const fs::filesystem_error& failure) {
        error = failure.what();
    }
}
