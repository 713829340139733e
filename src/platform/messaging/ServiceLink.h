/// One connection to the messaging and voice provider: frames of a JSON head and an optional binary body, both ways.
/// Frames arrive on the frame thread, in order, unless a tap on the socket thread takes them first. Only the desktop
/// services and the sandbox include this.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/CallbackList.h"
#include "engine/base/Json.h"
#include "platform/Bytes.h"

namespace Engine {
class Routine;
}

namespace Platform {

struct ServiceFrame {
    /// An object; its "op" names what the frame asks or tells.
    Engine::Json head;
    Bytes body;
};

/// A frame on the wire: the head's length and the body's, each 4 bytes little-endian, then the head as JSON text and
/// the body. Both sides of the link use these.
namespace ServiceFraming {
constexpr size_t kPrefixSize = 8;
/// A larger frame ends the connection: a minute of voice is a few hundred kilobytes.
constexpr size_t kMaxFrameSize = 4 * 1024 * 1024;

Bytes Encode(const ServiceFrame& frame);

/// Takes bytes as they come and gives each whole frame. Throws an `Engine::Error` on a frame that cannot be one.
class Reader {
public:
    void Feed(ByteView bytes, const std::function<void(ServiceFrame)>& onFrame);
    /// The bytes of a frame that has begun and not ended.
    size_t Pending() const { return m_pending.size(); }

private:
    Bytes m_pending;
};
}  // namespace ServiceFraming

class ServiceLink : public Engine::Object {
public:
    /// Traffic of every link of this process, in bytes, so that a test can wait until both ends agree.
    struct Traffic {
        uint64_t sent = 0;
        uint64_t received = 0;
        bool isBusy = false;
    };
    static Traffic TotalTraffic();

    /// Starts connecting at once. `address` is "host:port".
    explicit ServiceLink(const std::string& address);
    ~ServiceLink() override;

    /// From any thread. Frames sent before the connection is made wait for it; after it is lost they are dropped.
    void Send(const ServiceFrame& frame);

    bool IsConnected() const;
    bool IsLost() const;

    /// On the socket thread, before a frame is queued for the frame thread; true when it has taken the frame. Set it
    /// before the first frame can come, and keep what it reaches alive as long as the link.
    std::function<bool(const ServiceFrame&)> socketTap;
    /// On the frame thread, for each frame that the tap left.
    Engine::CallbackList<const ServiceFrame&> onFrame;
    /// On the frame thread, once, when the connection could not be made or has ended.
    Engine::CallbackList<const std::string&> onLost;

private:
    class Channel;
    Engine::Routine Pump();

    std::shared_ptr<Channel> m_channel;
};

}  // namespace Platform
