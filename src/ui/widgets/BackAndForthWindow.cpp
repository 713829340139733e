/*
 * Queues a show or hide animation in `m_animToPlay`, which `OnUpdate` starts; the runners'
 * finished events then call the callbacks. A later request replaces one still waiting.
 */
#include "ui/widgets/BackAndForthWindow.h"

#include "engine/reflect/Class.h"
#include "ui/animation/ActionRunner.h"

namespace Common {

REFLECT(BackAndForthWindow);
NAMED_OPERATION(BackAndForthWindow, Show);
NAMED_OPERATION(BackAndForthWindow, Hide);

void BackAndForthWindow::Hide() {
    // Without a hide animation this clears the queue, which also cancels a show that has not
    // started.
    m_animToPlay = m_hideAnim;
    if (!m_hideAnim && m_showAnim) m_showAnim->Stop();
}

void BackAndForthWindow::OnCreate() {
    if (m_showAnim) m_showAnim->OnFinishedAllActionsEvent.Add(Bind(this, [this] { m_onShow(); }));
    if (m_hideAnim) m_hideAnim->OnFinishedAllActionsEvent.Add(Bind(this, [this] { m_onHide(); }));
}

void BackAndForthWindow::OnEnable() {
    if (m_showOnEnable) Show();
}

void BackAndForthWindow::OnDisable() {
    if (m_showAnim) m_showAnim->Stop();
    if (m_hideAnim) m_hideAnim->Stop();
}

void BackAndForthWindow::OnUpdate() {
    // Taken first, since an animation that ends at once may ask for the other one.
    const auto runner = std::exchange(m_animToPlay, nullptr);
    // A runner that could not start is put back and tried again in the next update.
    if (runner && !runner->Run()) m_animToPlay = runner;
}

}  // namespace Common
