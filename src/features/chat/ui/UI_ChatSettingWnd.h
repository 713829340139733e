/// The chat settings: three tabs with the shops of emoji sets, bubbles and text colours.
#pragma once

#include "features/chat/ui/ChatWindowDepth.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class UI_TagManager;
}

namespace Modules::Event {
struct OnBuyChatPropResEventArgs;
struct UseChatPropEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UIBubblePropCtrl;
class UIColorPropCtrl;
class UIEmojiPropCtrl;

/// The settings open above the windows under them by a depth.
class UI_ChatSettingWnd final : public OpenedWith<int32_t> {
    REFLECTED(UI_ChatSettingWnd, OpenedWith<int32_t>)

    /// Opens above the windows under it by `depth`.
    static void CreateWnd(int32_t depth);

    void OnShow(const int32_t* depth) override;
    void OnHideWnd() override;
    void OnTagChange(int index);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnBuyChatPropRes(const Event::OnBuyChatPropResEventArgs& event);
    void OnUseChatPropRes(const Event::UseChatPropEventArgs& event);
    void OnClickGoToCharge();
    void OnMaskClick();
    void OnBtnCloseClick();

    RaisedPanels m_raised;

    Bound<Node> btnClose, btnMask;
    Bound<UI_TagManager> TagManager;
    Bound<UIEmojiPropCtrl> emojiCtrl;
    Bound<UIBubblePropCtrl> bubbleCtrl;
    Bound<UIColorPropCtrl> colorCtrl;
    FIELDS(btnClose, btnMask, TagManager, emojiCtrl, bubbleCtrl, colorCtrl)
};

}  // namespace Modules::UI
