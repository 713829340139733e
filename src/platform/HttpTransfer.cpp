/*
 * Carries HTTP requests on one background thread that drives a single curl multi handle. A new
 * transfer queues its exchange, which holder and thread share; the thread begins it, lets curl
 * append the body, and ends it once it finishes, stalls or is abandoned. The holder reads atomics
 * for progress and takes the lock for head, body and error. A streamed body is handed over by
 * swapping buffers, and curl is paused while the holder lags behind. `done` is set last, so
 * whoever sees it finds the outcome complete.
 */
#include "platform/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Url.h"

namespace Platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kStreamBacklogLimit = 1 << 20;
constexpr size_t kWholeBodyLimit = 256 << 20;
constexpr long kReceiveBufferSize = 256 << 10;
/// Room for a full backlog and the piece that passes it. The body and the holder's chunk trade their buffers, and each
/// has this room from the start, so that neither doubles its room as it fills.
constexpr size_t kStreamedBufferSize = kStreamBacklogLimit + kReceiveBufferSize;
constexpr long kMaxRedirects = 8;
// While anything runs, the poll lasts no longer than this, since no socket event announces a stall
// or a backlog that has been drained.
constexpr int kStallCheckMilliseconds = 50;
constexpr int kIdleWaitMilliseconds = 60'000;

std::optional<int64_t> ContentRangeStart(CURL* handle) {
    constexpr std::string_view kUnit = "bytes ";
    curl_header* header = nullptr;
    // The -1 picks the last response, so a redirect's headers are not read in place of the final
    // ones.
    if (curl_easy_header(handle, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
    const std::string_view value = header->value;
    if (!value.starts_with(kUnit)) return std::nullopt;
    int64_t start = 0;
    if (std::from_chars(value.data() + kUnit.size(), value.data() + value.size(), start).ec != std::errc())
        return std::nullopt;
    return start;
}

}  // namespace

/// The state that a transfer's holder shares with the HTTP thread. The curl handles belong to that thread.
class HttpTransfer::Exchange {
public:
    explicit Exchange(HttpRequest request) : m_request(std::move(request)) {
        if (m_request.streamed) body.reserve(kStreamedBufferSize);
    }

    bool IsStreamed() const { return m_request.streamed; }

    std::atomic<bool> abandoned = false;
    std::atomic<bool> done = false;
    std::atomic<int64_t> receivedBytes = 0;

    /// Guards `head`, `body` and `error`.
    mutable std::mutex mutex;
    /// Told of each piece of the body, and of the end.
    std::condition_variable_any arrived;
    HttpHead head;
    Bytes body;
    std::string error;

    CURL* Handle() const { return m_handle; }

    // Runs on the HTTP thread. curl copies the strings it is given, so the temporaries built here
    // may go at once.
    void Begin(CURLM* multi) {
        m_handle = curl_easy_init();
        curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        const bool secure = SchemeOf(m_request.url) == "https";
        // A request that starts on https may not be redirected down to http; one that starts on
        // http may go to either.
        curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_handle, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeout.count()));
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Exchange::OnData);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
        if (IsLoopbackHost(HostOf(m_request.url))) curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
        if (m_request.rangeFrom) {
            curl_easy_setopt(m_handle, CURLOPT_RANGE, (std::to_string(*m_request.rangeFrom) + "-").c_str());
        }
        if (!m_request.form.empty()) AttachForm();
        m_lastMovement = Clock::now();
        curl_multi_add_handle(multi, m_handle);
    }

    void ResumeIfDrained() {
        if (!m_paused || BacklogSize() >= kStreamBacklogLimit) return;
        // Cleared first, because unpausing can deliver the held piece at once through `Append`,
        // which may pause again; clearing afterwards would lose that.
        m_paused = false;
        m_lastMovement = Clock::now();
        curl_easy_pause(m_handle, CURLPAUSE_CONT);
    }

    // Compares the bytes sent and received with the last call's, and restarts the clock on any
    // change. A pause restarts it too, since the wait is then the holder's and not the server's.
    bool HasStalled() {
        curl_off_t sentBytes = 0;
        curl_easy_getinfo(m_handle, CURLINFO_SIZE_UPLOAD_T, &sentBytes);
        const int64_t movedBytes = sentBytes + receivedBytes;
        if (m_paused || movedBytes != m_movedBytes) m_lastMovement = Clock::now();
        m_movedBytes = movedBytes;
        return Clock::now() - m_lastMovement > m_request.stallTimeout;
    }

    // Order matters: the head is read while the handle still lives, the handle leaves the multi
    // handle before its cleanup, and the form goes after the handle that uses it.
    void End(CURLM* multi, CURLcode result) {
        {
            const std::scoped_lock lock(mutex);
            ReadHead();
            // A curl failure takes precedence over the status. Otherwise 206 / 100 is 2 and leaves
            // the error empty, while 404 gives "HTTP 404".
            if (result != CURLE_OK) {
                error = curl_easy_strerror(result);
            } else if (head.status / 100 != 2) {
                error = "HTTP " + std::to_string(head.status);
            }
        }
        curl_multi_remove_handle(multi, m_handle);
        curl_easy_cleanup(m_handle);
        // A handle made later may be given the same address.
        m_handle = nullptr;
        curl_mime_free(m_form);
        m_form = nullptr;
        {
            // Under the lock, so that a holder that has just found the transfer running is waiting when it is told.
            const std::scoped_lock lock(mutex);
            done = true;
        }
        arrived.notify_all();
    }

