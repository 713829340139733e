/*
 * Runs three pieces of the party room's screen: a seat with its occupant or its open or locked
 * mark, the menu beside a chosen seat, and the bottom bar of action buttons. Seats and bar draw
 * what they show from the room, party, voice and scene objects on each refresh, while the menu
 * holds the player it was opened for until it hides. A seat hands its clicks to a handler; menu
 * and bar send requests through the clients or open other windows. The bar listens for events only
 * between OnEnable and OnDisable.
 */
#include "commons/ui/PetSkillButton.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/chat/service/VoiceChatManager.h"
#include "features/chat/ui/UI_ChatChannelWnd.h"
#include "features/friend/ClientFriend.h"
#include "features/party/ClientParty.h"
#include "features/party/scene/SceneParty.h"
#include "features/party/ui/UI_PartyRoom.h"
#include "features/party/ui/UI_Party_ChooseDance.h"
#include "features/party/ui/UI_Party_SendGift.h"
#include "features/party/ui/UI_RewardValueExchange.h"
#include "features/pet/PetEvents.h"
#include "features/player/ui/UI_OtherPlayerInfo.h"
#include "features/player/ui/UI_PhotoGraphWnd.h"
#include "features/room/ClientRoom.h"
#include "features/room/ui/UI_RoomInviteWnd.h"
#include "resources/update/PackageConfig.h"
#include "ui/animation/Tweeners.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/NodeBehaviours.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// Each further seat stands this much lower, and so does the menu beside it.
constexpr float kSeatSpacing = 72;
constexpr int32_t kPrivateChatDepth = 30;
constexpr std::string_view kEffectFolder = "Icon_UI/";

// Looked up on each call instead of being kept, so the next refresh sees a change of the current
// room.
Client::ClientRoomData& Room() {
    return Clients().CRoom().CurrRoomData();
}

// May be null, so each caller tests it before use and treats null as voice closed or nobody
// dancing. The raw pointer holds no share of the object: use it within the expression that fetched
// it and don't store it.
const Client::ClientPartyRoomInfo* Party() {
    return Clients().CParty().PartyRoomInfo().get();
}

}  // namespace

// ---- A seat

REFLECT(UI_Cell_PartyPlayer);

// Only the operating button is wired here; the avatar gets its click handler together with its
// icon in RefreshShow.
void UI_Cell_PartyPlayer::OnCreate() {
    PATCHABLE(UI_Cell_PartyPlayer::OnCreate);
    WhenClicked(spOperatingBtn->GetNode(), Bind(this, &UI_Cell_PartyPlayer::OnClickOperating));
}

// Position and handler must be set before the refresh, which looks the occupant up by PosID. A
// null handler is allowed: the seat still draws, and its clicks do nothing.
void UI_Cell_PartyPlayer::Show(int16_t pos, IHandler* handler) {
    PATCHABLE(UI_Cell_PartyPlayer::Show, pos, handler);
    PosID = pos;
    viewHandler = handler;
    RefreshShow();
}

// Redraws the whole seat from the room's data. The operating button and the occupant's details
// exclude each other, so exactly one of the two is switched on.
void UI_Cell_PartyPlayer::RefreshShow() {
    PATCHABLE(UI_Cell_PartyPlayer::RefreshShow);
    const auto player = Room().GetPlayerByPos(PosID);
    spOperatingBtn->GetNode().SetActive(!player);
    playerInfoRoot->SetActive(player != nullptr);
    if (player) {
        RoleID = player->m_nRoleID;
        avatarIcon->ShowIcon(player->m_nRoleID, player->m_nHeadPhoto, player->m_nHeadFrame,
                             Bind(this, [this](uint32_t) { OnClickAvatar(); }));
        lblPlayerName->SetText(Literal(player->m_strRoleName));
        vipRoot->SetActive(player->m_nVIPLevel != 0);
        if (player->m_nVIPLevel != 0) {
            // The tag is created once, under vipRoot, for the first occupant with a VIP level and
            // then reused. An occupant of level 0 only hides the root, so the tag stays ready for
            // the next one.
            if (vipTag) {
                vipTag->ShowVipLevel(player->m_nRoleID, player->m_nVIPLevel);
            } else {
                vipTag = UI_VipLevel::Create(player->m_nRoleID, player->m_nVIPLevel, *vipRoot);
            }
        }
        // The cast makes the format print a number: a value of 1 gives the sprite name s_sex1.
        spSex->SetSpriteName(Utility::Text::Format("s_sex{0}", static_cast<int>(player->m_nSex)));
        lblRewardValue->SetText(std::to_string(player->m_nExtendValue));
    } else {
        // Zero stands for an empty seat. It keeps the speaking check from asking the voice service
        // about the player who just left.
        RoleID = 0;
        avatarIcon->HideIcon();
        // The open or lock mark sits on the operating button, which shows on empty seats only, so
        // an occupied seat can skip it.
        RefreshPosState(PosID);
    }
    RefreshPosMacState();
}

