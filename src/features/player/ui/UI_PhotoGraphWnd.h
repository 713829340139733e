/// Photo mode of the social scenes: taps on the scene are ignored, name plates can be hidden, and the shutter takes
/// the scene camera's picture to the share window.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Common {
class UICheckBox;
}

namespace Modules::UI {

class UI_PhotoGraphWnd final : public UIPanelBase {
    REFLECTED(UI_PhotoGraphWnd, UIPanelBase)

    static void CreateWnd();
    /// From the showing of photo mode to its hiding.
    static bool IsPhotoGraph();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void OnBillboardChange();
    void OnClickShutter();

    static inline bool isPhotoGraph = false;

    Bound<Node> btnClose, btnShutter;
    Bound<UICheckBox> billboardCheckBox;
    FIELDS(btnClose, btnShutter, billboardCheckBox)
};

}  // namespace Modules::UI
