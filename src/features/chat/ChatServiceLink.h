/// What the chat asks of the messaging service's wrapper, in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "features/chat/ChatTypes.h"

namespace Modules::Client::ChatServiceLink {

/// The channel id of a tab; empty for a tab without a channel.
std::string GetChannelID(EChatShowTag tag);
/// Whether `id` is the channel id of the tab, without making a text of it.
bool IsChannelOf(EChatShowTag tag, std::string_view id);
/// The role id in a messaging id "server_role"; empty when it has none.
std::string GameIDOf(const std::string& imID);
void JoinInCurrentChannel();
void JoinGuildChannel(uint32_t clubID);
void LeaveGuildChannel();
/// False when the service refused it at once.
bool SendMessage(const std::string& content, int32_t serverTime, EChatShowTag tag,
                 const std::optional<std::string>& receiver, int32_t chatType);
void OnHoldVoice(int32_t serverTime, EChatShowTag tag, int32_t chatType, const std::optional<std::string>& target);
void GetAudioByRequestID(uint64_t requestID, Engine::Action<const std::string&> handler);
void GetWhisperHistory(const std::string& receiver);
bool IsPlaying();
void PlayAudio(const std::string& path);
void StopPlayAudio();

}  // namespace Modules::Client::ChatServiceLink
