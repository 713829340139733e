#include "ui/window/UIPack.h"

#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PanelStack.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/LittleRedPoint.h"

namespace Modules::UI {

UIManager::UIPack::Opening::Opening() {
    PATCHABLE_CONSTRUCTOR(UIManager::UIPack::Opening);
    UIMessageMgr::ShowMsgWait(true);
}

UIManager::UIPack::Opening::~Opening() {
    if (AppInterface::EventModule) UIMessageMgr::ShowMsgWait(false);
}

UIManager::UIPack::UIPack(UIFlag flag) : m_UIFlag(flag) {
    PATCHABLE_CONSTRUCTOR(UIManager::UIPack, flag);
}

Lifeline UIManager::UIPack::BeginOpening() {
    PATCHABLE(UIManager::UIPack::BeginOpening);
    m_opening = std::make_unique<Opening>();
    return m_opening->GetLifeline();
}

void UIManager::UIPack::EndOpening() {
    PATCHABLE(UIManager::UIPack::EndOpening);
    m_opening.reset();
}

Routine UIManager::UIPack::PrepareUI() {
    PATCHABLE_ROUTINE(UIManager::UIPack::PrepareUI);
    if (!m_bundleWnd) {
        m_bundleWnd = MakeOwned<UITemplateAssetBundleItem>(m_UIFlag);
        m_bundleWnd->Load(Bind(this, [this] { m_isLoaded = true; }));
    }
    co_await Until([this] { return m_isLoaded; });
    if (m_bundleWnd->Template) CreateWindow();
}

void UIManager::UIPack::CreateWindow() {
    PATCHABLE(UIManager::UIPack::CreateWindow);
    Node& root = m_bundleWnd->AddToWindowPanel();
    UIWnd = root.GetComponent<UIPanelBase>();
    if (!UIWnd) return root.Destroy();
    // Everything that its showing makes is made now, while it loads, so that its first frame on the screen makes
    // nothing, whichever of its parts it shows.
    Service<PanelStack>().MakeAhead(root);
    // A window that closes itself while it is being created must not stay on the screen.
    if (UIWnd && !m_opening) UIWnd->SetActiveByRoot(false);
}

Routine UIManager::UIPack::Show(UIWndData data) {
    PATCHABLE_ROUTINE(UIManager::UIPack::Show, data);
    m_isEnable = true;
    UIWnd->set_ReadyShow(false);
    UIWnd->SetActiveByRoot(false);
    const bool fullScreen = UIWnd->IsFullScreenUI();
    if (fullScreen) Events().FireNow(this, FullScreenUIEnableEvent::Create(false, UIWnd->UIID()));

    UIWnd->OnShowWnd(data);
    if (!m_isEnable) co_return;
    co_await UIWnd->OnShowWndCoroutine();
    co_await Until([this] { return !UIWnd || UIWnd->ReadyShow(); });

    // Windows of one kind share a depth: among them, the one shown last is on top.
    UIWnd->GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
    UIWnd->SetActiveByRoot(true);
    if (!m_isEnable) co_return;
    UIWnd->OnReadShow();
    co_await NextFrame();

    m_isCovering = fullScreen;
    if (fullScreen) Events().FireNow(this, FullScreenUIEnableRefresh::Create(false));
    LittleRedPointManager::Singleton().Register(dynamic_cast<ILittleRedPointable*>(UIWnd.Get()));
}

void UIManager::UIPack::Hide() {
    PATCHABLE(UIManager::UIPack::Hide);
    EndOpening();
    const Handle<UIPanelBase> window = UIWnd;
    if (!std::exchange(m_isEnable, false) || !window) return;

    m_isHiding = true;
    const bool fullScreen = window->IsFullScreenUI();
    Guarded(EnumName(m_UIFlag), [&] { window->OnHideWnd(); });
    if (window) window->m_showing.End();
    if (fullScreen) Events().FireNow(this, FullScreenUIEnableEvent::Create(true, m_UIFlag));
    // Listeners count these in pairs, so a cancelled opening, which sent none, sends none now.
    if (std::exchange(m_isCovering, false)) Events().FireNow(this, FullScreenUIEnableRefresh::Create(true));
    if (window) window->SetActiveByRoot(false);
    m_isHiding = false;
}

bool UIManager::UIPack::IsHiding() const {
    SCRIPT_CALLABLE(UIManager::UIPack::IsHiding);
    return m_isHiding;
}

void UIManager::UIPack::Destory() {
    PATCHABLE(UIManager::UIPack::Destory);
    Hide();
    if (UIWnd) UIWnd->GetNode().Destroy();
    if (m_bundleWnd) m_bundleWnd->Destroy();
    m_bundleWnd.reset();
}

}  // namespace Modules::UI
