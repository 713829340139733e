// The group invitations that the player has received: one shown at a time, with its inviter, stepped through with the
// arrows; entering joins that group. The invitations are forgotten once the player closes the window or has joined.
#include "features/activity/groupbuy/ui/UI_ActivityGroupInviationWnd.h"

#include <algorithm>

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_activity.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "features/activity/groupbuy/ui/UI_ActivityGroupBuyingWnd.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

WINDOW(UI_ActivityGroupInviationWnd, ui_activity_group_Inviation_pop);

namespace {

constexpr std::string_view kPictures = "Activity/";

Client::ClientActivity& Activity() {
    return Clients().CActivity();
}

}  // namespace

void UI_ActivityGroupInviationWnd::CreatUI() {
    PATCHABLE_STATIC(UI_ActivityGroupInviationWnd::CreatUI);
    const UIFlag flag = FlagOf<UI_ActivityGroupInviationWnd>();
    // The early return keeps the two paths apart: a closed window is opened and starts from the
    // first invitation in OnReadShow, while an open one only has ShowInvitation run again, which
    // keeps mCurIndex.
    if (!UIManager::ContainsShowing(flag)) return UIManager::ShowUISync(flag);
    // Already open: an invitation that came since joins the count and the arrows, and the one shown stays.
    if (const Handle<UIPanelBase> shown = UIManager::GetUIWnd(flag))
        static_cast<UI_ActivityGroupInviationWnd&>(*shown).ShowInvitation();
}

void UI_ActivityGroupInviationWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityGroupInviationWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(mCloseBtn, Bind(this, &UI_ActivityGroupInviationWnd::OnClickClose));
    WhenClicked(mEnterBtn, Bind(this, &UI_ActivityGroupInviationWnd::OnClickEnter));
    WhenClicked(mLeftBtn, Bind(this, &UI_ActivityGroupInviationWnd::OnClickLeft));
    WhenClicked(mRightBtn, Bind(this, &UI_ActivityGroupInviationWnd::OnClickRight));
    // The refusal has no request of its own: closing forgets the invitations.
    WhenClicked(mRefuseBtn, Bind(this, &UI_ActivityGroupInviationWnd::OnClickClose));
}

void UI_ActivityGroupInviationWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityGroupInviationWnd::Listen, on);
    on.Event<ActivityGroupBuyJoinResResEventArgs>(Bind(this, &UI_ActivityGroupInviationWnd::OnJoined));
}

void UI_ActivityGroupInviationWnd::OnReadShow() {
    PATCHABLE(UI_ActivityGroupInviationWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    const auto* infos = Activity().ActivityInfoDic();
    // Without an activity table the iterator is value-initialised and belongs to no map, so the
    // test below must check infos first and compare with end() only after that.
    const auto info = infos ? infos->find(EActivityType::eGroupBuy) : decltype(infos->end()){};
    if (infos && info != infos->end()) {
        const std::string& pic = info->second.config->f_Pic;
        if (!pic.empty()) mPicture->Show(pic, kPictures);
        const std::vector<std::string> texts = info->second.StrArray();
        // The description is the second text of the activity's array; an array with fewer than two
        // gives an empty label instead of a read past its end.
        mDescLab->SetText(texts.size() > 1 ? texts[1] : "");
    }
    mCurIndex = 0;
    // The size is cast to a signed number before the subtraction, so an empty list gives -1 and
    // not a huge unsigned value.
    mMaxIndex = static_cast<int32_t>(Activity().InviteGroupList.size()) - 1;
    ShowInvitation();
}

// Reads the live invitation list each time and fits the index to it, so callers may change
// mCurIndex or the list first and then call this. With mCurIndex at 2 and a list that now holds
// two groups, mMaxIndex becomes 1, the index drops to 1 and the label reads "2/2".
void UI_ActivityGroupInviationWnd::ShowInvitation() {
    PATCHABLE(UI_ActivityGroupInviationWnd::ShowInvitation);
    const std::vector<uint32_t>& groups = Activity().InviteGroupList;
    mCurIndex = std::max(mCurIndex, 0);
    if (groups.empty()) {
        // Zero stands for no group, which makes OnClickEnter do nothing while there is no
        // invitation to show.
        mCurGroupId = 0;
        mNameLab->SetText("");
        mIndexLab->SetText("");
        return;
    }
    mMaxIndex = static_cast<int32_t>(groups.size()) - 1;
    mCurIndex = std::min(mCurIndex, mMaxIndex);
    mCurGroupId = groups[static_cast<size_t>(mCurIndex)];
    // Names are kept apart from the list of groups. A group without an entry shows a blank name
    // but can still be entered, since joining needs only mCurGroupId.
    const auto found = Activity().InviteGroupDic.find(mCurGroupId);
    // The inviter's name is what a player wrote: shown as written.
    mNameLab->SetText(found == Activity().InviteGroupDic.end() ? "" : Literal(found->second));
    mIndexLab->SetText(std::to_string(mCurIndex + 1) + "/" + std::to_string(groups.size()));
    // Both arrows show as soon as there are two invitations, even at either end of the list; there
    // the click handlers simply return, as the list does not wrap round.
    mLeftBtn->SetActive(groups.size() > 1);
    mRightBtn->SetActive(groups.size() > 1);
}

void UI_ActivityGroupInviationWnd::OnClickLeft() {
    PATCHABLE(UI_ActivityGroupInviationWnd::OnClickLeft);
    if (mCurIndex <= 0) return;
    --mCurIndex;
    ShowInvitation();
}

void UI_ActivityGroupInviationWnd::OnClickRight() {
    PATCHABLE(UI_ActivityGroupInviationWnd::OnClickRight);
    // The limit is worked out again because invitations may have been added since the last draw.
    // An empty list gives -1, so the test below returns before the index moves.
    mMaxIndex = static_cast<int32_t>(Activity().InviteGroupList.size()) - 1;
    if (mCurIndex >= mMaxIndex) return;
    ++mCurIndex;
    ShowInvitation();
}

void UI_ActivityGroupInviationWnd::OnClickEnter() {
    PATCHABLE(UI_ActivityGroupInviationWnd::OnClickEnter);
    // Only the request goes out here; the window stays open until the join event reaches OnJoined.
    if (mCurGroupId != 0) Activity().SendActivityGroupBuyJoin(mCurGroupId);
}

void UI_ActivityGroupInviationWnd::OnClickClose() {
    PATCHABLE(UI_ActivityGroupInviationWnd::OnClickClose);
    Activity().ClearInviteInfo();
    Close();
}

void UI_ActivityGroupInviationWnd::OnJoined() {
    PATCHABLE(UI_ActivityGroupInviationWnd::OnJoined);
    // Joining one group drops the other invitations too, so a later opening does not offer them
    // again.
    Activity().ClearInviteInfo();
    UI_ActivityGroupBuyingWnd::CreatUI();
    Close();
}

void UI_ActivityGroupInviationWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityGroupInviationWnd::OnHideWnd);
    // Undoes the Show of OnReadShow, which is skipped when the activity has no picture name, so an
    // earlier picture is not left for that case.
    mPicture->Clear();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
