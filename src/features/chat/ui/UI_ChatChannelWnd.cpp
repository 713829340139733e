/*
 * Shows the lines of the chosen chat tab, sends what the player types or says, and keeps the cells
 * that draw the lines for reuse. The chosen tab lives in the chat client, not here, so a tab
 * change stores it first (ResetToggleBtn) and then rebuilds the list from it (RefreshChatShow).
 * Two more pieces of state steer the rest: the whisper partner in m_curWhisperRoleSnap and the
 * chosen horn in m_hornType. A new line arrives as an event and usually just marks a rebuild as
 * due, which OnLateUpdate carries out. OnShow hooks the window into shared services and OnHideWnd
 * has to unhook it.
 */
#include "features/chat/ui/UI_ChatChannelWnd.h"

#include "commons/player/ClubView.h"
#include "features/chat/ui/HornPanel.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"

#include "commons/items/ClientItem.h"
#include "commons/player/Whisper.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Utility.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ClientChat.h"
#include "features/chat/service/ChatMicDragDrop.h"
#include "features/chat/service/IMManager.h"
#include "features/chat/ui/ChatChannelParts.h"
#include "features/chat/ui/ChatChannelUnitCtrl.h"
#include "features/chat/ui/ChatPropEvents.h"
#include "features/chat/ui/ChatWindowDepth.h"
#include "features/chat/ui/UI_ChatProp.h"
#include "features/chat/ui/UI_ChatSettingWnd.h"
#include "features/chat/ui/UI_PopFriends.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/vip/VipEvents.h"
#include "scene/RoomView.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using Client::EChatFlag;
using Client::EChatShowTag;

namespace {

/// The input label's place while its text is short, and the width past which it slides left.
constexpr float kInputLabelX = -113;
constexpr float kInputSlideWidth = 220;
// Colour of the character count once the limit is reached, written into the text as a [colour] tag
// that [-] closes.
constexpr const char* kCountFullColor = "FFD254";
/// The emoji panel's tween, and the places of the input panel and the list with and without it.
constexpr float kEmojiTweenSeconds = 0.13f;
// Opening the emoji panel lifts the input panel by 324 (from -284 to 40) and the list by 311 (from
// 49 to 360).
constexpr float kBottomYOpen = 40, kListYOpen = 360, kBottomYClosed = -284, kListYClosed = 49;
constexpr Vec3 kWhisperDotOffset{25, 15, 0};

// The constant exists for its side effect: static initialisation hands Whisper the function that
// opens this window, so code that knows only Whisper can open it. The comma operator drops the
// result of OpensBy and makes the value true.
const bool kWhisperOpens = (Whisper::OpensBy([](const PlayerBaseInfo& partner) {
                                UI_ChatChannelWnd::Create(partner, UI_ChatChannelWnd::kWhisperDepthOfCallers);
                            }),
                            true);

}  // namespace

WINDOW(UI_ChatChannelWnd, ui_chat_channel);

// ---- Opening

void UI_ChatChannelWnd::Create(const PlayerBaseInfo& target, int32_t depth) {
    // With the window already showing, that window moves to the conversation and depth plays no
    // part. Otherwise the target and the depth travel as ChatWndParams to OnShow, which makes the
    // jump itself.
    PATCHABLE_STATIC(UI_ChatChannelWnd::Create, target, depth);
    if (UIManager::ContainsShowing(UIFlag::ui_chat_channel)) {
        if (const auto wnd = UIManager::GetUIWnd(UIFlag::ui_chat_channel)) {
            static_cast<UI_ChatChannelWnd&>(*wnd).Jump2Whisper(target);
        }
        return;
    }
    UIManager::Show<UI_ChatChannelWnd>(ChatWndParams{target, depth});
}

void UI_ChatChannelWnd::Create(uint32_t roleID, int32_t depth) {
    // Looks for the role among the players of the current room, since the window needs a whole
    // PlayerBaseInfo and not just an ID. A hit goes on to the other overload with a clone of the
    // player.
    PATCHABLE_STATIC(UI_ChatChannelWnd::Create, roleID, depth);
    for (const RoomView::PlayerPtr& player : CurrentRoom().AllPlayer()) {
        if (player && player->m_nRoleID == roleID) return Create(player->Clone(), depth);
    }
    // A role that is not in the room leaves an open window as it is. A closed one opens without a
    // target, and OnShow then falls back to the tab selected last.
    if (UIManager::ContainsShowing(UIFlag::ui_chat_channel)) return;
    UIManager::Show<UI_ChatChannelWnd>(ChatWndParams{std::nullopt, depth});
}

