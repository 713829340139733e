// The group buy's window. Every showing seats the members anew, leader first, then those who paid, then the others;
// every member push seats them again and redraws the paid count's segments and the reward cells, so that nothing of a
// member who left stays behind. The buy button opens a group, or pays the open group buy's recharge.
#include "features/activity/groupbuy/ui/UI_ActivityGroupBuyingWnd.h"

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity_groupbuy_reward.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/groupbuy/GroupBuyMessages.h"
#include "features/activity/groupbuy/GroupBuyView.h"
#include "features/activity/groupbuy/ui/UI_ActivityInviteGroupBuyPopWnd.h"
#include "features/login/ClientLogin.h"
#include "features/vip/ClientVip.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;
using Network::GroupBuyMember;

REFLECT(MemberCell);
REFLECT(CellCtr);
WINDOW(UI_ActivityGroupBuyingWnd, ui_activity_group_buying);

namespace {

constexpr const char* kOpenSprite = "creat_group_btn";
constexpr const char* kPaySprite = "go_charge";

Client::ClientActivity& Activity() {
    return Clients().CActivity();
}

// Null both before the slots are built and for a slot without a row; callers treat the two alike.
// The pointer leads into the view's table, so it is looked up anew at each use instead of being
// stored.
const GroupBuyInfo* SlotInfo(uint32_t slot) {
    const auto* slots = GroupBuyView::GroupBuyDic();
    if (!slots) return nullptr;
    const auto found = slots->find(slot);
    return found == slots->end() ? nullptr : &found->second;
}

void Tint(Node& node, bool white) {
    if (const auto sprite = node.GetComponent<Sprite>()) sprite->SetColor(white ? Color::kWhite : Color::kBlack);
}

/// The player is in a group and has not paid: no claim is theirs yet.
bool IsUnpaidMember() {
    const GroupBuyMember* self = Activity().SelfInfo();
    return self && !self->m_bRechare;
}

}  // namespace

// ---- A seat

void MemberCell::Init(Handle<ActivitySimpleCountDownCtr> ticker) {
    PATCHABLE(MemberCell::Init, ticker);
    // Seats are set up again at every member push. Without this removal the seat would stay on the
    // beat from its last use, and an empty or paid seat would go on counting.
    if (m_ticker) m_ticker->CountDownEvent.Remove(Bind(this, &MemberCell::OnTick));
    m_ticker = ticker;
    // Zero marks a free seat, which is what `OnClick` tests.
    mRoleID = 0;
    WhenClicked(GetNode(), Bind(this, &MemberCell::OnClick));
    mPaidObj->SetActive(false);
    mHead->GetNode().SetActive(false);
    mCountDownLab->GetNode().SetActive(false);
    mLeaderObj->SetActive(false);
    mEmptyObj->SetActive(true);
}

// Only a free seat reacts, and only inside a group: it asks for the players who can be invited,
// and the reply opens the pop-up through `OnInviteList`.
void MemberCell::OnClick() {
    PATCHABLE(MemberCell::OnClick);
    if (mRoleID == 0 && GroupBuyView::HasGroup()) Activity().SendGetActivityGroupBuyInviteList();
}

// Expects a seat fresh from `Init`, which has dropped the old beat and look. An id that is not in
// the table is logged and the seat keeps its empty look.
void MemberCell::InitMemberCell(uint32_t roleId) {
    PATCHABLE(MemberCell::InitMemberCell, roleId);
    mRoleID = roleId;
    const auto& members = Activity().GroupBuyMemberDataDic;
    const auto found = members.find(roleId);
    if (found == members.end()) return Log::Warning("group buy: member {} is not in the group", roleId);
    SetInfo(found->second);
}

void MemberCell::SetInfo(const GroupBuyMember& member) {
    PATCHABLE(MemberCell::SetInfo, member);
    mEmptyObj->SetActive(false);
    // Shown for paid and unpaid members alike, as the label set below tells which of the two it
    // is.
    mPaidObj->SetActive(true);
    mLeaderObj->SetActive(member.m_bLeader);
    mCountDownLab->GetNode().SetActive(!member.m_bRechare);
    mHead->GetNode().SetActive(true);
    mHead->ShowIcon(member.m_RoleID, member.m_nHeadPhoto, 0);
    mPaidLab->SetText(Localize(member.m_bRechare ? "已充值" : "未充值"));
    // A paid member has no deadline, so that seat never joins the beat.
    if (!member.m_bRechare) SetCountDown(member);
}

