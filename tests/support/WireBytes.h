/// Checking a message's layout against bytes worked out by hand. Client and sandbox share their declarations, so no
/// journey can notice a wrong one.
///
///     ExpectBody(GameMsg_S2C_ChangeRoleNameRes::Of(7, "Al"), "07000000 0200 416c");
#pragma once

#include <gtest/gtest.h>

#include "net/Message.h"
#include "platform/Crypto.h"

namespace Testing {

/// White space between the bytes is skipped.
inline Platform::Bytes FromHex(std::string hex) {
    std::erase_if(hex, [](unsigned char c) { return std::isspace(c); });
    Platform::Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

inline Platform::Bytes FrameOf(const Modules::Network::GameMsgBase& message) {
    Modules::Network::WriteBuffer buffer(Modules::Network::kMaxFrameSize);
    EXPECT_TRUE(message.encodeMessage(buffer));
    return {buffer.Data().begin(), buffer.Data().end()};
}

/// Expects the message to be written as that body, and the body to be read, whole, as that message.
template <class Msg>
void ExpectBody(const Msg& message, const std::string& hex) {
    const auto bodyOf = [](const Msg& source) {
        return Platform::ToHex(Platform::ByteView(FrameOf(source)).subspan(Modules::Network::kFrameHeaderSize));
    };
    const std::string expected = Platform::ToHex(FromHex(hex));
    EXPECT_EQ(bodyOf(message), expected) << "writing message " << Msg::kId;

    Modules::Network::ReadBuffer buffer(FromHex(hex));
    Msg read;
    read.decodeMessage(buffer);
    EXPECT_TRUE(!buffer.IsOverrun() && !buffer.HasRemaining()) << "reading message " << Msg::kId;
    EXPECT_EQ(bodyOf(read), expected) << "reading message " << Msg::kId;
}

}  // namespace Testing
