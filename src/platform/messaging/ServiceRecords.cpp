#include "platform/messaging/ServiceRecords.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"

namespace Platform {

using Engine::Json;

Json ToJson(const MessagingMessage& message) {
    return {{"chatType", int32_t(message.chatType)},
            {"sender", message.senderId},
            {"receiver", message.receiverId},
            {"requestId", message.requestId},
            {"bodyKind", int32_t(message.bodyKind)},
            {"createTime", message.createTime},
            {"content", message.content},
            {"attachment", message.attachment},
            {"duration", message.duration}};
}

MessagingMessage MessageOf(const Json& json) {
    MessagingMessage message;
    message.chatType = MessagingChatType(Engine::FieldOr(json, "chatType", 0));
    message.senderId = Engine::FieldOr(json, "sender", "");
    message.receiverId = Engine::FieldOr(json, "receiver", "");
    message.requestId = Engine::FieldOr(json, "requestId", uint64_t{0});
    message.bodyKind = MessagingBodyKind(Engine::FieldOr(json, "bodyKind", 0));
    message.createTime = Engine::FieldOr(json, "createTime", int64_t{0});
    message.isRead = Engine::FieldOr(json, "isRead", false);
    message.content = Engine::FieldOr(json, "content", "");
    message.attachment = Engine::FieldOr(json, "attachment", "");
    message.duration = Engine::FieldOr(json, "duration", uint32_t{0});
    return message;
}

}  // namespace Platform
