/*
 * Lists the server lines and asks to switch to the chosen one. Opening the window starts two
 * things that may finish in either order: loading the cell template and requesting the lines.
 * Whichever ends last fills the list. The cells report a click through OnChoosed, and the choice
 * stays local until the switch button sends it.
 */
#include "features/login/ui/UI_SwitchLineWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/assets/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ClientLogin.h"
#include "features/login/LoginEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/Crowding.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_Cell_SwitchLine);

void UI_Cell_SwitchLine::OnCreate() {
    PATCHABLE(UI_Cell_SwitchLine::OnCreate);
    // The lambda reads LineNumber at the time of the click, so a cell reused for another line
    // reports the one it shows now.
    WhenClicked(GetNode(), Bind(this, [this] { OnChoosed(LineNumber); }));
}

void UI_Cell_SwitchLine::Show(const Network::CGameServerInfo& line, bool isCurrent, bool isChosen) {
    PATCHABLE(UI_Cell_SwitchLine::Show, line, isCurrent, isChosen);
    LineNumber = line.m_nLine;
    spCurrentLine->SetActive(isCurrent);
    spChoosed->SetActive(isChosen);
    lblLine->SetText(Utility::Text::FormatLocalized("Line {0}", LineNumber + 1));
    ShowCrowding(*bar, *lblState, line.m_nOnlinePlayersNum, line.m_nLimitNum);
}

WINDOW(UI_SwitchLineWnd, ui_switch_line);

void UI_SwitchLineWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_SwitchLineWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_SwitchLineWnd>());
}

void UI_SwitchLineWnd::InitWndOnAwake() {
    PATCHABLE(UI_SwitchLineWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_SwitchLineWnd::Close));
    WhenClicked(btnSwitch, Bind(this, &UI_SwitchLineWnd::OnSwitchClick));
}

void UI_SwitchLineWnd::Listen(Listening& on) {
    PATCHABLE(UI_SwitchLineWnd::Listen, on);
    on.Event<GetServerLinesInfoResEventArgs>(Bind(this, &UI_SwitchLineWnd::OnLinesArrived));
}

void UI_SwitchLineWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_SwitchLineWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The template is needed only once; a list that already has its cells skips the load and just
    // waits for fresh lines.
    if (!warpContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_SwitchLineWnd::OnCellTemplate));
    Clients().CLogin().GetServerLinesInfo();
}

void UI_SwitchLineWnd::OnHideWnd() {
    PATCHABLE(UI_SwitchLineWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    cellAsset.Destroy();
}

void UI_SwitchLineWnd::OnCellTemplate() {
    PATCHABLE(UI_SwitchLineWnd::OnCellTemplate);
    // The load can end without a template, and then the list stays unprepared.
    if (!cellAsset.Template) return;
    warpContent->PrepareCell(cellAsset.Template->Root());
    warpContent->FillWith<UI_Cell_SwitchLine>(Bind(this, &UI_SwitchLineWnd::FillCell));
    // If the lines have not arrived yet this shows zero items, and OnLinesArrived shows them
    // later.
    warpContent->ShowItems(serverLines.size());
}

void UI_SwitchLineWnd::OnLinesArrived() {
    PATCHABLE(UI_SwitchLineWnd::OnLinesArrived);
    // New data resets the choice to the current line, dropping a selection not yet sent.
    currentLine = chooseLine = Clients().CLogin().CurrentLine();
    serverLines = Clients().CLogin().ServerLines();
    // Before the cells are prepared the lines are only stored; OnCellTemplate shows them.
    if (warpContent->WasInitPrefab()) warpContent->ShowItems(serverLines.size());
}

void UI_SwitchLineWnd::FillCell(UI_Cell_SwitchLine& cell, int index) {
    PATCHABLE(UI_SwitchLineWnd::FillCell, cell, index);
    // The index is a position in the list, while current and chosen are compared by m_nLine, so
    // the order of the lines does not matter. An index out of range makes at() throw.
    const Network::CGameServerInfo& line = serverLines.at(index);
    cell.OnChoosed = Bind(this, &UI_SwitchLineWnd::OnChoose);
    cell.Show(line, line.m_nLine == currentLine, line.m_nLine == chooseLine);
}

void UI_SwitchLineWnd::OnChoose(int32_t line) {
    PATCHABLE(UI_SwitchLineWnd::OnChoose, line);
    chooseLine = line;
    // All cells are refreshed because the mark must leave the old line as well as appear on the
    // new one.
    warpContent->UpdateAllItem();
}

void UI_SwitchLineWnd::OnSwitchClick() {
    PATCHABLE(UI_SwitchLineWnd::OnSwitchClick);
    // Switching to the line the player is already on gets a tip, and no message is sent.
    if (chooseLine == currentLine) return UIMessageMgr::ShowMessageTips(Localize("已在此线路中"));
    Clients().CLogin().SendMsgSwitchLine(chooseLine);
}

}  // namespace Modules::UI