void UI_ChatChannelWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChatChannelWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // Bound once and kept, because OpenPopPlayerList passes this same handler to the partner list
    // whenever it opens it.
    OnFriendClickHandler = Bind(this, &UI_ChatChannelWnd::OnFriendClick);
    WhenClicked(MaskClose, Bind(this, &UI_ChatChannelWnd::OnClickClose));
    WhenClicked(BtnClose, Bind(this, &UI_ChatChannelWnd::OnClickClose));
    WhenClicked(SendMsg, Bind(this, &UI_ChatChannelWnd::OnSendBtnClick));
    WhenClicked(HornBtn, Bind(this, &UI_ChatChannelWnd::OnHornBtnClick));
    WhenClicked(SelectHornMask, Bind(this, [this] { HornSelectPanel->SetActive(false); }));
    WhenClicked(EmojiBtn, Bind(this, &UI_ChatChannelWnd::OnEmojiBtnClick));
    WhenClicked(EmojiPanelMask, Bind(this, &UI_ChatChannelWnd::OnEmojiBtnClick));
    WhenClicked(Setting, Bind(this, [this] { UI_ChatSettingWnd::CreateWnd(DynamicDepth + 1); }));
    for (const HornButton& entry : HornButtonList) {
        if (entry.btn) WhenClicked(*entry.btn, Bind(this, &UI_ChatChannelWnd::OnHornEntryClick));
    }
    ChatMicDragDrop& mic = *MicBtn->GetComponent<ChatMicDragDrop>();
    // The mic's four handlers share two fields: m_recording tells whether a recording runs, and
    // m_overCancel whether the finger is over the cancel area. Dragging just updates the second;
    // the release reads it.
    mic.OnClickDown.Add(Bind(this, [this] { OnMicPress(*MicBtn, true); }));
    mic.OnDragMoveHandler.Add(Bind(this, [this](bool inside) { m_overCancel = inside; }));
    mic.OnDropReleaseHandler.Add(Bind(this, &UI_ChatChannelWnd::StopRecording));
    mic.OnClickUp.Add(Bind(this, [this] { OnMicPress(*MicBtn, false); }));
    ToggleManager->onChooseHandle.Add(Bind(this, &UI_ChatChannelWnd::OnTabChosen));
    ChatPropManager->onChooseHandle.Add(Bind(this, &UI_ChatChannelWnd::OnChatPropTab));
    ChatInput->onChange.Add(Bind(this, &UI_ChatChannelWnd::OnInputChange));
    ChatInput->onFocus.Add(Bind(this, &UI_ChatChannelWnd::OnInputFocus));
    // Sending is the send button's: leaving the field only leaves it.
    ChatInput->submitsOnLeave = false;
    HornRoot->SetActive(false);
    // The audience tab is a party room's.
    ToggleManager->SetTagStatus(static_cast<int>(EChatShowTag::Audience), false);

    const auto color = Clients().CChat().GetUsingPropByType(ChatPropShowType::Text);
    InputLabel->SetColor(Utility::ConvertHex2Color(color ? color->Res() : ""));

    SetChatFlag();
    // None needs no item, so this passes the count check without a purchase question and ends in
    // SwitchChatFlag, which also closes the horn selection.
    OnHornTypeSelect(EChatFlag::None);

    // The list gets its cells, their content and their return to the pool through these callbacks,
    // so they have to be set before RefreshChatShow first hands it lines.
    ChatDFSSV->getItemCtrl = Bind(this, &UI_ChatChannelWnd::GetChatItemCtrl);
    ChatDFSSV->onInitItem = Bind(this, &UI_ChatChannelWnd::OnInitItem);
    ChatDFSSV->recycleChatInfoCell = Bind(this, &UI_ChatChannelWnd::RecycleChatInfoCell);
    ChatDFSSV->recycleAllChatInfoCell = Bind(this, &UI_ChatChannelWnd::RecycleAllChatInfoCell);
    ChatDFSSV->onHideAllItem = Bind(this, &UI_ChatChannelWnd::OnHideAllItem);
    ChatDFSSV->isOwnLine = Bind(this, &UI_ChatChannelWnd::IsOwnLine);

    EmojiRoot->SetActive(false);
    MicBtn->SetActive(true);
    EmojiBtn->SetActive(true);
    HornSelectPanel->SetActive(false);
    // The flag and the active state of EmojiRoot have to agree: OnEmojiBtnClick flips the flag but
    // decides by the node. CloseEmojiPanel then puts both panels at their closed places without a
    // tween.
    IsEmojiShowing = false;
    CloseEmojiPanel();
    TweenPanel->onFinish.Add(Bind(this, [this] { IsMoveFinished = true; }));
}

void UI_ChatChannelWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChatChannelWnd::Listen, on);
    on.Event(Bind(this, &UI_ChatChannelWnd::OnChatRefresh));
    on.Event(Bind(this, &UI_ChatChannelWnd::OnChatHornPush));
    on.Event(Bind(this, &UI_ChatChannelWnd::OnAddEmoji));
    on.Event<Event::OnClickGoToChargeEventArgs>(Bind(this, &UI_ChatChannelWnd::Close));
    // OnReposition takes no parameter, so the event type has to be named here; the first three
    // handlers carry it in their own parameter.
    on.Event<Event::ChatChannelReposionEventArgs>(Bind(this, &UI_ChatChannelWnd::OnReposition));
    on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_ChatChannelWnd::OnPhotoWndChange));
}

void UI_ChatChannelWnd::OnShow(const ChatWndOpening* opening) {
    // An opening holds either ChatWndParams or a tab, or is null. A target in the params leads to
    // that conversation, a tab to that tab, and everything else to the tab that the chat client
    // still has selected.
    PATCHABLE(UI_ChatChannelWnd::OnShow, opening);
    Client::ClientChat& chat = Clients().CChat();
    // These two handlers sit in objects shared with the rest of the client. OnHideWnd empties
    // both, so that a sticker or a finished voice does not reach a hidden window.
    chat.SendStickerHandler = Bind(this, &UI_ChatChannelWnd::SendSticker);
    Client::IMManager::Instance().OnVoicePlayComplete = Bind(this, &UI_ChatChannelWnd::OnVoicePlayComplete);

    isPartyRoom = CurrentRoom().RoomType() == ERoomType::ERoomType_Party;
    // A selection left over from a party room would point at a tab that other rooms do not offer.
    // It has to be replaced before the fallback below reads it.
    if (!isPartyRoom && chat.CurrentSelectChannel == EChatShowTag::Audience) {
        chat.CurrentSelectChannel = EChatShowTag::Current;
    }
    if (isPartyRoom) {
        ToggleManager->SetTagStatus(static_cast<int>(EChatShowTag::Audience), true);
        MaskClose->SetActive(false);
    }

    DynamicDepth = DefaultDepth;
    const auto* params = opening ? std::get_if<ChatWndParams>(opening) : nullptr;
    const auto* tag = opening ? std::get_if<EChatShowTag>(opening) : nullptr;
    if (params && params->target) {
        DynamicDepth = params->Depth;
        Jump2Whisper(*params->target);
    } else if (tag) {
        OnToggleShowReset(*tag);
    } else {
        OnToggleShowReset(chat.CurrentSelectChannel);
    }
    // The party room's depth overrides both the default and the caller's, so it is set after the
    // branches and before the panels are raised.
    if (isPartyRoom) DynamicDepth = kPartyRoomDepth;
    RaiseDepths(DynamicDepth);
    // The partner list waits for this slide, not for the last showing's: it would open where the window starts from,
    // over its lines.
    IsMoveFinished = false;
    TweenPanel->Replay();
}

