/// The messaging and voice provider's stand-in fed with frames, the client's reading of what it sends, the attachments
/// of chat lines, and the files of voice messages.
#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace Fuzz {

/// Two connections send whatever frames the bytes hold to the stand-in, and every answer is read as the client reads
/// it.
void Messaging(Input input);
/// Two players who log in, talk in a room and in private, send a voice message, fetch it and ask for the history.
std::vector<std::string> MessagingSeeds();

/// The attachment of a line of the messaging service, as the chat reads it.
void ChatAttachment(Input input);
std::vector<std::string> ChatAttachmentSeeds();

/// A voice message's file.
void VoiceMessage(Input input);
std::vector<std::string> VoiceMessageSeeds();

}  // namespace Fuzz
