/// The one wrapper of the messaging service: it starts the service, logs the player in, joins the channels of the
/// World, Current and club tabs, sends texts and voice messages, fetches voice files and private history, and turns
/// what the service tells into calls on the chat client system.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Callback.h"
#include "features/chat/ChatRecords.h"
#include "features/chat/ChatServiceMessage.h"
#include "platform/messaging/Messaging.h"

namespace Modules::Client {

class ClientChat;

class IMManager : public Common::Singleton<IMManager>, public Engine::Object {
public:
    using OnGetVoiceCompleteHandler = Action<const std::string&>;

    /// Every player's folder of fetched voice messages, under the data folder.
    static constexpr const char* kVoiceFolder = "voice";

    IMManager();
    ~IMManager() override;

    ClientChat& ChatManager();
    /// The service, for what the chat plays and for tests.
    Platform::IMessaging& Service();
    bool IsPlaying() const;

    // ---- Login and channels

    void Login();
    void Logout();
    bool IsLoggedIn() const;
    /// Empty for a tab without a channel, and for the club tab of a player without a club.
    std::string GetChannelID(EChatShowTag tag);
    /// Whether `id` is the tab's channel id; it writes the id over a kept text, so that asking takes no memory.
    bool IsChannelID(EChatShowTag tag, std::string_view id);
    void JoinInWorldChannel();
    void JoinInCurrentChannel();
    void JoinGuildChannel(uint32_t clubID);
    void LeaveGuildChannel();
    void JoinInChannel(const std::string& channelID);
    void LeaveChannel(const std::string& channelID);
    void LeaveAllChannel();

    // ---- Messages

    /// True when the service took the text; its line shows once the service confirms it.
    bool SendMessage(const std::string& content, int32_t serverTime, EChatShowTag tag,
                     const std::optional<std::string>& receiver, int32_t chatType);
    /// The attachment of a message: the sender and the pending line. With none, the player.
    std::string GetVoiceParam(const PlayerBaseInfo* info = nullptr) const;

    void OnHoldVoice(int32_t serverTime, EChatShowTag tag, int32_t chatType, const std::optional<std::string>& target);
    /// Sends the recording, or cancels it. Nothing when nothing is being recorded.
    void OnLeaveVoice(bool cancel);
    void CancelVoice();
    bool IsRecording() const;

    /// Hands the voice message's file to `handler`, fetching it first when it is not here.
    void GetAudioByRequestID(uint64_t requestID, OnGetVoiceCompleteHandler handler = {});
    std::string GetDownloadAudioFile(uint64_t requestID) const;
    void DownloadAudioFile(uint64_t requestID, const std::string& path);
    void PlayAudio(const std::string& path);
    void StopPlayAudio();
    void VoicePlayCompleted(uint64_t requestID);

    void GetWhisperHistory(const std::string& receiver);

    /// The role id of "server_role"; empty without an underscore.
    static std::string CovertIMID2GameID(const std::string& imID);

    Action<> OnLoginSuccess;
    /// Set by the chat window while it shows.
    Action<uint64_t> OnVoicePlayComplete;
    /// The service's id of the last message begun.
    uint64_t RequestID = 0;
    std::string VoiceSavePath;
    std::string GuildChannelID;
    std::string ChannelCurrentID;
    std::string ChannelWorldID;
    /// The line of the message being sent or recorded now.
    ChatInfo TempW8Send;
    /// Every voice file known here, recorded or fetched.
    std::map<uint64_t, std::string> DownloadedAudio;

private:
    void OnLogin(int32_t code);
    /// Once logged in, however: the channels that the player belongs in.
    void EnterChannels();
    void OnLogout();
    void OnJoinChatRoom(int32_t code, const std::string& roomID);
    void OnSendStatus(const Platform::MessagingSendStatus& status);
    void OnMessage(const Platform::MessagingMessage& message);
    void OnVoiceUpload(const Platform::MessagingVoiceUpload& upload);
    void OnDownload(const Platform::MessagingDownload& download);
    void OnHistory(const Platform::MessagingHistory& history);
    void OnPlayComplete(int32_t code, const std::string& path);

    /// Joins `id` in place of what `current` holds, unless it is already there.
    void SwitchChannel(std::string& current, const std::string& id);
    /// The tab's channel id, written over `id`.
    void WriteChannelID(EChatShowTag tag, std::string& id);
    ChatInfo PendingLine(EChatShowTag tag, int32_t serverTime, bool isVoice) const;
    void DeliverVoice(uint64_t requestID, const std::string& path);

    std::shared_ptr<Platform::IMessaging> m_service;
    bool m_isLoggedIn = false;
    /// Recording for this request, from the press until the release.
    std::optional<uint64_t> m_recording;
    /// Who waits for which voice file, so that a slow fetch reaches only those who asked for it.
    std::map<uint64_t, std::vector<OnGetVoiceCompleteHandler>> m_voiceWaiters;
    /// A channel id written to be compared, kept for the next.
    std::string m_channelScratch;
    /// The message being handed to the chat, kept with its texts' storage for the next.
    IMMessage m_received;
    bool m_isHandingOver = false;
};

}  // namespace Modules::Client