// Works out the time left once from the server clock and then lets the beat count it down. A
// deadline of 1300 at server time 1100 starts at 200.
void MemberCell::SetCountDown(const GroupBuyMember& member) {
    PATCHABLE(MemberCell::SetCountDown, member);
    mLeftTime = static_cast<int32_t>(member.m_EndTime()) - Clients().CPlayer().Clock().SavedServerTime();
    mCountDownLab->SetText(CustomTime(mLeftTime).GetTimeFormat());
    // Relies on `Init` having taken this handler off the ticker, so that each beat is subtracted
    // once.
    if (m_ticker) m_ticker->CountDownEvent.Add(Bind(this, &MemberCell::OnTick));
}

void MemberCell::OnTick(int32_t seconds) {
    PATCHABLE(MemberCell::OnTick, seconds);
    // Not stopped at 0: the time's text is empty from then on.
    mLeftTime -= seconds;
    mCountDownLab->SetText(CustomTime(mLeftTime).GetTimeFormat());
}

// ---- A reward cell

void CellCtr::InitCell(uint32_t slot) {
    PATCHABLE(CellCtr::InitCell, slot);
    // Stored first, because `SetReward` and `SetReceivedBtnState` both look their row up by it.
    mSlot = slot;
    WhenClicked(mReceiveBtn, Bind(this, &CellCtr::OnClickReceive));
    // Slots count from 0 and people from 1: slot 0 asks for one paid member.
    mNeedLab->SetText(Utility::Text::FormatLocalized("{0}人充值", slot + 1));
    SetReward();
    // Must follow `SetReward`, which switches on every place that has a reward; for a claimed slot
    // this step then hides them again behind the marks.
    SetReceivedBtnState();
}

// A push can change the state of a slot but not its rewards, so the items drawn by `InitCell` are
// kept and only their visibility and the button are redone.
void CellCtr::RefCell() {
    PATCHABLE(CellCtr::RefCell);
    SetReceivedBtnState();
}

void CellCtr::SetReward() {
    PATCHABLE(CellCtr::SetReward);
    const GroupBuyInfo* info = SlotInfo(mSlot);
    const std::vector<ItemInfo> rewards = info ? info->RewardList() : std::vector<ItemInfo>();
    // Reward k goes into the root's child k. Places beyond the rewards are switched off, and
    // rewards beyond the places are left out and logged below.
    for (int k = 0; k < mRewardRoot->ChildCount(); ++k) {
        Node& child = mRewardRoot->Child(k);
        const bool used = static_cast<size_t>(k) < rewards.size();
        child.SetActive(used);
        const auto item = child.GetComponent<GoodsItemCtrl>();
        if (used && item) item->Show(rewards[static_cast<size_t>(k)], true, {}, EGoodItemIconType::Square);
    }
    if (rewards.size() > static_cast<size_t>(mRewardRoot->ChildCount()))
        Log::Warning("group buy slot {}: {} rewards for {} places", mSlot, rewards.size(), mRewardRoot->ChildCount());
}

void CellCtr::SetReceivedBtnState() {
    PATCHABLE(CellCtr::SetReceivedBtnState);
    const GroupBuyInfo* info = SlotInfo(mSlot);
    // The whole look comes from the state now, so a reused cell shows nothing of another slot or an earlier push.
    const EGroupBuyCellType state = info ? info->CurType() : EGroupBuyCellType::Empty;
    // Done before the early return, so that the marks and rewards are right even when the button
    // stays hidden.
    Received(state == EGroupBuyCellType::Received);
    if (IsUnpaidMember() || state == EGroupBuyCellType::Empty) return mReceiveBtn->SetActive(false);
    mReceiveBtn->SetActive(true);
    const bool claimable = state == EGroupBuyCellType::CanReceive;
    // A claimed slot keeps a visible button, tinted black; `OnClickReceive` is what turns its taps
    // away.
    Tint(*mReceiveBtn, claimable);
    mReceiveLab->SetText(Localize(claimable ? "领取" : "已领取"));
}

