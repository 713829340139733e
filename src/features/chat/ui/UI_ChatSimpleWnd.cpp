/*
 * Keeps a list of chat lines and gift notices and draws them as pooled rows, with an input bar for
 * sending. Lines enter infoList as a copy of the chat's list when the window opens, and after that
 * one at a time through events and Append. The scroll view makes no rows itself: it calls back
 * into the window, which takes a cell from its pool or the prefab, has it filled by ShowChatInfo
 * and later takes it back. A cell in turn borrows stickers from the window and must return them
 * through HideUI before it is reused. Nothing is redrawn while the window's node is inactive, so
 * whatever activates it has to call RefreshChatShow.
 */
#include "features/chat/ui/UI_ChatSimpleWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/UI_TagManager.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ClientChat.h"
#include "features/chat/ui/ChatPropEvents.h"
#include "features/chat/ui/UI_ChatProp.h"
#include "features/vip/ClientVip.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using Client::ChatCommonDef::ReplaceSpace;

namespace {

constexpr const char* kNameColor = "[ffe538]";
constexpr const char* kGiftColor = "[59A2DA]";
constexpr float kStickerScale = 0.6f;
constexpr Vec3 kStickerNudge{0, -4, 0};
constexpr Vec2 kGiftIconNudge{2, -2};
constexpr float kEmojiTweenSeconds = 0.13f;
constexpr Vec3 kInputOpen{0, 298, 0}, kInputClosed{0, 0, 0};
// The cell panel rises by the same 298 as the input bar (711 - 413), so the lines keep their
// distance from it. Change the two pairs together.
constexpr Vec3 kCellsOpen{-268, 711, 0}, kCellsClosed{-268, 413, 0};
// Counted in bytes with the leading '#', so a code is '#' and three bytes more.
constexpr size_t kStickerCodeLength = 4;

/// A piece of the line: text shown as written, or a sticker drawn over a blank.
struct Piece {
    std::string text;
    // Set for a sticker piece, whose text is then empty.
    std::optional<Client::StickerInfo> sticker;
};

/// Splits a player's text into what shows as written and the sticker codes in it.
std::vector<Piece> SplitStickers(std::string_view text) {
    // Begins with an empty text piece, and each sticker is followed by another, so pieces.back()
    // is a text piece whenever a byte is added. If "#001" is a valid code, "hi#001yo" gives "hi",
    // the sticker, "yo"; two codes in a row have an empty text between them.
    std::vector<Piece> pieces(1);
    for (size_t i = 0; i < text.size();) {
        uint32_t id = 0;
        uint32_t num = 0;
        // The length is checked before the code is cut out. A '#' too near the end, or one that
        // begins no valid code, falls through and is shown as an ordinary character.
        if (text[i] == '#' && i + kStickerCodeLength <= text.size() &&
            Client::ChatCommonDef::CheckStickerValid(text.substr(i, kStickerCodeLength), id, num)) {
            const std::string code(text.substr(i, kStickerCodeLength));
            // The position is unknown until the label has laid out the whole text;
            // MergeChatContent fills it in.
            pieces.push_back({"", Client::StickerInfo{id, num, Vec2(0), 0, code}});
            pieces.emplace_back();
            i += kStickerCodeLength;
            continue;
        }
        // Copying byte by byte keeps multi-byte characters whole, as '#' never occurs inside a
        // UTF-8 sequence.
        pieces.back().text += text[i++];
    }
    return pieces;
}

/// The middle of the character that begins at `offset`, in the label's space.
std::optional<Vec2> PlaceOfCharacter(const Label& label, size_t offset) {
    // The offset counts bytes of the string given to SetText, colour codes included, so SetText
    // has to come first. Without a box beginning at that offset there is no place, and callers
    // leave the sticker or icon out.
    for (const CharacterBox& box : label.CharacterBoxes()) {
        if (box.offset == offset) return box.rect.Center();
    }
    return std::nullopt;
}

}  // namespace

WINDOW(UI_ChatSimpleWnd, ui_chat_simple);
REFLECT(UI_Cell_ChatSimple);

// ---- A line

