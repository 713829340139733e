/*
 * Drives TCP connections with asio on one background thread that all sockets share. The
 * constructor posts `Open`, which resolves the name, connects and then keeps one read pending at a
 * time, each result going to the listener through `Tell`. Outgoing bytes cross from the caller's
 * thread in a locked buffer, and `Send` on the socket thread writes them. Pending operations hold
 * the Connection by shared pointer, so it outlives its TcpSocket until the last of them has
 * finished.
 */
#include "platform/TcpSocket.h"

#include <array>
#include <asio/bind_allocator.hpp>
#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>

namespace Platform {
namespace {

using asio::ip::tcp;

// The most bytes one read hands to the listener; 40 KiB therefore takes at least three calls.
constexpr size_t kChunkSize = 16 * 1024;

/// Shared by all sockets and kept until exit, so that closing one never waits for a slow name lookup.
class SocketThread {
public:
    static asio::io_context& Context() {
        static SocketThread thread;
        return thread.m_context;
    }

private:
    // Without the stop, the work guard would keep `run` going and the thread's join would never
    // return.
    ~SocketThread() { m_context.stop(); }

    asio::io_context m_context;
    asio::executor_work_guard<asio::io_context::executor_type> m_keepRunning = asio::make_work_guard(m_context);
    // Declared last so that it starts after the context and the guard exist and is joined before
    // they are destroyed.
    std::jthread m_thread{[this] { m_context.run(); }};
};

/// Room for the one task that wakes the socket thread to send. It is taken again only once that task has run.
class TaskMemory {
public:
    void* Allocate(size_t size) {
        // The size is tested first, so a request above 128 bytes goes to the heap without marking
        // the room as taken.
        if (size <= sizeof(m_room) && !m_isTaken.exchange(true)) return m_room;
        return ::operator new(size);
    }

    void Deallocate(void* memory) {
        if (memory == m_room) {
            m_isTaken = false;
        } else {
            ::operator delete(memory);
        }
    }

private:
    alignas(std::max_align_t) std::byte m_room[128];
    std::atomic<bool> m_isTaken = false;
};

template <class T>
struct TaskAllocator {
    using value_type = T;

    TaskAllocator(TaskMemory* memory) : memory(memory) {}
    // Asio rebinds the allocator to its own task type; the copy still points at the same room.
    template <class U>
    TaskAllocator(const TaskAllocator<U>& other) : memory(other.memory) {}

    T* allocate(size_t count) { return static_cast<T*>(memory->Allocate(count * sizeof(T))); }
    void deallocate(T* pointer, size_t) { memory->Deallocate(pointer); }
    template <class U>
    bool operator==(const TaskAllocator<U>& other) const {
        return memory == other.memory;
    }

    TaskMemory* memory;
};

}  // namespace

/// Lives on the socket thread, held by its pending operations. Only `Detach` may be called from elsewhere.
class TcpSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(Listener& listener) : m_listener(&listener) {}

    void Detach() {
        // `Tell` holds this mutex during a call, so this waits for a running one to finish. From
        // inside a call it would wait for itself.
        const std::scoped_lock lock(m_listenerMutex);
        m_listener = nullptr;
    }

