/// The waiting room's dance settings: how the notes are timed and shown, and which skin they wear.
#pragma once

#include "dance/ui/UI_SkinSetting.h"
#include "features/settings/ui/UI_OperationSetting.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_DanceSetting final : public UIPanelBase {
    REFLECTED(UI_DanceSetting, UIPanelBase)

    static void CreateWnd();

    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnTagChooseHandle(int index);
    void OnAdjustSettingClose(UIFlag window, bool shown);
    void OnClickClose();

    Bound<Node> btnClose;
    Bound<Node> btnCloseCollider;
    Bound<UI_TagManager> mainTag;
    Bound<UI_OperationSetting> operationSetting;
    Bound<UI_SkinSetting> skinSetting;
    FIELDS(btnClose, btnCloseCollider, mainTag, operationSetting, skinSetting)

    bool m_hasValues = false;  // the operation tab has read the stored ones, so it may store its own
};

}  // namespace Modules::UI
