// The invitation picker of the group buy: a cell for each player offered, filled one a frame; a tap chooses or lets go
// of a player, five at most; the invitation goes to those chosen and its reply closes the picker.
#include "features/activity/groupbuy/ui/UI_ActivityInviteGroupBuyPopWnd.h"

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/groupbuy/GroupBuyView.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

REFLECT(UI_Cell_Group_Buy);
WINDOW(UI_ActivityInviteGroupBuyPopWnd, ui_activity_invite_group_buy_pop);

// ---- A player offered

void UI_Cell_Group_Buy::SetInfo(const PlayerBaseInfo& player) {
    PATCHABLE(UI_Cell_Group_Buy::SetInfo, player);
    // Needed because the template is switched off when the window wakes, and a cell may have been
    // hidden by Hide.
    GetNode().SetActive(true);
    mRoleID = player.m_nRoleID;
    mVipRoot->SetActive(player.m_nVIPLevel > 0);
    if (player.m_nVIPLevel > 0) {
        // The badge is made once, at the first player with a VIP level above 0, and then updated
        // for later players. A player at level 0 only hides mVipRoot, so the badge stays ready for
        // the cell's next use.
        if (!m_vip) {
            m_vip = UI_VipLevel::Create(player.m_nRoleID, player.m_nVIPLevel, *mVipRoot);
        } else {
            m_vip->ShowVipLevel(player.m_nRoleID, player.m_nVIPLevel);
        }
    }
    mLevelLab->SetText(Utility::Text::Format("Lv:{0}", player.m_nLevel));
    // A name is what a player wrote: shown as written, never read as colours.
    mNameLab->SetText(Literal(player.m_strRoleName));
    mOnlineLab->SetText(Localize("[37EEF2]在线[-]"));
    mHead->ShowIcon(player.m_nRoleID, player.m_nHeadPhoto, player.m_nHeadFrame);
    WhenClicked(mToggle, Bind(this, &UI_Cell_Group_Buy::OnClickToggle));
    // The tick follows the choice, which the reused cell may not have held.
    mCurActivie = std::ranges::count(GroupBuyView::SelectRoleList(), mRoleID) != 0;
    mSelectMark->SetActive(mCurActivie);
}

void UI_Cell_Group_Buy::OnClickToggle() {
    PATCHABLE(UI_Cell_Group_Buy::OnClickToggle);
    if (mCurActivie) {
        // The shared list changes first and the tick follows only if that succeeded, so the mark
        // and the list that will be sent stay in step.
        if (!GroupBuyView::RemoveSelectList(mRoleID)) return;
        mCurActivie = false;
    } else {
        // A sixth choice is ignored.
        if (!GroupBuyView::AddSelectList(mRoleID)) return;
        mCurActivie = true;
    }
    mSelectMark->SetActive(mCurActivie);
}

// Resets only the cell's own state. The player stays in GroupBuyView's list until RemoveSelectList
// or ClearSelect takes the choice out.
void UI_Cell_Group_Buy::Clear() {
    PATCHABLE(UI_Cell_Group_Buy::Clear);
    mCurActivie = false;
    mSelectMark->SetActive(false);
}

void UI_Cell_Group_Buy::Hide() {
    PATCHABLE(UI_Cell_Group_Buy::Hide);
    GetNode().SetActive(false);
}

// ---- The picker

void UI_ActivityInviteGroupBuyPopWnd::CreatUI(const std::vector<PlayerBaseInfo>& candidates) {
    PATCHABLE_STATIC(UI_ActivityInviteGroupBuyPopWnd::CreatUI, candidates);
    UIManager::Show<UI_ActivityInviteGroupBuyPopWnd>(candidates);
}

void UI_ActivityInviteGroupBuyPopWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityInviteGroupBuyPopWnd::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(mInviteBtn, Bind(this, &UI_ActivityInviteGroupBuyPopWnd::OnClickInvite));
    // The template serves only as the pattern for the pool and must not show as a player of its
    // own; SetInfo switches on each cell that is used.
    mCellTemplate->GetNode().SetActive(false);
    m_cells = MonoPool<UI_Cell_Group_Buy>(Handle<UI_Cell_Group_Buy>(mCellTemplate), Handle<Node>(mCellGrid->GetNode()),
                                          &GetNode());
}

void UI_ActivityInviteGroupBuyPopWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityInviteGroupBuyPopWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityInviteGroupBuyPopWnd::OnTurnRound));
}

void UI_ActivityInviteGroupBuyPopWnd::OnShow(const std::vector<PlayerBaseInfo>* candidates) {
    PATCHABLE(UI_ActivityInviteGroupBuyPopWnd::OnShow, candidates);
    // A copy is kept because FillCells reads the list over many frames, when the caller's vector
    // may be gone. A null pointer gives an empty list and so no cells.
    m_candidates = candidates ? *candidates : std::vector<PlayerBaseInfo>();
    mInviteLab->SetTextKey("邀请");
}

void UI_ActivityInviteGroupBuyPopWnd::OnReadShow() {
    PATCHABLE(UI_ActivityInviteGroupBuyPopWnd::OnReadShow);
    OpenedWith::OnReadShow();
    // A filling still under way from an earlier show must end first, or two routines would add
    // cells side by side and players would appear twice.
    m_filling.Stop();
    m_filling = StartRoutine(FillCells());
}

Routine UI_ActivityInviteGroupBuyPopWnd::FillCells() {
    PATCHABLE_ROUTINE(UI_ActivityInviteGroupBuyPopWnd::FillCells);
    // Going by index reads m_candidates afresh after each wait, so no iterator has to stay valid
    // across frames. Three players take three passes, with a wait after each.
    for (size_t i = 0; i < m_candidates.size(); ++i) {
        UI_Cell_Group_Buy& cell = m_cells.GetOne();
        cell.GetNode().SetName(std::to_string(m_candidates[i].m_nRoleID));
        cell.SetInfo(m_candidates[i]);
        // The grid is laid out again after each cell, so those already added stand in their places
        // while the rest are still to come.
        mCellGrid->Reposition();
        co_await EndOfFrame();
    }
}

void UI_ActivityInviteGroupBuyPopWnd::OnClickInvite() {
    PATCHABLE(UI_ActivityInviteGroupBuyPopWnd::OnClickInvite);
    const std::vector<uint32_t>& chosen = GroupBuyView::SelectRoleList();
    // With nobody chosen the player gets a tip and no request is sent.
    if (chosen.empty()) return UIMessageMgr::ShowMessageTips(Localize("请选择邀请对象"));
    Clients().CActivity().SendActivityGroupBuyInvite(chosen);
    mInviteLab->SetTextKey("邀请");
}

void UI_ActivityInviteGroupBuyPopWnd::OnTurnRound(const ActivityTurnRoundEventAgrs& event) {
    PATCHABLE(UI_ActivityInviteGroupBuyPopWnd::OnTurnRound, event);
    // The event carries an activity type, and those of other activities must leave the picker
    // open.
    if (event.ActivityType == EActivityType::eGroupBuy) Close();
}

void UI_ActivityInviteGroupBuyPopWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityInviteGroupBuyPopWnd::OnHideWnd);
    // The filling stops before the cells are freed; otherwise it could go on taking cells from the
    // pool for a hidden window.
    m_filling.Stop();
    for (const Handle<UI_Cell_Group_Buy>& cell : m_cells.ListData()) {
        // Cells are unticked before they go back to the pool, and a handle that no longer holds a
        // cell is passed over.
        if (cell) cell->Clear();
    }
    m_cells.FreeAll(true);
    // The choice lives in GroupBuyView and not in this window. Left in place, it would tick the
    // same players at the next opening and still count towards the limit of five.
    GroupBuyView::ClearSelect();
    OpenedWith::OnHideWnd();
}

}  // namespace Modules::UI
