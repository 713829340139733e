/// How the frames of the messaging service carry one message: in a notice of it, in a voice file's answer and in each
/// record of a history. Both the client and the service's stand-in write and read them so.
#pragma once

#include "engine/base/Json.h"
#include "platform/messaging/Messaging.h"

namespace Platform {

Engine::Json ToJson(const MessagingMessage& message);
MessagingMessage MessageOf(const Engine::Json& json);
/// The same, written over `message`, whose texts keep their storage.
void ReadMessage(const Engine::Json& json, MessagingMessage& message);
/// Gives a message that is written over again and again the storage that most messages' texts need.
void ReserveTexts(MessagingMessage& message);

}  // namespace Platform
