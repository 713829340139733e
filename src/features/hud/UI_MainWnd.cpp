/*
 * Runs the main screen: it fills the chat, top and top-right panels on the first showing and
 * refreshes the survey strip on each showing and whenever a survey is added. While the rank or
 * photo window is up its areas are hidden, and they return when that window closes. Both
 * directions end in `SetAreasState`, so an area that should follow them belongs there.
 */
#include "features/hud/UI_MainWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/function/ClientFunctionTips.h"
#include "features/function/FunctionEvents.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDSurveyPanel.h"
#include "features/hud/HUDTopMenu.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_MainWnd, ui_main);

namespace {

// False as well when there is no main window, or when the window under that flag is of another
// type.
bool HasLoaded() {
    const auto main = UIManager::GetUIWnd(UIFlag::ui_main);
    const auto* wnd = main ? dynamic_cast<const UI_MainWnd*>(&*main) : nullptr;
    return wnd && wnd->IsLoadComplete;
}

// Runs during static initialisation, so the question has its answer before a main screen exists.
// The comma expression is there to make the call.
const bool kLoaded = (Client::AnswerIsMainScreenLoaded(HasLoaded), true);

}  // namespace

void UI_MainWnd::Listen(Listening& on) {
    PATCHABLE(UI_MainWnd::Listen, on);
    on.Window(UIFlag::ui_rank, Bind(this, &UI_MainWnd::OnRankWndChangeShow));
    on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_MainWnd::OnPhotoGraphWndChangeShow));
    on.Event<Event::OnNewSurveyAddedEventArgs>(Bind(this, &UI_MainWnd::ShowSurveys));
}

void UI_MainWnd::OnReadShow() {
    PATCHABLE(UI_MainWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    InitPanel();
    ShowSurveys();
}

void UI_MainWnd::InitPanel() {
    PATCHABLE(UI_MainWnd::InitPanel);
    // `exchange` returns the old value: false the first time, which lets the panels be made, and
    // true on later showings, which would otherwise add them twice.
    if (std::exchange(m_hasPanels, true)) return;
    m_chatPanel = Clients().CHUD().AddPanel("ui_main_chat", *ChatRoot);
    TopPanel->Init();
    m_objTopRightPanel = Clients().CHUD().AddPanel("ui_main_top_right", *TopRightRoot);
}

void UI_MainWnd::ShowSurveys() {
    PATCHABLE(UI_MainWnd::ShowSurveys);
    // The strip is switched on before `Init`, and `Init` is skipped when no survey is on offer.
    const bool isOffered = !Clients().CFuncTip().Show().empty();
    SurveyPanel->GetNode().SetActive(isOffered);
    if (isOffered) SurveyPanel->Init();
}

void UI_MainWnd::OnRankWndChangeShow(UIFlag flag, bool isShow) {
    PATCHABLE(UI_MainWnd::OnRankWndChangeShow, flag, isShow);
    isShow ? Hide() : Show();
}

void UI_MainWnd::OnPhotoGraphWndChangeShow(UIFlag flag, bool isShow) {
    PATCHABLE(UI_MainWnd::OnPhotoGraphWndChangeShow, flag, isShow);
    isShow ? Hide() : Show();
}

void UI_MainWnd::Hide() {
    PATCHABLE(UI_MainWnd::Hide);
    SetAreasState(false);
}

void UI_MainWnd::Show() {
    PATCHABLE(UI_MainWnd::Show);
    SetAreasState(true);
}

void UI_MainWnd::SetAreasState(bool state) {
    PATCHABLE(UI_MainWnd::SetAreasState, state);
    for (const Bound<Node>& root : {LeftRoot, OtherRoot, TopRightRoot, BottomRightRoot}) root->SetActive(state);
    // Chat and top right are made by `AddPanel` and may be null, hence the checks. The top panel
    // takes the state through its own `SetState`.
    if (m_chatPanel) m_chatPanel->SetActive(state);
    SetTopPanelState(state);
    SetTopRightPanelState(state);
}

void UI_MainWnd::SetTopPanelState(bool state) {
    PATCHABLE(UI_MainWnd::SetTopPanelState, state);
    TopPanel->SetState(state);
}

void UI_MainWnd::SetTopRightPanelState(bool state) {
    PATCHABLE(UI_MainWnd::SetTopRightPanelState, state);
    if (m_objTopRightPanel) m_objTopRightPanel->SetActive(state);
}

}  // namespace Modules::UI