void UI_Cell_ChatSimple::ShowChatInfo(const Client::ChatInfoPtr& line, int index, IHandler& handler) {
    PATCHABLE(UI_Cell_ChatSimple::ShowChatInfo, line, index, handler);
    // Stored before the content is merged, because MergeChatContent borrows stickers through it
    // and HideUI later returns them the same way.
    viewHandler = &handler;
    GetNode().SetActive(true);
    // Named in full to reach the base class; the override in this class ignores its arguments.
    DFSItemCtrl::SetData(line, index);
    // Gifts are tested first: a gift line is a ChatInfo too and would otherwise be drawn as
    // ordinary chat.
    if (const auto gift = std::dynamic_pointer_cast<Client::GiftChatInfo>(line)) {
        MergeGiftContent(*gift);
    } else if (line) {
        MergeChatContent(*line);
    }
    // Read after the merge, since the new text decides the label's size. GetContentHeight reports
    // this value to the list.
    height = lblContent->Size().y;
}

void UI_Cell_ChatSimple::MergeChatContent(Client::ChatInfo& line) {
    PATCHABLE(UI_Cell_ChatSimple::MergeChatContent, line);
    std::string masked;
    // The masked text is written back into the line itself, which is shared by pointer, so other
    // holders see it as well. It happens before the split, so sticker codes are looked for in the
    // text that will be shown.
    if (Config_t_sensitive::Instance()->IsContainSensitiveWords(line.Content, masked)) line.Content = masked;
    // A reused cell may have shown a gift last time. Both parts are optional handles, hence the
    // tests.
    if (giftObj) giftObj->GetNode().SetActive(false);
    if (txGift) txGift->GetNode().SetActive(false);

    // Built from its pieces: the name and colon in gold, then the text as the player wrote it, with blanks for
    // stickers.
    const std::string name = line.sender ? line.sender->m_strRoleName : "";
    // A line without a sender gets an empty name but keeps the colon. The codes count towards
    // later offsets: "Ann" gives "[ffe538]Ann: [-]", 16 bytes, so a sticker that opens the message
    // is placed at offset 16.
    std::string text = kNameColor + Literal(name) + ": [-]";
    std::vector<std::pair<size_t, Client::StickerInfo>> placed;
    if (line.IsVoice) {
        text += Literal(Localize("语音消息")) + fmt::format(" {}\u2033", line.VoiceDuration);
    } else {
        for (const Piece& piece : SplitStickers(line.Content)) {
            if (piece.sticker) {
                // The offset is taken before the blanks are added, so it points at the first of
                // them.
                placed.emplace_back(text.size(), *piece.sticker);
                text += ReplaceSpace;
            } else {
                text += Literal(piece.text);
            }
        }
    }
    lblContent->SetText(text);
    // A second pass, because character boxes for these offsets exist only once the full text is
    // set. A sticker that finds no place or no cell is skipped and its blanks stay empty.
    for (auto& [offset, sticker] : placed) {
        const std::optional<Vec2> at = PlaceOfCharacter(*lblContent, offset);
        if (!at || !viewHandler) continue;
        const Handle<UI_ChatSticker> cell = viewHandler->GetStickerCell(lblContent->GetNode());
        if (!cell) continue;
        // Centred over the two blanks.
        sticker.pos = *at + Vec2(lblContent->FontSize() / 2, 0);
        cell->GetNode().SetLocalScale({kStickerScale, kStickerScale, 1});
        cell->Show(sticker);
        // Added to the position the sticker has after Show, so this has to follow it.
        cell->GetNode().SetLocalPosition(cell->GetNode().LocalPosition() + kStickerNudge);
        // Remembered so that HideUI can give it back to the window's pool.
        stickerCellList.push_back(cell);
    }
    stickerDataList.clear();
    FitBackground(-10, -4, 12, 9);
}

