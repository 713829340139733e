/// One file on its way: it grows in a temporary file that survives interruptions, and is renamed into place when whole.
#pragma once

#include "engine/base/Callback.h"
#include "platform/Crypto.h"
#include "platform/HttpTransfer.h"
#include "platform/OutputFile.h"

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
        /// Called once, with whether the file is in place.
        Completion completed;
    };

    explicit Download(Order order) : m_order(std::move(order)) {}

    const Order& GetOrder() const { return m_order; }
    Platform::Path tempPath() const { return m_order.savePath.parent_path() / m_order.hash; }
    /// The bytes in the temporary file, once started.
    int64_t Position() const { return position; }
    float GetProgress() const;
    bool IsFinished() const { return _finished; }
    const std::string& Error() const { return error; }
    std::string ToString() const;
    /// The same download, not yet started.
    std::shared_ptr<Download> Clone() const { return std::make_shared<Download>(m_order); }

    /// Begins an attempt, from where the temporary file ends.
    void Start();
    /// Writes what has arrived; retries a failed attempt, or ends the download.
    void Update();
    void Retry();
    /// Ends the attempt and, unless stopping, the download.
    void Complete(bool stop = false);
    /// Ends the attempt and keeps the temporary file.
    void Dispose();

private:
    void Request();
    void Receive();
    /// Whether the reply's body is the file's bytes from `position` on.
    bool AcceptReply();
    /// Empties the temporary file, to receive the whole file again.
    void StartOver();
    /// Whether the bytes written hold the listed MD5.
    bool HoldsListedFile() const;
    void CheckError();
    void Install();

    Order m_order;
    std::string error;
    int64_t position = 0;
    std::optional<Platform::HttpTransfer> _request;
    std::optional<Platform::OutputFile> _stream;
    /// The digest of the temporary file's bytes, kept as they are written.
    std::optional<Platform::Md5Stream> m_received;
    bool m_replyAccepted = false;
    bool _finished = false;
    int32_t m_nRetryTimes = 0;
};
