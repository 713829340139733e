#include "sandbox/server/WebPort.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>

#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "sandbox/server/Addresses.h"
#include "sandbox/server/ConnectionPolicy.h"

namespace Sandbox {
namespace {

using namespace std::chrono_literals;

using Clock = std::chrono::steady_clock;

/// So many connections are served at once, each on a thread of its own: those past them are told at once that the
/// server is busy, and a slow client holds a thread for its policy's request patience at most.
constexpr auto kWritePatience = 5s;
constexpr size_t kMostConnections = 64;

// 262144 bytes: the piece in which files are read and sent, and also how much `WebFault::Surplus`
// adds to a file's size.
constexpr int64_t kBlockSize = 256 << 10;
constexpr size_t kMaxVisitsKept = 10'000;
constexpr auto kIdleStep = 1ms;
constexpr const char* kBinary = "application/octet-stream";

enum Status { kOk = 200, kPartial = 206, kNotFound = 404, kTooLarge = 413, kBadRange = 416, kUnavailable = 503 };

/// Serves so many connections at once, and has the listener tell those past them at once that the server is busy: a
/// connection that waited behind slow ones would be as slow itself.
class Workers final : public httplib::TaskQueue {
public:
    Workers() {
        for (size_t i = 0; i < kMostConnections; ++i) m_threads.emplace_back([this] { Serve(); });
    }

    /// On the listener's thread, which a refusal holds up for no more than one write.
    void enqueue(std::function<void()> serve) override {
        {
            const std::scoped_lock lock(m_mutex);
            // Busy and waiting connections count together, so whatever is queued has a thread
            // about to take it. With 60 being served and 4 queued, the next one is refused.
            if (m_busy + m_waiting.size() < m_threads.size()) {
                m_waiting.push_back(std::move(serve));
                m_wake.notify_one();
                return;
            }
        }
        // The refused connection runs right here, on the listener's thread. The flag is per
        // thread, so `process_and_close_socket` sees it for this connection while the workers go
        // on unaffected.
        t_refuses = true;
        serve();
        t_refuses = false;
    }

    // Clearing the threads joins them. They ignore the stop token of `jthread`, so `m_stopping`
    // must be set and all of them woken first, or the join would not end.
    void shutdown() override {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_threads.clear();
    }

    /// Whether the connection that this thread serves is one too many.
    static bool Refuses() { return t_refuses; }

private:
    void Serve() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            // Reached with nothing waiting only when stopping, so connections already queued are
            // still served before the thread ends.
            if (m_waiting.empty()) return;
            const std::function<void()> serve = std::move(m_waiting.front());
            m_waiting.pop_front();
            // Counted under the same lock that took it off the queue, so `enqueue` never sees a
            // connection missing from both counts.
            ++m_busy;
            lock.unlock();
            serve();
            lock.lock();
            --m_busy;
        }
    }

    static inline thread_local bool t_refuses = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_waiting;
    size_t m_busy = 0;
    bool m_stopping = false;
    std::vector<std::jthread> m_threads;
};

/// A connection's bytes, read until the request's deadline and each read within its patience, and written each within
/// its own.
class PatientStream final : public httplib::Stream {
public:
    // The deadline runs from here, for the whole request, and one read may use up half of it at
    // most. With a patience of 10 seconds a read waits up to 5, but one begun after 8 seconds
    // waits only 2.
    PatientStream(int socket, const ConnectionPolicy& policy)
        : m_socket(socket),
          m_deadline(Clock::now() + Seconds(policy.requestPatience)),
          m_longestRead(Seconds(policy.requestPatience / 2)) {}

    // Bytes still in the buffer count as readable: the socket itself may have nothing more, and
    // polling it would then wait in vain.
    bool is_readable() const override { return m_next < m_end || Await(POLLIN, ReadPatience()); }
    bool is_writable() const override { return Await(POLLOUT, kWritePatience); }

