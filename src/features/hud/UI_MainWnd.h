/// The main screen, which frames the capital.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class HUDSurveyPanel;
class HUDTopMenu;

class UI_MainWnd final : public UIPanelBase {
    REFLECTED(UI_MainWnd, UIPanelBase)

    void OnReadShow() override;

    /// These clear the screen for a window that shows the scene, and bring everything back.
    void Hide();
    void Show();
    void SetTopPanelState(bool state);
    void SetTopRightPanelState(bool state);

    /// Set by the layout. Tips wait for a main screen that has it.
    bool IsLoadComplete = false;

private:
    void Listen(Listening& on) override;

    void InitPanel();
    void SetAreasState(bool state);
    /// The strip of the questionnaires on offer stands while there is one, each a button that opens its page.
    void ShowSurveys();
    void OnRankWndChangeShow(UIFlag flag, bool isShow);
    void OnPhotoGraphWndChangeShow(UIFlag flag, bool isShow);

    Bound<Node> ChatRoot, LeftRoot, TopRoot, TopRightRoot, BottomRightRoot, OtherRoot;
    Bound<HUDTopMenu> TopPanel;
    Bound<HUDSurveyPanel> SurveyPanel;
    Handle<Node> m_objTopRightPanel;
    /// The chat panel, which the chat feature's template makes.
    Handle<Node> m_chatPanel;
    bool m_hasPanels = false;
    FIELDS(IsLoadComplete, ChatRoot, LeftRoot, TopRoot, TopRightRoot, BottomRightRoot, OtherRoot, TopPanel, SurveyPanel)
};

}  // namespace Modules::UI