void UI_ChatChannelWnd::OnReadShow() {
    PATCHABLE(UI_ChatChannelWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    UnreadPanel->UnreadCount(0);
    Client::ClientChat& chat = Clients().CChat();
    // Max means that no tab has been recorded yet, and Current stands in for it. RefreshChatShow
    // records every tab that it builds, which leaves out Audience.
    const EChatShowTag tag =
        chat.LastSelectChannel == EChatShowTag::Max ? EChatShowTag::Current : chat.LastSelectChannel;
    ResetToggleBtn(tag);
    RefreshChatShow();
}

void UI_ChatChannelWnd::OnHideWnd() {
    PATCHABLE(UI_ChatChannelWnd::OnHideWnd);
    Client::IMManager::Instance().OnVoicePlayComplete = {};
    // The routine may still be waiting for the window to be ready or its slide to end. Left
    // running, it could open the partner list for a window that is gone.
    m_popOpener.Stop();
    Client::ClientChat& chat = Clients().CChat();
    chat.LastSelectChannel = chat.CurrentSelectChannel;
    chat.SendStickerHandler = {};
    if (UIManager::ContainsShowing(UIFlag::ui_pop_friends)) UIManager::HideUIWnd(UIFlag::ui_pop_friends);
    UIPanelBase::OnHideWnd();
    // Takes back the raise made in OnShow, so that the next showing starts from the panels' own
    // depths.
    RaiseDepths(0);
    DynamicDepth = DefaultDepth;
    // Ends a recording that still runs, in the same way as a release outside the cancel area.
    // Without a recording it does nothing.
    StopRecording(false);
}

void UI_ChatChannelWnd::RaiseDepths(int32_t offset) {
    // The previous raise is undone before the new one, so offsets replace each other and do not
    // add up: 4 followed by 10 leaves the panels 10 higher, not 14. An offset of 0 just undoes.
    PATCHABLE(UI_ChatChannelWnd::RaiseDepths, offset);
    LowerPanels(m_raised);
    if (offset != 0) m_raised = RaisePanels(GetNode(), offset, true);
}

void UI_ChatChannelWnd::OnClickClose() {
    PATCHABLE(UI_ChatChannelWnd::OnClickClose);
    UIManager::HideUIWnd(UIFlag::ui_chat_channel);
}

void UI_ChatChannelWnd::OnPhotoWndChange(UIFlag window, bool shown) {
    PATCHABLE(UI_ChatChannelWnd::OnPhotoWndChange, window, shown);
    // Gives way when the photo window opens; its closing does not bring the chat back.
    if (shown) UIManager::HideUIWnd(UIFlag::ui_chat_channel);
}

// ---- Tabs and the list

EChatShowTag UI_ChatChannelWnd::CurrentTag() const {
    // The tab is read from the chat client at each call, so a change made there counts at once and
    // the choice outlasts a closed window.
    PATCHABLE(UI_ChatChannelWnd::CurrentTag);
    return Clients().CChat().CurrentSelectChannel;
}

void UI_ChatChannelWnd::OnToggleShowReset(EChatShowTag tag) {
    PATCHABLE(UI_ChatChannelWnd::OnToggleShowReset, tag);
    // Marks the tab button, then switches the content by a direct call, which therefore does not
    // depend on the tab manager reporting a choice made by code.
    ToggleManager->SetSelectedIndex(static_cast<int>(tag));
    ChangeSelectState(tag);
}

void UI_ChatChannelWnd::OnTabChosen(int index) {
    PATCHABLE(UI_ChatChannelWnd::OnTabChosen, index);
    // Tab indexes are the values of EChatShowTag. The test keeps out an index for no tab, and Max
    // itself, before the cast.
    if (index < 0 || index >= static_cast<int>(EChatShowTag::Max)) return;
    ChangeSelectState(static_cast<EChatShowTag>(index));
}

void UI_ChatChannelWnd::ChangeSelectState(EChatShowTag tag) {
    // The order matters: RefreshChatShow takes no tab but reads the one that ResetToggleBtn has
    // just stored.
    PATCHABLE(UI_ChatChannelWnd::ChangeSelectState, tag);
    ResetToggleBtn(tag);
    RefreshChatShow();
}

void UI_ChatChannelWnd::ResetToggleBtn(EChatShowTag tag) {
    PATCHABLE(UI_ChatChannelWnd::ResetToggleBtn, tag);
    // Stored first, because RefreshInput at the end asks CurrentTag which controls to show.
    Clients().CChat().CurrentSelectChannel = tag;
    if (tag == EChatShowTag::Audience) {
        PartyPanelRoot->SetActive(true);
        ChatUnitRoot->SetActive(false);
    } else {
        if (tag == EChatShowTag::Private) {
            // Whispers go out without a horn, so entering the private tab drops the chosen one and
            // clears the horn message. Leaving the tab does not restore the choice; the player
            // picks a horn again.
            SwitchChatFlag(EChatFlag::None);
            CheckHideHorn();
        }
        PartyPanelRoot->SetActive(false);
        ChatUnitRoot->SetActive(true);
    }
    RefreshInput();
}

void UI_ChatChannelWnd::RefreshInput() {
    // Runs after a tab change and after a message has been handed over, so both empty the field.
    // System and Audience have no input panel, and the Horn tab takes no voice.
    PATCHABLE(UI_ChatChannelWnd::RefreshInput);
    const EChatShowTag tag = CurrentTag();
    BottomPanel->SetActive(tag != EChatShowTag::System && tag != EChatShowTag::Audience);
    MicBtn->SetActive(tag != EChatShowTag::Horn);
    ChatInput->SetText("");
    // OnInputChange moves the label only for widths of 220 and more, so an emptied field needs it
    // put back here.
    if (InputSlides()) InputLabel->GetNode().SetLocalPosition({kInputLabelX, 0, 0});
}

bool UI_ChatChannelWnd::InputSlides() const {
    PATCHABLE(UI_ChatChannelWnd::InputSlides);
    // A label that keeps the field's width scrolls its text itself; one that grows with its text slides instead.
    return InputLabel->Overflow() == TextOverflow::Grow;
}

void UI_ChatChannelWnd::RefreshChatShow() {
    PATCHABLE(UI_ChatChannelWnd::RefreshChatShow);
    Client::ClientChat& chat = Clients().CChat();
    // Any rebuild asked for so far is covered by this one. Clearing the flag before the Audience
    // return matters too: otherwise OnLateUpdate would call in here again frame after frame.
    m_isRebuildDue = false;
    const EChatShowTag tag = CurrentTag();
    if (tag == EChatShowTag::Audience) return;
    // Leaving for a tab with a list forgets the partner, so a later return to the private tab
    // starts with the question whom to talk to.
    if (tag != EChatShowTag::Private) m_curWhisperRoleSnap.reset();
    chat.LastSelectChannel = tag;

    const bool listShows = UIManager::ContainsShowing(UIFlag::ui_pop_friends);
    // The partner list belongs to the private tab and goes with it.
    if (listShows && tag != EChatShowTag::Private) UIManager::HideUIWnd(UIFlag::ui_pop_friends);
    // While the window is still opening its node is off, and a routine cannot start there; the rebuild as it becomes
    // visible opens the list then.
    if (!listShows && tag == EChatShowTag::Private && GetNode().IsActiveInWorld()) {
        // Several rebuilds can come while an earlier routine still waits. Stopping that one leaves
        // a single routine to open the list.
        m_popOpener.Stop();
        m_popOpener = StartRoutine(OpenPopPlayerList());
    }

    // The old cells go back to the pool before ShowAllItems asks for new ones, so the rebuild
    // draws on them before it instantiates more.
    ChatDFSSV->RecycleAllChatInfoCell();
    ChatInfoList.clear();
    if (tag == EChatShowTag::Private && m_curWhisperRoleSnap) {
        // The partner's lines are on the page now, however the partner came to be chosen: they are read, and the
        // dots that told of them go out.
        chat.CleanUnreadMap(m_curWhisperRoleSnap->m_nRoleID);
        // A partner without a stored conversation gives null here, and the page stays empty until
        // there are lines.
        if (const auto whisper = chat.GetWhisperInfoByID(m_curWhisperRoleSnap->m_nRoleID)) {
            ChatInfoList = whisper->ChatList;
        }
    } else if (tag != EChatShowTag::Private) {
        if (const Client::ChatInfoList* lines = chat.GetCurrentInfoList(0)) ChatInfoList = *lines;
    }
    // Without a partner the private tab has nothing to show, and nobody to send to, until one is chosen in the list.
    const bool asksForPartner = tag == EChatShowTag::Private && !m_curWhisperRoleSnap;
    EmptyText->SetText(Localize(asksForPartner ? "在右边选一位好友开始私聊吧" : "这里还没有人说话，说点什么吧"));
    ChatUnitRoot->SetActive(true);
    HornBtn->SetActive(tag != EChatShowTag::Private);
    ChatDFSSV->ShowAllItems({ChatInfoList.begin(), ChatInfoList.end()});
    // A rebuild shows the newest line, so nothing waits below it.
    UnreadPanel->UnreadCount(0);
}

void UI_ChatChannelWnd::OnChatRefresh(const Event::ChatRefreshEventArgs& event) {
    // An event without a line means that the stored lines changed as a whole, and the list is
    // rebuilt at once. An event with a line is first matched against what is on screen.
    PATCHABLE(UI_ChatChannelWnd::OnChatRefresh, event);
    const Client::ChatInfoPtr& line = event.Info;
    if (!line) return RefreshChatShow();
    const EChatShowTag tag = CurrentTag();
    if (tag == EChatShowTag::Audience) return;
    const bool isPrivate = line->Channel == EChatShowTag::Private;
    // Only lines of the list shown join it: the tab's own, or the current partner's conversation.
    if (tag == EChatShowTag::Private) {
        if (!isPrivate) return;
        // 0 stands for no partner and skips the lookup; every private line is then turned away
        // below.
        const uint32_t partner = m_curWhisperRoleSnap ? m_curWhisperRoleSnap->m_nRoleID : 0;
        const auto whisper = partner ? Clients().CChat().GetWhisperInfoByID(partner) : nullptr;
        const bool inConversation = whisper && std::ranges::find(whisper->ChatList, line) != whisper->ChatList.end();
        if (!inConversation) return;
    } else {
        // Membership is tested in the chat client's own list for the tab, not by comparing
        // channels. The client therefore has to store a line before it raises the event, or the
        // line is passed over here.
        const Client::ChatInfoList* lines = Clients().CChat().GetCurrentInfoList(0);
        if (!lines || std::ranges::find(*lines, line) == lines->end()) return;
    }

    const bool own = line->SenderIsSelf();
    const bool fromPartner = tag == EChatShowTag::Private && m_curWhisperRoleSnap && line->sender &&
                             line->sender->m_nRoleID == m_curWhisperRoleSnap->m_nRoleID;
    // Three cases bring the view to the newest line: the player's own line, a list not held at an
    // older place, and a line from the partner on screen, even if the player has scrolled up.
    if (own || !ChatDFSSV->IsLocked() || fromPartner) {
        // Each rebuild lays out the text of every cell that it makes; a burst of lines asks for one.
        m_isRebuildDue = true;
    } else {
        // The player reads older lines: the line waits below, counted.
        ChatDFSSV->ShowSingleItem(line, false);
        UnreadPanel->AddUnread();
    }
    // The rebuild clears this partner's unread mark as well, but not until the late update; here
    // it goes at once.
    if (fromPartner) Clients().CChat().CleanUnreadMap(m_curWhisperRoleSnap->m_nRoleID);
}

void UI_ChatChannelWnd::OnLateUpdate() {
    PATCHABLE(UI_ChatChannelWnd::OnLateUpdate);
    // The late update comes after the frame's ordinary updates, so lines that arrived during those
    // share this rebuild. RefreshChatShow resets the flag.
    if (m_isRebuildDue) RefreshChatShow();
}

void UI_ChatChannelWnd::OnChatHornPush(const Event::ChatHornPushEventArgs& event) {
    PATCHABLE(UI_ChatChannelWnd::OnChatHornPush, event);
    // The private tab shows no horn messages. Elsewhere an event without a message takes down the
    // one on show.
    if (CurrentTag() == EChatShowTag::Private) return;
    if (!event.Info) return CheckHideHorn();
    if (const Handle<HornPanel> horn = HornRoot->GetComponent<HornPanel>()) {
        // The sticker template goes along so that the panel can draw stickers within the message.
        horn->Init(event.Info, StickerTemplate->GetComponent<UI_ChatSticker>());
    } else {
        HornRoot->SetActive(true);
    }
}

void UI_ChatChannelWnd::CheckHideHorn() {
    PATCHABLE(UI_ChatChannelWnd::CheckHideHorn);
    HornRoot->SetActive(false);
    HornContent->SetText("");
}

void UI_ChatChannelWnd::OnAddEmoji(const Event::ChatAddEmojiEventArgs& event) {
    PATCHABLE(UI_ChatChannelWnd::OnAddEmoji, event);
    // The emoji's code is added at the end of the text, wherever the cursor stands.
    ChatInput->SetText(ChatInput->Text() + event.EmojiID);
}

void UI_ChatChannelWnd::OnReposition() {
    PATCHABLE(UI_ChatChannelWnd::OnReposition);
    ChatDFSSV->Reposition();
}

void UI_ChatChannelWnd::WhisperTo(const PlayerBaseInfo& player) {
    PATCHABLE(UI_ChatChannelWnd::WhisperTo, player);
    Jump2Whisper(player);
}

void UI_ChatChannelWnd::Jump2Whisper(const PlayerBaseInfo& player) {
    PATCHABLE(UI_ChatChannelWnd::Jump2Whisper, player);
    // Set before the tab switch, because that switch rebuilds the list and needs the partner to
    // find the lines. In the other order the page would ask for a partner.
    m_curWhisperRoleSnap = player;
    OnToggleShowReset(EChatShowTag::Private);
    // The partner list comes up with this partner already chosen, so it never reports the choice: the earlier lines,
    // which after a restart live only on the service, are asked for here, as a choice made in the list asks for them.
    Client::ClientChat& chat = Clients().CChat();
    // ID 0 names nobody, and a conversation that the client already holds needs no request.
    if (player.m_nRoleID != 0 && !chat.GetWhisperInfoByID(player.m_nRoleID)) chat.LoadTargetHistory(player.m_nRoleID);
}

bool UI_ChatChannelWnd::IsWhisper() const {
    PATCHABLE(UI_ChatChannelWnd::IsWhisper);
    // A partner alone does not prove a whisper: on the Audience tab RefreshChatShow returns before
    // it forgets the partner, so the tab has to be checked as well.
    return m_curWhisperRoleSnap && CurrentTag() == EChatShowTag::Private;
}

// ---- Sending

bool UI_ChatChannelWnd::CanSpeakHere() {
    // Shared by text and voice. A refusal puts up its own tip, so callers just stop on false. On
    // the Horn tab a horn has to be chosen, Guild needs a club, and Private needs a partner with
    // an ID other than 0.
    PATCHABLE(UI_ChatChannelWnd::CanSpeakHere);
    const EChatShowTag tag = CurrentTag();
    if (tag == EChatShowTag::Horn && m_hornType == EChatFlag::None) {
        UIMessageMgr::ShowMessageTips(Localize("喇叭频道只能使用喇叭发言"));
        return false;
    }
    if (tag == EChatShowTag::Guild && !ClubView::InClub()) {
        UIMessageMgr::ShowMessageTips(Localize("请先加入一个舞团"));
        return false;
    }
    if (tag == EChatShowTag::Private && (!m_curWhisperRoleSnap || m_curWhisperRoleSnap->m_nRoleID == 0)) {
        UIMessageMgr::ShowMessageTips(Localize("请先选择聊天对象"));
        return false;
    }
    return true;
}

void UI_ChatChannelWnd::OnSendBtnClick() {
    PATCHABLE(UI_ChatChannelWnd::OnSendBtnClick);
    // For the private tab SendChatMessage makes the check itself, which also covers stickers sent
    // to a partner.
    if (CurrentTag() == EChatShowTag::Private) return SendChatMessage(ChatInput->Text());
    if (!CanSpeakHere()) return;
    SendChatMessage(ChatInput->Text());
}

void UI_ChatChannelWnd::SendChatMessage(const std::string& content) {
    PATCHABLE(UI_ChatChannelWnd::SendChatMessage, content);
    Client::ClientChat& chat = Clients().CChat();
    if (CurrentTag() == EChatShowTag::Private) {
        if (!CanSpeakHere()) return;
        // The partner is passed along and the horn is given as None, whatever m_hornType holds.
        chat.SendChatContent(content, m_curWhisperRoleSnap, EChatShowTag::Private, false, EChatFlag::None, 0);
    } else {
        // The horn was counted when it was chosen, but may have been used up since, so it is
        // counted again for each message. A shortage returns before RefreshInput, and the typed
        // text stays in the field.
        if (!IsHornCountEnough(m_hornType)) return AskToBuyHorn(m_hornType);
        chat.SendChatContent(content, m_hornType, false);
    }
    RefreshInput();
    // OnEmojiBtnClick toggles, so it may be called only while the panel is open.
    if (IsEmojiShowing) OnEmojiBtnClick();
}

void UI_ChatChannelWnd::SendSticker(const Client::ChatPropConfig& prop) {
    PATCHABLE(UI_ChatChannelWnd::SendSticker, prop);
    // A sticker travels as text: ID 7 becomes ##007 and ID 1234 becomes ##1234, as three digits
    // are a minimum. Going through SendChatMessage, it also empties the input field and closes the
    // emoji panel.
    SendChatMessage(fmt::format("##{:03}", prop.ID));
}

void UI_ChatChannelWnd::OnInputChange() {
    PATCHABLE(UI_ChatChannelWnd::OnInputChange);
    // The field stops taking characters at its limit; the count tells the player so before that, and at it.
    const size_t used = Utf8::Utf16Length(ChatInput->Text());
    const auto limit = static_cast<size_t>(ChatInput->limit);
    InputCount->GetNode().SetActive(used > 0);
    const std::string count = fmt::format("{}/{}", used, limit);
    // With a limit of 50, for instance, 49 units read 49/50 in plain colour, and 50 read
    // [FFD254]50/50[-].
    InputCount->SetText(used < limit ? count : fmt::format("[{}]{}[-]", kCountFullColor, count));
    const float width = InputLabel->Size().x;
    if (InputSlides() && width >= kInputSlideWidth) {
        // Moves the label left by the width beyond 220, which keeps its end in view. A width of
        // 300 gives -113 - 300 + 220 = -193; at exactly 220 the result is the resting place of
        // -113, so the slide starts without a jump.
        InputLabel->GetNode().SetLocalPosition({kInputLabelX - width + kInputSlideWidth, 0, 0});
    }
}

void UI_ChatChannelWnd::OnInputFocus(bool focus) {
    PATCHABLE(UI_ChatChannelWnd::OnInputFocus, focus);
    // Touching the field counts as having read the partner's lines, on gaining and on losing focus
    // alike.
    if (m_curWhisperRoleSnap) Clients().CChat().CleanUnreadMap(m_curWhisperRoleSnap->m_nRoleID);
}

// ---- Horns

void UI_ChatChannelWnd::OnHornBtnClick() {
    PATCHABLE(UI_ChatChannelWnd::OnHornBtnClick);
    // The counts are read anew at each click, before the panel toggles, so it opens with the
    // present stock. Entries without an item ID or a count label are passed over.
    for (const HornButton& entry : HornButtonList) {
        if (entry.id != 0 && entry.count) {
            entry.count->SetText(std::to_string(Clients().CItem().GetItemAllCount(entry.id)));
        }
    }
    HornSelectPanel->SetActive(!HornSelectPanel->IsActiveSelf());
}

void UI_ChatChannelWnd::OnHornEntryClick(Node& entry) {
    PATCHABLE(UI_ChatChannelWnd::OnHornEntryClick, entry);
    // The entry's name reads as a member of the flag or its number.
    std::optional<EChatFlag> flag = ParseEnum<EChatFlag>(entry.Name());
    // The member name takes precedence. A number is turned into its member's name and parsed
    // again, so both spellings end in the same lookup; a name that yields no flag leaves the
    // choice as it was.
    if (const std::optional<int> number = TryParse<int>(entry.Name()); !flag && number) {
        flag = ParseEnum<EChatFlag>(EnumName(static_cast<EChatFlag>(*number)));
    }
    if (!flag) return;
    OnHornTypeSelect(*flag);
}

bool UI_ChatChannelWnd::IsHornCountEnough(EChatFlag flag) const {
    PATCHABLE(UI_ChatChannelWnd::IsHornCountEnough, flag);
    if (flag == EChatFlag::None) return true;
    // The flag's value is the index into HornButtonList, so the entries have to stand in the order
    // of EChatFlag. A value beyond the list counts as not enough, and AskToBuyHorn then drops it
    // without a question.
    const auto index = static_cast<size_t>(flag);
    if (index >= HornButtonList.size()) return false;
    return Clients().CItem().GetItemAllCount(HornButtonList[index].id) >= 1;
}

void UI_ChatChannelWnd::OnHornTypeSelect(EChatFlag flag) {
    PATCHABLE(UI_ChatChannelWnd::OnHornTypeSelect, flag);
    if (IsHornCountEnough(flag)) return SwitchChatFlag(flag);
    AskToBuyHorn(flag);
}

void UI_ChatChannelWnd::AskToBuyHorn(EChatFlag flag) {
    PATCHABLE(UI_ChatChannelWnd::AskToBuyHorn, flag);
    const auto index = static_cast<size_t>(flag);
    if (index >= HornButtonList.size()) return;
    const uint32_t hornId = HornButtonList[index].id;
    // Two steps: the confirmation opens the purchase of one horn, and the callback given to that
    // window makes the switch. Declining the question leaves the present horn chosen.
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("道具数量不足，是否购买？"), Bind(this, [this, flag, hornId] {
                                             UI_QuickBuyWnd::CreateWnd(
                                                 hornId, 1, Bind(this, [this, flag] { SwitchChatFlag(flag); }), true);
                                         }));
}

