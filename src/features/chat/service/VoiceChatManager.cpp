/*
 * Drives the party room's voice channel through the platform's voice service, with calls going out
 * and the answers coming back as text notices. Starting, joining and leaving are only requests:
 * the flags for a started service and a joined channel change when the matching notice arrives,
 * and much of the rest does nothing without them. Notices also update the per-player records of
 * muted microphones and of speech, then fire events for the room. Init must come before a join,
 * and a pause and a lost connection act on the same channel state.
 */
#include "features/chat/service/VoiceChatManager.h"

#include <fmt/format.h>
#include <charconv>

#include "core/GameConfig.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/Lifecycle.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "features/chat/service/VoiceChatEvents.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "net/NetworkModule.h"
#include "platform/Environment.h"
#include "resources/update/PackageConfig.h"
#include "scene/ISceneModule.h"

namespace Modules::Client {
namespace {

namespace Log = Engine::Log;
using Platform::VoiceChatEvent;
using Platform::VoiceChatRole;

/// The highest code of a notice that means anything here.
constexpr int32_t kLastEventCode = 30;
constexpr int32_t kMicLevelScale = 10;
constexpr int32_t kOutputVolume = 100;
constexpr int32_t kMicrophoneVolume = 150;

// Every package but the Develop one counts as a release. The answer picks both the prefix of the
// ids and the third argument of the service's start, so the two agree.
bool IsRelease() {
    return PackageConfig::Current().package != PackageEnum::Develop;
}

// The whole text must be a number: "12" gives 12, while "12a", " 12", an empty text and a value
// too big for 32 bits give none.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A connection can be lost before there is a manager, so this asks first and then has nothing to
// leave.
void LeaveOnLostConnection() {
    if (VoiceChatManager::HaveInstance()) VoiceChatManager::Singleton().LeaveChannel();
}

// Registered while the program's globals are built, which is why it takes a free function and not
// a method of a manager.
const LifecycleHook kLostHook = LifecycleHook::On(Lifecycle::ConnectionLost, LeaveOnLostConnection);

}  // namespace

REFLECT(VoiceChatManager);

VoiceChatManager& VoiceChatManager::Singleton() {
    PATCHABLE_STATIC(VoiceChatManager::Singleton);
    return *Instance();
}

Platform::IVoiceChat& VoiceChatManager::Service() {
    PATCHABLE(VoiceChatManager::Service);
    return *m_service;
}

void VoiceChatManager::OnCreate() {
    PATCHABLE(VoiceChatManager::OnCreate);
    MonoSingleton::OnCreate();
    // A second copy stops here, without a service or subscriptions; otherwise each notice and each
    // pause would be handled twice.
    if (&*Instance() != this) return;
    m_service = Platform::CurrentEnvironment().voiceChat;
    if (!m_service) m_service = Platform::MakeDesktopVoiceChat(PackageConfig::Current().imServer);
    m_service->onNotify.Add(Bind(this, &VoiceChatManager::OnVoiceMessage));
    Engine::Host::Current().onPause.Add(Bind(this, &VoiceChatManager::OnApplicationPause));
}

void VoiceChatManager::OnDestroy() {
    PATCHABLE(VoiceChatManager::OnDestroy);
    // The service is null for a copy that stopped early in OnCreate.
    if (m_service) LeaveChannel();
}

void VoiceChatManager::OnApplicationPause(bool paused) {
    PATCHABLE(VoiceChatManager::OnApplicationPause, paused);
    paused ? PauseChannel() : ResumeChannel();
}

void VoiceChatManager::ReadPackage() {
    PATCHABLE(VoiceChatManager::ReadPackage);
    packageName = IsRelease() ? "IN" : "Dev";
    serverID = Clients().CServer().GetCurrentServerID();
    // The length of all that stands before the role id in a user id, the 2 being its two
    // underscores. "IN" and server 12 give 2 + 2 + 2 = 6, so in "IN_12_3456" the role id starts at
    // index 6. It must change together with UserID, since GetParamRoleID cuts by it.
    roleIDParamHeadLenght = static_cast<int32_t>(packageName.size() + std::to_string(serverID).size() + 2);
}

void VoiceChatManager::Init() {
    PATCHABLE(VoiceChatManager::Init);
    ReadPackage();
    userMicMuteState.clear();
    userSpeakState.clear();
    // A started service is not started again, so no notice would come; the event is fired here so
    // that whoever waits for it can still go on to join.
    if (isInitSDK) return Events().FireNow(this, Event::VoiceChatInitSucEventArgs::Create());
    // The package's own key and secret; they are never written to the log.
    const PackageInfo& package = PackageConfig::Current();
    // The result comes later as a notice, InitOk or InitFail, and isInitSDK stays false until
    // then.
    m_service->Init(package.imAppKey, package.imAppSecret, IsRelease() ? "india" : "china", "");
}

// Uses what ReadPackage last stored, so that must have run before. GetParamRoleID is the way back.
std::string VoiceChatManager::UserID(uint32_t roleID) const {
    PATCHABLE(VoiceChatManager::UserID, roleID);
    return fmt::format("{}_{}_{}", packageName, serverID, roleID);
}

void VoiceChatManager::JoinChannelSingleMode(int32_t roleType, uint32_t roleID, uint32_t roomID, uint32_t hostID) {
    PATCHABLE(VoiceChatManager::JoinChannelSingleMode, roleType, roleID, roomID, hostID);
    selfRoleID = roleID;
    // Read again because the current server may differ from the one at Init; both the channel id
    // and the user id below are built from it.
    ReadPackage();
    // With "IN", server 12, host 3456 and room 7 this is "Party_IN_12_3456_7".
    currentChannelID = fmt::format("Party_{}_{}_{}_{}", packageName, serverID, hostID, roomID);
    // Only those on the party room's seats speak, so no more voices than that are heard.
    m_service->SetSeatCount(Utility::PartyRoomMaxAvatarCount);
    m_service->JoinChannelSingleMode(UserID(roleID), currentChannelID, static_cast<VoiceChatRole>(roleType), false,
                                     Clients().CLogin().WebSession());
}

void VoiceChatManager::LeaveChannel() {
    PATCHABLE(VoiceChatManager::LeaveChannel);
    // isInChannel is not cleared here but by the LeaveAll notice, so the channel still counts as
    // joined until the service answers.
    if (!isInitSDK || !isInChannel) return;
    m_service->LeaveChannelAll();
}

void VoiceChatManager::PauseChannel() {
    PATCHABLE(VoiceChatManager::PauseChannel);
    // A second pause must not get through: it would store the speaker mute set by the first one as
    // the player's own choice, and the resume would then leave the speaker off.
    if (!isInitSDK || !isInChannel || m_isPaused) return;
    m_isPaused = true;
    // Both states are read before the service is paused and the speaker muted, since afterwards
    // they might no longer be the player's.
    m_speakerMutedBeforePause = m_service->GetSpeakerMute();
    m_micMutedBeforePause = m_service->GetMicrophoneMute();
    m_service->PauseChannel();
    m_service->SetSpeakerMute(true);
}

void VoiceChatManager::ResumeChannel() {
    PATCHABLE(VoiceChatManager::ResumeChannel);
    if (!isInitSDK || !isInChannel || !m_isPaused) return;
    m_isPaused = false;
    m_service->ResumeChannel();
    // What the player had before the pause, not always on.
    m_service->SetSpeakerMute(m_speakerMutedBeforePause);
    // Goes straight to the service and leaves userMicMuteState alone, as the pause did not write
    // it either.
    m_service->SetMicrophoneMute(m_micMutedBeforePause);
}

void VoiceChatManager::ChangeRoleTypeListener() {
    PATCHABLE(VoiceChatManager::ChangeRoleTypeListener);
    m_service->SetUserRole(VoiceChatRole::Listener);
}

void VoiceChatManager::ChangeRoleTypeFree() {
    PATCHABLE(VoiceChatManager::ChangeRoleTypeFree);
    m_service->SetUserRole(VoiceChatRole::Free);
}

void VoiceChatManager::SetSpeakerMute(bool mute) {
    PATCHABLE(VoiceChatManager::SetSpeakerMute, mute);
    m_service->SetSpeakerMute(mute);
}

bool VoiceChatManager::GetSpeakerMute() const {
    PATCHABLE(VoiceChatManager::GetSpeakerMute);
    return m_service->GetSpeakerMute();
}

void VoiceChatManager::SetMicrophoneMute(bool mute) {
    PATCHABLE(VoiceChatManager::SetMicrophoneMute, mute);
    // Recorded at once, so that GetUserMicMuteState answers with the new state before the service
    // confirms it. The LocalMicOn and LocalMicOff notices write it again and fire the event.
    userMicMuteState[selfRoleID] = mute;
    m_service->SetMicrophoneMute(mute);
}

bool VoiceChatManager::GetMicrophoneMute() const {
    PATCHABLE(VoiceChatManager::GetMicrophoneMute);
    // Outside a channel the microphone counts as muted, without asking the service.
    if (!isInitSDK || !isInChannel) return true;
    return m_service->GetMicrophoneMute();
}

void VoiceChatManager::SetListenOtherVoice(uint32_t roleID, bool on) {
    PATCHABLE(VoiceChatManager::SetListenOtherVoice, roleID, on);
    if (!isInitSDK || !isInChannel) return;
    m_service->SetListenOtherVoice(UserID(roleID), on);
}

bool VoiceChatManager::GetUserMicMuteState(uint32_t roleID) const {
    PATCHABLE(VoiceChatManager::GetUserMicMuteState, roleID);
    const auto found = userMicMuteState.find(roleID);
    // A player of whom nothing has been heard counts as muted, just as GetUserSpeakState takes an
    // unknown player for silent.
    return found == userMicMuteState.end() || found->second;
}

bool VoiceChatManager::GetUserSpeakState(uint32_t roleID) const {
    PATCHABLE(VoiceChatManager::GetUserSpeakState, roleID);
    const auto found = userSpeakState.find(roleID);
    return found != userSpeakState.end() && found->second;
}

// Cuts the head off a user id by its length and reads the rest: with a head of 6, "IN_12_3456"
// gives 3456. The result is 0 when nothing follows the head, when something other than digits
// does, or when the number does not fit 32 bits.
uint32_t VoiceChatManager::GetParamRoleID(const std::string& param) const {
    PATCHABLE(VoiceChatManager::GetParamRoleID, param);
    if (roleIDParamHeadLenght < 0 || param.size() <= static_cast<size_t>(roleIDParamHeadLenght)) return 0;
    const std::string_view digits = std::string_view(param).substr(static_cast<size_t>(roleIDParamHeadLenght));
    uint32_t roleID = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), roleID);
    return error == std::errc() && end == digits.data() + digits.size() ? roleID : 0;
}

