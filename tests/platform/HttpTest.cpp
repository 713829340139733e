/*
 * Runs HTTP transfers against small servers on the loopback address and checks bodies, ranges,
 * timeouts, refusals and abandoned fetches. Most tests set up an httplib server, let Serving run
 * it on its own thread and poll a transfer until it is done. Handlers that hold back their answer
 * wait on an atomic flag, which the test sets before Serving stops the server. The last test uses
 * a bare socket instead, because it must see whether the client has closed its connection.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Http.h"
#include "platform/HttpTransfer.h"
#include "tests/support/Waiting.h"
#include "tests/support/WorldTest.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Testing::Eventually;

/// Serves on a free port for as long as it lives.
class Serving {
public:
    // Binds before the thread starts, so the port is known and Url can be used as soon as the
    // object is made. The server is held by reference and must outlive this object.
    explicit Serving(httplib::Server& server) : m_server(server), m_port(server.bind_to_any_port("127.0.0.1")) {
        server.set_keep_alive_max_count(1);
        m_thread = std::jthread([&server] { server.listen_after_bind(); });
        // Waits until the server runs, so neither a request nor the stop in the destructor can
        // come before it listens.
        EXPECT_TRUE(Eventually([&] { return server.is_running(); }));
    }
    // Makes listen_after_bind return; m_thread, destroyed after this body, can then be joined.
    ~Serving() { m_server.stop(); }

    std::string Url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + "/";
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

// Polls the transfer to its end and takes the response, whether it succeeded or failed.
HttpResponse Fetch(HttpRequest request) {
    HttpTransfer transfer(std::move(request));
    EXPECT_TRUE(Eventually([&] { return transfer.IsDone(); }));
    return transfer.TakeResponse();
}

TEST(Http, PostsTextAndFileFields) {
    httplib::Server server;
    server.Post("/", [](const auto& request, auto& response) {
        const auto file = request.get_file_value("file");
        response.set_content(request.get_file_value("index").content + file.filename + file.content, "text/plain");
    });
    const Serving serving(server);
    // A text value becomes a plain field, while Bytes become a file whose name is the field's. The
    // answer is "2", "file" and three bytes, 8 in all, and the length is given because one of them
    // is zero.
    const HttpResponse response = Fetch({.url = serving.Url(), .form = {{"index", "2"}, {"file", Bytes{'a', 0, 'b'}}}});
    EXPECT_EQ(response.Text(), std::string_view("2filea\0b", 8));
}

TEST(Http, StreamsARangeWithoutPilingItUp) {
    constexpr int64_t kSize = 40 << 20;
    httplib::Server server;
    server.Get("/", [](const auto&, auto& response) { response.set_content(std::string(kSize, 'x'), "text/plain"); });
    const Serving serving(server);

    HttpTransfer transfer({.url = serving.Url(), .rangeFrom = 5, .streamed = true});
    // Nothing takes the chunks yet, so the count shows how much the transfer receives ahead of its
    // reader.
    ASSERT_TRUE(Eventually([&] { return transfer.ReceivedBytes() >= 1 << 20; }));
    std::this_thread::sleep_for(100ms);
    // After a further 100 ms it still holds less than 2 MiB of the 40, so it pauses until chunks
    // are taken.
    EXPECT_LT(transfer.ReceivedBytes(), 2 << 20);
    EXPECT_EQ(transfer.Head().status, 206);
    EXPECT_EQ(transfer.Head().rangeFrom, 5);

    // Drained as a download's thread drains it, waking for each piece and for the end.
    int64_t taken = 0;
    bool done = false;
    while (!done) {
        transfer.AwaitChunk({});
        // Asked before the chunk is taken: a piece that arrives between the two calls is then
        // either taken now or found in another round. The other order could leave the last piece
        // behind.
        done = transfer.IsDone();
        taken += std::ssize(transfer.TakeChunk());
    }
    // The range starts at byte 5, so 41,943,040 - 5 = 41,943,035 bytes come.
    EXPECT_EQ(taken, kSize - 5);
    EXPECT_TRUE(transfer.TakeResponse().Succeeded());
}

TEST(Http, AWaitForABodyThatDoesNotComeEndsWhenItsStopIsAskedFor) {
    std::atomic<bool> released = false;
    httplib::Server server;
    server.Get("/", [&](const auto&, auto&) { EXPECT_TRUE(Eventually([&] { return released.load(); })); });
    const Serving serving(server);

    HttpTransfer transfer({.url = serving.Url(), .streamed = true});
    std::stop_source stop;
    // Declared after the transfer and the stop source, so it is joined before either goes.
    std::jthread asker([&] {
        std::this_thread::sleep_for(50ms);
        stop.request_stop();
    });
    transfer.AwaitChunk(stop.get_token());
    // The wait came back because of the stop alone; the transfer itself is still under way.
    EXPECT_FALSE(transfer.IsDone());
    // Lets the handler return, for the server's thread is joined when the test ends.
    released = true;
}

TEST(Http, ReportsEveryKindOfFailure) {
    std::atomic<bool> released = false;
    httplib::Server server;
    server.Get("/slow", [&](const auto&, auto&) { EXPECT_TRUE(Eventually([&] { return released.load(); })); });
    // Redirects from http to a file address, which must be refused just as when it is asked for
    // directly.
    server.Get("/leak", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
    const Serving serving(server);

    EXPECT_EQ(Fetch({serving.Url() + "missing"}).error, "HTTP 404");
    EXPECT_EQ(Fetch({.url = serving.Url() + "slow", .timeout = 50ms}).error, "Timeout was reached");
    // Sets the stall limit and no overall one; both limits report the same text.
    EXPECT_EQ(Fetch({.url = serving.Url() + "slow", .stallTimeout = 50ms}).error, "Timeout was reached");
    EXPECT_EQ(Fetch({"file:///etc/hostname"}).error, "Unsupported protocol");
    EXPECT_EQ(Fetch({serving.Url() + "leak"}).error, "Unsupported protocol");
    // Checks just that it fails, not the wording of a refused connection.
    EXPECT_FALSE(Fetch({"http://127.0.0.1:1/"}).Succeeded());
    released = true;
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  EVP_PKEY_free);
    // The certificate is signed with its own key and valid for an hour from now, so no authority
    // stands behind it.
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Ed25519 takes no separate digest, hence the null.
    X509_sign(certificate.get(), key.get(), nullptr);
    httplib::SSLServer server(certificate.get(), key.get());
    const Serving serving(server);

    EXPECT_EQ(Fetch({serving.Url("https")}).error, "SSL peer certificate or SSH remote key was not OK");
}

/// A server that takes one connection and never answers, to see whether the client still holds it.
class Silence {
public:
    Silence() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Port 0 lets the system choose a free one, which getsockname reads back below.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(m_listener, 1), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~Silence() {
        if (m_connection >= 0) close(m_connection);
        close(m_listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

    // Accepts the connection at the first call that finds one waiting. It does not block, so it is
    // meant to be polled.
    bool IsConnected() {
        if (m_connection < 0 && Readable(m_listener))
            m_connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        return m_connection >= 0;
    }

    /// Reads what the client sends until it closes its end.
    bool IsClosedByClient() {
        char bytes[512];
        // Data still unread gives a positive count and so false; the end of the stream gives 0 and
        // so true. A call reads at most 512 bytes, so the answer may take several calls.
        return IsConnected() && Readable(m_connection) && recv(m_connection, bytes, sizeof(bytes), 0) <= 0;
    }

private:
    static bool Readable(int descriptor) {
        pollfd wanted{.fd = descriptor, .events = POLLIN};
        // A timeout of 0 asks for the present state and returns at once.
        return poll(&wanted, 1, 0) > 0;
    }

    int m_listener;
    int m_connection = -1;
    int m_port = 0;
};

// Gives the fetch a world whose frames can be stepped, since an owner's end is noticed there.
class HttpFetch : public Testing::WorldTest {};

TEST_F(HttpFetch, IsAbandonedWithItsConnectionOnceItsOwnersHaveGone) {
    Silence server;
    auto owner = std::make_unique<Engine::Object>();
    // Bound to the owner, so the callback's life can be judged by the owner's.
    const HttpCallback answer = Engine::Bind(owner.get(), [](const HttpResponse&) {});
    FetchHttp({server.Url()}, answer, answer);
    ASSERT_TRUE(Eventually([&] { return server.IsConnected(); }));

    Step(3);
    std::this_thread::sleep_for(100ms);
    // This call also reads the request that was sent, which leaves the end of the stream to be
    // found later.
    EXPECT_FALSE(server.IsClosedByClient()) << "the fetch is carried on while its owner lives";
    owner.reset();
    // One frame after the owner's end must be enough for the fetch to be dropped.
    Step();
    EXPECT_TRUE(Eventually([&] { return server.IsClosedByClient(); }, 5s));
}

}  // namespace
}  // namespace Platform