private:
    static size_t OnData(char* data, size_t, size_t size, void* exchange) {
        return static_cast<Exchange*>(exchange)->Append(AsBytes({data, size}));
    }

    // Any return other than the piece's size stops the transfer, except the pause code: curl then
    // keeps the piece and offers it again after resuming, so no byte is lost.
    size_t Append(ByteView bytes) {
        const std::scoped_lock lock(mutex);
        if (m_request.streamed && body.size() >= kStreamBacklogLimit) {
            m_paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        if (body.size() >= kWholeBodyLimit) return CURL_WRITEFUNC_ERROR;
        // Read before the count leaves zero, so that a holder who sees bytes also finds the head.
        if (receivedBytes == 0) ReadHead();
        body.insert(body.end(), bytes.begin(), bytes.end());
        receivedBytes += std::ssize(bytes);
        arrived.notify_all();
        return bytes.size();
    }

    size_t BacklogSize() const {
        const std::scoped_lock lock(mutex);
        return body.size();
    }

    // Needs the lock held and a live handle. The status stays 0 when no response came.
    void ReadHead() {
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        head = {static_cast<int>(status), ContentRangeStart(m_handle)};
    }

    void AttachForm() {
        m_form = curl_mime_init(m_handle);
        for (const FormField& field : m_request.form) {
            curl_mimepart* part = curl_mime_addpart(m_form);
            curl_mime_name(part, field.name.c_str());
            if (const auto* file = std::get_if<Bytes>(&field.value)) {
                curl_mime_data(part, AsText(*file).data(), file->size());
                curl_mime_filename(part, field.name.c_str());
                curl_mime_type(part, "application/octet-stream");
            } else {
                const auto& text = std::get<std::string>(field.value);
                curl_mime_data(part, text.data(), text.size());
            }
        }
        curl_easy_setopt(m_handle, CURLOPT_MIMEPOST, m_form);
    }

    const HttpRequest m_request;
    CURL* m_handle = nullptr;
    curl_mime* m_form = nullptr;
    bool m_paused = false;
    int64_t m_movedBytes = 0;
    Clock::time_point m_lastMovement;
};

namespace {

using ExchangePtr = std::shared_ptr<HttpTransfer::Exchange>;

/// Runs every transfer of the process, so that they share connections.
class HttpThread {
public:
    static HttpThread& Instance() {
        static HttpThread thread;
        return thread;
    }

    void Add(ExchangePtr exchange) {
        const std::scoped_lock lock(m_arrivalsMutex);
        m_arrivals.push_back(std::move(exchange));
        Wake();
    }

    // curl allows this call from any thread, and one made between polls makes the next poll return
    // at once.
    void Wake() { curl_multi_wakeup(m_multi); }

private:
    HttpThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        m_thread = std::thread([this] { Run(); });
    }