// Takes a position so that a caller can pass one change to every seat; the seats it does not
// concern return at once.
void UI_Cell_PartyPlayer::RefreshPosState(int16_t pos) {
    PATCHABLE(UI_Cell_PartyPlayer::RefreshPosState, pos);
    if (pos != PosID) return;
    spOperatingBtn->SetSpriteName(Room().IsOpenPos(PosID) ? "pos_add" : "pos_lock");
}

// Chooses the microphone mark. With the seat's voice closed, the off-line mark shows whoever sits
// there. With it open, the line mark shows only if the occupant is not muted. Without party data
// the seat counts as closed.
void UI_Cell_PartyPlayer::RefreshPosMacState() {
    PATCHABLE(UI_Cell_PartyPlayer::RefreshPosMacState);
    const bool open = Party() && Party()->PosVoiceIsOpen(PosID);
    spMicrophone->SetSpriteName(open ? "tag_mac_line" : "tag_mac_off-line");
    // A role the voice service has not reported counts as muted, so an empty open seat shows no mark.
    const bool visible = !open || !Client::VoiceChatManager::Singleton().GetUserMicMuteState(RoleID);
    spMicrophone->GetNode().SetActive(visible);
    // The speaking state is read after the mark's visibility is set, because it may switch the
    // mark on but never off.
    if (visible && RoleID != 0) ChangeSpeakState();
}

void UI_Cell_PartyPlayer::ChangeSpeakState() {
    PATCHABLE(UI_Cell_PartyPlayer::ChangeSpeakState);
    const bool speaks = RoleID != 0 && Client::VoiceChatManager::Singleton().GetUserSpeakState(RoleID);
    speakObj->SetActive(speaks);
    // Someone who speaks gets the microphone mark even if it was hidden before. When the speaking
    // ends the mark is left alone; RefreshPosMacState decides on it again.
    if (speaks) spMicrophone->GetNode().SetActive(true);
}

// Updates the number alone, without loading the avatar and tags again. For an empty seat the label
// is left as it is.
void UI_Cell_PartyPlayer::RefreshPlayerGiftValue() {
    PATCHABLE(UI_Cell_PartyPlayer::RefreshPlayerGiftValue);
    if (const auto player = Room().GetPlayerByPos(PosID))
        lblRewardValue->SetText(std::to_string(player->m_nExtendValue));
}

void UI_Cell_PartyPlayer::OnClickAvatar() {
    PATCHABLE(UI_Cell_PartyPlayer::OnClickAvatar);
    if (viewHandler) viewHandler->OnClickRoomPlayer(PosID);
}

void UI_Cell_PartyPlayer::OnClickOperating() {
    PATCHABLE(UI_Cell_PartyPlayer::OnClickOperating);
    if (viewHandler) viewHandler->OnChangeOperatingBtnState(PosID);
}

// ---- The seat menu

REFLECT(UI_PartyRoom_PlayerExtend);

// A ShowPosID of -1 means that the menu stands beside no seat.
void UI_PartyRoom_PlayerExtend::OnCreate() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::OnCreate);
    WhenClicked(btnChat, Bind(this, &UI_PartyRoom_PlayerExtend::OnClickChat));
    WhenClicked(btnAddFriend, Bind(this, &UI_PartyRoom_PlayerExtend::OnClickAddFriend));
    WhenClicked(btnPlayerInfo, Bind(this, &UI_PartyRoom_PlayerExtend::OnClickPlayerInfo));
    WhenClicked(btnDownMic, Bind(this, &UI_PartyRoom_PlayerExtend::OnClickDownMic));
    WhenClicked(btnCloseMic, Bind(this, &UI_PartyRoom_PlayerExtend::OnClickCloseMic));
    WhenClicked(btnOpenMic, Bind(this, &UI_PartyRoom_PlayerExtend::OnClickOpenMic));
    ShowPosID = -1;
}

