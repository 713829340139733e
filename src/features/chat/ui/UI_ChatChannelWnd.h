/// The chat window: a bar of channel tabs, the lines of the chosen tab, an input line with send, emoji, horn and
/// voice-message buttons, the private chat with its partner list beside it, and in party rooms the audience tab.
/// It holds no chat of its own: the lines, partners, unread counts and sending rules are the chat client system's.
#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "engine/ui/tweens/Tweens.h"
#include "features/chat/ChatRecords.h"
#include "features/chat/ui/ChatWindowDepth.h"
#include "types/ChatPropShowType.h"
#include "ui/reddot/LittleRedPoint.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Sprite;
class TextInput;
}  // namespace Engine

namespace Common {
class UI_TagManager;
}  // namespace Common

namespace Modules::Client {
struct ChatPropConfig;
}

namespace Modules::Event {
struct ChatAddEmojiEventArgs;
struct ChatHornPushEventArgs;
struct ChatRefreshEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class ChatChannelUnitCtrl;
class UI_ChatChannelUnit;
class UI_ChatSticker;
class UI_TargetMenu;
class UI_UnreadPanel;

/// One entry of the horn choice, by its `EChatFlag`: the entry's object is named after the flag.
struct HornButton {
    Handle<Label> count;
    Handle<Sprite> icon;
    Handle<Node> btn;
    /// The horn's item; 0 for the entry that chooses no horn.
    uint32_t id = 0;
    FIELDS(count, icon, btn, id)
};

/// What the chat window opens on: a private chat with `target`, above other windows by `Depth`.
struct ChatWndParams {
    std::optional<PlayerBaseInfo> target;
    int32_t Depth = 0;
    FIELDS(target, Depth)
};

/// The chat window opens on a whisper, on a tab, or (with none) on the tab chosen last.
using ChatWndOpening = std::variant<ChatWndParams, Client::EChatShowTag>;

class UI_ChatChannelWnd final : public OpenedWith<ChatWndOpening>, public ILittleRedPointable {
    REFLECTED(UI_ChatChannelWnd, OpenedWith<ChatWndOpening>)

    static constexpr int32_t DefaultDepth = 40;
    /// The depth that the windows which open a whisper ask for.
    static constexpr int32_t kWhisperDepthOfCallers = 30;
    /// The depth in party rooms, whatever the opener asked.
    static constexpr int32_t kPartyRoomDepth = 7;

    /// Opens on a private chat with the player, or switches the shown window to it.
    static void Create(const PlayerBaseInfo& target, int32_t depth);
    /// The same for a player of the current room, found by role id; without one, it opens without a partner.
    static void Create(uint32_t roleID, int32_t depth);

    void WhisperTo(const PlayerBaseInfo& player);
    void Jump2Whisper(const PlayerBaseInfo& player);
    void OnVoiceClick(UI_ChatChannelUnit& cell);
    Handle<UI_ChatSticker> GetStickerUnit(Node& parent);
    void RecycleStickerUnit(UI_ChatSticker& sticker);
    bool IsWhisper() const;
    /// The player menu that a tap on another player's head icon opens.
    Handle<UI_TargetMenu> Menu() const;
    void CheckHideHorn();

    void OnShow(const ChatWndOpening* opening) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void OnLateUpdate() override;
    /// The private tab's dot, lit while a partner has unread lines.
    std::vector<LittleRedPoint> GetLittleRedPoint() override;

    Client::EChatFlag HornType() const;
    const std::optional<PlayerBaseInfo>& CurWhisperRoleSnap() const;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    // Tabs and the list.
    void OnToggleShowReset(Client::EChatShowTag tag);
    void OnTabChosen(int index);
    void ChangeSelectState(Client::EChatShowTag tag);
    void ResetToggleBtn(Client::EChatShowTag tag);
    void RefreshInput();
    void RefreshChatShow();
    void OnChatRefresh(const Event::ChatRefreshEventArgs& event);
    void OnChatHornPush(const Event::ChatHornPushEventArgs& event);
    void OnAddEmoji(const Event::ChatAddEmojiEventArgs& event);
    void OnReposition();
    void OnPhotoWndChange(UIFlag window, bool shown);

    // Sending.
    void OnSendBtnClick();
    void SendChatMessage(const std::string& content);
    void SendSticker(const Client::ChatPropConfig& prop);
    /// Whether the player may speak on the current tab; tells the player why not.
    bool CanSpeakHere();
    void OnInputChange();
    bool InputSlides() const;
    void OnInputFocus(bool focus);

