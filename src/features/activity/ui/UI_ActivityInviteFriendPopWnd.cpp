/*
 * Shows the player's friends in recycled rows of five cells, lets one online friend be ticked, and
 * sends the gift to that friend on confirm. The choice itself is held by BingoView, and the cells
 * only draw it, so it survives a row being refilled with other friends. CreatUI stores the
 * caller's flag and exclusions in statics, and showing the window filters the list and hands it to
 * the wrapping content, which asks for rows by index. A tap changes the selection, whose callback
 * runs back through the picker to redraw the ticks in its rows.
 */
#include "features/activity/ui/UI_ActivityInviteFriendPopWnd.h"

#include <algorithm>

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/Table.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/bingo/BingoView.h"
#include "features/activity/groupbuy/GroupBuyView.h"
#include "features/friend/ClientFriend.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// The one caller for which a tap selects and the confirm sends. With another flag the list still
// shows, but both do nothing.
constexpr UIFlag kBingo = UIFlag::ui_activity_bingo;

}  // namespace

// ---- One friend

REFLECT(UI_Cell_Friend_Invite);

void UI_Cell_Friend_Invite::OnCreate() {
    PATCHABLE(UI_Cell_Friend_Invite::OnCreate);
    WhenClicked(mToggle, Bind(this, &UI_Cell_Friend_Invite::OnClickToggle));
}

// Fills the cell for a friend, whatever it showed before. The flag is stored first because
// RefreshTick compares it, and SetInfo unticks the cell before BingoMode ticks it again from the
// selection.
void UI_Cell_Friend_Invite::Show(const Client::FriendDataPtr& friendData, UIFlag flag, Action<> selectionChanged) {
    PATCHABLE(UI_Cell_Friend_Invite::Show, friendData, flag, selectionChanged);
    mFlag = flag;
    UpdateAct = std::move(selectionChanged);
    SetInfo(friendData);
    if (flag == kBingo) BingoMode(friendData);
}

// Empties a cell past the end of the list. With no friend held, a tap is ignored and RoleID gives
// 0, and dropping the action releases the tie to the picker.
void UI_Cell_Friend_Invite::Hide() {
    PATCHABLE(UI_Cell_Friend_Invite::Hide);
    mFriend.reset();
    UpdateAct = {};
    SetTicked(false);
    mHeadIcon->HideIcon();
    GetNode().SetActive(false);
}

void UI_Cell_Friend_Invite::Clear() {
    PATCHABLE(UI_Cell_Friend_Invite::Clear);
    SetTicked(false);
}

// Needs a friend that is not null, which Listed ensures by leaving null entries out.
void UI_Cell_Friend_Invite::SetInfo(const Client::FriendDataPtr& friendData) {
    PATCHABLE(UI_Cell_Friend_Invite::SetInfo, friendData);
    mFriend = friendData;
    const uint8_t vip = friendData->VipLevel();
    mVipLevel->SetActive(vip != 0);
    if (vip != 0) {
        // The badge is made once, for the first friend with a VIP level, and then refilled. Level
        // 0 only hides its holder, so the badge is kept for the next friend this cell shows.
        if (mVipTag) {
            mVipTag->ShowVipLevel(friendData->RoleID(), vip);
        } else {
            mVipTag = UI_VipLevel::Create(friendData->RoleID(), vip, *mVipLevel);
        }
    }
    GetNode().SetActive(true);
    mLabelLv->SetText(Utility::Text::Format("Lv:{0}", friendData->Level()));
    // A name is the player's own writing, never markup.
    mLableName->SetText(Literal(friendData->Name()));
    mOnLineTag->SetText(Localized(friendData->IsOnline() ? "[37EEF2]在线[-]" : "[FB2668]离线[-]"));
    mHeadIcon->ShowIcon(friendData->RoleID(), friendData->HeadPhoto(), friendData->HeadFrame());
    SetTicked(false);
}

void UI_Cell_Friend_Invite::BingoMode(const Client::FriendDataPtr& friendData) {
    PATCHABLE(UI_Cell_Friend_Invite::BingoMode, friendData);
    (void)friendData;
    RefreshTick();
}

// Draws the tick from the selection alone. With role 7001 selected, the cell of 7001 is ticked and
// that of 7002 is not; a selection of 0 means nobody and ticks no cell.
void UI_Cell_Friend_Invite::RefreshTick() {
    PATCHABLE(UI_Cell_Friend_Invite::RefreshTick);
    const uint32_t selected = BingoView::SelectFriendID();
    SetTicked(mFriend && mFlag == kBingo && selected != 0 && selected == mFriend->RoleID());
}

void UI_Cell_Friend_Invite::SetTicked(bool ticked) {
    PATCHABLE(UI_Cell_Friend_Invite::SetTicked, ticked);
    mCurActivie = ticked;
    mToggleSign->SetActive(ticked);
}

