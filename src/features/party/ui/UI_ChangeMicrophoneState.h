/// The party room's microphone switch: it starts the voice service, joins the room's channel in the player's voice
/// role, and lets a player seated where the voice is open mute and unmute themselves.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}
namespace Common {
class UICenterGrid;
}
namespace Modules::Event {
struct ChangeSelfVoiceStateEventArgs;
struct VoiceChatJoinChannelSucEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_ChangeMicrophoneState final : public Component {
    REFLECTED(UI_ChangeMicrophoneState, Component)

    /// Taps closer together than this are refused; the program's own changes are not.
    static constexpr double kTapInterval = 2.0;

    /// Sets the switch to the state the player was given, without asking the throttle.
    void RefreshMicBtnState(bool muted);
    bool IsMute = true;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    bool OnToggleValidator(bool value);
    void OnToggleChange();
    void OnVoiceChatInitSuc();
    void OnJoinChannelSuc(const Event::VoiceChatJoinChannelSucEventArgs& event);
    void OnChangeSelfModelState();
    void OnChangeSelfVoiceState(const Event::ChangeSelfVoiceStateEventArgs& event);
    /// Seated where the voice is open, or the host.
    bool MayTalk() const;
    void ShowToggle(bool shown);

    uint32_t selfRoleID = 0;
    uint32_t hostID = 0;
    bool isHost = false;
    /// Game seconds of the last tap that was let through.
    double lastChangeTime = -kTapInterval;

    Bound<Toggle> toggleMic;
    Bound<UICenterGrid> btnGrid;
    FIELDS(IsMute, selfRoleID, hostID, isHost, toggleMic, btnGrid)
};

}  // namespace Modules::UI
