/*
 * Passes each call straight on to the one messaging manager and adds no checks, so what counts as
 * a refusal or an empty id is decided there. The manager is fetched anew for each call, apart from
 * the id conversion, which needs no instance. Nothing is kept here between calls.
 */
#include "features/chat/ChatServiceLink.h"

#include "features/chat/service/IMManager.h"

namespace Modules::Client::ChatServiceLink {

std::string GetChannelID(EChatShowTag tag) {
    return IMManager::Instance().GetChannelID(tag);
}

bool IsChannelOf(EChatShowTag tag, std::string_view id) {
    return IMManager::Instance().IsChannelID(tag, id);
}

std::string GameIDOf(const std::string& imID) {
    return IMManager::CovertIMID2GameID(imID);
}

void JoinInCurrentChannel() {
    IMManager::Instance().JoinInCurrentChannel();
}

void JoinGuildChannel(uint32_t clubID) {
    IMManager::Instance().JoinGuildChannel(clubID);
}

void LeaveGuildChannel() {
    IMManager::Instance().LeaveGuildChannel();
}

// The result is handed back as it is, so the caller must tell the player of a refusal.
bool SendMessage(const std::string& content, int32_t serverTime, EChatShowTag tag,
                 const std::optional<std::string>& receiver, int32_t chatType) {
    return IMManager::Instance().SendMessage(content, serverTime, tag, receiver, chatType);
}

void OnHoldVoice(int32_t serverTime, EChatShowTag tag, int32_t chatType, const std::optional<std::string>& target) {
    IMManager::Instance().OnHoldVoice(serverTime, tag, chatType, target);
}

// The handler is moved on, so from here it belongs to the manager.
void GetAudioByRequestID(uint64_t requestID, Engine::Action<const std::string&> handler) {
    IMManager::Instance().GetAudioByRequestID(requestID, std::move(handler));
}

void GetWhisperHistory(const std::string& receiver) {
    IMManager::Instance().GetWhisperHistory(receiver);
}

bool IsPlaying() {
    return IMManager::Instance().IsPlaying();
}

void PlayAudio(const std::string& path) {
    IMManager::Instance().PlayAudio(path);
}

void StopPlayAudio() {
    IMManager::Instance().StopPlayAudio();
}

}  // namespace Modules::Client::ChatServiceLink