    // Refills the buffer only once it is used up, so many small reads cost one `recv`. Gives 0
    // when the client has closed and -1 on an error or when patience runs out; it may give fewer
    // bytes than asked.
    ssize_t read(char* into, size_t size) override {
        if (m_next == m_end) {
            if (!Await(POLLIN, ReadPatience())) return -1;
            const ssize_t got = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (got <= 0) return got;
            m_next = 0;
            m_end = static_cast<size_t>(got);
        }
        const size_t taken = std::min(size, m_end - m_next);
        std::copy_n(m_buffer.data() + m_next, taken, into);
        m_next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        // May send less than asked, and gives the count sent. Without `MSG_NOSIGNAL`, writing to a
        // connection that the client has closed would raise SIGPIPE, which by default ends the
        // process.
        return ::send(m_socket, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(::getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    static Clock::duration Seconds(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    Clock::duration ReadPatience() const {
        // Past the deadline this is zero rather than negative, since `poll` takes a negative
        // timeout as waiting without end.
        return std::clamp(m_deadline - Clock::now(), Clock::duration::zero(), m_longestRead);
    }

    bool Await(short events, Clock::duration patience) const {
        pollfd polled{.fd = m_socket, .events = events, .revents = 0};
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(patience).count();
        int ready = 0;
        do {
            ready = ::poll(&polled, 1, static_cast<int>(milliseconds));
        } while (ready < 0 && errno == EINTR);
        // A hang-up counts as ready, so that `recv` gets to report the end of the connection
        // instead of the wait looking like a timeout.
        return ready > 0 && (polled.revents & (events | POLLHUP)) != 0;
    }

    // `name` is `getpeername` or `getsockname`, which share a signature. On failure, or for
    // anything but IPv4, `ip` and `port` are left as the caller had them.
    template <class Name>
    void AddressOf(Name name, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof(address);
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET ||
            !::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            return;
        }
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    int m_socket;
    Clock::time_point m_deadline;
    Clock::duration m_longestRead;
    std::array<char, 4096> m_buffer{};
    size_t m_next = 0, m_end = 0;
};

/// The library's server, each of whose connections keeps to the port's policy.
class PatientServer final : public httplib::Server {
public:
    explicit PatientServer(const ConnectionPolicy& policy) : policy(policy) {}

    const ConnectionPolicy policy;

    /// Once bound: the library's backlog of five drops the connections of a burst, which the system then tries again
    /// only a second later.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    // Runs on a worker, or on the listener's thread for a refused connection. The refusal is sent
    // without reading the request and without blocking, as the listener accepts nobody meanwhile.
    // Either way the socket is closed here.
    bool process_and_close_socket(socket_t socket) override {
        bool ok = false;
        if (Workers::Refuses()) {
            static constexpr std::string_view kBusy =
                "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(socket, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        } else {
            const int yes = 1;
            ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
            PatientStream stream(socket, policy);
            bool closed = false;
            ok = process_request(stream, true, closed, nullptr);
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return ok;
    }
};

/// Removes the request's range, which the library would otherwise apply to whatever is answered.
std::optional<int64_t> TakeRangeStart(const httplib::Request& request) {
    // The library's request is not itself a const object, so its ranges can be emptied through the
    // cast.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
    // Only a single open-ended range is honoured: `bytes=100-` arrives as {100, -1} and gives 100.
    // `bytes=0-99`, `bytes=-100` and lists of ranges give nothing, and the whole file is sent.
    if (ranges.size() != 1 || ranges[0].first < 0 || ranges[0].second >= 0) return std::nullopt;
    return ranges[0].first;
}

WebRequest ToWebRequest(const httplib::Request& request, const Platform::Path& folder) {
    WebRequest page{request.remote_addr, {request.params.begin(), request.params.end()}, folder};
    // An uploaded part replaces a parameter of the same name.
    for (const auto& [name, part] : request.files) page.fields[name] = part.content;
    return page;
}

}  // namespace

class WebPort::Server : public Engine::Object {
public:
    struct PlannedFault {
        std::string pathEnd;
        WebFault fault;
        int times;
    };

    Server(Game& game, Platform::Path served, int gamePort, int wantedPort, const ConnectionPolicy& policy)
        : folder(std::move(served)), m_game(game), m_http(policy) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        m_http.Get(".*", serve).Post(".*", serve);
        // The library owns the queue that it asks for here, and calls its `shutdown` when
        // listening ends.
        m_http.new_task_queue = [] { return new Workers; };
        // Before the form is read.
        m_http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            // A request without a readable length passes here, and is bounded only by the payload
            // limit set below.
            const auto size = Common::TryParse<uint64_t>(request.get_header_value("Content-Length"));
            if (!size || *size <= m_game.LargestBody(request.path, m_http.policy.mostUnread)) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
            Answer(response, {"", kTooLarge});
            return httplib::Server::HandlerResponse::Handled;
        });
        m_game.onDurable.Add(Engine::Bind(this, &Server::SendAnswered));
        // Stopping waits for idle connections, so none are kept; and the default options let two servers share a port.
        // The address alone may be reused, so that a port whose last connections are still closing can be taken again.
        m_http.set_keep_alive_max_count(1);
        m_http.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        m_http.set_payload_max_length(Handlers::kLargestUpload);
        ports = {.web = -1, .game = gamePort};
        if (wantedPort > 0) {
            if (m_http.bind_to_port("127.0.0.1", wantedPort)) {
                ports.web = wantedPort;
            } else {
                Engine::Log::Info("Sandbox: web port {} is taken, choosing another", wantedPort);
            }
        }
        if (ports.web < 0) ports.web = m_http.bind_to_any_port("127.0.0.1");
        if (ports.web < 0) Engine::Fail("the web server found no free port");
        m_http.WidenBacklog();
        // Started last, since handlers may use every member from then on. The wait below matters
        // too: the library's `stop` does nothing until the server is running, so an early
        // destruction would hang in `join`.
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::yield();
    }

    ~Server() {
        // Must come before the join: the listener ends only after its workers do, and one waiting
        // in `AwaitPage` leaves only with a reply or on seeing this flag.
        m_stopping = true;
        m_http.stop();
        m_thread.join();
    }

    // Written before the listening thread starts and only read afterwards, so it needs no lock.
    Ports ports;

    /// Guards the folder, the lists and the pages that wait.
    std::mutex mutex;
    Platform::Path folder;
    std::vector<PlannedFault> faults;
    std::vector<Visit> visits;

    /// Serves the pages that wait, and answers them once what they changed is durable.
    void ServeWaitingPages() {
        std::unique_lock lock(mutex);
        // Taken out whole so that the lock is free while the game works; workers need it to admit
        // visits and to queue further pages.
        std::vector<WaitingPage> pages = std::exchange(m_waitingPages, {});
        lock.unlock();
        if (pages.empty()) return;
        for (WaitingPage& page : pages) {
            // The game may call back later than this call, so the callback holds its own share of
            // the promise. It must do so on the game's thread, as `m_answered` has no lock.
            m_game.ServePage(page.path, page.request, [this, reply = page.reply](WebReply answer) {
                m_answered.emplace_back(reply, std::move(answer));
            });
        }
        m_game.MakeDurable();
    }

private:
    using Promise = std::shared_ptr<std::promise<WebReply>>;

    // The promise is shared because a worker may give up when the server stops; a reply that comes
    // later still finds it alive.
    struct WaitingPage {
        std::string path;
        WebRequest request;
        Promise reply;
    };

    /// What the pages answered, now or after work aside, goes out once the game has made it durable.
    void SendAnswered() {
        for (auto& [reply, answer] : std::exchange(m_answered, {})) reply->set_value(std::move(answer));
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // The range is taken off before any answer is made, including error pages and the game's
        // pages.
        const Visit visit{request.path, TakeRangeStart(request)};
        const std::optional<WebFault> fault = Admit(visit);
        if (fault == WebFault::ErrorPage) return Answer(response, {"<h1>Service Unavailable</h1>", kUnavailable});
        // Faults other than `ErrorPage` do not alter a game page, though `Admit` has already
        // counted one use of them.
        if (m_game.HasPage(visit.path)) return Answer(response, AwaitPage(visit.path, ToWebRequest(request, Folder())));
        if (request.method == "POST") Engine::Log::Error("Sandbox, no handler for the page {}", visit.path);

        const std::string relative = visit.path.substr(1);
        const Platform::Path file = Folder() / relative;
        if (!Platform::IsSafeRelativePath(relative) || !Platform::FileExists(file))
            return Answer(response, {"", kNotFound});
        // Sent whole with the ports worked into the text, so neither a range nor a remaining fault
        // applies to it.
        if (file.extension() == ".json")
            return Answer(response, {WithPorts(Platform::ReadText(file).value_or(""), ports)});
        ServeFile(file, fault == WebFault::IgnoreRange ? std::nullopt : visit.rangeFrom, fault, response);
    }

    Platform::Path Folder() {
        const std::scoped_lock lock(mutex);
        return folder;
    }

    // The first planned fault that matches and has uses left wins. One planned for 2 times applies
    // to two matching visits; the third passes over it to later entries. `kAlways` is never
    // counted down.
    std::optional<WebFault> Admit(const Visit& visit) {
        const std::scoped_lock lock(mutex);
        if (visits.size() < kMaxVisitsKept) visits.push_back(visit);
        for (PlannedFault& planned : faults) {
            if (planned.times == 0 || !visit.path.ends_with(planned.pathEnd)) continue;
            if (planned.times != kAlways) --planned.times;
            return planned.fault;
        }
        return std::nullopt;
    }

    static void Answer(httplib::Response& response, const WebReply& reply) {
        response.status = reply.status;
        response.set_content(reply.body, kBinary);
    }

    // Blocks the worker until the game's thread has served the page. The wait is cut into short
    // steps so that stopping is noticed; there is no other time limit.
    WebReply AwaitPage(const std::string& path, WebRequest request) {
        const auto promise = std::make_shared<std::promise<WebReply>>();
        std::future<WebReply> reply = promise->get_future();
        {
            const std::scoped_lock lock(mutex);
            m_waitingPages.push_back({path, std::move(request), promise});
        }
        while (reply.wait_for(kIdleStep) != std::future_status::ready) {
            if (m_stopping) return {"", kUnavailable};
        }
        return reply.get();
    }

    void ServeFile(const Platform::Path& file, std::optional<int64_t> rangeFrom, std::optional<WebFault> fault,
                   httplib::Response& response) {
        const int64_t size = Platform::FileSize(file).value_or(0) + (fault == WebFault::Surplus ? kBlockSize : 0);
        // Tested before the empty case, so any range on an empty file is refused, as is one that
        // starts exactly at the end, such as 1000 of 1000 bytes.
        if (rangeFrom && *rangeFrom >= size) return Answer(response, {"", kBadRange});
        if (size == 0) return Answer(response, {});
        response.status = rangeFrom ? kPartial : kOk;
        // The last position is inclusive: for 1000 bytes from 400 on, this is `bytes
        // 400-999/1000`, and 600 bytes are promised.
        if (rangeFrom) response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", *rangeFrom, size - 1, size));

        const int64_t start = rangeFrom.value_or(0);
        const int64_t promised = size - start;
        const bool stalls = fault == WebFault::StallHalfway;
        // The headers promise the full length even when less is delivered. Of 600 promised bytes,
        // a cut or stalled answer sends 300.
        const int64_t delivered = stalls || fault == WebFault::CutHalfway ? promised / 2 : promised;
        // Called after `ServeFile` has returned, hence the copies. It ignores the offset and
        // length offered and sends everything in one call. Returning false tells the library that
        // the answer failed, so a cut one ends short of its promised length.
        response.set_content_provider(promised, kBinary, [=, this](size_t, size_t, httplib::DataSink& sink) {
            if (!Stream(file, start, delivered, fault == WebFault::Garbled, sink)) return false;
            while (stalls && !m_stopping && sink.is_writable()) std::this_thread::sleep_for(kIdleStep);
            return delivered == promised;
        });
    }

    bool Stream(const Platform::Path& file, int64_t start, int64_t count, bool garbled, httplib::DataSink& sink) const {
        std::ifstream stream(file, std::ios::binary);
        stream.seekg(start);
        std::string block(kBlockSize, '\0');
        // The count may end below zero: 600000 bytes go out as 262144, 262144 and 75712, leaving
        // -186432.
        for (; count > 0; count -= kBlockSize) {
            const int64_t size = std::min(count, kBlockSize);
            // Past the end of the file the block keeps what it held, zeros or earlier bytes, and
            // that fills a surplus.
            stream.read(block.data(), size);
            if (garbled) std::ranges::for_each(block, [](char& byte) { byte = static_cast<char>(~byte); });
            if (m_stopping || !sink.write(block.data(), size)) return false;
        }
        return true;
    }

    // Must outlive the server. Workers ask it only `LargestBody` and `HasPage`; pages are served
    // on the thread that calls `Poll`.
    Game& m_game;
    /// Guarded by `mutex`.
    std::vector<WaitingPage> m_waitingPages;
    /// On the game's thread.
    std::vector<std::pair<Promise, WebReply>> m_answered;
    PatientServer m_http;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

WebPort::WebPort(Game& game, Platform::Path folder, int gamePort, int wantedPort, const ConnectionPolicy& policy)
    : m_server(std::make_unique<Server>(game, std::move(folder), gamePort, wantedPort, policy)) {}

// Defined here because `unique_ptr` needs the complete `Server` to delete it.
WebPort::~WebPort() = default;

int WebPort::Port() const {
    return m_server->ports.web;
}

// To be called regularly on the game's thread: until then, requested pages wait and each holds a
// worker.
void WebPort::Poll() {
    m_server->ServeWaitingPages();
}

// Holds for files looked up from now on; a download under way keeps the path it began with.
void WebPort::ServeFolder(Platform::Path folder) {
    const std::scoped_lock lock(m_server->mutex);
    m_server->folder = std::move(folder);
}

// Added behind earlier plans, which take precedence while they match and have uses left.
void WebPort::Misbehave(std::string pathEnd, WebFault fault, int times) {
    const std::scoped_lock lock(m_server->mutex);
    m_server->faults.push_back({std::move(pathEnd), fault, times});
}

void WebPort::Behave() {
    const std::scoped_lock lock(m_server->mutex);
    m_server->faults.clear();
}

// Empties the list, which also makes room again: once it holds `kMaxVisitsKept`, further visits
// are served but not recorded.
std::vector<WebPort::Visit> WebPort::TakeVisits() {
    const std::scoped_lock lock(m_server->mutex);
    return std::exchange(m_server->visits, {});
}

}  // namespace Sandbox
