/// The clubs for a player who is in none: a page of all clubs or the player's own applications, a search by club id,
/// quick joining, and the way to found a club.
#pragma once

#include "features/club/ClientDanceClub.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class CommonSlideInPage;
class EffectCtrl;
class UIWrapContentHelper;
}  // namespace Common

namespace Engine {
class Label;
class TextInput;
class Toggle;
}  // namespace Engine

namespace Modules::UI {

/// One club of the list, with the buttons to apply, to withdraw and to see its card.
class UI_Cell_DanceClubList final : public Component {
    REFLECTED(UI_Cell_DanceClubList, Component)

    void ShowUI(const DanceTroupeListInfoPtr& info);
    void HideUI();
    void SetBtnState(bool canApply);
    void ApplyRes(uint32_t clubId);
    void CancelApplyRes(uint32_t clubId);
    /// The club shown; 0 for none.
    uint32_t ClubId() const;

private:
    void OnDestroy() override;
    void InitRank(uint32_t rank);
    void OnApplyClick();
    void OnInfoClick();
    void OnCancelApplyClick();

    DanceTroupeListInfoPtr _info;
    uint32_t currMaxMember = 0;
    bool isInit = false;
    Handle<Node> rankObj, no1Obj, no2Obj, no3Obj;

    Bound<Label> labRank, labClubName, labLevel, labPopleNum, labChiefName, labApplyLevel;
    Bound<Node> btnApply, btnInfo, btnCancelApply;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(currMaxMember, isInit, labRank, labClubName, labLevel, labPopleNum, labChiefName, labApplyLevel, btnApply,
           btnInfo, btnCancelApply, effectCtrl)
};

class UI_DanceClubListWnd final : public UIPanelBase {
    REFLECTED(UI_DanceClubListWnd, UIPanelBase)

    static void CreateWnd();

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShowWnd(const UIWndData& data) override;

    void OnSlideInPageFinish(int page);
    void OnToggleAllChange();
    void OnRefreshDanceClubList(const Event::RefreshDanceClubListEventArgs& event);
    void OnApplyDanceClub(const Event::ApplyDanceClubEventArgs& event);
    void OnCancelApplyDanceClub(const Event::CancelApplyDanceClubEventArgs& event);
    void RefreshCellBtn(uint32_t clubId, bool isApply);
    void OnJoinDanceTroupeSuccess();
    void OnCreateDanceClub();
    void OnFindClick();
    void OnQuickJoinClick();
    void OnCreateDanceClubClick();
    void OnInitializeItem(UI_Cell_DanceClubList& cell, int index);
    void OnCloseClick();

    std::vector<DanceTroupeListInfoPtr> currList;
    int currRequestPage = 0;

    Bound<Node> btnClose, btnCreateDanceClub, btnFind, btnQuickJoin;
    Bound<TextInput> inputFindDanceClub;
    Bound<Toggle> toggleAll;
    Bound<UIWrapContentHelper> wrapContentHelp;
    /// Why the list has no row: there is no club yet, or the player has applied to none.
    Bound<Label> labNoClub;
    Bound<CommonSlideInPage> commSlideInPage;
    FIELDS(currRequestPage, btnClose, btnCreateDanceClub, btnFind, btnQuickJoin, inputFindDanceClub, toggleAll,
           wrapContentHelp, labNoClub, commSlideInPage)
};

}  // namespace Modules::UI
