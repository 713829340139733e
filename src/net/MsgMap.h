/// Cuts a received byte stream into frames and turns the known ones into messages.
#pragma once

#include <span>
#include <unordered_map>

#include "net/GameMsgBase.h"

namespace Modules::Network {

/// Fill it before the connection opens: from then on the socket thread reads it.
class MsgMap {
public:
    class Receiver {
    public:
        virtual void OnMessage(MessagePtr message) = 0;
        /// A frame was skipped because no factory is registered for its id.
        virtual void OnUnknownFrame(uint16_t msgId, int frameSize) = 0;
        /// A frame was skipped because its body does not match its message. Logged as an error unless overridden.
        virtual void OnMalformedFrame(uint16_t msgId, int frameSize);

    protected:
        ~Receiver() = default;
    };

    /// Replaces an earlier factory of the same id.
    void AddMsgConstructer(uint16_t msgId, MsgConstruct constructer) { MsgConsDic[msgId] = constructer; }
    /// An empty message of that id, ready to be decoded into; nothing when the id has no factory.
    MessagePtr MakeMessage(uint16_t msgId) const;

    /// Takes the next piece of a stream. `readBuffer` keeps an incomplete frame from one piece to the next, and must
    /// have room for the largest.
    void Feed(std::span<const uint8_t> bytes, ReadBuffer& readBuffer, Receiver& receiver) const;

private:
    /// Decodes every complete frame.
    void HandleMsg(ReadBuffer& readBuffer, Receiver& receiver) const;
    /// Decodes or skips one frame; false when more bytes are needed first.
    bool deCodeMsg(ReadBuffer& readBuffer, Receiver& receiver) const;

    std::unordered_map<uint16_t, MsgConstruct> MsgConsDic;
};

}  // namespace Modules::Network
