/// The club tab of the club's base window: five inner tabs for the club's information, its members, the applications
/// to it, its records and its posts. The window hands it the club's events, and it passes each to the tab concerned.
#pragma once

#include "features/club/ui/DanceClubPanelBase.h"

namespace Common {
class UI_TagManager;
}

namespace Modules::UI {

class UI_DanceBase_ApplyCtrl;
class UI_DanceBase_EventCtrl;
class UI_DanceBase_InfoCtrl;
class UI_DanceBase_MemberCtrl;
class UI_DanceBase_PostCtrl;

class UI_DanceClubBaseCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceClubBaseCtrl, DanceClubPanelBase)

    static constexpr int kInfoTab = 1, kMemberTab = 2, kApplyTab = 3, kEventTab = 4, kPostTab = 5;

    void InitUI() override;
    void ShowUI() override;
    void RefreshUI() override;
    void CloseUI() override;

    void ChangeName(const std::string& name);
    void ChangeAnno(const std::string& anno);
    void RefreshApplyList();
    void RefreshRightPanel();
    void RefreshMemberPanel();
    void RefreshEventPanel();
    void RefreshSign();
    int CurrIndex() const;

private:
    void OnTagChooseHandle(int index);
    void RefreshApplyTagState();

    int currIndex = 0;

    Bound<UI_TagManager> tagManager;
    Bound<Node> OneTagGrid;
    Bound<UI_DanceBase_InfoCtrl> infoCtrl;
    Bound<UI_DanceBase_MemberCtrl> memberCtrl;
    Bound<UI_DanceBase_ApplyCtrl> applyCtrl;
    Bound<UI_DanceBase_EventCtrl> eventCtrl;
    Bound<UI_DanceBase_PostCtrl> postCtrl;
    FIELDS(currIndex, tagManager, OneTagGrid, infoCtrl, memberCtrl, applyCtrl, eventCtrl, postCtrl)
};

}  // namespace Modules::UI
