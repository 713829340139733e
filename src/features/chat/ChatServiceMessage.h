/// A message of the messaging service, as its wrapper hands it to the chat: a text, or a recorded voice message.
#pragma once

#include <cstdint>
#include <string>

namespace Modules::Client {

enum class IMChatType : int32_t { Private = 1, Room = 2 };
enum class IMBodyKind : int32_t { Text = 1, Voice = 5 };

struct IMMessage {
    IMChatType chatType = IMChatType::Room;
    /// Players' ids are "server_role"; a room message's receiver is its channel's id.
    std::string senderId;
    std::string receiverId;
    uint64_t requestId = 0;
    IMBodyKind bodyKind = IMBodyKind::Text;
    /// Server seconds.
    int32_t createTime = 0;
    bool read = true;
    std::string content;
    /// The JSON that the sender wrote of itself and its line.
    std::string attachment;
    /// Of a voice message, in seconds.
    int32_t duration = 0;
};

}  // namespace Modules::Client
