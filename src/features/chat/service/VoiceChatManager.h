/// The one wrapper of the voice-chat service: it starts the service, puts the player into a party room's channel as
/// host, free talker or listener, switches the microphone and the speaker, stops hearing chosen players, and keeps for
/// every role whether its microphone is muted and whether it speaks, telling the room by events.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/voice/VoiceChat.h"

namespace Modules::Client {

class VoiceChatManager final : public Common::MonoSingleton<VoiceChatManager> {
    REFLECTED(VoiceChatManager, Component)

public:
    /// The service's roles in a channel.
    static constexpr int32_t kRoleHost = 5;
    static constexpr int32_t kRoleFree = 1;
    static constexpr int32_t kRoleListener = 3;

    static VoiceChatManager& Singleton();

    /// The service, for tests.
    Platform::IVoiceChat& Service();

    void Init();
    void JoinChannelSingleMode(int32_t roleType, uint32_t roleID, uint32_t roomID, uint32_t hostID);
    void LeaveChannel();
    void PauseChannel();
    void ResumeChannel();
    void ChangeRoleTypeListener();
    void ChangeRoleTypeFree();
    void SetSpeakerMute(bool mute);
    bool GetSpeakerMute() const;
    void SetMicrophoneMute(bool mute);
    bool GetMicrophoneMute() const;
    void SetListenOtherVoice(uint32_t roleID, bool on);
    /// True (muted) for a role never reported.
    bool GetUserMicMuteState(uint32_t roleID) const;
    /// False for a role never reported.
    bool GetUserSpeakState(uint32_t roleID) const;
    /// The role id in a voice user id "tag_server_role"; 0 when it has none.
    uint32_t GetParamRoleID(const std::string& param) const;

    /// One notice of the service, "code,error,channel,param".
    void OnVoiceMessage(const std::string& text);

    bool isInitSDK = false;
    bool isInChannel = false;
    std::string currentChannelID;
    std::string packageName;
    uint32_t serverID = 0;
    int32_t roleIDParamHeadLenght = 0;
    uint32_t selfRoleID = 0;
    std::map<uint32_t, bool> userMicMuteState;
    std::map<uint32_t, bool> userSpeakState;
    uint32_t tempRoleID = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused);
    void ReadPackage();
    std::string UserID(uint32_t roleID) const;
    void OnJoined();
    void SetOtherMic(uint32_t roleID, bool mute);

    std::shared_ptr<Platform::IVoiceChat> m_service;
    /// What the player had chosen when the app went to the background, given back when it returns.
    bool m_speakerMutedBeforePause = false;
    bool m_micMutedBeforePause = true;
    bool m_isPaused = false;
};

}  // namespace Modules::Client