void UI_Cell_ChatSimple::MergeGiftContent(const Client::GiftChatInfo& gift) {
    PATCHABLE(UI_Cell_ChatSimple::MergeGiftContent, gift);
    const Client::ClientVip& vip = Clients().CVip();
    const auto named = [&vip](const PlayerBaseInfo& player) {
        return vip.GetBBCodeById(player.m_nNameColor) + Literal(player.m_strRoleName) + "[-]";
    };
    const std::string sender = gift.sender ? named(*gift.sender) : "";
    const std::string receiver = named(gift.giftReceiver);
    // The gift's icon stands where the template has {2}; the names never count as codes or places.
    const std::string format = Localize("玩家{0}送给玩家{1}:{2}x{3}");
    // The template is cut at {2} before any names go in, so a name containing "{2}" cannot move
    // the icon. The untranslated template splits into the part up to the colon and "x{3}". A
    // template without {2} is kept whole and shows no icon.
    const size_t iconAt = format.find("{2}");
    const std::string before = iconAt == std::string::npos ? format : format.substr(0, iconAt);
    const std::string after = iconAt == std::string::npos ? "" : format.substr(iconAt + 3);
    // An empty string fills place 2, so that {3} still finds the count. The length of head is then
    // the offset of the first blank, where the icon goes.
    const std::string head = kGiftColor + Utility::Text::Format(before, sender, receiver, "", gift.giftCount);
    std::string text = head;
    if (iconAt != std::string::npos) text += ReplaceSpace;
    text += Utility::Text::Format(after, sender, receiver, "", gift.giftCount);
    lblContent->SetText(text);

    // A gift without a configuration, or whose item is not in the table, still gets its text, only
    // without an icon.
    const auto item = gift.giftConfig ? Config_t_item::Instance()->GetConfig(gift.giftConfig->f_ID) : nullptr;
    const std::optional<Vec2> at =
        iconAt == std::string::npos ? std::nullopt : PlaceOfCharacter(*lblContent, head.size());
    if (item && at && txGift) {
        // The name of the loaded icon survives HideUI, so a pooled cell that shows the same item
        // again does not load it anew. ClearIcon empties imageName, so the new name is assigned
        // after it.
        if (imageName != item->f_IconName) {
            ClearIcon();
            imageName = item->f_IconName;
            txGift->Show(imageName, "ItemIcon/");
        }
        txGift->GetNode().SetActive(true);
        // The place is in the label's space, so the icon must be the label's child before its
        // local position is set.
        txGift->GetNode().SetParent(lblContent->GetNode());
        txGift->GetNode().SetLocalPosition({*at + Vec2(lblContent->FontSize() / 2, 0) + kGiftIconNudge, 0});
    }
    stickerDataList.clear();
    // Reaches 27 further left than behind a chat line, -37 against -10.
    FitBackground(-37, -4, 12, 9);
    if (giftObj) {
        giftObj->GetNode().SetActive(true);
        giftObj->UpdateAnchors();
    }
}

void UI_Cell_ChatSimple::FitBackground(float left, float bottom, float right, float top) {
    PATCHABLE(UI_Cell_ChatSimple::FitBackground, left, bottom, right, top);
    // Each edge is tied to the label's matching edge plus an offset. With -10, -4, 12, 9 a label
    // of 200 by 40 gets a background of 222 by 53. Updated at once, so call it after SetText.
    spBG->SetAnchors(
        {.left = Anchor{0, left}, .bottom = Anchor{0, bottom}, .right = Anchor{1, right}, .top = Anchor{1, top}},
        lblContent->GetNode());
    spBG->UpdateAnchors();
}

void UI_Cell_ChatSimple::HideUI() {
    PATCHABLE(UI_Cell_ChatSimple::HideUI);
    // Handles whose sticker is gone are skipped. The list is emptied afterwards, so a second
    // HideUI returns nothing twice.
    for (const Handle<UI_ChatSticker>& sticker : stickerCellList) {
        if (sticker && viewHandler) viewHandler->RecycleStickerCell(*sticker);
    }
    stickerCellList.clear();
    GetNode().SetActive(false);
    if (txGift) txGift->GetNode().SetActive(false);
    if (giftObj) giftObj->GetNode().SetActive(false);
}

void UI_Cell_ChatSimple::ClearIcon() {
    PATCHABLE(UI_Cell_ChatSimple::ClearIcon);
    if (txGift) txGift->Clear();
    imageName.clear();
}

// ---- The window

void UI_ChatSimpleWnd::Create() {
    PATCHABLE_STATIC(UI_ChatSimpleWnd::Create);
    UIManager::ShowUISync(UIFlag::ui_chat_simple);
}

void UI_ChatSimpleWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChatSimpleWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(emojiBtn, Bind(this, &UI_ChatSimpleWnd::OnClickOpenEmoji));
    WhenClicked(sendBtn, Bind(this, &UI_ChatSimpleWnd::OnClickSendInfo));
    WhenClicked(btnChatShrink, Bind(this, &UI_ChatSimpleWnd::OnClickChatShrink));
    WhenClicked(btnCloseMask, Bind(this, &UI_ChatSimpleWnd::OnClickCloseMask));
    // Leaving the field does not submit the text; sending goes through OnClickSendInfo.
    chatInput->submitsOnLeave = false;
    // The scroll view gets its cells, their content and their recycling from these, so they are
    // set before the first RefreshChatShow.
    commonDFSSV->recycleChatInfoCell = Bind(this, &UI_ChatSimpleWnd::RecycleChatInfoCell);
    commonDFSSV->recycleAllChatInfoCell = Bind(this, &UI_ChatSimpleWnd::RecycleAllChatInfoCell);
    commonDFSSV->getItemCtrl = Bind(this, &UI_ChatSimpleWnd::GetChatItemCtrl);
    commonDFSSV->onInitItem = Bind(this, &UI_ChatSimpleWnd::OnInitItem);
    commonDFSSV->onHideAllItem = Bind(this, &UI_ChatSimpleWnd::OnHideAllItem);
    commonDFSSV->isOwnLine = Bind(this, &UI_ChatSimpleWnd::IsOwnLine);
}

