/// Lists the server's lines with their load, and moves the player to another.
#pragma once

#include "features/login/CGameServerInfo.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
// A forward declaration is enough, since this header names the type only as the argument of a
// Bound field.
class UIWrapContentHelper;
}

namespace Modules::UI {

// One row of the list. The current and the chosen line are separate flags of Show, so a row can be
// either, both or neither.
class UI_Cell_SwitchLine final : public Component {
    REFLECTED(UI_Cell_SwitchLine, Component)

    void Show(const Network::CGameServerInfo& line, bool isCurrent, bool isChosen);

    /// Hears the line's number.
    Action<int32_t> OnChoosed;

private:
    void OnCreate() override;

    int32_t LineNumber = 0;

    Bound<Node> spCurrentLine;
    Bound<Node> spChoosed;
    Bound<Label> lblLine;
    Bound<Label> lblState;
    Bound<ProgressBar> bar;
    FIELDS(LineNumber, spCurrentLine, spChoosed, lblLine, lblState, bar)
};

// Rows are filled by index through FillCell, while a choice comes back as a line number through
// OnChoose; the two numbers must not be mixed up.
class UI_SwitchLineWnd final : public UIPanelBase {
    REFLECTED(UI_SwitchLineWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellTemplate();
    void OnLinesArrived();
    void FillCell(UI_Cell_SwitchLine& cell, int index);
    void OnChoose(int32_t line);
    void OnSwitchClick();

    int32_t currentLine = 0;
    int32_t chooseLine = 0;
    // Held by value, so the window owns the entries it shows.
    std::vector<Network::CGameServerInfo> serverLines;
    UITemplateAssetBundleItem cellAsset{"cell_switch_line"};

    Bound<UIWrapContentHelper> warpContent;
    Bound<Node> btnMask;
    Bound<Node> btnSwitch;
    FIELDS(currentLine, chooseLine, serverLines, warpContent, btnMask, btnSwitch)
};

}  // namespace Modules::UI
