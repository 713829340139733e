/// Plays the animations that show and hide a part of a window, and tells when they end.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace UIAnimation::Actions {
class ActionRunner;
}

namespace Common {

class BackAndForthWindow : public Component {
    REFLECTED(BackAndForthWindow, Component)

    // Each starts as soon as its runner can.
    void Show() { m_animToPlay = m_showAnim; }
    /// Without a hide animation, this stops the show animation.
    void Hide();

    void set_OnShow(Action<> callback) { m_onShow = std::move(callback); }
    void set_OnHide(Action<> callback) { m_onHide = std::move(callback); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Handle<UIAnimation::Actions::ActionRunner> m_showAnim, m_hideAnim, m_animToPlay;
    bool m_showOnEnable = true;
    Action<> m_onShow, m_onHide;

    FIELDS(m_showAnim, m_hideAnim, m_showOnEnable)
};

}  // namespace Common