    // Joins before touching `m_running`, which belongs to the thread until then. Ending what still
    // runs sets `done` and releases the holders that wait for it.
    ~HttpThread() {
        m_stopping = true;
        Wake();
        m_thread.join();
        for (const auto& exchange : m_running) exchange->End(m_multi, CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(m_multi);
    }

    // Finished transfers are ended before unwanted ones, so that a real result is not replaced by
    // an abort. Ended ones are erased after both passes, which walk the same list.
    void Run() {
        while (!m_stopping) {
            BeginArrivals();
            for (const auto& exchange : m_running) exchange->ResumeIfDrained();
            int unfinished = 0;
            curl_multi_perform(m_multi, &unfinished);
            EndFinished();
            EndUnwanted();
            std::erase_if(m_running, [](const ExchangePtr& exchange) { return exchange->done.load(); });
            curl_multi_poll(m_multi, nullptr, 0, m_running.empty() ? kIdleWaitMilliseconds : kStallCheckMilliseconds,
                            nullptr);
        }
    }

    void BeginArrivals() {
        const std::scoped_lock lock(m_arrivalsMutex);
        for (ExchangePtr& exchange : m_arrivals) {
            exchange->Begin(m_multi);
            m_running.push_back(std::move(exchange));
        }
        m_arrivals.clear();
    }

    void EndFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Only what is running can finish; a handle that is not among them says nothing of any exchange.
            const auto finished = std::ranges::find(m_running, message->easy_handle, &HttpTransfer::Exchange::Handle);
            // The result is passed by value, because removing the handle in `End` invalidates the
            // message.
            if (finished != m_running.end()) (*finished)->End(m_multi, message->data.result);
        }
    }

    void EndUnwanted() {
        for (const auto& exchange : m_running) {
            // Ended in this turn but not yet erased: its handle is null and it must not end twice.
            if (exchange->done) continue;
            if (exchange->abandoned) {
                exchange->End(m_multi, CURLE_ABORTED_BY_CALLBACK);
            } else if (exchange->HasStalled()) {
                exchange->End(m_multi, CURLE_OPERATION_TIMEDOUT);
            }
        }
    }

    CURLM* m_multi = nullptr;
    std::mutex m_arrivalsMutex;
    std::vector<ExchangePtr> m_arrivals;
    std::vector<ExchangePtr> m_running;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : m_exchange(std::make_shared<Exchange>(std::move(request))) {
    if (m_exchange->IsStreamed()) m_chunk.reserve(kStreamedBufferSize);
    HttpThread::Instance().Add(m_exchange);
}

// The HTTP thread closes the connection of a transfer that is abandoned before its end without waiting out its poll.
HttpTransfer::~HttpTransfer() {
    m_exchange->abandoned = true;
    if (!m_exchange->done) HttpThread::Instance().Wake();
}

bool HttpTransfer::IsDone() const {
    return m_exchange->done;
}

int64_t HttpTransfer::ReceivedBytes() const {
    return m_exchange->receivedBytes;
}

HttpHead HttpTransfer::Head() const {
    const std::scoped_lock lock(m_exchange->mutex);
    return m_exchange->head;
}

// The condition is tested under the lock, and a stop request also ends the wait, so the caller may
// find nothing to take.
void HttpTransfer::AwaitChunk(std::stop_token stop) const {
    std::unique_lock lock(m_exchange->mutex);
    m_exchange->arrived.wait(lock, stop, [&] { return !m_exchange->body.empty() || m_exchange->done; });
}

// Clearing keeps the buffer's room, and the swap hands it to the exchange, so the lock is held
// briefly and no byte is copied.
ByteView HttpTransfer::TakeChunk() {
    m_chunk.clear();
    {
        const std::scoped_lock lock(m_exchange->mutex);
        m_chunk.swap(m_exchange->body);
    }
    // A chunk this large means curl may be paused; waking the thread resumes it without waiting
    // out the poll.
    if (m_chunk.size() >= kStreamBacklogLimit) HttpThread::Instance().Wake();
    return m_chunk;
}

HttpResponse HttpTransfer::TakeResponse() {
    const std::scoped_lock lock(m_exchange->mutex);
    return {m_exchange->head.status, m_exchange->error, std::move(m_exchange->body)};
}

}  // namespace Platform
