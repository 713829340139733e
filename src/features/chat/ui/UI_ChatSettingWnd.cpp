/*
 * Shows the player's chat props on three pages, for emojis, bubbles and colours, and leaves the
 * content of each page to its own panel controller. The controllers are set up once when the
 * window loads, and a page is filled each time its tab is chosen. Server answers about buying or
 * using a prop come in as events and reset just the page of that kind. The depth given by the
 * opener is added to the window's panels while it is shown and taken off when it hides.
 */
#include "features/chat/ui/UI_ChatSettingWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ui/ChatPropShop.h"
#include "features/vip/VipEvents.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

namespace {

// Tabs count from 1, and the same numbers go into SetSelectedIndex and come back to OnTagChange.
constexpr int kEmojiTab = 1, kBubbleTab = 2, kColorTab = 3;

}  // namespace

WINDOW(UI_ChatSettingWnd, ui_chat_setting);

void UI_ChatSettingWnd::CreateWnd(int32_t depth) {
    PATCHABLE_STATIC(UI_ChatSettingWnd::CreateWnd, depth);
    UIManager::Show<UI_ChatSettingWnd>(depth);
}

void UI_ChatSettingWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChatSettingWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_ChatSettingWnd::OnBtnCloseClick));
    WhenClicked(btnMask, Bind(this, &UI_ChatSettingWnd::OnMaskClick));
    // Added here rather than in OnShow, where each showing would add the handler again.
    TagManager->onChooseHandle.Add(Bind(this, &UI_ChatSettingWnd::OnTagChange));
    emojiCtrl->InitPanel();
    bubbleCtrl->InitPanel();
    colorCtrl->InitPanel();
}

void UI_ChatSettingWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChatSettingWnd::Listen, on);
    on.Event(Bind(this, &UI_ChatSettingWnd::OnUseChatPropRes));
    on.Event(Bind(this, &UI_ChatSettingWnd::OnBuyChatPropRes));
    // The event type is spelled out because this handler takes no argument to deduce it from,
    // unlike the two above.
    on.Event<Event::OnClickGoToChargeEventArgs>(Bind(this, &UI_ChatSettingWnd::OnClickGoToCharge));
}

void UI_ChatSettingWnd::OnShow(const int32_t* depth) {
    PATCHABLE(UI_ChatSettingWnd::OnShow, depth);
    // Lowers first, in case the window is shown again without having been hidden: a second opening
    // at depth 30 would otherwise raise the panels by 60. After a normal hide the panels are
    // already down, so this relies on LowerPanels leaving m_raised empty.
    LowerPanels(m_raised);
    if (depth) m_raised = RaisePanels(GetNode(), *depth, true);
    TagManager->SetSelectedIndex(kEmojiTab);
    // Called directly so that the emoji page is filled even if SetSelectedIndex does not report
    // the choice, for instance when that tab was already selected.
    OnTagChange(kEmojiTab);
}

void UI_ChatSettingWnd::OnHideWnd() {
    PATCHABLE(UI_ChatSettingWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Each showing adds its depth once, and takes it away again here.
    LowerPanels(m_raised);
}

// An index other than the three tabs fills nothing. Pages that are not chosen keep their old
// content until their tab is.
void UI_ChatSettingWnd::OnTagChange(int index) {
    PATCHABLE(UI_ChatSettingWnd::OnTagChange, index);
    if (index == kEmojiTab) emojiCtrl->Show();
    if (index == kBubbleTab) bubbleCtrl->Show();
    if (index == kColorTab) colorCtrl->Show();
}

void UI_ChatSettingWnd::OnBuyChatPropRes(const Event::OnBuyChatPropResEventArgs& event) {
    PATCHABLE(UI_ChatSettingWnd::OnBuyChatPropRes, event);
    if (event.PropsType == EChatPropsType::EChatPropsType_Emoji) emojiCtrl->RestPanel();
    if (event.PropsType == EChatPropsType::EChatPropsType_Bubble) bubbleCtrl->RestPanel();
    if (event.PropsType == EChatPropsType::EChatPropsType_Color) colorCtrl->RestPanel();
}

// Using an emoji changes nothing on these pages, so only colours and bubbles are handled, where
// the prop in use changes.
void UI_ChatSettingWnd::OnUseChatPropRes(const Event::UseChatPropEventArgs& event) {
    PATCHABLE(UI_ChatSettingWnd::OnUseChatPropRes, event);
    if (event.PropsType == EChatPropsType::EChatPropsType_Color) colorCtrl->RestPanel();
    if (event.PropsType == EChatPropsType::EChatPropsType_Bubble) bubbleCtrl->RestPanel();
}

void UI_ChatSettingWnd::OnClickGoToCharge() {
    PATCHABLE(UI_ChatSettingWnd::OnClickGoToCharge);
    Close();
}

void UI_ChatSettingWnd::OnMaskClick() {
    PATCHABLE(UI_ChatSettingWnd::OnMaskClick);
    Close();
}

void UI_ChatSettingWnd::OnBtnCloseClick() {
    PATCHABLE(UI_ChatSettingWnd::OnBtnCloseClick);
    Close();
}

}  // namespace Modules::UI
