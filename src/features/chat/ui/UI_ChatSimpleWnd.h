/// The compact chat strip over the party room: the lines of the room's channel and the room's gift notices, an input
/// bar with an emoji panel, and a button that opens the full chat window.
#pragma once

#include <deque>
#include <string>

#include "features/chat/ChatRecords.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Sprite;
class TextInput;
}  // namespace Engine

namespace Common {
class TextureCtrl;
}

namespace Modules::Event {
struct ChatAddEmojiEventArgs;
struct ChatRefreshEventArgs;
struct ChatGiftLineEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_ChatSticker;

/// One line of the strip: the sender's name and colon in gold, then the text with its stickers; or a gift notice.
class UI_Cell_ChatSimple final : public DFSItemCtrl {
    REFLECTED(UI_Cell_ChatSimple, DFSItemCtrl)

    /// What the window lends its cells: stickers from its pool.
    class IHandler {
    public:
        virtual Handle<UI_ChatSticker> GetStickerCell(Node& parent) = 0;
        virtual void RecycleStickerCell(UI_ChatSticker& sticker) = 0;

    protected:
        ~IHandler() = default;
    };

    /// The strip's lines wrap at this width.
    static constexpr float kWrapWidth = 410;

    void ShowChatInfo(const Client::ChatInfoPtr& line, int index, IHandler& handler);
    float GetContentHeight() const override;
    /// Lines reach the cell only through `ShowChatInfo`.
    void SetData(const DFSLine& line, int index) override;
    void MergeChatContent(Client::ChatInfo& line);
    void MergeGiftContent(const Client::GiftChatInfo& gift);
    void HideUI();
    void ClearIcon();

    Handle<Sprite> giftObj;
    Bound<Label> lblContent;
    Bound<Sprite> spBG;
    Handle<TextureCtrl> txGift;
    FIELDS(giftObj, lblContent, spBG, txGift)

private:
    void OnDestroy() override;
    void FitBackground(float left, float bottom, float right, float top);

    float height = 0;
    IHandler* viewHandler = nullptr;
    std::vector<Handle<UI_ChatSticker>> stickerCellList;
    std::vector<Client::StickerInfo> stickerDataList;
    std::string imageName;
};

class UI_ChatSimpleWnd final : public UIPanelBase, public UI_Cell_ChatSimple::IHandler {
    REFLECTED(UI_ChatSimpleWnd, UIPanelBase)

    /// The most lines the strip keeps.
    static constexpr size_t kMostLines = 200;

    static void Create();

    void OnShowWnd(const UIWndData& data) override;
    /// The strip's node is active from here on, so the list is drawn now.
    void OnReadShow() override;
    void InitChatInfo();
    void RefreshChatShow();
    void ShowEmojiPanel();
    void HideEmojiPanel();
    Handle<UI_ChatSticker> GetStickerCell(Node& parent) override;
    void RecycleStickerCell(UI_ChatSticker& sticker) override;
    /// A gift given in the room, as a line of the strip.
    void AddGiftLine(const std::shared_ptr<Client::GiftChatInfo>& gift);

    const Client::ChatInfoList& Lines() const;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnClickOpenEmoji();
    void OnClickCloseMask();
    void OnClickSendInfo();
    void OnClickChatShrink();
    void OnAddEmoji(const Event::ChatAddEmojiEventArgs& event);
    void OnRefreshChat(const Event::ChatRefreshEventArgs& event);
    void OnGiftLine(const Event::ChatGiftLineEventArgs& event);
    void OnChatWndChangeShow(UIFlag window, bool shown);
    void OnPhotoGraphWndChangeShow(UIFlag window, bool shown);
    void Append(const Client::ChatInfoPtr& line);

    Handle<DFSItemCtrl> GetChatItemCtrl();
    void OnInitItem(DFSItemCtrl& cell, const DFSLine& line, int index);
    void RecycleChatInfoCell(DFSItemCtrl& cell);
    void RecycleAllChatInfoCell(std::vector<Handle<DFSItemCtrl>>& cells);
    void OnHideAllItem(std::vector<Handle<DFSItemCtrl>>& cells);
    bool IsOwnLine(const DFSLine& line) const;

    Client::ChatInfoList infoList;
    std::deque<Handle<UI_Cell_ChatSimple>> chatItemPools;
    std::deque<Handle<UI_ChatSticker>> stickerPool;

    Bound<TextInput> chatInput;
    Bound<Node> emojiBtn, sendBtn, emojiRoot, inputRoot, btnChatShrink, btnCloseMask, cellPanelRoot;
    Bound<Node> chatCellPrefab, stickerPrefab;
    Bound<DynamicFlexibleSizeScrollView> commonDFSSV;
    FIELDS(chatInput, emojiBtn, sendBtn, emojiRoot, inputRoot, btnChatShrink, btnCloseMask, cellPanelRoot,
           chatCellPrefab, stickerPrefab, commonDFSSV)
};

}  // namespace Modules::UI