void UI_ChatSimpleWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChatSimpleWnd::Listen, on);
    on.Window(UIFlag::ui_chat_channel, Bind(this, &UI_ChatSimpleWnd::OnChatWndChangeShow));
    on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_ChatSimpleWnd::OnPhotoGraphWndChangeShow));
    // The type of each event is taken from the handler's parameter.
    on.Event(Bind(this, &UI_ChatSimpleWnd::OnAddEmoji));
    on.Event(Bind(this, &UI_ChatSimpleWnd::OnRefreshChat));
    on.Event(Bind(this, &UI_ChatSimpleWnd::OnGiftLine));
}

void UI_ChatSimpleWnd::OnGiftLine(const ChatGiftLineEventArgs& event) {
    PATCHABLE(UI_ChatSimpleWnd::OnGiftLine, event);
    const auto gift = std::make_shared<Client::GiftChatInfo>();
    gift->sender = event.Sender;
    gift->giftReceiver = event.Receiver;
    gift->giftConfig = Config_t_party_rewardgift::Instance()->GetConfig(event.GiftID);
    gift->giftCount = event.Count;
    // An unknown gift is logged and dropped before it reaches infoList.
    if (!gift->giftConfig) return Log::Warning("UI_ChatSimpleWnd, the gift {} is not in the gift table", event.GiftID);
    AddGiftLine(gift);
}

void UI_ChatSimpleWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ChatSimpleWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    HideEmojiPanel();
    chatInput->SetText("");
    InitChatInfo();
    // Does nothing if the node is not active yet; OnReadShow then draws the list.
    RefreshChatShow();
}

