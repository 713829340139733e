/// The settings window with its four tabs.
#pragma once

#include "features/settings/ui/UI_Setting_Basic.h"
#include "features/settings/ui/UI_Setting_Display.h"
#include "features/settings/ui/UI_Setting_Social.h"
#include "features/settings/ui/UI_Setting_Sound.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// Each tab is a bound component with its own Show, so a new tab needs a field here, an entry in
// FIELDS and a case in OnTagChooseHandle.
class UI_SettingWnd final : public UIPanelBase {
    REFLECTED(UI_SettingWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    // Refreshes the basic tab only, and leaves the selected tab as it is.
    void OnReadShow() override;

private:
    void InitWndOnAwake() override;
    // Takes the tab's index, from 1 to 4.
    void OnTagChooseHandle(int index);

    Bound<Node> btnMask;
    Bound<UI_TagManager> tagManager;
    Bound<UI_Setting_Basic> basic;
    Bound<UI_Setting_Display> display;
    Bound<UI_Setting_Sound> sound;
    Bound<UI_Setting_Social> social;
    FIELDS(btnMask, tagManager, basic, display, sound, social)
};

}  // namespace Modules::UI
