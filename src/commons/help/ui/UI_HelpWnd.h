/// The text that a feature's "?" button shows.
#pragma once

#include "data/tables/Config_t_help.h"
#include "engine/ui/Label.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

class UI_HelpWnd final : public OpenedWith<HelpType> {
    REFLECTED(UI_HelpWnd, OpenedWith<HelpType>)

    static void CreateWnd(HelpType type);

    // A null `type` counts as `HelpType::None`; the lookup still runs and the label is set either
    // way.
    void OnShow(const HelpType* type) override;
    void OnReadShow() override;

private:
    // Ties `btnClose` and `mask` to the same `Close`, so a click on either ends the window.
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
