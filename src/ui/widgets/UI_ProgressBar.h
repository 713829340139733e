/// A bar that glides up to a percentage, never back, and tells when it is full.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class ProgressBar;
}

namespace Common {

class UI_ProgressBar : public Component {
    REFLECTED(UI_ProgressBar, Component)

    static constexpr float MaxPercent = 100;

    /// Starts again from 0 once the bar has been full.
    void SetPercent(float percent);
    void ResetPercent();

    Handle<ProgressBar> m_Slider;  ///< By default the one on this node.
    float m_Speed = 50;            ///< Hundredths of a glide per second. The glide to the end goes at 100.
    Action<> onFinish;
    FIELDS(m_Slider, m_Speed)

private:
    void OnUpdate() override;
    ProgressBar& Bar();

    // Shares of the bar, from 0 to 1.
    float m_TargetPercent = 0;
    float m_BeginPercent = 0;
    float m_Factor = 0;
    float tempSpeed = 0;
    bool m_WasPlay = false;
};

}  // namespace Common
