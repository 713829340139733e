/// The leader hands the club over to another member, chosen from a list of the members.
#pragma once

#include "features/club/DanceClubViews.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class UIWrapContentHelper;
}

namespace Modules::UI {

class UI_AvatarIcon;
class UI_TransferLeaderWnd;

class UI_CellTransfer final : public Component {
    REFLECTED(UI_CellTransfer, Component)

    void ShowUI(const Client::RedefineDanceTroupeMemberPtr& wrapper, Handle<UI_TransferLeaderWnd> owner);
    void HideUI();
    void RefreshSelectState(bool selected);
    const Client::RedefineDanceTroupeMemberPtr& Member() const;

private:
    void OnSelfClick();
    void OnClickOpenPlayerInfo(uint32_t roleId);

    Client::RedefineDanceTroupeMemberPtr member;
    Handle<UI_TransferLeaderWnd> wnd;
    bool isInit = false;

    Bound<UI_AvatarIcon> iconCtrl;
    Bound<Label> labName, labLevel;
    Bound<Node> spriteSelect;
    FIELDS(isInit, iconCtrl, labName, labLevel, spriteSelect)
};

/// A row of the list: as many member cells as its template has.
class UI_CellTransferRow final : public Component {
    REFLECTED(UI_CellTransferRow, Component)

    void InitData(int first, int last, const std::vector<Client::RedefineDanceTroupeMemberPtr>& members,
                  Handle<UI_TransferLeaderWnd> owner);
    void HideAllItem();

private:
    std::vector<Handle<UI_CellTransfer>> arrayItems;
    FIELDS(arrayItems)
};

class UI_TransferLeaderWnd final : public UIPanelBase {
    REFLECTED(UI_TransferLeaderWnd, UIPanelBase)

    static void CreateWnd();

    void ClickCellMember(UI_CellTransfer& cell);
    /// The member chosen; 0 for none.
    uint32_t CurrSelect() const;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnTransferClick();
    void OnCancelClick();
    void OnCloseClick();
    void OnChangeLeaderRes();

    std::vector<Client::RedefineDanceTroupeMemberPtr> currMemberList;
    /// By role, since the cells are reused as the list scrolls.
    uint32_t currSelect = 0;

    Bound<UIWrapContentHelper> wrapContent;
    Bound<Node> btnClose, btnCancel, btnTransfer;
    FIELDS(currSelect, wrapContent, btnClose, btnCancel, btnTransfer)
};

}  // namespace Modules::UI
