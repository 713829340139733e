#include "features/chat/ChatServiceLink.h"

#include "engine/base/Log.h"

namespace Modules::Client::ChatServiceLink {

// TODO(features/chat/service): each of these calls the messaging service's wrapper, `IMManager`.

std::string GetChannelID(EChatShowTag) {
    return "";
}

std::string GameIDOf(const std::string& imID) {
    const size_t split = imID.find('_');
    if (split == std::string::npos) return "";
    const size_t end = imID.find('_', split + 1);
    return imID.substr(split + 1, end == std::string::npos ? std::string::npos : end - split - 1);
}

void JoinInCurrentChannel() {}

void JoinGuildChannel(uint32_t) {}

void LeaveGuildChannel() {}

bool SendMessage(const std::string&, int32_t, EChatShowTag, const std::optional<std::string>&, int32_t) {
    Engine::Log::Warning("ChatServiceLink SendMessage, the messaging service is not there");
    return false;
}

void OnHoldVoice(int32_t, EChatShowTag, int32_t, const std::optional<std::string>&) {}

void GetAudioByRequestID(uint64_t, Engine::Action<const std::string&>) {}

void GetWhisperHistory(const std::string&) {}

bool IsPlaying() {
    return false;
}

void PlayAudio(const std::string&) {}

void StopPlayAudio() {}

}  // namespace Modules::Client::ChatServiceLink
