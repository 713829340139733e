/// The text that a feature's "?" button shows.
#pragma once

#include "data/tables/Config_t_help.h"
#include "engine/ui/Label.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// Presents a help text in a label and a scroll view, with a mask, a close button and a scale tween
// beside them. Callers go through the static `CreateWnd` with a `HelpType`; `m_type` is `None`
// until one is set.
class UI_HelpWnd final : public UIPanelBase {
    REFLECTED(UI_HelpWnd, UIPanelBase)

    static void CreateWnd(HelpType type);

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;

private:
    void InitWndOnAwake() override;

    Bound<Node> btnClose;
    Bound<Node> mask;
    Bound<Label> labContent;
    Bound<ScrollView> scrollView;
    Bound<ScaleTween> tweenScale;
    FIELDS(btnClose, mask, labContent, scrollView, tweenScale)

    HelpType m_type = HelpType::None;
};

}  // namespace Modules::UI
