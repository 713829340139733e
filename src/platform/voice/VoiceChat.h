/// The voice-chat service: live voice among the users of one channel, each a host, a free talker or a listener, with
/// microphone and speaker switches, and notices of who speaks and whose microphone is on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/CallbackList.h"

namespace Engine {
class Mixer;
}

namespace Platform {

enum class VoiceChatRole : int32_t { Free = 1, Listener = 3, Host = 5 };

/// The codes of the notices, the first of their four parts.
enum class VoiceChatEvent : int32_t {
    InitOk = 0,
    InitFail = 1,
    JoinOk = 2,
    JoinFail = 3,
    LeaveAll = 5,
    OtherMicOn = 16,
    OtherMicOff = 17,
    OtherSpeakOn = 20,
    OtherSpeakOff = 21,
    MicLevel = 22,
    ListenOff = 27,
    ListenOn = 28,
    LocalMicOn = 29,
    LocalMicOff = 30,
};

/// Every notice arrives on the frame thread, in a later frame than the call it answers.
class IVoiceChat {
public:
    virtual ~IVoiceChat() = default;

    virtual void Init(const std::string& appKey, const std::string& appSecret, const std::string& region,
                      const std::string& extraRegion) = 0;
    /// `token` is the proof of the game's login, by which the service knows that `userId` is the player's own.
    virtual void JoinChannelSingleMode(const std::string& userId, const std::string& channelId, VoiceChatRole role,
                                       bool checkChannelExists, const std::string& token) = 0;
    virtual void LeaveChannelAll() = 0;
    virtual void SetUserRole(VoiceChatRole role) = 0;

    virtual void SetMicrophoneMute(bool mute) = 0;
    virtual bool GetMicrophoneMute() const = 0;
    virtual void SetSpeakerMute(bool mute) = 0;
    virtual bool GetSpeakerMute() const = 0;
    /// Closes the microphone itself while it is muted, so that the system shows it unused.
    virtual void SetReleaseMicWhenMute(bool release) = 0;
    /// Gives the microphone up, or takes it back, as when the app goes to the background.
    virtual void PauseChannel() = 0;
    virtual void ResumeChannel() = 0;
    /// Hears, or stops hearing, one user.
    virtual void SetListenOtherVoice(const std::string& userId, bool on) = 0;

    /// Tells the channel of the user's microphone changes.
    virtual void SetAutoSendStatus(bool on) = 0;
    /// Tells when others start and stop speaking.
    virtual void SetVadCallbackOn(bool on) = 0;
    /// Reports the microphone's level, from 0 to `maxLevel`; 0 turns the reports off.
    virtual void SetMicLevelCallback(int32_t maxLevel) = 0;
    /// From 0 to 100.
    virtual void SetVolume(int32_t volume) = 0;
    /// From 0 to 200; 100 leaves the microphone as it is.
    virtual void SetMicrophoneVolume(int32_t volume) = 0;

    /// At most this many others are heard at once, as many as the channel has seats; eight until told.
    virtual void SetSeatCount(int32_t seats) = 0;

    /// Samples decoded from what others said since the start, heard or silenced.
    virtual int64_t HeardSamples() const = 0;
    /// The others who have a decoder and a stream now: those whom the channel named as having their microphone on,
    /// up to the seats.
    virtual int32_t HeardVoices() const = 0;

    /// "code,error,channel,param": an event's code, an error code (the level for `MicLevel`), the channel and a user.
    Engine::CallbackList<const std::string&> onNotify;
};

/// Talks to the service at `address` ("host:port") and plays what it hears into `mixer`, the game's when none is given.
std::shared_ptr<IVoiceChat> MakeDesktopVoiceChat(std::string address, std::shared_ptr<Engine::Mixer> mixer = nullptr);

}  // namespace Platform
