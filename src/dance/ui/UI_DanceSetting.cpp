/*
 * Runs the settings window as two tabs, one for operation and one for skins, and forwards the
 * window's life to them. Opening selects the operation tab, and a click on a tag shows the
 * matching one. The skin tab's event subscriptions are made in Listen and dropped in OnHideWnd, so
 * the two must stay paired.
 */
#include "dance/ui/UI_DanceSetting.h"

#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Tabs count from 1, so index 0 matches neither and OnTagChooseHandle ignores it.
enum Tab { kOperation = 1, kSkins };

}  // namespace

WINDOW(UI_DanceSetting, ui_dance_setting);

void UI_DanceSetting::CreateWnd() {
    PATCHABLE_STATIC(UI_DanceSetting::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_DanceSetting>());
}

void UI_DanceSetting::InitWndOnAwake() {
    PATCHABLE(UI_DanceSetting::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_DanceSetting::OnClickClose));
    WhenClicked(btnCloseCollider, Bind(this, &UI_DanceSetting::OnClickClose));
    mainTag->onChooseHandle.Add(Bind(this, &UI_DanceSetting::OnTagChooseHandle));
}

void UI_DanceSetting::Listen(Listening& on) {
    PATCHABLE(UI_DanceSetting::Listen, on);
    on.Window(UIFlag::ui_adjust_setting, Bind(this, &UI_DanceSetting::OnAdjustSettingClose));
    skinSetting->RegisterMessage();
}

void UI_DanceSetting::OnReadShow() {
    PATCHABLE(UI_DanceSetting::OnReadShow);
    UIPanelBase::OnReadShow();
    mainTag->SetSelectedIndex(kOperation);
    // Called directly so that the tab is filled whether or not selecting the index raises
    // onChooseHandle.
    OnTagChooseHandle(kOperation);
    m_hasValues = true;
}

void UI_DanceSetting::OnHideWnd() {
    PATCHABLE(UI_DanceSetting::OnHideWnd);
    UIPanelBase::OnHideWnd();
    skinSetting->RemoveMessage();
    // The exchange clears the flag as it reads it, so a second hide without a new OnReadShow
    // leaves the operation tab alone.
    if (std::exchange(m_hasValues, false)) operationSetting->Hide();
    skinSetting->Hide();
}

void UI_DanceSetting::OnTagChooseHandle(int index) {
    PATCHABLE(UI_DanceSetting::OnTagChooseHandle, index);
    if (index == kOperation) operationSetting->Show();
    if (index == kSkins) skinSetting->Show();
}

void UI_DanceSetting::OnAdjustSettingClose(UIFlag window, bool shown) {
    PATCHABLE(UI_DanceSetting::OnAdjustSettingClose, window, shown);
    // Reacts to the closing alone, so that the tab shows what may have changed there.
    if (window == UIFlag::ui_adjust_setting && !shown) operationSetting->Show();
}

void UI_DanceSetting::OnClickClose() {
    PATCHABLE(UI_DanceSetting::OnClickClose);
    Close();
}

}  // namespace Modules::UI
