/// The two choices beside a kinfolk of another player: visit, or chat.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_KinfolkBtnWnd final : public UIPanelBase {
    REFLECTED(UI_KinfolkBtnWnd, UIPanelBase)

    NAMED_MEMBER_ENUM(KinfolkBtnType, int32_t, OpenHome, Chat);

    /// `choose` hears the choice, once; closing without one calls nothing.
    static void CreateWnd(Action<int> choose, Vec3 worldPosition);

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;
    void Choose(KinfolkBtnType choice);

    static inline Action<int> s_choose;
    static inline Vec3 s_position{};

    Bound<Node> btnRoot, btnClose, btnOpenHome, btnChat;
    FIELDS(btnRoot, btnClose, btnOpenHome, btnChat)
};

}  // namespace Modules::UI
