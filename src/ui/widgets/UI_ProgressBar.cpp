/*
 * Glides a slider from its present value to a target share. SetPercent fixes both ends and the
 * speed, OnUpdate moves the bar, and m_WasPlay marks a run that has not yet reached the end.
 */
#include "ui/widgets/UI_ProgressBar.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"

namespace Common {

REFLECT(UI_ProgressBar);

void UI_ProgressBar::SetPercent(float percent) {
    if (!m_WasPlay) {
        ResetPercent();
        m_WasPlay = true;
    }
    const float target = std::min(percent, MaxPercent) / MaxPercent;
    if (target <= m_TargetPercent) return;
    m_TargetPercent = target;
    m_BeginPercent = Bar().Value();
    m_Factor = 0;
    tempSpeed = target >= 1 ? MaxPercent : m_Speed;
}

void UI_ProgressBar::ResetPercent() {
    Bar().SetValue(0);
    m_TargetPercent = m_BeginPercent = m_Factor = 0;
    m_WasPlay = false;
}

void UI_ProgressBar::OnUpdate() {
    if (!m_WasPlay) return;
    // Speed sets the time, not the distance: at 50, each glide takes 100 / 50 = 2 seconds.
    m_Factor = Clamp01(m_Factor + Time::Delta() * tempSpeed / MaxPercent);
    Bar().SetValue(std::lerp(m_BeginPercent, m_TargetPercent, m_Factor));
    if (Bar().Value() < 1) return;
    // Cleared before the callback, so a SetPercent made inside onFinish starts a new run.
    m_WasPlay = false;
    onFinish();
}

ProgressBar& UI_ProgressBar::Bar() {
    if (!m_Slider) m_Slider = GetNode().GetComponent<ProgressBar>();
    return *m_Slider;
}

}  // namespace Common
