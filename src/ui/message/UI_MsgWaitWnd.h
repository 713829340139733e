/// The counted wait mask, which keeps touches out while requests are under way, and the invisible empty mask.
#pragma once

#include "engine/scene/Node.h"
#include "ui/message/MessageEvents.h"

namespace Modules::UI {

class UI_MsgWaitWnd final : public Component {
    REFLECTED(UI_MsgWaitWnd, Component)

    /// After this many seconds of uninterrupted waiting, the connection counts as lost.
    static constexpr float AutoBreakTime = 20.0f;

    bool Showing() const;

    Action<> onClickEmptyMask;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowHandle(const ShowMessageWaitEventArgs& event);
    void ShowEmptyMask(const ShowEmptyMaskEventArgs& event);
    void ShowOne();
    void HideOne();
    void HideImmediateHandle();

    Bound<Node> m_ObjRoot;
    Bound<Node> spRoot;
    Bound<Node> m_EmptyMask;
    Bound<Node> m_BoxEmpty;
    int32_t m_Count = 0;
    float m_timer = AutoBreakTime;
    float beginTime = 0;  // seconds since the last raise, while the spinner is hidden
    FIELDS(m_ObjRoot, spRoot, m_EmptyMask, m_BoxEmpty, m_Count, m_timer, beginTime, onClickEmptyMask)
};

}  // namespace Modules::UI