    // Horns.
    void OnHornBtnClick();
    void OnHornEntryClick(Node& entry);
    bool IsHornCountEnough(Client::EChatFlag flag) const;
    void OnHornTypeSelect(Client::EChatFlag flag);
    void SwitchChatFlag(Client::EChatFlag flag);
    void AskToBuyHorn(Client::EChatFlag flag);
    void SetChatFlag();

    // Emoji panel.
    void OnEmojiBtnClick();
    void OpenEmojiPanel();
    void CloseEmojiPanel();
    void OnChatPropTab(int index);

    // Voice.
    void OnMicPress(Node& button, bool pressed);
    void StopRecording(bool cancel);
    void OnVoicePlayComplete(uint64_t requestID);

    // The partner list.
    Routine OpenPopPlayerList();
    void OnFriendClick(const PlayerBaseInfo& player);

    // The cells.
    Handle<DFSItemCtrl> GetChatItemCtrl();
    void OnInitItem(DFSItemCtrl& cell, const DFSLine& line, int index);
    void RecycleChatInfoCell(DFSItemCtrl& cell);
    void RecycleAllChatInfoCell(std::vector<Handle<DFSItemCtrl>>& cells);
    void OnHideAllItem(std::vector<Handle<DFSItemCtrl>>& cells);
    bool IsOwnLine(const DFSLine& line) const;

    void OnClickClose();
    void RaiseDepths(int32_t offset);

    Client::EChatShowTag CurrentTag() const;

    std::optional<PlayerBaseInfo> m_curWhisperRoleSnap;
    Client::EChatFlag m_hornType = Client::EChatFlag::None;
    bool IsEmojiShowing = false;
    Client::ChatInfoList ChatInfoList;
    std::deque<Handle<ChatChannelUnitCtrl>> chatItemPools;
    std::deque<Handle<UI_ChatSticker>> StickerPool;
    ChatPropShowType CurrentChatPropShow = ChatPropShowType::Emoji;
    int32_t DynamicDepth = DefaultDepth;
    /// The panels whose depth this showing raised, to lower exactly those again.
    RaisedPanels m_raised;
    bool isPartyRoom = false;
    bool IsMoveFinished = false;
    RoutineHandle m_popOpener;
    /// A line came that brings the list to its end: the list is rebuilt once, late in the frame, however many came.
    bool m_isRebuildDue = false;
    /// What the partner list calls with the partner chosen there; made once, as the window first loads.
    Action<const PlayerBaseInfo&> OnFriendClickHandler;
    Handle<UI_ChatChannelUnit> VoiceClicked;
    /// A press of the voice button that began a recording, until its release or the window's hiding ends it.
    bool m_recording = false;
    /// The dragged finger is over the cancel area.
    bool m_overCancel = false;
    uint32_t JumpToWhisperID = 0;

    Bound<Node> MaskClose, BtnClose, SendMsg, HornBtn, SelectHornMask, HornSelectPanel, EmojiBtn, EmojiPanelMask;
    Bound<Node> EmojiRoot, Setting, MicBtn, MicCancel, ChatUnitRoot, PartyPanelRoot, BottomPanel, HornRoot;
    Bound<Node> PopFriendPos, LineTemplate, StickerTemplate;
    Handle<Node> ToggleWhisper, AudienceTab;
    Bound<Label> HornContent;
    Bound<Sprite> HornBtnIcon;
    Bound<TextInput> ChatInput;
    Bound<Label> InputLabel, InputCount, EmptyText;
    Bound<UI_TagManager> ToggleManager, ChatPropManager;
    Bound<UI_UnreadPanel> UnreadPanel;
    Bound<UI_TargetMenu> TargetMenu;
    Bound<DynamicFlexibleSizeScrollView> ChatDFSSV;
    Bound<PositionTween> TweenPanel;
    std::vector<HornButton> HornButtonList;
    FIELDS(MaskClose, BtnClose, SendMsg, HornBtn, SelectHornMask, HornSelectPanel, EmojiBtn, EmojiPanelMask, EmojiRoot,
           Setting, MicBtn, MicCancel, ChatUnitRoot, PartyPanelRoot, BottomPanel, HornRoot, PopFriendPos, ToggleWhisper,
           AudienceTab, LineTemplate, StickerTemplate, HornContent, HornBtnIcon, ChatInput, InputLabel, InputCount,
           EmptyText, ToggleManager, ChatPropManager, UnreadPanel, TargetMenu, ChatDFSSV, TweenPanel, HornButtonList)
};

}  // namespace Modules::UI