// Rewards and marks are opposites over the same places. With two rewards and four places, a
// claimed slot hides all four places and lights marks 0 and 1; an unclaimed one shows places 0 and
// 1 and no marks.
void CellCtr::Received(bool received) {
    PATCHABLE(CellCtr::Received, received);
    // A claimed slot shows its marks where its rewards were; an unclaimed one its rewards, whatever it showed before.
    const GroupBuyInfo* info = SlotInfo(mSlot);
    const size_t rewards = info ? info->RewardList().size() : 0;
    for (int k = 0; k < mRewardRoot->ChildCount(); ++k) {
        const bool used = static_cast<size_t>(k) < rewards;
        mRewardRoot->Child(k).SetActive(used && !received);
    }
    for (size_t k = 0; k < mReceivedTags.size(); ++k) mReceivedTags[k]->SetActive(received && k < rewards);
}

void CellCtr::OnClickReceive() {
    PATCHABLE(CellCtr::OnClickReceive);
    // Decided at the tap, from the state now.
    const GroupBuyInfo* info = SlotInfo(mSlot);
    if (IsUnpaidMember() || !info || info->CurType() != EGroupBuyCellType::CanReceive) return;
    Activity().SendActivityGroupBuyGetReward(mSlot);
}

// ---- The window

void UI_ActivityGroupBuyingWnd::CreatUI() {
    PATCHABLE_STATIC(UI_ActivityGroupBuyingWnd::CreatUI);
    UIManager::ShowUISync(FlagOf<UI_ActivityGroupBuyingWnd>());
}

void UI_ActivityGroupBuyingWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(mQuickJoinBtn, Bind(this, &UI_ActivityGroupBuyingWnd::OnClickQuickJoin));
    WhenClicked(mBuyBtn, Bind(this, &UI_ActivityGroupBuyingWnd::OnClickBuy));
    WhenClicked(mHelpBtn, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::GroupBuy); }));
    m_cells = MonoPool<CellCtr>(Handle<CellCtr>(mCellTemplate), Handle<Node>(mCellRoot->GetNode()), &GetNode());
    // The template serves only as the model for the pooled cells, so it is hidden itself.
    mCellTemplate->GetNode().SetActive(false);
}

void UI_ActivityGroupBuyingWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityGroupBuyingWnd::Listen, on);
    // The event type is named here and on the next line because these two handlers take no
    // argument to tell it by.
    on.Event<ActivityGroupBuyRequestCreateResEventArgs>(Bind(this, &UI_ActivityGroupBuyingWnd::StartPayment));
    on.Event<PushActivityGroupBuySyncMemberEventArgs>(Bind(this, &UI_ActivityGroupBuyingWnd::OnMemberPush));
    on.Event(Bind(this, &UI_ActivityGroupBuyingWnd::OnGetReward));
    on.Event(Bind(this, &UI_ActivityGroupBuyingWnd::OnTurnRound));
    on.Event(Bind(this, &UI_ActivityGroupBuyingWnd::OnInviteList));
}

void UI_ActivityGroupBuyingWnd::OnReadShow() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    RefreshButtons();
    const auto* infos = Activity().ActivityInfoDic();
    // Without activity infos this is a default iterator; `open` tests `infos` first, so it is
    // neither compared nor followed.
    const auto info = infos ? infos->find(EActivityType::eGroupBuy) : decltype(infos->end()){};
    const bool open = infos && info != infos->end();
    const std::vector<std::string> texts = open ? info->second.StrArray() : std::vector<std::string>();
    mDescLab->SetText(texts.empty() ? "" : texts[0]);
    RefreshSeats();
    RefreshProgress();
    // An activity that is not listed shows an empty description and counts from 0.
    mLeftTime = open ? info->second.LeftTime() : 0;
    mLeftTimeLab->SetText(CustomTime(mLeftTime).GetTimeFormat());
    // Added once per showing and dropped with all other listeners in `OnHideWnd`; the seats of
    // unpaid members have joined the same count-down in `RefreshSeats`.
    mCountDown->CountDownEvent.Add(Bind(this, &UI_ActivityGroupBuyingWnd::OnTick));
    mCountDown->Init();
    // A fill left from an earlier showing is stopped first, or two routines would take cells from
    // the same pool.
    m_filling.Stop();
    m_filling = StartRoutine(FillRewardCells());
}