void VoiceChatManager::OnJoined() {
    PATCHABLE(VoiceChatManager::OnJoined);
    // Set before the scene check, because LeaveChannel does nothing while this is false.
    isInChannel = true;
    const Handle<ISceneModule>& scenes = AppInterface::SceneModule;
    // The join is answered later, and the player may have left the party room meanwhile; the
    // channel is then left again and no event is fired.
    if (!scenes || scenes->GetCurrentSceneType() != SceneType::PartyRoom) return LeaveChannel();
    m_service->SetAutoSendStatus(true);
    m_service->SetVadCallbackOn(true);
    // Through the manager's own method, so that the player's record says muted too and agrees with
    // the true sent in the event below.
    SetMicrophoneMute(true);
    m_service->SetSpeakerMute(false);
    m_service->SetVolume(kOutputVolume);
    Events().FireNow(this, Event::VoiceChatJoinChannelSucEventArgs::Create(true));
}

void VoiceChatManager::SetOtherMic(uint32_t roleID, bool mute) {
    PATCHABLE(VoiceChatManager::SetOtherMic, roleID, mute);
    tempRoleID = roleID;
    // Written before the event, which is fired at once, so that a listener asking for the state
    // gets the new one.
    userMicMuteState[roleID] = mute;
    Events().FireNow(this, Event::VoiceChatChangeMicMuteEventArgs::Create(roleID, mute));
}