void UI_PartyRoom_PlayerExtend::Show(int16_t pos, uint32_t selfRoleID, bool isHost) {
    PATCHABLE(UI_PartyRoom_PlayerExtend::Show, pos, selfRoleID, isHost);
    // A root with a tween group is opened by its animation, and one without is simply switched on.
    if (const auto tweens = root->GetComponent<TweenerGroup>()) {
        tweens->PlayTweener();
    } else {
        root->SetActive(true);
    }
    ShowPosID = pos;
    isClickSelf = false;
    // The menu's height follows the seat: position 0 gives 72, position 1 gives 0, and position 3
    // gives 72 * (1 - 3) = -144.
    root->SetLocalPosition({0, kSeatSpacing * static_cast<float>(1 - pos), 0});
    playerInfo = Room().GetPlayerByPos(pos);
    // The seat may be empty by now. Hide then undoes the opening above and puts ShowPosID back to
    // -1.
    if (!playerInfo) return Hide();

    // All buttons go off first, so the branches below only switch on what applies and nothing
    // remains from the seat shown before.
    for (Node* button : {&*btnChat, &*btnAddFriend, &*btnPlayerInfo, &*btnDownMic, &*btnCloseMic, &*btnOpenMic})
        button->SetActive(false);
    // On one's own seat the only action is to step down from the microphone.
    if (playerInfo->m_nRoleID == selfRoleID) {
        btnDownMic->SetActive(true);
        isClickSelf = true;
    } else {
        btnChat->SetActive(true);
        btnAddFriend->SetActive(!Clients().CFriend().IsFriend(playerInfo->m_nRoleID));
        btnPlayerInfo->SetActive(true);
        // The host may also take the player off the microphone, and gets either the close or the
        // open button, whichever would change the seat's present voice state.
        if (isHost) {
            const bool voiceOpen = Party() && Party()->PosVoiceIsOpen(ShowPosID);
            btnDownMic->SetActive(true);
            btnCloseMic->SetActive(voiceOpen);
            btnOpenMic->SetActive(!voiceOpen);
        }
    }
    // Laid out last, when the set of visible buttons is settled.
    btnGrid->Reposition();
}

void UI_PartyRoom_PlayerExtend::Hide() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::Hide);
    ShowPosID = -1;
    root->SetActive(false);
    playerInfo.reset();
}

// Closes the menu and hands over the player it was showing. The pointer is copied before Hide,
// which resets the member. With the menu already closed the result is null, so a second click on a
// button sends nothing.
std::shared_ptr<RoomPlayerInfo> UI_PartyRoom_PlayerExtend::TakeShown() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::TakeShown);
    std::shared_ptr<RoomPlayerInfo> player = playerInfo;
    Hide();
    return player;
}

void UI_PartyRoom_PlayerExtend::OnClickChat() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::OnClickChat);
    // The chat window receives a clone, not the room's own player object.
    if (const auto player = TakeShown()) UI_ChatChannelWnd::Create(player->Clone(), kPrivateChatDepth);
}

void UI_PartyRoom_PlayerExtend::OnClickAddFriend() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::OnClickAddFriend);
    if (const auto player = TakeShown())
        Clients().CFriend().SendMsgFriendApply(player->m_nRoleID, player->m_nSex, player->m_strRoleName);
}

void UI_PartyRoom_PlayerExtend::OnClickPlayerInfo() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::OnClickPlayerInfo);
    if (const auto player = TakeShown()) UI_OtherPlayerInfo::CreateWnd(player->m_nRoleID);
}

// Serves both a player leaving his own seat and the host removing someone: the request names the
// shown player in either case.
void UI_PartyRoom_PlayerExtend::OnClickDownMic() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::OnClickDownMic);
    if (const auto player = TakeShown()) Clients().CRoom().SendMsgLeaveMicrophonePos(player->m_nRoleID);
}

void UI_PartyRoom_PlayerExtend::OnClickCloseMic() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::OnClickCloseMic);
    // Read before TakeShown, whose Hide sets ShowPosID to -1; cast to uint8_t afterwards, that
    // would send position 255.
    const int16_t pos = ShowPosID;
    if (TakeShown()) Clients().CParty().SendMsgChangeVoiceState(static_cast<uint8_t>(pos), false);
}

void UI_PartyRoom_PlayerExtend::OnClickOpenMic() {
    PATCHABLE(UI_PartyRoom_PlayerExtend::OnClickOpenMic);
    // Copied ahead of TakeShown for the same reason as in OnClickCloseMic.
    const int16_t pos = ShowPosID;
    if (TakeShown()) Clients().CParty().SendMsgChangeVoiceState(static_cast<uint8_t>(pos), true);
}