void UI_ChatChannelWnd::SwitchChatFlag(EChatFlag flag) {
    PATCHABLE(UI_ChatChannelWnd::SwitchChatFlag, flag);
    // Set before SetChatFlag, which takes the icon from this field.
    m_hornType = flag;
    SetChatFlag();
    HornSelectPanel->SetActive(false);
}

void UI_ChatChannelWnd::SetChatFlag() {
    PATCHABLE(UI_ChatChannelWnd::SetChatFlag);
    // The icon's name ends in the flag's number: a flag of value 2 shows icon_horn_2.
    if (HornBtnIcon) HornBtnIcon->SetSpriteName(fmt::format("icon_horn_{}", static_cast<int>(m_hornType)));
}

// ---- The emoji panel

void UI_ChatChannelWnd::OnEmojiBtnClick() {
    PATCHABLE(UI_ChatChannelWnd::OnEmojiBtnClick);
    // Serves the emoji button and the mask behind the panel alike. The flag is kept for
    // SendChatMessage, which closes an open panel after sending.
    IsEmojiShowing = !IsEmojiShowing;
    if (EmojiRoot->IsActiveSelf()) {
        CloseEmojiPanel();
    } else {
        OpenEmojiPanel();
    }
}

void UI_ChatChannelWnd::OpenEmojiPanel() {
    PATCHABLE(UI_ChatChannelWnd::OpenEmojiPanel);
    EmojiRoot->SetActive(true);
    // Just the height changes; x and z are taken over from where the panels stand now.
    const Vec3 bottom = BottomPanel->LocalPosition();
    const Vec3 list = ChatUnitRoot->LocalPosition();
    PositionTween::Begin(*BottomPanel, kEmojiTweenSeconds, {bottom.x, kBottomYOpen, bottom.z});
    PositionTween::Begin(*ChatUnitRoot, kEmojiTweenSeconds, {list.x, kListYOpen, list.z});
}

