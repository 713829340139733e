/// One short text that grows in and goes away by itself. A new tip replaces the one that is shown.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/message/MessageEvents.h"

namespace Modules::UI {

class UI_Message_TipsWnd final : public Component {
    REFLECTED(UI_Message_TipsWnd, Component)

    void ShowTips(const std::string& text);
    void OnShowTipsById(const std::string& text);
    void OnHideTips();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnShowTips(const ShowMessageTipsEventArgs& event);
    void OnShowFinish();
    void Place();

    Bound<Node> m_BG;
    Bound<Label> m_Conent;
    float m_ShowDuration = 2;  // seconds, once it has grown in
    Handle<Node> m_BuyRoot;
    Handle<Node> levelUpObj;
    FIELDS(m_BG, m_Conent, m_ShowDuration, m_BuyRoot, levelUpObj)

    Vec3 m_Home{0};  // where the layout puts the tip
    Handle<ScaleTween> m_TsBG;
    RoutineHandle m_ShowTimer;
    /// The tip has grown in, and stands where it is placed.
    bool m_grown = false;
};

}  // namespace Modules::UI