void UI_ActivityGroupBuyingWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnHideWnd);
    // The routine stops before the cells are freed, since its next step would otherwise put new
    // cells into a hidden window.
    m_filling.Stop();
    m_cells.FreeAll();
    // Takes off the window's own handler and those of the seats together; the next showing adds
    // them again.
    mCountDown->CountDownEvent.Clear();
    UIPanelBase::OnHideWnd();
}

// Outside a group the buy button opens one; an unpaid member sees it as the way to pay; a paid
// member does not see it. The quick join shows only outside a group.
void UI_ActivityGroupBuyingWnd::RefreshButtons() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::RefreshButtons);
    const bool inGroup = GroupBuyView::HasGroup();
    mQuickJoinBtn->SetActive(!inGroup);
    // Follows membership of a group, not leadership: the leader's mark on a seat is `mLeaderObj`.
    mLeaderTag->SetActive(inGroup);
    const GroupBuyMember* self = Activity().SelfInfo();
    const bool paid = self && self->m_bRechare;
    mBuyBtn->SetActive(!inGroup || !paid);
    mBuyLab->SetText(Localize(inGroup ? "去充值" : "开团"));
    if (const auto sprite = mBuyBtn->GetComponent<Sprite>())
        sprite->SetSpriteName(inGroup && !paid ? kPaySprite : kOpenSprite);
}

void UI_ActivityGroupBuyingWnd::RefreshSeats() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::RefreshSeats);
    // Each seat lets go of its own beat; the activity's count-down keeps its own.
    for (const Bound<MemberCell>& seat : mMemberCellArray) seat->Init(Handle<ActivitySimpleCountDownCtr>(mCountDown));
    const auto& members = Activity().GroupBuyMemberDataDic;
    // Shared by the three passes below, so each goes on at the seat where the last one ended.
    size_t next = 0;
    const auto seatWhere = [&](auto&& chosen) {
        for (const auto& [roleId, member] : members) {
            if (!chosen(member)) continue;
            if (next >= mMemberCellArray.size()) {
                Log::Warning("group buy: no seat left for member {}", roleId);
                // Leaves this pass only; a later pass with a matching member comes to the same
                // warning.
                return;
            }
            mMemberCellArray[next++]->InitMemberCell(roleId);
        }
    };
    // The three conditions exclude each other and cover every member, so nobody is seated twice or
    // left out while seats last. Members unpaid A, leader B and paid C sit as B, C, A.
    seatWhere([](const GroupBuyMember& member) { return member.m_bLeader; });
    seatWhere([](const GroupBuyMember& member) { return !member.m_bLeader && member.m_bRechare; });
    seatWhere([](const GroupBuyMember& member) { return !member.m_bLeader && !member.m_bRechare; });
}

void UI_ActivityGroupBuyingWnd::RefreshProgress() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::RefreshProgress);
    // Segment i joins member i + 1 to member i + 2: lit once both have paid. All are set, so a member who left
    // takes the light of the segment with them.
    const int32_t paid = Activity().ChargeCount;
    // With three paid, segments 0 and 1 are lit. The comparison is signed because `paid - 2` is
    // negative for fewer than two payments, and then no segment lights.
    for (size_t i = 0; i < mProgressGroupArray.size(); ++i)
        mProgressGroupArray[i]->SetActive(static_cast<int32_t>(i) <= paid - 2);
    mPaidCountLab->SetText(Utility::Text::Format("{0}/{1}", paid, Network::ActivityGroupBuy::kSlots));
}

// Reaches the cells made so far. While `FillRewardCells` is still running, the later ones read the
// current state in their own `InitCell`.
void UI_ActivityGroupBuyingWnd::RefreshCells() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::RefreshCells);
    for (const Handle<CellCtr>& cell : m_cells.ListData()) {
        if (cell) cell->RefCell();
    }
}

