/*
 * Turns a message into the JSON object that a frame carries and back again. `MessageOf` builds a
 * fresh message through `ReadMessage`, which assigns each field, so that a message read into
 * before keeps nothing of its last content. `ReserveTexts` prepares such a reused message, whose
 * texts then need no new storage up to the reserved sizes.
 */
#include "platform/messaging/ServiceRecords.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"

namespace Platform {

using Engine::Json;

namespace {
/// A channel's id is some thirty bytes, a chat line's attachment some three hundred.
constexpr size_t kKeptIdBytes = 64;
constexpr size_t kKeptContentBytes = 256;
constexpr size_t kKeptAttachmentBytes = 1024;
}  // namespace

Json ToJson(const MessagingMessage& message) {
    // Enumerators travel as their numbers, a voice message's kind as 5. `distance` and `isRead`
    // are not written, so an object made here reads back as unread and at distance 0.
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

void ReadMessage(const Json& json, MessagingMessage& message) {
    message.chatType = MessagingChatType(Engine::FieldOr(json, "chatType", 0));
    Engine::AssignFieldOr(json, "sender", message.senderId, "");
    Engine::AssignFieldOr(json, "receiver", message.receiverId, "");
    message.requestId = Engine::FieldOr(json, "requestId", uint64_t{0});
    message.bodyKind = MessagingBodyKind(Engine::FieldOr(json, "bodyKind", 0));
    message.createTime = Engine::FieldOr(json, "createTime", int64_t{0});
    // Not read from the object, yet set, or a reused message would keep its old value.
    message.distance = 0;
    message.isRead = Engine::FieldOr(json, "isRead", false);
    Engine::AssignFieldOr(json, "content", message.content, "");
    Engine::AssignFieldOr(json, "attachment", message.attachment, "");
    message.duration = Engine::FieldOr(json, "duration", uint32_t{0});
}

void ReserveTexts(MessagingMessage& message) {
    message.senderId.reserve(kKeptIdBytes);
    message.receiverId.reserve(kKeptIdBytes);
    message.content.reserve(kKeptContentBytes);
    message.attachment.reserve(kKeptAttachmentBytes);
}

MessagingMessage MessageOf(const Json& json) {
    MessagingMessage message;
    ReadMessage(json, message);
    return message;
}

}  // namespace Platform