// ---- The bottom bar

REFLECT(UI_PartyRoom_Bottom);

void UI_PartyRoom_Bottom::OnCreate() {
    PATCHABLE(UI_PartyRoom_Bottom::OnCreate);
    WhenClicked(btnInvite, Bind(this, [] { UI_RoomInviteWnd::CreateWnd(); }));
    WhenClicked(btnStopDance, Bind(this, &UI_PartyRoom_Bottom::OnClickStopDance));
    WhenClicked(btnChangeCamera, Bind(this, &UI_PartyRoom_Bottom::OnClickChangeCamera));
    WhenClicked(btnChatShrink, Bind(this, [] { UIManager::ShowUISync(UIFlag::ui_chat_channel); }));
    WhenClicked(btnCamera, Bind(this, [] { UI_PhotoGraphWnd::CreateWnd(); }));
    WhenClicked(btnSendGift, Bind(this, [] { UI_Party_SendGift::CreateWnd(); }));
    WhenClicked(btnExchange, Bind(this, [] { UI_RewardValueExchange::CreateWnd(); }));
    for (const Handle<Node>& button : {btnChoreography, btnBeginDance})
        WhenClicked(button, Bind(this, [] { UI_Party_ChooseDance::CreateWnd(0); }));
    // Read once here; the dance, camera and pet checks below all compare against this id.
    selfRoleID = LocalRole::RoleID();
    effectCtrl->Show("TuBiao_dashang", kEffectFolder, false, true);
    btnCamera->SetActive(!PackageConfig::Current().IosState);
    WhenClicked(BtnPetSkill, Bind(this, &UI_PartyRoom_Bottom::OnClickChangePetSkill));
}

// Sets the starting state of the buttons; later changes come through the events. Both grids are
// laid out after the visibility is decided. Without party data the gift button stays hidden.
void UI_PartyRoom_Bottom::OnFirstFrame() {
    PATCHABLE(UI_PartyRoom_Bottom::OnFirstFrame);
    const auto& party = Clients().CParty().PartyRoomInfo();
    btnSendGift->SetActive(party && party->isOpenReward);
    btnInvite->SetActive(true);
    RefreshDanceButtons();
    btnChangeCamera->SetActive(!Room().IsExistInScene(selfRoleID));
    btnGrid->Reposition();
    btnGrid2->Reposition();
    RefreshPetSkill();
}

// Handlers that take an event argument let Subscribe deduce the event type; those without one must
// name it. RefreshPetSkill therefore serves two kinds of event.
void UI_PartyRoom_Bottom::OnEnable() {
    PATCHABLE(UI_PartyRoom_Bottom::OnEnable);
    Events().Subscribe(Bind(this, &UI_PartyRoom_Bottom::OnEnterOrExitDancePos));
    Events().Subscribe(Bind(this, &UI_PartyRoom_Bottom::OnChangeDancingState));
    Events().Subscribe<PartyRoomChangeSelfModelStateEventArgs>(
        Bind(this, &UI_PartyRoom_Bottom::OnChangeSelfModelState));
    Events().Subscribe<PetCarryResEventArgs>(Bind(this, &UI_PartyRoom_Bottom::RefreshPetSkill));
    Events().Subscribe<PetChangeClothSkillEventArgs>(Bind(this, &UI_PartyRoom_Bottom::RefreshPetSkill));
    UIManager::RegisterListener_ChangeUIState(UIFlag::ui_chat_channel,
                                              Bind(this, &UI_PartyRoom_Bottom::OnChatWindowChange));
}

// Mirrors OnEnable entry by entry, with each Bind built anew from the same object and method. A
// subscription added there needs its counterpart here, or the bar would still be called while
// disabled.
void UI_PartyRoom_Bottom::OnDisable() {
    PATCHABLE(UI_PartyRoom_Bottom::OnDisable);
    Events().Unsubscribe(Bind(this, &UI_PartyRoom_Bottom::OnEnterOrExitDancePos));
    Events().Unsubscribe(Bind(this, &UI_PartyRoom_Bottom::OnChangeDancingState));
    Events().Unsubscribe<PartyRoomChangeSelfModelStateEventArgs>(
        Bind(this, &UI_PartyRoom_Bottom::OnChangeSelfModelState));
    Events().Unsubscribe<PetCarryResEventArgs>(Bind(this, &UI_PartyRoom_Bottom::RefreshPetSkill));
    Events().Unsubscribe<PetChangeClothSkillEventArgs>(Bind(this, &UI_PartyRoom_Bottom::RefreshPetSkill));
    UIManager::RemoveListener_ChangeUIState(UIFlag::ui_chat_channel,
                                            Bind(this, &UI_PartyRoom_Bottom::OnChatWindowChange));
}