void UI_ChatSimpleWnd::OnReadShow() {
    PATCHABLE(UI_ChatSimpleWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    RefreshChatShow();
}

void UI_ChatSimpleWnd::InitChatInfo() {
    PATCHABLE(UI_ChatSimpleWnd::InitChatInfo);
    // Cleared first, so the strip is empty when the chat has no list for the channel. Gift notices
    // added by AddGiftLine live only in infoList and are lost here.
    infoList.clear();
    if (const Client::ChatInfoList* lines = Clients().CChat().GetInfoListByTag(Client::EChatShowTag::Current, 0)) {
        infoList = *lines;
    }
}

void UI_ChatSimpleWnd::RefreshChatShow() {
    PATCHABLE(UI_ChatSimpleWnd::RefreshChatShow);
    // While hidden, the strip goes on collecting lines in infoList and draws them at the next
    // refresh after it is shown.
    if (!GetNode().IsActiveSelf()) return;
    // Cells go back to the pool first, so that ShowAllItems can reuse them instead of creating new
    // ones.
    commonDFSSV->RecycleAllChatInfoCell();
    commonDFSSV->ShowAllItems({infoList.begin(), infoList.end()});
}

void UI_ChatSimpleWnd::OnClickOpenEmoji() {
    PATCHABLE(UI_ChatSimpleWnd::OnClickOpenEmoji);
    if (emojiRoot->IsActiveSelf()) return HideEmojiPanel();
    ShowEmojiPanel();
}

void UI_ChatSimpleWnd::ShowEmojiPanel() {
    PATCHABLE(UI_ChatSimpleWnd::ShowEmojiPanel);
    emojiRoot->SetActive(true);
    PositionTween::Begin(*inputRoot, kEmojiTweenSeconds, kInputOpen);
    PositionTween::Begin(*cellPanelRoot, kEmojiTweenSeconds, kCellsOpen);
}

void UI_ChatSimpleWnd::HideEmojiPanel() {
    PATCHABLE(UI_ChatSimpleWnd::HideEmojiPanel);
    emojiRoot->SetActive(false);
    inputRoot->SetLocalPosition(kInputClosed);
    cellPanelRoot->SetLocalPosition(kCellsClosed);
}

void UI_ChatSimpleWnd::OnClickCloseMask() {
    PATCHABLE(UI_ChatSimpleWnd::OnClickCloseMask);
    HideEmojiPanel();
}

void UI_ChatSimpleWnd::OnClickSendInfo() {
    PATCHABLE(UI_ChatSimpleWnd::OnClickSendInfo);
    // Nothing is added to infoList here; chat lines are appended by OnRefreshChat. The input is
    // cleared whatever becomes of the message.
    Clients().CChat().SendChatContent(chatInput->Text(), Client::EChatShowTag::Current, Client::EChatFlag::None, false);
    chatInput->SetText("");
}

void UI_ChatSimpleWnd::OnClickChatShrink() {
    PATCHABLE(UI_ChatSimpleWnd::OnClickChatShrink);
    // The strip does not hide itself here: OnChatWndChangeShow does so once the full window is
    // reported as shown.
    UIManager::ShowUISync(UIFlag::ui_chat_channel);
}

void UI_ChatSimpleWnd::OnAddEmoji(const Event::ChatAddEmojiEventArgs& event) {
    PATCHABLE(UI_ChatSimpleWnd::OnAddEmoji, event);
    // Ignored while the strip is hidden, so an emoji picked elsewhere does not pile up in its
    // input. It is added at the end of the text, not at the cursor.
    if (GetNode().IsActiveSelf()) chatInput->SetText(chatInput->Text() + event.EmojiID);
}

void UI_ChatSimpleWnd::OnChatWndChangeShow(UIFlag window, bool shown) {
    PATCHABLE(UI_ChatSimpleWnd::OnChatWndChangeShow, window, shown);
    SetActiveByRoot(!shown);
    // Redraws to bring in the lines that arrived while the strip was hidden.
    if (GetNode().IsActiveSelf()) RefreshChatShow();
}

void UI_ChatSimpleWnd::OnPhotoGraphWndChangeShow(UIFlag window, bool shown) {
    PATCHABLE(UI_ChatSimpleWnd::OnPhotoGraphWndChangeShow, window, shown);
    SetActiveByRoot(!shown);
    if (GetNode().IsActiveSelf()) RefreshChatShow();
}

void UI_ChatSimpleWnd::OnRefreshChat(const Event::ChatRefreshEventArgs& event) {
    PATCHABLE(UI_ChatSimpleWnd::OnRefreshChat, event);
    if (!event.Info || event.Info->Channel != Client::EChatShowTag::Current) return;
    // A line told of after the strip copied the chat's list is in it already.
    if (std::ranges::find(infoList, event.Info) != infoList.end()) return;
    Append(event.Info);
    // The player's own line forces a redraw even when the list is locked. Another player's line
    // then gets only the ShowSingleItem call in Append.
    if (event.Info->SenderIsSelf() || !commonDFSSV->IsLocked()) RefreshChatShow();
}

void UI_ChatSimpleWnd::AddGiftLine(const std::shared_ptr<Client::GiftChatInfo>& gift) {
    PATCHABLE(UI_ChatSimpleWnd::AddGiftLine, gift);
    if (!gift) return;
    Append(gift);
    // Unlike a chat line, a gift from the player does not override the lock.
    if (!commonDFSSV->IsLocked()) RefreshChatShow();
}

void UI_ChatSimpleWnd::Append(const Client::ChatInfoPtr& line) {
    PATCHABLE(UI_ChatSimpleWnd::Append, line);
    infoList.push_back(line);
    // With 200 lines held, the next makes 201 and the oldest is dropped.
    if (infoList.size() > kMostLines) infoList.erase(infoList.begin());
    commonDFSSV->ShowSingleItem(line, false);
}

// ---- Cells and stickers

Handle<DFSItemCtrl> UI_ChatSimpleWnd::GetChatItemCtrl() {
    PATCHABLE(UI_ChatSimpleWnd::GetChatItemCtrl);
    // A pooled handle may outlive its cell, so empty ones are thrown away until a live one turns
    // up. Pooled cells are still inactive when handed out; ShowChatInfo activates them.
    while (!chatItemPools.empty()) {
        const Handle<UI_Cell_ChatSimple> cell = chatItemPools.front();
        chatItemPools.pop_front();
        if (cell) return cell;
    }
    Node& cell = Instantiate(*chatCellPrefab, cellPanelRoot);
    cell.SetActive(true);
    return cell.GetComponent<UI_Cell_ChatSimple>();
}

void UI_ChatSimpleWnd::OnInitItem(DFSItemCtrl& cell, const DFSLine& line, int index) {
    PATCHABLE(UI_ChatSimpleWnd::OnInitItem, cell, line, index);
    // Other cell types and empty lines are passed over. The window hands itself over as the source
    // of stickers.
    if (auto* simple = dynamic_cast<UI_Cell_ChatSimple*>(&cell); simple && line) {
        simple->ShowChatInfo(line.As<Client::ChatInfo>(), index, *this);
    }
}

void UI_ChatSimpleWnd::RecycleChatInfoCell(DFSItemCtrl& cell) {
    PATCHABLE(UI_ChatSimpleWnd::RecycleChatInfoCell, cell);
    cell.GetNode().SetParent(cellPanelRoot);
    cell.GetNode().SetLocalPosition(Vec3(0));
    if (auto* simple = dynamic_cast<UI_Cell_ChatSimple*>(&cell)) {
        // Returns the stickers before the cell enters the pool, so a pooled cell holds none.
        simple->HideUI();
        simple->GetNode().SetActive(false);
        chatItemPools.push_back(*simple);
    }
}

void UI_ChatSimpleWnd::RecycleAllChatInfoCell(std::vector<Handle<DFSItemCtrl>>& cells) {
    PATCHABLE(UI_ChatSimpleWnd::RecycleAllChatInfoCell, cells);
    for (const Handle<DFSItemCtrl>& cell : cells) {
        if (cell) RecycleChatInfoCell(*cell);
    }
    // The cells now belong to the pool and may be handed out again, so the caller must not keep
    // handles to them.
    cells.clear();
}

void UI_ChatSimpleWnd::OnHideAllItem(std::vector<Handle<DFSItemCtrl>>& cells) {
    PATCHABLE(UI_ChatSimpleWnd::OnHideAllItem, cells);
    for (const Handle<DFSItemCtrl>& cell : cells) {
        // Hides the cells and returns their stickers but leaves the cells with the caller, unlike
        // RecycleAllChatInfoCell.
        if (auto* simple = cell ? dynamic_cast<UI_Cell_ChatSimple*>(cell.Get()) : nullptr) simple->HideUI();
    }
}

bool UI_ChatSimpleWnd::IsOwnLine(const DFSLine& line) const {
    PATCHABLE(UI_ChatSimpleWnd::IsOwnLine, line);
    return line && line.As<Client::ChatInfo>()->SenderIsSelf();
}

Handle<UI_ChatSticker> UI_ChatSimpleWnd::GetStickerCell(Node& parent) {
    PATCHABLE(UI_ChatSimpleWnd::GetStickerCell, parent);
    while (!stickerPool.empty()) {
        const Handle<UI_ChatSticker> sticker = stickerPool.front();
        stickerPool.pop_front();
        if (!sticker) continue;
        // Moved under the new label first, because the caller places the sticker in that label's
        // space.
        sticker->GetNode().SetParent(parent);
        return sticker;
    }
    return Instantiate(*stickerPrefab, parent).GetComponent<UI_ChatSticker>();
}

void UI_ChatSimpleWnd::RecycleStickerCell(UI_ChatSticker& sticker) {
    PATCHABLE(UI_ChatSimpleWnd::RecycleStickerCell, sticker);
    // Taken off the label, so it no longer follows the cell that borrowed it. The borrower has to
    // forget its handle, as HideUI does by clearing its list.
    sticker.GetNode().SetParent(cellPanelRoot);
    sticker.Hide();
    stickerPool.push_back(sticker);
}

const Client::ChatInfoList& UI_ChatSimpleWnd::Lines() const {
    SCRIPT_CALLABLE(UI_ChatSimpleWnd::Lines);
    // The live list, not a copy: Append and InitChatInfo change it, so iterators into it do not
    // last.
    return infoList;
}
void UI_Cell_ChatSimple::OnDestroy() {
    PATCHABLE(UI_Cell_ChatSimple::OnDestroy);
    // HideUI leaves the icon loaded for reuse, so it is let go here.
    ClearIcon();
}
void UI_Cell_ChatSimple::SetData(const DFSLine& line, int index) {
    PATCHABLE(UI_Cell_ChatSimple::SetData, line, index);
    // Lines reach the cell only through ShowChatInfo.
    (void)line;
    (void)index;
}
float UI_Cell_ChatSimple::GetContentHeight() const {
    SCRIPT_CALLABLE(UI_Cell_ChatSimple::GetContentHeight);
    // The label's height at the last ShowChatInfo, 0 before the first. The background's margins, 4
    // below and 9 above, are not included.
    return height;
}

}  // namespace Modules::UI
