/// One file on its way: it grows in a temporary file that survives interruptions, and is renamed into place when whole.
/// Each attempt writes, digests and installs the file on a thread of its own, so that several files are checked at once
/// and the frame thread only learns how each attempt ended.
#pragma once

#include <atomic>
#include <thread>

#include "engine/base/Callback.h"
#include "platform/Crypto.h"
#include "platform/DigestBeside.h"
#include "platform/DiskBeside.h"
#include "platform/HttpTransfer.h"
#include "platform/OutputFile.h"
#include "resources/update/TransferPlaces.h"

class Download {
public:
    using Completion = Engine::Action<const Download&, bool>;

    /// What to fetch.
    struct Order {
        int32_t id = 0;
        std::string url;
        Platform::Path savePath;
        /// The MD5 of the file's bytes, in hexadecimal, as the lists give it. It also names the temporary file.
        std::string hash;
        int64_t len = 0;
        std::chrono::milliseconds stallTimeout{};
        /// Shared by the downloads of a queue; none for a download that need not wait for its turn.
        std::shared_ptr<TransferPlaces> places;
        /// Called once, with whether the file is in place. Its new name reaches the disk with a sync of its folder,
        /// which is left to the caller, so that one sync serves all the files that end together.
        Completion completed;
    };

    explicit Download(Order order) : m_order(std::move(order)) {}

    const Order& GetOrder() const { return m_order; }
    Platform::Path tempPath() const { return m_order.savePath.parent_path() / m_order.hash; }
    /// The bytes in the temporary file, once started.
    int64_t Position() const { return position; }
    float GetProgress() const;
    bool IsFinished() const { return _finished; }
    /// Whether the attempt under way has ended, which the next `Update` acts on.
    bool HasAttemptEnded() const { return m_attempt.joinable() && m_attemptEnded; }
    /// Whether the attempt under way has all of the file's bytes, and is done with the network while it checks and
    /// syncs them. One that failed to fetch them waits to be tried again, which takes a transfer's place again.
    bool HasItsBytes() const { return m_attempt.joinable() && m_bytesIn; }
    /// Why the download failed, once it has finished.
    const std::string& Error() const { return error; }
    std::string ToString() const;
    /// The same download, not yet started.
    std::shared_ptr<Download> Clone() const { return std::make_shared<Download>(m_order); }

    /// Begins an attempt, from where the temporary file ends.
    void Start();
    /// Once an attempt has ended, retries it or ends the download.
    void Update();
    void Retry();
    /// Ends the attempt and, unless stopping, the download.
    void Complete(bool stop = false);
    /// Ends the attempt and keeps the temporary file.
    void Dispose();

private:
    /// Waits for a place among the transfers, fetches the rest of the file and, when all of it arrived, checks it and
    /// puts its bytes on the disk. Runs on the attempt's thread, which owns the members below `m_order` until it ends.
    void Attempt(std::stop_token stop);
    void Request();
    void Receive();
    /// Whether the reply's body is the file's bytes from `position` on.
    bool AcceptReply();
    /// Writes the bytes that arrived while they are digested beside, and has the disk take each few megabytes of them
    /// and commit every few more as they come, on a thread beside that waits for the disk in their place, so that the
    /// disk takes the file while the rest of it arrives rather than after.
    void Write(Platform::ByteView bytes);
    /// Waits for the disk to end what it is doing with the bytes written. A commit that failed fails the attempt and
    /// removes the temporary file.
    void AwaitDisk();
    /// Empties the temporary file, to receive the whole file again.
    void StartOver();
    /// Whether the bytes written hold the listed MD5.
    bool HoldsListedFile() const;
    /// Ends the download with how its last attempt ended, or starts a fresh one for a file that came with other bytes.
    void CheckError();
    /// Sets `error` unless the temporary file is whole and holds the listed bytes, which it then puts on the disk.
    void Check();
    /// Moves the checked file into place, under a name that lasts once its folder is synced.
    void Install();

    Order m_order;
    std::string error;
    std::atomic<int64_t> position = 0;
    /// Where the bytes that the disk has not been asked to take yet begin.
    int64_t m_unhanded = 0;
    /// Where the bytes that the disk has not been asked to commit yet begin.
    int64_t m_uncommitted = 0;
    std::optional<Platform::HttpTransfer> _request;
    std::optional<Platform::OutputFile> _stream;
    /// Hands the bytes of `_stream` to the disk and commits them as they arrive; it goes before the stream does.
    std::optional<Platform::DiskBeside> m_disk;
    /// The digest of the temporary file's bytes, kept as they are written.
    std::optional<Platform::DigestBeside> m_received;
    bool m_replyAccepted = false;
    /// Whether the attempt ended before the file was whole, which another attempt may mend.
    bool m_transferFailed = false;
    /// Set by the attempt's thread once the file's bytes are all in.
    std::atomic<bool> m_bytesIn = false;
    std::atomic<bool> m_attemptEnded = false;
    bool _finished = false;
    int32_t m_nRetryTimes = 0;
    /// Last, so that it is stopped and joined before the members that it uses go.
    std::jthread m_attempt;
};
