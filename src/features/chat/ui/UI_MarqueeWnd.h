/// The strip that scrolls administrators' announcements from right to left, one after another, opening for the first
/// and closing after the last. It is one of the message windows, so it lives as long as the window system.
#pragma once

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/reflect/Bound.h"
#include "engine/scene/Component.h"
#include "features/chat/ChatRecords.h"

namespace Engine {
class HeightTween;
class Label;
class Panel;
class PositionTween;
}  // namespace Engine

namespace Modules::Event {
struct IsOpenMarqueeEventArgs;
}

namespace Modules::UI {

class UI_MarqueeWnd final : public Component {
    REFLECTED(UI_MarqueeWnd, Component)

    /// Scrolls this announcement now.
    void ShowUI(const Client::ChatInfo& info);
    /// Closes the strip.
    void HideUI();
    bool IsDisplaying() const;

    /// Pixels a second.
    float oneSecondMovePixel = 100;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnMarqueeInfo();
    void OnChangeMarqueeActive(const Event::IsOpenMarqueeEventArgs& event);
    void OnCleanMarquee();
    void OnDisplayFinished();
    void OnMoveToFinished();
    void OnHideFinished();
    /// Back where the layout put it, with no move running.
    void StopMove();

    Bound<Node> root;
    Bound<Label> lblContent;
    Bound<Panel> panel;
    /// Opens and closes the strip's background.
    Bound<HeightTween> thSpBG;
    FIELDS(oneSecondMovePixel, root, lblContent, panel, thSpBG)

    Handle<Panel> rootPanel;
    float panelWidth = 0;
    Vec3 m_labelHome{0};
    Handle<PositionTween> tweenMoveTo;
    bool isDisplaying = false;
    /// The next announcement, once its glyphs are all on the glyph sheet.
    Client::ChatInfoPtr m_drawnAhead;
    // Made once: the strip opens, scrolls and closes during dance rounds, whose quiet frames allocate nothing.
    Action<> m_onDisplayFinished;
    Action<> m_onMoveToFinished;
    Action<> m_onHideFinished;
};

}  // namespace Modules::UI