void UI_ChatChannelWnd::CloseEmojiPanel() {
    PATCHABLE(UI_ChatChannelWnd::CloseEmojiPanel);
    const Vec3 bottom = BottomPanel->LocalPosition();
    const Vec3 list = ChatUnitRoot->LocalPosition();
    // The places are set outright, so this also works from InitWndOnAwake, before the window has
    // been shown.
    BottomPanel->SetLocalPosition({bottom.x, kBottomYClosed, bottom.z});
    ChatUnitRoot->SetLocalPosition({list.x, kListYClosed, list.z});
    EmojiRoot->SetActive(false);
}

void UI_ChatChannelWnd::OnChatPropTab(int index) {
    PATCHABLE(UI_ChatChannelWnd::OnChatPropTab, index);
    // The prop tabs have to stand in the order of ChatPropShowType, as the index is cast to it.
    CurrentChatPropShow = static_cast<ChatPropShowType>(index);
}

// ---- Voice

void UI_ChatChannelWnd::OnMicPress(Node& button, bool pressed) {
    PATCHABLE(UI_ChatChannelWnd::OnMicPress, button, pressed);
    if (pressed) {
        // A second press during a recording is ignored and does not start another.
        if (m_recording) return;
        const bool maySpeak = CanSpeakHere();
        // Asked only once CanSpeakHere has passed, so a refused press shows one tip and not two.
        if (maySpeak && Clients().CChat().IsShutUp()) {
            UIMessageMgr::ShowMessageTips(Localize("您已被禁言，请") + Clients().CChat().GetLeftShutUpTime());
        } else if (maySpeak) {
            Clients().CChat().SendVoice(m_curWhisperRoleSnap);
            // Starting can fail, so the flag is taken from the voice service and not assumed. It
            // then stays false, and the release has nothing to stop.
            m_recording = Client::IMManager::Instance().IsRecording();
        }
        // A press that records nothing takes down the tip that it put up: the reason is all there is to say.
        if (!m_recording) MicBtn->GetComponent<ChatMicDragDrop>()->DragInTarget->GetNode().SetActive(false);
        return;
    }
    // Released: cancelled when the finger came up over the cancel area, sent otherwise; one outcome either way.
    StopRecording(m_overCancel);
    // Reset after its use, so that a cancelled recording does not cancel the next one.
    m_overCancel = false;
}

