#include "features/chat/ui/UI_MarqueeWnd.h"

#include <algorithm>
#include <cmath>

#include "commons/chat/MarqueeEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ClientChat.h"
#include "net/ConnectionEvents.h"

namespace Modules::UI {
namespace {

/// The glyphs of the next announcement are drawn ahead, so that the frame in which it sets off draws none: some fifty
/// drawn in that frame took a millisecond. They are spread over the time left until then, the strip's opening or the
/// rest of the scroll before, one a frame at least and never more than this.
constexpr size_t kMostGlyphsAheadPerFrame = 4;
/// In counting the frames left, in seconds.
constexpr float kShortestFrame = 1.0f / 240;

float SecondsLeft(const Tweener& tween) {
    return tween.IsEnabled() ? (1 - tween.Factor()) * tween.duration : 0;
}

/// Enough to draw what the label lacks of the text in the frames left.
size_t GlyphsAheadThisFrame(const Label& label, std::string_view text, float secondsLeft) {
    const float frames = std::max(1.0f, std::floor(secondsLeft / std::max(Time::RealDelta(), kShortestFrame)));
    const auto even = static_cast<size_t>(std::ceil(static_cast<float>(label.GlyphsToDrawAhead(text)) / frames));
    return std::clamp<size_t>(even, 1, kMostGlyphsAheadPerFrame);
}

}  // namespace

REFLECT(UI_MarqueeWnd);

void UI_MarqueeWnd::OnCreate() {
    PATCHABLE(UI_MarqueeWnd::OnCreate);
    m_onDisplayFinished = Bind(this, &UI_MarqueeWnd::OnDisplayFinished);
    m_onMoveToFinished = Bind(this, &UI_MarqueeWnd::OnMoveToFinished);
    m_onHideFinished = Bind(this, &UI_MarqueeWnd::OnHideFinished);
    Events().Subscribe<ShowMarqueeEventArgs>(Bind(this, &UI_MarqueeWnd::OnMarqueeInfo));
    Events().Subscribe(Bind(this, &UI_MarqueeWnd::OnChangeMarqueeActive));
    Events().Subscribe<CleanMarqueeEventArgs>(Bind(this, &UI_MarqueeWnd::OnCleanMarquee));
}

void UI_MarqueeWnd::OnFirstFrame() {
    PATCHABLE(UI_MarqueeWnd::OnFirstFrame);
    rootPanel = root->GetComponent<Panel>();
    panelWidth = panel->ClipSize().x;
    m_labelHome = lblContent->GetNode().LocalPosition();
    root->SetActive(false);
}

// While the strip opens, and while one announcement scrolls, the glyphs of the next are drawn a few a frame.
void UI_MarqueeWnd::OnUpdate() {
    PATCHABLE(UI_MarqueeWnd::OnUpdate);
    if (!isDisplaying) return;
    const Client::ChatInfoPtr next = Clients().CChat().NextAdminInfo();
    if (!next || next == m_drawnAhead) return;
    const bool scrolls = tweenMoveTo && tweenMoveTo->IsEnabled();
    const float secondsLeft = scrolls ? SecondsLeft(*tweenMoveTo) : SecondsLeft(*thSpBG);
    const size_t most = GlyphsAheadThisFrame(*lblContent, next->Content, secondsLeft);
    if (lblContent->DrawGlyphsAhead(next->Content, most) == 0) m_drawnAhead = next;
}

bool UI_MarqueeWnd::IsDisplaying() const {
    SCRIPT_CALLABLE(UI_MarqueeWnd::IsDisplaying);
    return isDisplaying;
}

void UI_MarqueeWnd::OnMarqueeInfo() {
    PATCHABLE(UI_MarqueeWnd::OnMarqueeInfo);
    if (isDisplaying) return;
    root->SetActive(true);
    StopMove();
    isDisplaying = true;
    thSpBG->onFinish.Set(m_onDisplayFinished);
    thSpBG->SetEnabled(false);
    thSpBG->SetValue(thSpBG->from);
    thSpBG->Sample(0);
    thSpBG->PlayForward();
}

void UI_MarqueeWnd::OnDisplayFinished() {
    PATCHABLE(UI_MarqueeWnd::OnDisplayFinished);
    if (const Client::ChatInfoPtr info = Clients().CChat().GetOneAdminInfo()) return ShowUI(*info);
    HideUI();
}

void UI_MarqueeWnd::ShowUI(const Client::ChatInfo& info) {
    PATCHABLE(UI_MarqueeWnd::ShowUI, info);
    lblContent->SetText(info.Content);
    const float distance = panelWidth + lblContent->Size().x;
    StopMove();
    tweenMoveTo =
        PositionTween::Begin(lblContent->GetNode(), distance / oneSecondMovePixel, m_labelHome - Vec3(distance, 0, 0));
    tweenMoveTo->onFinish.Set(m_onMoveToFinished);
}

void UI_MarqueeWnd::OnMoveToFinished() {
    PATCHABLE(UI_MarqueeWnd::OnMoveToFinished);
    OnDisplayFinished();
}

void UI_MarqueeWnd::StopMove() {
    PATCHABLE(UI_MarqueeWnd::StopMove);
    if (tweenMoveTo) {
        tweenMoveTo->onFinish.Clear();
        tweenMoveTo->SetEnabled(false);
    }
    lblContent->GetNode().SetLocalPosition(m_labelHome);
}

void UI_MarqueeWnd::HideUI() {
    PATCHABLE(UI_MarqueeWnd::HideUI);
    isDisplaying = false;
    thSpBG->onFinish.Set(m_onHideFinished);
    thSpBG->PlayReverse();
}

void UI_MarqueeWnd::OnHideFinished() {
    PATCHABLE(UI_MarqueeWnd::OnHideFinished);
    root->SetActive(false);
}

void UI_MarqueeWnd::OnChangeMarqueeActive(const Event::IsOpenMarqueeEventArgs& event) {
    PATCHABLE(UI_MarqueeWnd::OnChangeMarqueeActive, event);
    // Only what shows changes: a sequence goes on scrolling unseen.
    if (rootPanel) rootPanel->SetAlpha(event.IsOpenMarquee ? 1 : 0);
}

void UI_MarqueeWnd::OnCleanMarquee() {
    PATCHABLE(UI_MarqueeWnd::OnCleanMarquee);
    if (!isDisplaying) return;
    StopMove();
    HideUI();
}

}  // namespace Modules::UI
