/// Checking a message's layout against bytes worked out by hand. Client and sandbox share their declarations, so no
/// journey can notice a wrong one.
///
///     ExpectBody(GameMsg_S2C_ChangeRoleNameRes::Of(7u, "Al"), "07000000 0200 416c");
///
/// Every message type that some test of the program checks this way is known from the program's start, so that one
/// test can list the types that none checks (tests/net/MessageBytesTest.cpp).
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "net/Message.h"
#include "platform/Crypto.h"

namespace Testing {

/// The ids of the message types that a call of `ExpectBody` or `ExpectWritten` in this program checks, whether or not
/// its test runs.
inline std::set<uint16_t>& MessagesWithBytes() {
    static std::set<uint16_t> ids;
    return ids;
}

namespace Detail {
/// Made before `main` for each type that those checks are called with.
template <class Msg>
inline const bool kHasBytes = MessagesWithBytes().insert(Msg::kId).second;
}  // namespace Detail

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

namespace Detail {
template <class Msg>
std::string BodyOf(const Msg& message) {
    return Platform::ToHex(Platform::ByteView(FrameOf(message)).subspan(Modules::Network::kFrameHeaderSize));
}
}  // namespace Detail

/// Expects the message to be written as that body, and the body to be read, whole, as that message.
template <class Msg>
void ExpectBody(const Msg& message, const std::string& hex) {
    static_cast<void>(Detail::kHasBytes<Msg>);
    const std::string expected = Platform::ToHex(FromHex(hex));
    EXPECT_EQ(Detail::BodyOf(message), expected) << "writing message " << Msg::kId;

    Modules::Network::ReadBuffer buffer(FromHex(hex));
    Msg read;
    read.decodeMessage(buffer);
    EXPECT_TRUE(!buffer.IsOverrun() && !buffer.HasRemaining()) << "reading message " << Msg::kId;
    EXPECT_EQ(Detail::BodyOf(read), expected) << "reading message " << Msg::kId;
}

/// For a message that is written otherwise than it is read: expects it to be written as that body. The test reads it
/// back itself.
template <class Msg>
void ExpectWritten(const Msg& message, const std::string& hex) {
    static_cast<void>(Detail::kHasBytes<Msg>);
    EXPECT_EQ(Detail::BodyOf(message), Platform::ToHex(FromHex(hex))) << "writing message " << Msg::kId;
}

}  // namespace Testing