void UI_ChatChannelWnd::StopRecording(bool cancel) {
    PATCHABLE(UI_ChatChannelWnd::StopRecording, cancel);
    // Several ways lead here for one recording: the drop, the release and the hiding of the
    // window. The flag is cleared before the service is told, so the first of them settles whether
    // it is cancelled and later ones return at once.
    if (!m_recording) return;
    m_recording = false;
    Client::IMManager::Instance().OnLeaveVoice(cancel);
}

void UI_ChatChannelWnd::OnVoiceClick(UI_ChatChannelUnit& cell) {
    PATCHABLE(UI_ChatChannelWnd::OnVoiceClick, cell);
    // One voice plays at a time: a click on another cell stops the previous one. A second click on
    // the same cell is left to that cell.
    if (VoiceClicked && VoiceClicked.Get() != &cell) VoiceClicked->StopPlay();
    cell.OnVoiceClick();
    VoiceClicked = cell;
}

void UI_ChatChannelWnd::OnVoicePlayComplete(uint64_t requestID) {
    PATCHABLE(UI_ChatChannelWnd::OnVoicePlayComplete, requestID);
    if (!VoiceClicked) return;
    // Cells are reused, so the clicked one may have lost its line by the time its voice ends. It
    // is then just forgotten.
    if (!VoiceClicked->Info()) {
        VoiceClicked = {};
        return;
    }
    // An ID that differs belongs to another voice, such as an earlier one whose end is reported
    // after the player clicked a new cell. The present cell keeps playing.
    if (VoiceClicked->Info()->RequestID != requestID) return;
    VoiceClicked->StopPlay();
    VoiceClicked = {};
}

