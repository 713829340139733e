#include "net/MsgMap.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "net/ReadBuffer.h"

namespace Modules::Network {
namespace {

constexpr int kSizeFieldSize = sizeof(uint16_t);

/// Whether the message's reader found all it reads within its frame. It is shown nothing beyond that. Bytes that it
/// leaves at the end are what a newer server may add to a message; they are passed over.
bool DecodeBody(GameMsgBase& message, ReadBuffer& readBuffer, int frameEnd) {
    const int dataEnd = readBuffer.GetMaxDataPostion();
    readBuffer.SetMaxDataPostion(frameEnd);
    bool decoded = false;
    Engine::Guarded("MsgMap deCodeMsg", [&] { decoded = message.decodeMessage(readBuffer); });
    const bool whole = decoded && !readBuffer.IsOverrun();
    if (whole && readBuffer.HasRemaining())
        Engine::Log::Info("MsgMap deCodeMsg, {} bytes after the body are passed over, id : {}", readBuffer.Remaining(),
                          message.MsgId());
    readBuffer.SetMaxDataPostion(dataEnd);
    return whole;
}

}  // namespace

MessagePtr MsgMap::MakeMessage(uint16_t msgId) const {
    const auto factory = MsgConsDic.find(msgId);
    return factory == MsgConsDic.end() ? nullptr : factory->second();
}

void MsgMap::Receiver::OnMalformedFrame(uint16_t msgId, int frameSize) {
    Engine::Log::Error("MsgMap deCodeMsg, body does not match its message, id : {}, size : {}", msgId, frameSize);
}

void MsgMap::Feed(std::span<const uint8_t> bytes, ReadBuffer& readBuffer, Receiver& receiver) const {
    while (!bytes.empty()) {
        bytes = readBuffer.Append(bytes);
        HandleMsg(readBuffer, receiver);
        readBuffer.Settle();
    }
}

void MsgMap::HandleMsg(ReadBuffer& readBuffer, Receiver& receiver) const {
    while (deCodeMsg(readBuffer, receiver)) {
    }
}

bool MsgMap::deCodeMsg(ReadBuffer& readBuffer, Receiver& receiver) const {
    if (readBuffer.Remaining() < kSizeFieldSize) return false;
    const int frameStart = readBuffer.GetPostion();
    const int frameSize = readBuffer.GetUShort();
    // Too small to be a frame: the next two bytes are tried as a size.
    if (frameSize < kFrameHeaderSize) return true;
    if (readBuffer.Remaining() < frameSize - kSizeFieldSize) {
        readBuffer.SetPostion(frameStart);
        return false;
    }

    const uint16_t msgId = readBuffer.GetUShort();
    const int frameEnd = frameStart + frameSize;
    if (MessagePtr message = MakeMessage(msgId); !message) {
        receiver.OnUnknownFrame(msgId, frameSize);
    } else if (DecodeBody(*message, readBuffer, frameEnd)) {
        message->SetSize(frameSize);
        receiver.OnMessage(std::move(message));
    } else {
        receiver.OnMalformedFrame(msgId, frameSize);
    }
    readBuffer.SetPostion(frameEnd);
    return true;
}

}  // namespace Modules::Network