bool UI_Cell_Friend_Invite::IsTicked() const {
    SCRIPT_CALLABLE(UI_Cell_Friend_Invite::IsTicked);
    return mCurActivie;
}

uint32_t UI_Cell_Friend_Invite::RoleID() const {
    PATCHABLE(UI_Cell_Friend_Invite::RoleID);
    return mFriend ? mFriend->RoleID() : 0;
}

// Selects the friend on a first tap and removes the selection on a second. Offline friends are
// turned away with a tip before the selection is touched.
void UI_Cell_Friend_Invite::OnClickToggle() {
    PATCHABLE(UI_Cell_Friend_Invite::OnClickToggle);
    if (!mFriend || mFlag != kBingo) return;
    if (!mFriend->IsOnline()) return UIMessageMgr::ShowMessageTips(Localized("无法选择离线玩家"));
    const uint32_t roleId = mFriend->RoleID();
    if (mCurActivie) {
        // A tick that is not the selection's is stale; the selection decides, so it is only redrawn.
        if (BingoView::SelectFriendID() == roleId) BingoView::RemoveSelect();
        return RefreshTick();
    }
    // The selection calls the picker back, which redraws every tick, the one it moved from among them.
    BingoView::SetSelectFriend(roleId, UpdateAct);
    RefreshTick();
}

// ---- A row of five

REFLECT(UI_Cell_Invite_Group_Buy);

// Spreads a slice of the list over the row. With 12 friends and `first` at 10, cells 0 and 1 show
// friends 10 and 11, and the remaining cells are hidden.
void UI_Cell_Invite_Group_Buy::Init(size_t first, const std::vector<Client::FriendDataPtr>& friends, UIFlag flag,
                                    const Action<>& changed) {
    PATCHABLE(UI_Cell_Invite_Group_Buy::Init, first, friends, flag, changed);
    for (size_t i = 0; i < arrayItems.size(); ++i) {
        if (first + i < friends.size()) {
            arrayItems[i]->Show(friends[first + i], flag, changed);
        } else {
            arrayItems[i]->Hide();
        }
    }
}

void UI_Cell_Invite_Group_Buy::Clear() {
    PATCHABLE(UI_Cell_Invite_Group_Buy::Clear);
    for (const auto& cell : arrayItems) cell->Clear();
}

void UI_Cell_Invite_Group_Buy::RefreshTicks() {
    PATCHABLE(UI_Cell_Invite_Group_Buy::RefreshTicks);
    for (const auto& cell : arrayItems) cell->RefreshTick();
}

// ---- The picker

WINDOW(UI_ActivityInviteFriendPopWnd, ui_activity_invite_friend_pop);

// Static because they are set before the window shows. They keep their values until the next
// CreatUI, so opening the window by its flag alone uses the last caller's.
UIFlag UI_ActivityInviteFriendPopWnd::mFlag = UIFlag::none;
std::vector<uint32_t> UI_ActivityInviteFriendPopWnd::mFriendIdList;

// The statics must be written before the window is shown, since OnShowWnd builds the list and the
// texts from them.
void UI_ActivityInviteFriendPopWnd::CreatUI(UIFlag flag, const std::vector<uint32_t>& excluded) {
    PATCHABLE_STATIC(UI_ActivityInviteFriendPopWnd::CreatUI, flag, excluded);
    mFlag = flag;
    mFriendIdList = excluded;
    UIManager::ShowUISync(FlagOf<UI_ActivityInviteFriendPopWnd>());
}

// Drops null entries and excluded roles, then moves online friends to the front. From A offline, B
// online, C online and D offline, with C excluded, the result is B, A, D.
std::vector<Client::FriendDataPtr> UI_ActivityInviteFriendPopWnd::Listed(
    const std::vector<Client::FriendDataPtr>& friends, const std::vector<uint32_t>& excluded) {
    PATCHABLE_STATIC(UI_ActivityInviteFriendPopWnd::Listed, friends, excluded);
    // A copy: the friend system's own list keeps its order.
    std::vector<Client::FriendDataPtr> listed;
    for (const Client::FriendDataPtr& friendData : friends) {
        if (friendData && std::ranges::count(excluded, friendData->RoleID()) == 0) listed.push_back(friendData);
    }
    // A stable partition, so that friends keep their order within the online and the offline
    // group.
    std::ranges::stable_partition(listed, [](const Client::FriendDataPtr& f) { return f->IsOnline(); });
    return listed;
}

void UI_ActivityInviteFriendPopWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::InitWndOnAwake);
    WhenClicked(mCloseBtn, Bind(this, &UI_ActivityInviteFriendPopWnd::Close));
    WhenClicked(mInviteBtn, Bind(this, &UI_ActivityInviteFriendPopWnd::OnClickInvite));
    warpContent->onInitItem = Bind(this, &UI_ActivityInviteFriendPopWnd::OnInitializeItem);
}

void UI_ActivityInviteFriendPopWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityInviteFriendPopWnd::AllInit));
}

void UI_ActivityInviteFriendPopWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Only the group buy's selection is dropped on opening. The bingo selection stays, and its
    // friend is ticked again when the row is filled.
    GroupBuyView::ClearSelect();
    friendList.clear();
    friendList = Listed(Clients().CFriend().FriendList, mFriendIdList);
    if (mFlag == kBingo) {
        mBtnLab->SetText(Localized("赠送"));
        mTitle->SetText(Localized("赠送列表"));
    }
    // The rows exist only once the cell template has loaded, so the first showing goes on in
    // OnCellLoaded, which reads the friendList filled above. Later showings reuse the rows.
    if (!warpContent->WasInitPrefab()) return cellAsset.Load(Bind(this, &UI_ActivityInviteFriendPopWnd::OnCellLoaded));
    ShowFriends();
}

void UI_ActivityInviteFriendPopWnd::OnCellLoaded() {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::OnCellLoaded);
    if (!cellAsset.Template) return Log::Error("UI_ActivityInviteFriendPopWnd, friend_cell_root did not load");
    // Each row is named by its place in cellRowList, 0 for the first, 1 for the next.
    // OnInitializeItem looks rows up by that place, so the order of PrepareCell has to be kept.
    for (const Handle<Node>& row : warpContent->PrepareCell(cellAsset.Template->Root())) {
        row->SetActive(false);
        row->SetName(std::to_string(cellRowList.size()));
        cellRowList.push_back(row->GetComponent<UI_Cell_Invite_Group_Buy>());
    }
    ShowFriends();
}

void UI_ActivityInviteFriendPopWnd::ShowFriends() {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::ShowFriends);
    // The count is of friends, not of rows.
    warpContent->ShowItems(friendList.size());
    warpContent->ResetChildPositions();
}

// Called by the wrapping content to fill a row: `wrapIndex` picks the row and `first` is the index
// of its first friend. An index without a prepared row is ignored. `last` is not needed, since the
// row finds the end of the list itself.
void UI_ActivityInviteFriendPopWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::OnInitializeItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= cellRowList.size()) return;
    // A negative `first` is raised to 0 before the cast, since -1 would turn into the largest
    // size_t.
    cellRowList[wrapIndex]->Init(static_cast<size_t>(std::max(first, 0)), friendList, mFlag,
                                 Bind(this, &UI_ActivityInviteFriendPopWnd::RefreshTicks));
}

// Given to each filled cell as its selection callback. It goes through all rows because the friend
// who loses the tick may sit in a different row from the one tapped.
void UI_ActivityInviteFriendPopWnd::RefreshTicks() {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::RefreshTicks);
    for (const auto& row : cellRowList) row->RefreshTicks();
}

// Takes the target from the selection rather than from a ticked cell, since the chosen friend's
// row may have been refilled by scrolling. With nobody selected, the picker stays open and shows a
// tip.
void UI_ActivityInviteFriendPopWnd::OnClickInvite() {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::OnClickInvite);
    if (mFlag != kBingo) return;
    const uint32_t selected = BingoView::SelectFriendID();
    if (selected == 0) {
        Log::Info("未选择");
        return UIMessageMgr::ShowMessageTips(Localized("请选择赠送对象"));
    }
    Clients().CActivity().SendActivityBingoSend(selected);
    mBtnLab->SetText(Localized("赠送"));
    Close();
}

// Closes the picker when the bingo or the group buy event turns over, whichever of them opened it;
// other activity types leave it open.
void UI_ActivityInviteFriendPopWnd::AllInit(const Event::ActivityTurnRoundEventAgrs& event) {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::AllInit, event);
    using enum Common::EActivityType;
    if (event.ActivityType == eBingo || event.ActivityType == eGroupBuy)
        UIManager::HideUIWnd(FlagOf<UI_ActivityInviteFriendPopWnd>());
}

void UI_ActivityInviteFriendPopWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityInviteFriendPopWnd::OnHideWnd);
    // Unticks the cells but not the selection, so the chosen friend is ticked again at the next
    // showing.
    for (const auto& row : cellRowList) row->Clear();
    // The selection outlives the picker; its call back into the picker does not.
    BingoView::SetSelectFriend(BingoView::SelectFriendID(), {});
    UIPanelBase::OnHideWnd();
}

const std::vector<Client::FriendDataPtr>& UI_ActivityInviteFriendPopWnd::FriendList() const {
    SCRIPT_CALLABLE(UI_ActivityInviteFriendPopWnd::FriendList);
    return friendList;
}

}  // namespace Modules::UI