// ---- The partner list

Routine UI_ChatChannelWnd::OpenPopPlayerList() {
    PATCHABLE_ROUTINE(UI_ChatChannelWnd::OpenPopPlayerList);
    // Both waits come before the position is read, since the anchor is where it belongs only after
    // the window's slide. The partner is read late as well, so a choice made during the waits
    // reaches the list, which opens one depth above this window.
    co_await Until([this] { return ReadyShow(); });
    co_await Until([this] { return IsMoveFinished; });
    const Vec3 at = PopFriendPos->Position();
    UI_PopFriends::Create(PopFriendParam{.RoleSnap = m_curWhisperRoleSnap,
                                         .ShowPos = {at.x, at.y},
                                         .UnitSelect = OnFriendClickHandler,
                                         .Depth = DynamicDepth + 1});
}

void UI_ChatChannelWnd::OnFriendClick(const PlayerBaseInfo& player) {
    PATCHABLE(UI_ChatChannelWnd::OnFriendClick, player);
    Client::ClientChat& chat = Clients().CChat();
    // Choosing a partner counts as reading the conversation, even if it is the one already on
    // screen.
    chat.CleanUnreadMap(player.m_nRoleID);
    if (chat.GetWhisperInfoByID(player.m_nRoleID)) {
        // Choosing the same partner again changes nothing; a rebuild would throw a player who
        // reads older lines back to the newest.
        if (m_curWhisperRoleSnap && m_curWhisperRoleSnap->m_nRoleID == player.m_nRoleID) return;
        m_curWhisperRoleSnap = player;
        return RefreshChatShow();
    }
    // No conversation is held yet: the page moves to the new partner first, and then the history
    // is requested.
    m_curWhisperRoleSnap = player;
    RefreshChatShow();
    chat.LoadTargetHistory(player.m_nRoleID);
}

