/// The screen over the party hall for the whole visit: the host with their gift values and marks, the room, the seven
/// guests' seats with their menu, and the bottom bar. It changes nothing itself: every action asks a client system.
#pragma once

#include "features/party/PartyEvents.h"
#include "scene/RoomPlayerInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
}
namespace Common {
class EffectCtrl;
class ObjectDelayDisable;
class UICenterGrid;
class UI_LabelCountDown;
}  // namespace Common
namespace Modules::Event {
struct ChangeRoomPosStateEventArgs;
struct VoiceChatChangeMicMuteEventArgs;
struct VoiceChatChangeVoiceStateEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;
class UI_VipLevel;

/// One guest seat.
class UI_Cell_PartyPlayer final : public Component {
    REFLECTED(UI_Cell_PartyPlayer, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickRoomPlayer(int16_t pos) = 0;
        virtual void OnChangeOperatingBtnState(int16_t pos) = 0;
    };

    void Show(int16_t pos, IHandler* handler);
    void RefreshShow();
    /// Only the cell of that position changes.
    void RefreshPosState(int16_t pos);
    void RefreshPosMacState();
    void ChangeSpeakState();
    void RefreshPlayerGiftValue();

    /// The position shown.
    int16_t PosID = 0;
    /// The occupant; 0 on an empty seat.
    uint32_t RoleID = 0;

private:
    void OnCreate() override;
    void OnClickAvatar();
    void OnClickOperating();

    /// The window that owns the cell, which outlives it.
    IHandler* viewHandler = nullptr;
    Handle<UI_VipLevel> vipTag;

    Bound<Node> playerInfoRoot, vipRoot;
    Bound<Sprite> spOperatingBtn, spSex, spMicrophone;
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> lblPlayerName, lblRewardValue;
    Bound<ObjectDelayDisable> speakObj;
    FIELDS(PosID, RoleID, playerInfoRoot, vipRoot, spOperatingBtn, spSex, spMicrophone, avatarIcon, lblPlayerName,
           lblRewardValue, speakObj)
};

/// The menu beside a tapped seat.
class UI_PartyRoom_PlayerExtend final : public Component {
    REFLECTED(UI_PartyRoom_PlayerExtend, Component)

    void Show(int16_t pos, uint32_t selfRoleID, bool isHost);
    void Hide();

    /// -1 while closed.
    int16_t ShowPosID = -1;

private:
    void OnCreate() override;
    /// Every button acts on the shown player, if any, and closes the menu.
    std::shared_ptr<RoomPlayerInfo> TakeShown();
    void OnClickChat();
    void OnClickAddFriend();
    void OnClickPlayerInfo();
    void OnClickDownMic();
    void OnClickCloseMic();
    void OnClickOpenMic();

    /// Null while closed.
    std::shared_ptr<RoomPlayerInfo> playerInfo;
    bool isClickSelf = false;

    Bound<Node> root, btnChat, btnAddFriend, btnPlayerInfo, btnDownMic, btnCloseMic, btnOpenMic;
    Bound<Grid> btnGrid;
    FIELDS(ShowPosID, isClickSelf, root, btnChat, btnAddFriend, btnPlayerInfo, btnDownMic, btnCloseMic, btnOpenMic,
           btnGrid)
};

/// The buttons along the bottom.
class UI_PartyRoom_Bottom final : public Component {
    REFLECTED(UI_PartyRoom_Bottom, Component)

    void RefreshPetSkill();

private:
    /// The exchange button's places beside an open chat window and without it.
    static constexpr Vec3 kExchangeBesideChat{-610, -49, 0};
    static constexpr Vec3 kExchangeAlone{-63, -49, 0};

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnEnterOrExitDancePos(const OnEnterOrExitDancePosEventArgs& event);
    void OnChangeDancingState(const PartyRoomChangeDancingStateEventArgs& event);
    void OnChangeSelfModelState();
    void OnChatWindowChange(UIFlag window, bool isShown);
    void RefreshDanceButtons();
    void OnClickStopDance();
    void OnClickChangePetSkill();
    void OnClickChangeCamera();

    uint32_t selfRoleID = 0;

    Bound<Node> btnSendGift, btnExchange, btnInvite, btnChoreography, btnChangeCamera, btnChatShrink, btnBeginDance,
        btnStopDance, btnCamera, BtnPetSkill, UsePetSkillObj;
    Bound<UICenterGrid> btnGrid, btnGrid2;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(selfRoleID, btnSendGift, btnExchange, btnInvite, btnChoreography, btnChangeCamera, btnChatShrink,
           btnBeginDance, btnStopDance, btnCamera, BtnPetSkill, UsePetSkillObj, btnGrid, btnGrid2, effectCtrl)
};

class UI_PartyRoom final : public UIPanelBase, public UI_Cell_PartyPlayer::IHandler {
    REFLECTED(UI_PartyRoom, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;

    void OnClickRoomPlayer(int16_t pos) override;
    void OnChangeOperatingBtnState(int16_t pos) override;

private:
    /// How long a guest sees the hint.
    static constexpr double kRoomTipsSeconds = 10;

    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnUpdate() override;

    void RefreshRoomInfo();
    void RefreshHostMarks();
    void CheckHostLeaveTime();
    void HideRoomTips();
    void OnShowHostInfo(uint32_t roleID);
    void OnClickClose();
    Handle<UI_Cell_PartyPlayer> CellAt(int16_t pos) const;
    Handle<UI_Cell_PartyPlayer> CellOf(uint32_t roleID) const;

    void OnChangeRoomPosState(const ChangeRoomPosStateEventArgs& event);
    void OnScenePlayerChange(const ScenePlayerChangeEventArgs& event);
    void OnSyncVoiceState(const SyncVoiceStateEventArgs& event);
    void OnSyncPlayerRewardValue(const SyncPlayerRewardValueEventArgs& event);
    void OnMicMuteChange(const VoiceChatChangeMicMuteEventArgs& event);
    void OnVoiceStateChange(const VoiceChatChangeVoiceStateEventArgs& event);
    void OnPhotoWndChange(UIFlag window, bool isShown);

    uint32_t hostRoleID = 0;
    uint32_t selfRoleID = 0;
    bool IsHost = false;
    /// When the guest hint goes; 0 when it is not due.
    double m_hideRoomTipsAt = 0;
    std::vector<Handle<UI_Cell_PartyPlayer>> playerArray;

    Bound<Node> btnClose, btnEditRoom, roomLockObj, hostMicState, roomTips, hostVipRoot, cellPlayerRoot, countDownRoot,
        panelRoot, giftEffectRoot;
    Bound<ObjectDelayDisable> hostSpeak;
    Bound<Label> lblHostName, lblRoomName, lblRoomNumb, lblRoomPlayerNumb, lblHostTotalGiftValue, lblHostGiftValue;
    Bound<UI_AvatarIcon> hostAvatarIcon;
    Bound<Sprite> spHostSex;
    Bound<UI_PartyRoom_PlayerExtend> playerExtendCtrl;
    Bound<UI_LabelCountDown> destroyCD;
    Handle<UI_VipLevel> mVipTag;
    FIELDS(hostRoleID, selfRoleID, IsHost, btnClose, btnEditRoom, roomLockObj, hostMicState, roomTips, hostVipRoot,
           cellPlayerRoot, countDownRoot, panelRoot, giftEffectRoot, hostSpeak, lblHostName, lblRoomName, lblRoomNumb,
           lblRoomPlayerNumb, lblHostTotalGiftValue, lblHostGiftValue, hostAvatarIcon, spHostSex, playerExtendCtrl,
           destroyCD)
};

}  // namespace Modules::UI
