#include "sandbox/server/WebPort.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <future>

#include "engine/base/Log.h"
#include "sandbox/server/Addresses.h"

namespace Sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kBlockSize = 256 << 10;
constexpr size_t kMaxUploadSize = 16 << 20;
constexpr size_t kMaxVisitsKept = 10'000;
constexpr auto kIdleStep = 1ms;
constexpr const char* kBinary = "application/octet-stream";

enum Status { kOk = 200, kPartial = 206, kNotFound = 404, kBadRange = 416, kUnavailable = 503 };

/// Removes the request's range, which the library would otherwise apply to whatever is answered.
std::optional<int64_t> TakeRangeStart(const httplib::Request& request) {
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
    if (ranges.size() != 1 || ranges[0].first < 0 || ranges[0].second >= 0) return std::nullopt;
    return ranges[0].first;
}

WebRequest ToWebRequest(const httplib::Request& request, const Platform::Path& folder) {
    WebRequest page{request.remote_addr, {request.params.begin(), request.params.end()}, folder};
    for (const auto& [name, part] : request.files) page.fields[name] = part.content;
    return page;
}

}  // namespace

class WebPort::Server {
public:
    struct PlannedFault {
        std::string pathEnd;
        WebFault fault;
        int times;
    };

    Server(Game& game, Platform::Path served, int gamePort, int wantedPort) : folder(std::move(served)), m_game(game) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        m_http.Get(".*", serve).Post(".*", serve);
        // Stopping waits for idle connections, so none are kept; and the default options let two servers share a port.
        // The address alone may be reused, so that a port whose last connections are still closing can be taken again.
        m_http.set_keep_alive_max_count(1);
        m_http.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        m_http.set_tcp_nodelay(true);
        m_http.set_payload_max_length(kMaxUploadSize);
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
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        while (!m_http.is_running()) std::this_thread::yield();
    }

    ~Server() {
        m_stopping = true;
        m_http.stop();
        m_thread.join();
    }

    Ports ports;

    /// Guards the folder, the lists and the pages that wait.
    std::mutex mutex;
    Platform::Path folder;
    std::vector<PlannedFault> faults;
    std::vector<Visit> visits;

    /// Serves the pages that wait, and answers them once what they changed is durable.
    void ServeWaitingPages() {
        std::unique_lock lock(mutex);
        std::vector<WaitingPage> pages = std::exchange(m_waitingPages, {});
        lock.unlock();
        if (pages.empty()) return;
        std::vector<WebReply> replies;
        for (const WaitingPage& page : pages) replies.push_back(m_game.ServePage(page.path, page.request));
        m_game.MakeDurable();
        for (size_t i = 0; i < pages.size(); ++i) pages[i].reply.set_value(std::move(replies[i]));
    }

private:
    struct WaitingPage {
        std::string path;
        WebRequest request;
        std::promise<WebReply> reply;
    };

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Visit visit{request.path, TakeRangeStart(request)};
        const std::optional<WebFault> fault = Admit(visit);
        if (fault == WebFault::ErrorPage) return Answer(response, {"<h1>Service Unavailable</h1>", kUnavailable});
        if (m_game.HasPage(visit.path)) return Answer(response, AwaitPage(visit.path, ToWebRequest(request, Folder())));
        if (request.method == "POST") Engine::Log::Error("Sandbox, no handler for the page {}", visit.path);

        const std::string relative = visit.path.substr(1);
        const Platform::Path file = Folder() / relative;
        if (!Platform::IsSafeRelativePath(relative) || !Platform::FileExists(file))
            return Answer(response, {"", kNotFound});
        if (file.extension() == ".json")
            return Answer(response, {WithPorts(Platform::ReadText(file).value_or(""), ports)});
        ServeFile(file, fault == WebFault::IgnoreRange ? std::nullopt : visit.rangeFrom, fault, response);
    }

    Platform::Path Folder() {
        const std::scoped_lock lock(mutex);
        return folder;
    }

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

    WebReply AwaitPage(const std::string& path, WebRequest request) {
        std::promise<WebReply> promise;
        std::future<WebReply> reply = promise.get_future();
        {
            const std::scoped_lock lock(mutex);
            m_waitingPages.push_back({path, std::move(request), std::move(promise)});
        }
        while (reply.wait_for(kIdleStep) != std::future_status::ready) {
            if (m_stopping) return {"", kUnavailable};
        }
        return reply.get();
    }

    void ServeFile(const Platform::Path& file, std::optional<int64_t> rangeFrom, std::optional<WebFault> fault,
                   httplib::Response& response) {
        const int64_t size = Platform::FileSize(file).value_or(0) + (fault == WebFault::Surplus ? kBlockSize : 0);
        if (rangeFrom && *rangeFrom >= size) return Answer(response, {"", kBadRange});
        if (size == 0) return Answer(response, {});
        response.status = rangeFrom ? kPartial : kOk;
        if (rangeFrom) response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", *rangeFrom, size - 1, size));

        const int64_t start = rangeFrom.value_or(0);
        const int64_t promised = size - start;
        const bool stalls = fault == WebFault::StallHalfway;
        const int64_t delivered = stalls || fault == WebFault::CutHalfway ? promised / 2 : promised;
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
        for (; count > 0; count -= kBlockSize) {
            const int64_t size = std::min(count, kBlockSize);
            stream.read(block.data(), size);
            if (garbled) std::ranges::for_each(block, [](char& byte) { byte = static_cast<char>(~byte); });
            if (m_stopping || !sink.write(block.data(), size)) return false;
        }
        return true;
    }

    Game& m_game;
    /// Guarded by `mutex`.
    std::vector<WaitingPage> m_waitingPages;
    httplib::Server m_http;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

WebPort::WebPort(Game& game, Platform::Path folder, int gamePort, int wantedPort)
    : m_server(std::make_unique<Server>(game, std::move(folder), gamePort, wantedPort)) {}

WebPort::~WebPort() = default;

int WebPort::Port() const {
    return m_server->ports.web;
}

void WebPort::Poll() {
    m_server->ServeWaitingPages();
}

void WebPort::ServeFolder(Platform::Path folder) {
    const std::scoped_lock lock(m_server->mutex);
    m_server->folder = std::move(folder);
}

void WebPort::Misbehave(std::string pathEnd, WebFault fault, int times) {
    const std::scoped_lock lock(m_server->mutex);
    m_server->faults.push_back({std::move(pathEnd), fault, times});
}

void WebPort::Behave() {
    const std::scoped_lock lock(m_server->mutex);
    m_server->faults.clear();
}

std::vector<WebPort::Visit> WebPort::TakeVisits() {
    const std::scoped_lock lock(m_server->mutex);
    return std::exchange(m_server->visits, {});
}

}  // namespace Sandbox
