/// One HTTP request, run in the background and polled by whoever holds it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "platform/Bytes.h"

namespace Platform {

struct FormField {
    std::string name;
    std::variant<std::string, Bytes> value;  ///< Bytes are sent as a file.
};

/// Only "http" and "https" are spoken, and a server's certificate and host name are always checked.
struct HttpRequest {
    std::string url;
    std::vector<FormField> form = {};        ///< With fields the request is a multipart POST, without them a GET.
    std::optional<int64_t> rangeFrom = {};   ///< Asks for the bytes from this offset on.
    std::chrono::milliseconds timeout = {};  ///< For the whole request; zero for no limit.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);  ///< For a spell in which no byte moves.
    /// The holder drains the body with `TakeChunk`; the transfer waits rather than pile up more than a megabyte or so.
    bool streamed = false;
};

struct HttpHead {
    int status = 0;
    std::optional<int64_t> rangeFrom;  ///< Where a partial reply starts in the whole file.
};

struct HttpResponse {
    int status = 0;     ///< 0 when no server answered.
    std::string error;  ///< Empty when the whole body arrived under a 2xx status.
    Bytes body;

    bool Succeeded() const { return error.empty(); }
    std::string_view Text() const { return AsText(body); }
};

class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    /// Abandons the request.
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const;
    int64_t ReceivedBytes() const;

    /// Known from the first byte of the body on, or once the transfer is done.
    HttpHead Head() const;

    /// Returns once some of the body is there to take, the transfer is done, or `stop` is requested: for a holder that
    /// drains the body on a thread of its own.
    void AwaitChunk(std::stop_token stop) const;

    /// The bytes of the body that arrived since the last call, valid until the next.
    ByteView TakeChunk();

    /// The outcome of a transfer that is done, with whatever has not been taken of the body.
    HttpResponse TakeResponse();

    class Exchange;

private:
    std::shared_ptr<Exchange> m_exchange;
    Bytes m_chunk;
};

}  // namespace Platform
