/// The chat settings: three tabs with the shops of emoji sets, bubbles and text colours.
#pragma once

#include "features/chat/ui/ChatWindowDepth.h"
#include "ui/window/UIPanelBase.h"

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

class UI_ChatSettingWnd final : public UIPanelBase {
    REFLECTED(UI_ChatSettingWnd, UIPanelBase)

    /// Opens above the windows under it by `depth`.
    static void CreateWnd(int32_t depth);

    void OnShowWnd(const UIWndData& data) override;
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
