#include "ui/message/UI_Message_TipsWnd.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"

namespace Modules::UI {
namespace {

constexpr Vec3 kSquashed{1, 0.001f, 1};
constexpr float kGrowSeconds = 0.2f;

}  // namespace

REFLECT(UI_Message_TipsWnd);

void UI_Message_TipsWnd::OnCreate() {
    PATCHABLE(UI_Message_TipsWnd::OnCreate);
    for (const Handle<Node>& group : {Handle<Node>(m_BG), m_BuyRoot, levelUpObj}) {
        if (group) group->SetActive(false);
    }
    Events().Subscribe(Bind(this, &UI_Message_TipsWnd::OnShowTips));
}

void UI_Message_TipsWnd::OnShowTips(const ShowMessageTipsEventArgs& event) {
    PATCHABLE(UI_Message_TipsWnd::OnShowTips, event);
    ShowTips(event.Content);
}

void UI_Message_TipsWnd::OnShowTipsById(const std::string& text) {
    PATCHABLE(UI_Message_TipsWnd::OnShowTipsById, text);
    ShowTips(text);
}

void UI_Message_TipsWnd::ShowTips(const std::string& text) {
    PATCHABLE(UI_Message_TipsWnd::ShowTips, text);
    m_ShowTimer.Stop();
    m_Conent->SetText(text);
    m_BG->SetLocalScale(kSquashed);
    m_BG->SetActive(true);
    m_TsBG = ScaleTween::Begin(*m_BG, kGrowSeconds, Vec3(1));
    m_TsBG->onFinish.Set(Bind(this, &UI_Message_TipsWnd::OnShowFinish));
}

// Not a `TimerManager` timer: a restart removes those, and the tip that explains the restart would stay for ever.
void UI_Message_TipsWnd::OnShowFinish() {
    PATCHABLE(UI_Message_TipsWnd::OnShowFinish);
    m_ShowTimer.Stop();
    m_ShowTimer = CallAfter(m_ShowDuration, Bind(this, &UI_Message_TipsWnd::OnHideTips));
}

void UI_Message_TipsWnd::OnHideTips() {
    PATCHABLE(UI_Message_TipsWnd::OnHideTips);
    m_ShowTimer.Stop();
    m_BG->SetActive(false);
}

}  // namespace Modules::UI
