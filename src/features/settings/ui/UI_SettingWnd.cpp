/*
 * Opens the settings window and refreshes a tab's content when that tab is chosen. The window
 * holds no setting values; each tab component reads its own in Show.
 */
#include "features/settings/ui/UI_SettingWnd.h"

#include "commons/hud/HUDFunctions.h"
#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// These must match the indices that tagManager passes to OnTagChooseHandle, which start at 1.
enum Tab { kBasic = 1, kDisplay, kSound, kSocial };

}  // namespace

WINDOW(UI_SettingWnd, ui_setting);

namespace {

// Built during static initialisation, so it hands over CreateWnd as a function and opens nothing
// yet.
const HUDEntry kEntry = HUDEntry::Of(HUDIconEnum::hud_menu_setting, {.open = UI_SettingWnd::CreateWnd});

}  // namespace

void UI_SettingWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_SettingWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_SettingWnd>());
}

void UI_SettingWnd::InitWndOnAwake() {
    PATCHABLE(UI_SettingWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_SettingWnd::Close));
    tagManager->onChooseHandle.Add(Bind(this, &UI_SettingWnd::OnTagChooseHandle));
}

void UI_SettingWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_SettingWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The basic tab is filled by a direct call as well, so its content does not depend on
    // SetSelectedIndex raising onChooseHandle.
    tagManager->SetSelectedIndex(kBasic);
    basic->Show();
}

void UI_SettingWnd::OnReadShow() {
    PATCHABLE(UI_SettingWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    basic->Show();
}

void UI_SettingWnd::OnTagChooseHandle(int index) {
    PATCHABLE(UI_SettingWnd::OnTagChooseHandle, index);
    // An index outside the four tabs is ignored.
    switch (index) {
        case kBasic: return basic->Show();
        case kDisplay: return display->Show();
        case kSound: return sound->Show();
        case kSocial: return social->Show();
    }
}

}  // namespace Modules::UI