void VoiceChatManager::OnVoiceMessage(const std::string& text) {
    PATCHABLE(VoiceChatManager::OnVoiceMessage, text);
    // Four parts, split at the first three commas; the last may hold commas of its own.
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    // "a,b,c,d,e" becomes "a", "b", "c" and "d,e". A text with fewer than three commas is dropped.
    // The parts are views into the text and live only as long as it does.
    for (int i = 0; i < 3; ++i) {
        const size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return;
        parts.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    parts.push_back(rest);
    const std::optional<int32_t> code = ParseInt(parts[0]);
    const std::optional<int32_t> error = ParseInt(parts[1]);
    // The first part is the notice's code and the second its error or level; both must be whole
    // numbers. The third part is not read.
    if (!code || !error || *code > kLastEventCode) return;
    const std::string param(parts[3]);

    switch (static_cast<VoiceChatEvent>(*code)) {
        case VoiceChatEvent::InitOk:
            // Set before the event, because a listener may call back into the manager at once and
            // the flag must hold by then.
            isInitSDK = true;
            m_service->SetReleaseMicWhenMute(true);
            m_service->SetMicLevelCallback(kMicLevelScale);
            return Events().FireNow(this, Event::VoiceChatInitSucEventArgs::Create());
        // With the flag false, the next Init asks the service to start again.
        case VoiceChatEvent::InitFail: isInitSDK = false; return Log::Error("----------------init error：{}", *error);
        case VoiceChatEvent::JoinOk: return OnJoined();
        case VoiceChatEvent::JoinFail:
            // The voice service takes a join only with the proof of a live game login: one that crossed a lost
            // connection is refused for that, and the player is already told of the loss.
            if (!Net().IsConnected())
                return Log::Warning("Join Channcel Error ：{}, with the game's connection lost", *error);
            return Log::Error("----------------Join Channcel Error ：{}", *error);
        case VoiceChatEvent::LeaveAll:
            isInChannel = false;
            // A channel left while paused gets no resume, as ResumeChannel needs a joined one;
            // left set, this flag would make the next channel's first pause do nothing.
            m_isPaused = false;
            AudioManager::Instance().SetBGMVolumeRatio(1);
            return;
        // The records hold muted, not on, so a microphone switched on is stored as false.
        case VoiceChatEvent::OtherMicOn: return SetOtherMic(GetParamRoleID(param), false);
        case VoiceChatEvent::OtherMicOff: return SetOtherMic(GetParamRoleID(param), true);
        case VoiceChatEvent::OtherSpeakOn: {
            const uint32_t roleID = GetParamRoleID(param);
            // The service may repeat a notice; the event is fired only when the state changes.
            if (GetUserSpeakState(roleID)) return;
            userSpeakState[roleID] = true;
            return Events().FireNow(this, Event::VoiceChatChangeVoiceStateEventArgs::Create(roleID, true));
        }
        case VoiceChatEvent::OtherSpeakOff: {
            const uint32_t roleID = GetParamRoleID(param);
            if (!GetUserSpeakState(roleID)) return;
            userSpeakState[roleID] = false;
            return Events().FireNow(this, Event::VoiceChatChangeVoiceStateEventArgs::Create(roleID, false));
        }
        case VoiceChatEvent::MicLevel: {
            // For this notice the second number is the player's own level, not an error: 0 is
            // silence and anything else is speech. Levels of 0, 3, 5, 0 fire two events, at the 3
            // and at the last 0.
            const bool speaking = *error != 0;
            if (speaking == GetUserSpeakState(selfRoleID)) return;
            userSpeakState[selfRoleID] = speaking;
            return Events().FireNow(this, Event::VoiceChatChangeVoiceStateEventArgs::Create(selfRoleID, speaking));
        }
        case VoiceChatEvent::ListenOff: return Log::Info("屏蔽玩家语音 : {}", param);
        case VoiceChatEvent::ListenOn: return Log::Info("解除屏蔽玩家语音 : {}", param);
        case VoiceChatEvent::LocalMicOn:
            userMicMuteState[selfRoleID] = false;
            // Set anew each time the player's microphone comes on.
            m_service->SetMicrophoneVolume(kMicrophoneVolume);
            return Events().FireNow(this, Event::VoiceChatChangeMicMuteEventArgs::Create(selfRoleID, false));
        case VoiceChatEvent::LocalMicOff:
            userMicMuteState[selfRoleID] = true;
            return Events().FireNow(this, Event::VoiceChatChangeMicMuteEventArgs::Create(selfRoleID, true));
        default: return;
    }
}

}  // namespace Modules::Client