    void Open(const std::string& host, int port) {
        if (host.empty() || port <= 0 || port > UINT16_MAX) return End(&Listener::OnConnectFailed, "invalid address");
        m_resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                 [self = shared_from_this()](asio::error_code error, const auto& addresses) {
                                     if (error) return self->End(&Listener::OnConnectFailed, error.message());
                                     self->Connect(addresses);
                                 });
    }

    /// From the frame thread: the bytes wait in a buffer that keeps its memory, and the socket thread is woken once, by
    /// a task in memory that is kept too, so that sending takes nothing from the heap.
    void Queue(ByteView bytes) {
        const std::scoped_lock lock(m_waitingMutex);
        m_waiting.insert(m_waiting.end(), bytes.begin(), bytes.end());
        // While a wake-up is pending, further bytes just join the buffer it will pick up.
        if (std::exchange(m_isWoken, true)) return;
        asio::post(SocketThread::Context(), asio::bind_allocator(TaskAllocator<void>{&m_taskMemory},
                                                                 [self = shared_from_this()] { self->Send(); }));
    }

    void Send() {
        {
            const std::scoped_lock lock(m_waitingMutex);
            m_isWoken = false;
            // The swap gives each buffer the other's storage, and `clear` keeps the capacity.
            // `m_outgoing` must then stay unchanged until the write completes.
            std::swap(m_outgoing, m_waiting);
            m_waiting.clear();
        }
        if (m_outgoing.empty()) return;
        asio::async_write(m_socket, asio::buffer(m_outgoing),
                          [self = shared_from_this()](asio::error_code error, size_t) {
                              if (error) return self->End(&Listener::OnLost, error.message());
                              self->Tell(&Listener::OnSent);
                          });
    }

    void Close() {
        // A name lookup may still be running with no socket open yet; the flag stops `Connect`
        // from opening one afterwards.
        m_closed = true;
        asio::error_code ignored;
        m_socket.close(ignored);
    }

private:
    void Connect(const tcp::resolver::results_type& addresses) {
        if (m_closed) return;
        asio::async_connect(m_socket, addresses, [self = shared_from_this()](asio::error_code error, const auto&) {
            if (error) return self->End(&Listener::OnConnectFailed, error.message());
            // Callers batch their own writes, so waiting for more would only add latency.
            self->m_socket.set_option(tcp::no_delay(true), error);
            self->Tell(&Listener::OnConnected);
            self->Receive();
        });
    }

    void Receive() {
        m_socket.async_read_some(
            asio::buffer(m_incoming), [self = shared_from_this()](asio::error_code error, size_t size) {
                if (error) return self->End(&Listener::OnLost, error == asio::error::eof ? "" : error.message());
                self->Deliver(size);
            });
    }

    void Deliver(size_t size) {
        try {
            // The view points into `m_incoming`, so it holds only during the call; the next read
            // starts after it.
            Tell(&Listener::OnReceived, ByteView(m_incoming).first(size));
        } catch (const std::exception& error) {
            // Uncaught, the exception would leave `run` and end the program.
            return End(&Listener::OnLost, error.what());
        }
        Receive();
    }

    // Closing makes other pending socket operations fail and come here too; the listener is
    // detached by then, so only the first end is reported.
    void End(void (Listener::*report)(const std::string&), const std::string& error) {
        Close();
        Tell(report, error);
        Detach();
    }

    template <class Report, class... Args>
    void Tell(Report report, const Args&... args) {
        const std::scoped_lock lock(m_listenerMutex);
        if (m_listener) (m_listener->*report)(args...);
    }

    std::mutex m_listenerMutex;
    Listener* m_listener;
    tcp::resolver m_resolver{SocketThread::Context()};
    tcp::socket m_socket{SocketThread::Context()};
    std::array<uint8_t, kChunkSize> m_incoming{};
    Bytes m_outgoing;
    std::mutex m_waitingMutex;
    Bytes m_waiting;
    bool m_isWoken = false;
    TaskMemory m_taskMemory;
    bool m_closed = false;
};

TcpSocket::TcpSocket(std::string host, int port, Listener& listener)
    : m_connection(std::make_shared<Connection>(listener)) {
    asio::post(SocketThread::Context(),
               [connection = m_connection, host = std::move(host), port] { connection->Open(host, port); });
}

TcpSocket::~TcpSocket() {
    // Detaching comes first and may wait for a running call; the close is only posted, and its
    // task keeps the connection alive.
    m_connection->Detach();
    asio::post(SocketThread::Context(), [connection = m_connection] { connection->Close(); });
}

void TcpSocket::Send(ByteView bytes) {
    m_connection->Queue(bytes);
}

}  // namespace Platform
