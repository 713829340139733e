/*
 * Keeps the microphone switch, the player's voice role and the voice service in step. The first
 * frame starts the service; its success event joins the channel, and the join event brings the
 * actual mute state. After that, seat and voice events change the role and the switch, while taps
 * go through the validator to OnToggleChange, which tells the service. IsMute holds the last known
 * state and is what separates a tap from a change made by the program.
 */
#include "features/party/ui/UI_ChangeMicrophoneState.h"

#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Toggle.h"
#include "features/chat/service/VoiceChatEvents.h"
#include "features/chat/service/VoiceChatManager.h"
#include "features/party/ClientParty.h"
#include "features/room/ClientRoom.h"
#include "features/task/ClientTask.h"
#include "scene/RoomSyncEvents.h"
#include "ui/widgets/LayoutGrids.h"

namespace Modules::UI {
namespace {

using Client::VoiceChatManager;

Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

}  // namespace

REFLECT(UI_ChangeMicrophoneState);

void UI_ChangeMicrophoneState::OnCreate() {
    PATCHABLE(UI_ChangeMicrophoneState::OnCreate);
    toggleMic->onChange.Add(Bind(this, &UI_ChangeMicrophoneState::OnToggleChange));
    toggleMic->validator = Bind(this, &UI_ChangeMicrophoneState::OnToggleValidator);
    selfRoleID = LocalRole::RoleID();
    const auto party = Clients().CParty().PartyRoomInfo();
    // Role 0 stands for no party. OnVoiceChatInitSuc reads the host again before it joins, so a
    // party that arrives after this point is still picked up.
    hostID = party ? party->hostPlayerInfo.m_nRoleID : 0;
    isHost = hostID == selfRoleID;
}

void UI_ChangeMicrophoneState::OnFirstFrame() {
    PATCHABLE(UI_ChangeMicrophoneState::OnFirstFrame);
    VoiceChatManager::Singleton().Init();
    ShowToggle(MayTalk());
    // The switch shows muted until the join event reports the real state.
    RefreshMicBtnState(true);
}

void UI_ChangeMicrophoneState::OnEnable() {
    PATCHABLE(UI_ChangeMicrophoneState::OnEnable);
    Events().Subscribe<VoiceChatInitSucEventArgs>(Bind(this, &UI_ChangeMicrophoneState::OnVoiceChatInitSuc));
    Events().Subscribe(Bind(this, &UI_ChangeMicrophoneState::OnJoinChannelSuc));
    Events().Subscribe<PartyRoomChangeSelfModelStateEventArgs>(
        Bind(this, &UI_ChangeMicrophoneState::OnChangeSelfModelState));
    Events().Subscribe(Bind(this, &UI_ChangeMicrophoneState::OnChangeSelfVoiceState));
}

// Takes off the same four handlers that OnEnable adds; a subscription added there needs its
// counterpart here.
void UI_ChangeMicrophoneState::OnDisable() {
    PATCHABLE(UI_ChangeMicrophoneState::OnDisable);
    Events().Unsubscribe<VoiceChatInitSucEventArgs>(Bind(this, &UI_ChangeMicrophoneState::OnVoiceChatInitSuc));
    Events().Unsubscribe(Bind(this, &UI_ChangeMicrophoneState::OnJoinChannelSuc));
    Events().Unsubscribe<PartyRoomChangeSelfModelStateEventArgs>(
        Bind(this, &UI_ChangeMicrophoneState::OnChangeSelfModelState));
    Events().Unsubscribe(Bind(this, &UI_ChangeMicrophoneState::OnChangeSelfVoiceState));
}

bool UI_ChangeMicrophoneState::MayTalk() const {
    PATCHABLE(UI_ChangeMicrophoneState::MayTalk);
    // The host passes without a seat. For others the seat is tested first, so the mute state is
    // asked only for a seated player.
    return isHost || (Room().IsExistInScene(selfRoleID) && !Clients().CParty().RolePosIsMute(selfRoleID));
}

void UI_ChangeMicrophoneState::ShowToggle(bool shown) {
    PATCHABLE(UI_ChangeMicrophoneState::ShowToggle, shown);
    toggleMic->GetNode().SetActive(shown);
    btnGrid->Reposition();
}

void UI_ChangeMicrophoneState::RefreshMicBtnState(bool muted) {
    PATCHABLE(UI_ChangeMicrophoneState::RefreshMicBtnState, muted);
    // IsMute is set before the switch, so that OnToggleChange would find the two equal and do
    // nothing if it were called.
    IsMute = muted;
    toggleMic->SetValueSilently(muted);
}

// Only a tap asks: the switch must always be able to show what the service was told.
bool UI_ChangeMicrophoneState::OnToggleValidator(bool value) {
    PATCHABLE(UI_ChangeMicrophoneState::OnToggleValidator, value);
    if (value == toggleMic->Value()) return false;
    // The comparison is strict: after a tap at 10.0 one at 12.0 is refused and one at 12.1 passes.
    // The starting value of -2 lets a first tap through at any time above 0.
    return Time::Now() - lastChangeTime > kTapInterval;
}

void UI_ChangeMicrophoneState::OnToggleChange() {
    PATCHABLE(UI_ChangeMicrophoneState::OnToggleChange);
    // A value equal to IsMute came from the program, so it neither reaches the service nor
    // restarts the tap interval.
    if (toggleMic->Value() == IsMute) return;
    lastChangeTime = Time::Now();
    IsMute = toggleMic->Value();
    Log::Info("UI_ChangeMicrophoneState change: {}", IsMute ? "muted" : "speaking");
    // Only unmuting reports the speech task.
    if (!IsMute) Clients().CTask().SendActionTask(ETaskAction::ETaskAction_VoiceSpeech);
    VoiceChatManager::Singleton().SetMicrophoneMute(IsMute);
}

// A guest on a seat whose voice is closed listens until the host opens it.
// The channel is named after the party's host, so a room that came without its party has none to join: the voice
// service would refuse it, and the window closes itself anyway.
void UI_ChangeMicrophoneState::OnVoiceChatInitSuc() {
    PATCHABLE(UI_ChangeMicrophoneState::OnVoiceChatInitSuc);
    const auto party = Clients().CParty().PartyRoomInfo();
    hostID = party ? party->hostPlayerInfo.m_nRoleID : 0;
    isHost = hostID == selfRoleID;
    if (hostID == 0) return Log::Warning("UI_ChangeMicrophoneState, no party to speak in, so no voice channel");
    // The host is tested first because MayTalk is also true for the host. A seated guest with an
    // open voice joins as free, any other guest as listener.
    const int32_t role = isHost      ? VoiceChatManager::kRoleHost
                         : MayTalk() ? VoiceChatManager::kRoleFree
                                     : VoiceChatManager::kRoleListener;
    VoiceChatManager::Singleton().JoinChannelSingleMode(role, selfRoleID, Room().RoomNumb(), hostID);
}

void UI_ChangeMicrophoneState::OnJoinChannelSuc(const VoiceChatJoinChannelSucEventArgs& event) {
    PATCHABLE(UI_ChangeMicrophoneState::OnJoinChannelSuc, event);
    AudioManager::Instance().SetBGMVolumeRatio(SettingManager::Instance().GetPartyRoomBGMVolumeRatio());
    // Replaces the assumed muted state with the one the service joined with.
    RefreshMicBtnState(event.IsMute);
    Clients().CRoom().CheckAllPlayerBlackList();
}

void UI_ChangeMicrophoneState::OnChangeSelfModelState() {
    PATCHABLE(UI_ChangeMicrophoneState::OnChangeSelfModelState);
    const bool seated = Room().IsExistInScene(selfRoleID);
    ShowToggle(MayTalk());
    // A player without a seat becomes a listener, and the switch's value is left alone.
    if (!seated) return VoiceChatManager::Singleton().ChangeRoleTypeListener();
    if (MayTalk()) {
        VoiceChatManager::Singleton().ChangeRoleTypeFree();
        // Taking a seat does not open the microphone: the service is muted here and the switch is
        // set to match below, so the player has to unmute by hand.
        VoiceChatManager::Singleton().SetMicrophoneMute(true);
    } else {
        VoiceChatManager::Singleton().ChangeRoleTypeListener();
    }
    RefreshMicBtnState(true);
}

void UI_ChangeMicrophoneState::OnChangeSelfVoiceState(const ChangeSelfVoiceStateEventArgs& event) {
    PATCHABLE(UI_ChangeMicrophoneState::OnChangeSelfVoiceState, event);
    VoiceChatManager& voice = VoiceChatManager::Singleton();
    if (event.IsOpen) {
        voice.ChangeRoleTypeFree();
        voice.SetMicrophoneMute(true);
        // The state is read back from the service rather than assumed from the call above, so the
        // switch shows what the service reports.
        RefreshMicBtnState(voice.GetUserMicMuteState(selfRoleID));
    } else {
        voice.ChangeRoleTypeListener();
    }
    // Uses the event's flag instead of MayTalk, so the result does not depend on the party's seat
    // data being up to date already.
    ShowToggle(event.IsOpen);
}

}  // namespace Modules::UI
