/// The applications tab of the club tab, for members who may answer them: the applicants with their levels, when they
/// applied, who invited them, and the buttons to let them in or turn them away, one by one or all at once.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "features/club/DanceClubRecords.h"
#include "features/club/ui/DanceClubPanelBase.h"

namespace Common {
class UIWrapContentEyHelper;
}

namespace Engine {
class Label;
}

namespace Modules::UI {

class UI_AvatarIcon;
class UI_VipLevel;

class UI_CellApply final : public Component {
    REFLECTED(UI_CellApply, Component)

    void ShowUI(const DanceTroupeApplyInfoPtr& apply);
    void HideUI();

private:
    void OnAgreeClick();
    void OnRefuseClick();
    void OnClickOpenPlayerInfo(uint32_t roleId);

    DanceTroupeApplyInfoPtr applyInfo;
    Handle<UI_VipLevel> vipLevel;
    /// Where the layout put the level, beside the badge.
    std::optional<Engine::Vec3> levelPlace;
    bool isInit = false;

    Bound<UI_AvatarIcon> iconCtrl;
    Bound<Label> labName, labLevel, labApplyTime, labOnline, labInviterName;
    Bound<Node> vipLevelParent, inviterRoot, btnAgree, btnRefuse;
    FIELDS(isInit, iconCtrl, labName, labLevel, labApplyTime, labOnline, labInviterName, vipLevelParent, inviterRoot,
           btnAgree, btnRefuse)
};

class UI_DanceBase_ApplyCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceBase_ApplyCtrl, DanceClubPanelBase)

    void InitUI() override;
    void ShowUI() override;
    void RefreshUI() override;

private:
    void OnInitializeItem(UI_CellApply& cell, int index);
    void OnApplySetClick();
    void OnRefreshClick();
    void OnAllAgreeClick();
    void OnAllRefuseClick();

    std::vector<DanceTroupeApplyInfoPtr> applyList;

    Bound<UIWrapContentEyHelper> wrapContent;
    Bound<Node> btnApplySet, btnRefresh, btnAllAgree, btnAllRefuse;
    FIELDS(wrapContent, btnApplySet, btnRefresh, btnAllAgree, btnAllRefuse)
};

}  // namespace Modules::UI