std::vector<LittleRedPoint> UI_ChatChannelWnd::GetLittleRedPoint() {
    PATCHABLE(UI_ChatChannelWnd::GetLittleRedPoint);
    if (!ToggleWhisper) return {};
    // The dot is given a condition and not a state, so whoever draws it can ask again as unread
    // messages come and go.
    return {{*ToggleWhisper, kWhisperDotOffset, Bind(this, [] { return Clients().CChat().HasUnreadMsg(); })}};
}

// ---- The cells

Handle<DFSItemCtrl> UI_ChatChannelWnd::GetChatItemCtrl() {
    PATCHABLE(UI_ChatChannelWnd::GetChatItemCtrl);
    // The pool holds handles, and a cell may have been destroyed while it waited. Dead handles are
    // dropped until a live one turns up; a new cell is made when none is left.
    while (!chatItemPools.empty()) {
        const Handle<ChatChannelUnitCtrl> cell = chatItemPools.front();
        chatItemPools.pop_front();
        if (cell) return cell;
    }
    Node& cell = Instantiate(*LineTemplate, ChatUnitRoot);
    cell.SetActive(true);
    return cell.GetComponent<ChatChannelUnitCtrl>();
}

void UI_ChatChannelWnd::OnInitItem(DFSItemCtrl& cell, const DFSLine& line, int index) {
    PATCHABLE(UI_ChatChannelWnd::OnInitItem, cell, line, index);
    // A cell of another type or an empty line is left untouched.
    if (auto* unit = dynamic_cast<ChatChannelUnitCtrl*>(&cell); unit && line) unit->SetData(line, index);
}

void UI_ChatChannelWnd::RecycleChatInfoCell(DFSItemCtrl& cell) {
    PATCHABLE(UI_ChatChannelWnd::RecycleChatInfoCell, cell);
    // The cell returns to the list's root at the origin, so no offset from its last place carries
    // over. It is hidden and switched off before it joins the pool, from which GetChatItemCtrl may
    // hand it out again.
    cell.GetNode().SetParent(ChatUnitRoot);
    cell.GetNode().SetLocalPosition(Vec3(0));
    if (auto* unit = dynamic_cast<ChatChannelUnitCtrl*>(&cell)) {
        unit->HideUI(true);
        unit->GetNode().SetActive(false);
        chatItemPools.push_back(*unit);
    }
}

void UI_ChatChannelWnd::RecycleAllChatInfoCell(std::vector<Handle<DFSItemCtrl>>& cells) {
    PATCHABLE(UI_ChatChannelWnd::RecycleAllChatInfoCell, cells);
    for (const Handle<DFSItemCtrl>& cell : cells) {
        if (!cell) continue;
        if (auto* unit = dynamic_cast<ChatChannelUnitCtrl*>(cell.Get())) unit->HideUI(false);
        RecycleChatInfoCell(*cell);
    }
    // The handles now belong to the pool. If they stayed in the list as well, one cell could serve
    // two lines.
    cells.clear();
}

void UI_ChatChannelWnd::OnHideAllItem(std::vector<Handle<DFSItemCtrl>>& cells) {
    PATCHABLE(UI_ChatChannelWnd::OnHideAllItem, cells);
    for (const Handle<DFSItemCtrl>& cell : cells) {
        // Unlike recycling, this hides the content but leaves the cells with the list and out of
        // the pool.
        if (auto* unit = cell ? dynamic_cast<ChatChannelUnitCtrl*>(cell.Get()) : nullptr) unit->HideUI(false);
    }
}

bool UI_ChatChannelWnd::IsOwnLine(const DFSLine& line) const {
    PATCHABLE(UI_ChatChannelWnd::IsOwnLine, line);
    // The cast relies on this window giving the list nothing but ChatInfo lines. An empty line
    // counts as somebody else's.
    return line && line.As<Client::ChatInfo>()->SenderIsSelf();
}

Handle<UI_ChatSticker> UI_ChatChannelWnd::GetStickerUnit(Node& parent) {
    PATCHABLE(UI_ChatChannelWnd::GetStickerUnit, parent);
    while (!StickerPool.empty()) {
        const Handle<UI_ChatSticker> sticker = StickerPool.front();
        StickerPool.pop_front();
        // As with the cells, a sticker destroyed while pooled is skipped. A live one moves under
        // the caller's node before it is returned.
        if (!sticker) continue;
        sticker->GetNode().SetParent(parent);
        return sticker;
    }
    return Instantiate(*StickerTemplate, parent).GetComponent<UI_ChatSticker>();
}

void UI_ChatChannelWnd::RecycleStickerUnit(UI_ChatSticker& sticker) {
    PATCHABLE(UI_ChatChannelWnd::RecycleStickerUnit, sticker);
    // Parked under EmojiRoot, away from the cell that used it, so that it does not depend on that
    // cell while it waits in the pool.
    sticker.GetNode().SetParent(EmojiRoot);
    sticker.Hide();
    StickerPool.push_back(sticker);
}

const std::optional<PlayerBaseInfo>& UI_ChatChannelWnd::CurWhisperRoleSnap() const {
    SCRIPT_CALLABLE(UI_ChatChannelWnd::CurWhisperRoleSnap);
    // This is a reference to the window's own field, which changes with the partner and is emptied
    // on a move to another list tab. A caller that needs the value for longer has to copy it.
    return m_curWhisperRoleSnap;
}
Client::EChatFlag UI_ChatChannelWnd::HornType() const {
    SCRIPT_CALLABLE(UI_ChatChannelWnd::HornType);
    return m_hornType;
}
Handle<UI_TargetMenu> UI_ChatChannelWnd::Menu() const {
    SCRIPT_CALLABLE(UI_ChatChannelWnd::Menu);
    return TargetMenu;
}

}  // namespace Modules::UI