// Builds one reward cell per frame, which spreads the work of filling the window. It can be
// stopped between any two cells, so each is complete before the wait.
Routine UI_ActivityGroupBuyingWnd::FillRewardCells() {
    PATCHABLE_ROUTINE(UI_ActivityGroupBuyingWnd::FillRewardCells);
    m_cells.FreeAll();
    // The slot numbers are copied first because the routine sleeps between cells, and the view's
    // table may be rebuilt or cleared meanwhile, which would break an iterator into it.
    std::vector<uint32_t> slots;
    if (const auto* dic = GroupBuyView::GroupBuyDic()) {
        for (const auto& [slot, info] : *dic) slots.push_back(slot);
    }
    for (const uint32_t slot : slots) {
        CellCtr& cell = m_cells.GetOne();
        cell.GetNode().SetName("slot" + std::to_string(slot));
        cell.InitCell(slot);
        cell.GetNode().SetActive(true);
        co_await EndOfFrame();
    }
    // The grid is laid out once, after the last cell is in.
    mCellRoot->Reposition();
}

void UI_ActivityGroupBuyingWnd::OnTick(int32_t seconds) {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnTick, seconds);
    // Unlike a seat's count-down, this one stops once it has reached 0 or passed it.
    if (mLeftTime <= 0) return;
    mLeftTime -= seconds;
    mLeftTimeLab->SetText(CustomTime(mLeftTime).GetTimeFormat());
}

void UI_ActivityGroupBuyingWnd::OnClickQuickJoin() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnClickQuickJoin);
    // Asked again at the tap, as the button's visibility only reflects the last redraw.
    if (GroupBuyView::HasGroup()) return;
    Log::Info("快速加入");
    Activity().SendActivityGroupQuickJoin();
}

// Outside a group this only asks for one to be opened; the payment follows when the accepted reply
// fires its event, which `Listen` ties to `StartPayment`. A member goes straight to the payment.
void UI_ActivityGroupBuyingWnd::OnClickBuy() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnClickBuy);
    if (!GroupBuyView::HasGroup()) return Activity().SendActivityGroupBuyRequestCreate();
    StartPayment();
}

void UI_ActivityGroupBuyingWnd::StartPayment() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::StartPayment);
    // The recharge of the group buy that is open, not of whichever row comes first.
    const GroupBuyConfig* open = GroupBuyView::Info();
    // With no row of times there is no recharge id to pay, so the tap ends here.
    if (!open) return;
    Clients().CVip().SendCheckCharge(open->ChargeID(), Client::ClientLogin::DeviceID(), false);
}

// Redraws from the table and count that `ClientActivity` has already updated. Reseating also takes
// each unpaid member's time from the server clock again, which evens out any drift of the beats.
void UI_ActivityGroupBuyingWnd::OnMemberPush() {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnMemberPush);
    RefreshButtons();
    RefreshSeats();
    RefreshProgress();
    RefreshCells();
}

// The slot is already marked as claimed when this event arrives, so the redrawn cell shows its
// marks and the black button.
void UI_ActivityGroupBuyingWnd::OnGetReward(const ActivityGroupBuyGetRewardResEventArgs& event) {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnGetReward, event);
    if (const GroupBuyInfo* info = SlotInfo(event.Pos)) UI_ItemRewardWnd::CreateWnd(info->RewardList());
    RefreshCells();
}

// Fired for the group buy once an invitation has been accepted; events for other activities leave
// the window open.
void UI_ActivityGroupBuyingWnd::OnTurnRound(const ActivityTurnRoundEventAgrs& event) {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnTurnRound, event);
    if (event.ActivityType == EActivityType::eGroupBuy) Close();
}

void UI_ActivityGroupBuyingWnd::OnInviteList(const GetGroupInviteListEventRes& event) {
    PATCHABLE(UI_ActivityGroupBuyingWnd::OnInviteList, event);
    UI_ActivityInviteGroupBuyPopWnd::CreatUI(event.PlayerInfoList);
}

}  // namespace Modules::UI
