/// The base of every message, and the frame that carries one: a 16-bit size, a 16-bit id, then the body.
#pragma once

#include <cstdint>
#include <memory>

namespace Modules::Network {

enum class GameMsgType : uint16_t;

namespace Util {
class ReadBuffer;
class WriteBuffer;
}  // namespace Util

using Util::ReadBuffer;
using Util::WriteBuffer;

/// A frame's size counts its header.
inline constexpr int kFrameHeaderSize = 4;
inline constexpr int kMaxFrameSize = UINT16_MAX;

class GameMsgBase {
public:
    explicit GameMsgBase(GameMsgType type) : m_nMsgType(type), m_msgId(static_cast<uint16_t>(type)) {}
    virtual ~GameMsgBase() = default;

    GameMsgType Type() const { return m_nMsgType; }
    uint16_t MsgId() const { return m_msgId; }

    /// The size of a received message's body; 0 for one made here.
    int BodySize() const { return m_nMsgSize; }
    void SetSize(int frameSize) { m_nMsgSize = frameSize - kFrameHeaderSize; }

    /// Messages are made and dropped all the time, on both threads, so their memory is kept for the next of about the
    /// same size.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    /// Reads the body.
    bool decodeMessage(ReadBuffer& DataIn) { return doDecode(DataIn); }
    /// Writes the whole frame. When it does not fit, the buffer keeps what it held and the result is false.
    bool encodeMessage(WriteBuffer& DataOut) const;

protected:
    GameMsgBase(const GameMsgBase&) = default;
    GameMsgBase& operator=(const GameMsgBase&) = default;

    virtual bool doDecode(ReadBuffer&) { return false; }
    virtual bool doEncode(WriteBuffer&) const { return false; }

private:
    GameMsgType m_nMsgType;
    uint16_t m_msgId;
    int32_t m_nMsgSize = 0;
};

using MessagePtr = std::unique_ptr<GameMsgBase>;
/// Makes an empty message, ready to be decoded into.
using MsgConstruct = MessagePtr (*)();

}  // namespace Modules::Network