void UI_PartyRoom_Bottom::OnDestroy() {
    PATCHABLE(UI_PartyRoom_Bottom::OnDestroy);
    effectCtrl->Clear();
}

/// The begin button waits for the show-dance choice; a running dance can always be stopped.
void UI_PartyRoom_Bottom::RefreshDanceButtons() {
    PATCHABLE(UI_PartyRoom_Bottom::RefreshDanceButtons);
    // Three outcomes: a dancing player sees only the stop button, an idle one in the dance area
    // only the begin button, and an idle one elsewhere neither.
    const bool dances = Party() && Party()->PlayerIsDancing(selfRoleID);
    const Handle<SceneParty> scene = SceneParty::Current();
    btnBeginDance->SetActive(!dances && scene && scene->IsSelfInDanceArea());
    btnStopDance->SetActive(dances);
}

void UI_PartyRoom_Bottom::OnEnterOrExitDancePos(const OnEnterOrExitDancePosEventArgs& event) {
    PATCHABLE(UI_PartyRoom_Bottom::OnEnterOrExitDancePos, event);
    // The event's content is not used, since the scene is asked again for the player's place.
    RefreshDanceButtons();
    btnGrid->Reposition();
}

void UI_PartyRoom_Bottom::OnChangeDancingState(const PartyRoomChangeDancingStateEventArgs& event) {
    PATCHABLE(UI_PartyRoom_Bottom::OnChangeDancingState, event);
    // The event also concerns other dancers, whose state does not affect this bar.
    if (event.RoleID != selfRoleID) return;
    RefreshDanceButtons();
    btnGrid->Reposition();
}

void UI_PartyRoom_Bottom::OnChangeSelfModelState() {
    PATCHABLE(UI_PartyRoom_Bottom::OnChangeSelfModelState);
    // Changing the audience camera is offered only while the player has no place in the scene.
    btnChangeCamera->SetActive(!Room().IsExistInScene(selfRoleID));
    btnGrid->Reposition();
    RefreshPetSkill();
}

void UI_PartyRoom_Bottom::OnChatWindowChange(UIFlag window, bool isShown) {
    PATCHABLE(UI_PartyRoom_Bottom::OnChatWindowChange, window, isShown);
    // The exchange button slides between its two places within 0.1 seconds, depending on whether
    // the chat window is shown.
    PositionTween::Begin(*btnExchange, 0.1f, isShown ? kExchangeBesideChat : kExchangeAlone);
}

void UI_PartyRoom_Bottom::OnClickStopDance() {
    PATCHABLE(UI_PartyRoom_Bottom::OnClickStopDance);
    // Empty without a party or when the player is not dancing, and then nothing is sent. The
    // buttons don't change here; they follow when OnChangeDancingState arrives.
    const auto dance = Party() ? Party()->GetDancingData(selfRoleID) : std::nullopt;
    if (dance) Clients().CParty().SendMsgOnShowDancing(dance->pos, false, 0);
}

void UI_PartyRoom_Bottom::OnClickChangeCamera() {
    PATCHABLE(UI_PartyRoom_Bottom::OnClickChangeCamera);
    Events().FireNow(this, ChangeAudienceCameraPosEventArgs::Create());
}

/// Only a player seated in the party's scene has a pet with him.
void UI_PartyRoom_Bottom::RefreshPetSkill() {
    PATCHABLE(UI_PartyRoom_Bottom::RefreshPetSkill);
    PetSkillButton::Refresh(*BtnPetSkill, *UsePetSkillObj);
    // Runs after the shared refresh and can only hide the button, never show one that the refresh
    // left hidden.
    if (BtnPetSkill->IsActiveSelf() && !Room().IsExistInScene(selfRoleID)) BtnPetSkill->SetActive(false);
    btnGrid->Reposition();
}

void UI_PartyRoom_Bottom::OnClickChangePetSkill() {
    PATCHABLE(UI_PartyRoom_Bottom::OnClickChangePetSkill);
    PetSkillButton::OnClick(Party() && Party()->PlayerIsDancing(selfRoleID));
}

}  // namespace Modules::UI
