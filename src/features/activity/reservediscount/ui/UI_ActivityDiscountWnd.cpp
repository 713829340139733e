// The reserve discount's window: the goods on a couple, the discount stamps that the reservations reach, the two
// periods' count-downs, and one button that reserves in the first period and buys at the discount in the second.
#include <cstdint>

#include "character/preview/AnimationCouple.h"
#include "character/preview/UIPlayer.h"
#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/ItemPriceCtr.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_reservediscount.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/reservediscount/ReserveDiscountMessages.h"
#include "features/activity/reservediscount/ReserveDiscountView.h"
#include "features/login/ClientLogin.h"
#include "features/player/ui/CouplePreview.h"
#include "features/vip/ClientVip.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr std::string_view kPictures = "Activity/";

// The methods ask for the info anew instead of keeping it in a field, so a tap, a tick or an event
// that comes when there is none gets null and must check for it before use.
const DisCountInfo* Info() {
    return ReserveDiscountView::Info();
}

// With no time left the label is emptied, so a count that a tick has carried to zero or below
// never prints as a time. The 64-bit count is capped at INT32_MAX before the cast: 2147483648
// seconds would otherwise turn into a negative number.
void ShowLeftTime(Label& label, int64_t seconds) {
    label.SetText(seconds > 0 ? CustomTime(static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX))).GetTimeFormat()
                              : std::string());
}

}  // namespace

/// One discount step: not reached, reached, or the step whose price holds now.
class StampCell final : public Component {
    REFLECTED(StampCell, Component)

public:
    // Every part of the cell is set on each call, so BuildStamps can hand a cell another stamp, or
    // the same stamp at another step, and nothing of the earlier look remains.
    void Init(const StampInfo& stamp);

private:
    Bound<Node> mNotGet, mGot, mCurrent;
    Bound<Label> mNotGetLabel, mGotLabel;
    FIELDS(mNotGet, mGot, mCurrent, mNotGetLabel, mGotLabel)
};

class UI_ActivityDiscountWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityDiscountWnd, UIPanelBase)

public:
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    /// The prices, the stamps and the state's look, from what holds now.
    void Build();
    void BuildStatic(const DisCountInfo& info);
    void BuildStamps(const DisCountInfo& info);
    void BuildState(CurDiscountState state);
    void InitCountDown();
    void CountDown(int32_t seconds);
    void ShowCouple();
    void OnCoupleLoaded();
    void DestroyCouple();
    /// What the button does is decided at the tap, from the state that holds then.
    void OnClickBuy();
    void OnBought();

    Bound<ItemPriceCtr> mOriginalPrice, mLowestPrice, mCostItem;
    Bound<Label> mDiscription, mReserveLabel, mStatusLabel, mOrderCountDown, mBuyCountDown;
    Bound<TextureCtrl> mTitlePic;
    Bound<Node> mOrderCountDownRoot, mBuyCountDownRoot, mCostArea, mCostBox, mBuyArea, mStampRoot, mBuyBtn, mHelpBtn,
        mShowRewardBtn;
    Bound<UICharacterTextureCtrl> characterCpCtrl;
    Bound<ActivitySimpleCountDownCtr> CountDownCtr;
    FIELDS(mOriginalPrice, mLowestPrice, mCostItem, mDiscription, mReserveLabel, mStatusLabel, mOrderCountDown,
           mBuyCountDown, mTitlePic, mOrderCountDownRoot, mBuyCountDownRoot, mCostArea, mCostBox, mBuyArea, mStampRoot,
           mBuyBtn, mHelpBtn, mShowRewardBtn, characterCpCtrl, CountDownCtr)

    int64_t mOrderLeftTime = 0;
    // Both counts are loaded in InitCountDown and then lowered by the ticks alone; Build does not
    // reload them. They may end below zero, which ShowLeftTime and CountDown both treat as over.
    int64_t mBuyLeftTime = 0;
    /// The state that the window shows; a tick that finds another one draws the window again.
    CurDiscountState m_drawn = CurDiscountState::eOutTime;
    // Added to the window's node by the first ShowCouple and used again by later ones.
    // DestroyCouple empties it but keeps the component.
    Handle<AnimationCouple> m_animCp;
    // Set in OnCoupleLoaded, when the couple has its character, and dropped in DestroyCouple
    // together with the preview that shows it.
    Handle<UIPlayer> uiPlayerCpModel;
};

REFLECT(StampCell);
WINDOW(UI_ActivityDiscountWnd, ui_activity_discount);

void UI_ActivityDiscountWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityDiscountWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // The dots only point the way here; the window itself answers them.
    Clients().CRedPoint().SetTargetNum(SystemType::ActivityDisCount, RedPointType::ActivityDiscount_TipsCharge, 0);
    Clients().CRedPoint().SetTargetNum(SystemType::ActivityDisCount, RedPointType::ActivityDiscount_TipsBuy, 0);
    WhenClicked(mBuyBtn, Bind(this, &UI_ActivityDiscountWnd::OnClickBuy));
    WhenClicked(mHelpBtn, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::DisCount); }));
    // The rewards are looked up at the tap, not when the button is bound, so the preview lists
    // what the info holds then, and a tap without an info opens nothing.
    WhenClicked(mShowRewardBtn, Bind(this, [] {
                    if (const DisCountInfo* info = Info())
                        UI_RewardPreviewWnd::CreateWnd({.rewardList = info->RewardList()});
                }));
}

// Three of the events can change the state, the stamps or the prices, and all three lead to the
// same full Build, so their order does not matter. The purchase's reply goes to OnBought, which
// shows the goods first and then builds too.
void UI_ActivityDiscountWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityDiscountWnd::Listen, on);
    on.Event<Event::CommonActivityRechargeEventArgs>(Bind(this, &UI_ActivityDiscountWnd::Build));
    on.Event<Event::PushActivityDiscountNumSyncEventArgs>(Bind(this, &UI_ActivityDiscountWnd::Build));
    on.Event<Event::AllActivityDataPushEventArgs>(Bind(this, &UI_ActivityDiscountWnd::Build));
    on.Event<Event::ActivityDiscountGetRewardResEventArgs>(Bind(this, &UI_ActivityDiscountWnd::OnBought));
}

void UI_ActivityDiscountWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityDiscountWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    Build();
}

// Starts the two things that OnHideWnd ends: the count-down and the couple. Build has no part in
// either, so an event that redraws the window neither restarts the count nor loads the models
// again.
void UI_ActivityDiscountWnd::OnReadShow() {
    PATCHABLE(UI_ActivityDiscountWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    InitCountDown();
    ShowCouple();
}

// Safe to repeat at any time while the window shows: it reads everything from the info and keeps
// only m_drawn. Without an info the prices and stamps stay as they were, and only the state's look
// changes.
void UI_ActivityDiscountWnd::Build() {
    PATCHABLE(UI_ActivityDiscountWnd::Build);
    const DisCountInfo* info = Info();
    if (!info) {
        // An activity without its row offers nothing.
        BuildState(CurDiscountState::eOutTime);
        return;
    }
    BuildStatic(*info);
    BuildStamps(*info);
    // Must come after BuildStatic, because some states override what that has just set: eCanBuy
    // replaces the reservation text on the button's label, and eNoOrder hides the buying
    // count-down.
    BuildState(info->CurState());
}

void UI_ActivityDiscountWnd::BuildStatic(const DisCountInfo& info) {
    PATCHABLE(UI_ActivityDiscountWnd::BuildStatic, info);
    mOriginalPrice->Show(info.OriginalPrice(), info.OriginalPrice().m_nCount);
    mLowestPrice->Show(info.LessPrice(), info.LessPrice().m_nCount);
    mDiscription->SetText(info.DisCountPercent());
    if (const Modules::Client::ActivityInfo* activity = DisCountInfo::CurActivityInfo(); activity && activity->config) {
        // The pieces are views into the row's f_Pic, and the first one is the title: "a|b" shows
        // "a". The name is copied into a string before it is passed on.
        const std::vector<std::string_view> pics = Split(activity->config->f_Pic, '|');
        // Covers both ways of having no picture: no pieces at all, and an empty first piece as in
        // "|b". The node is hidden then, so that no earlier picture stays in view.
        mTitlePic->GetNode().SetActive(!pics.empty() && !pics.front().empty());
        if (!pics.empty() && !pics.front().empty()) mTitlePic->Show(std::string(pics.front()), kPictures);
    }
    // The text for the reservation, with the money it costs. It is written in every state, and
    // BuildState replaces it when the button buys instead.
    mReserveLabel->SetText(Utility::Text::FormatLocalized("预约 {0}", info.CostMoney()));
    const ItemInfo cost = info.CostItem();
    mCostItem->Show(cost, cost.m_nCount);
    mOrderCountDownRoot->SetActive(info.OnOrderTime());
    mBuyCountDownRoot->SetActive(info.OnBuyTime());
}

void UI_ActivityDiscountWnd::BuildStamps(const DisCountInfo& info) {
    PATCHABLE(UI_ActivityDiscountWnd::BuildStamps, info);
    const std::vector<StampInfo>& stamps = info.StampInfoList();
    // The cells are fixed children of the root and are matched to the stamps by position. With
    // five cells and three stamps the last two cells are hidden; stamps beyond the last cell are
    // not shown.
    for (int i = 0; i < mStampRoot->ChildCount(); ++i) {
        Node& child = mStampRoot->Child(i);
        const bool used = static_cast<size_t>(i) < stamps.size();
        child.SetActive(used);
        if (!used) continue;
        if (const auto cell = child.GetComponent<StampCell>()) cell->Init(stamps[static_cast<size_t>(i)]);
    }
}

void UI_ActivityDiscountWnd::BuildState(CurDiscountState state) {
    PATCHABLE(UI_ActivityDiscountWnd::BuildState, state);
    // CountDown and OnClickBuy compare the current state with this one, so it has to be stored on
    // every path that draws, the one without an info included.
    m_drawn = state;
    // Each state changes only its own parts; what it leaves alone keeps the look of the state before.
    switch (state) {
        // The only state that touches mBuyArea; once shown here, it stays shown in the states that
        // follow.
        case CurDiscountState::eCanOrder:
            mCostBox->SetActive(true);
            mBuyArea->SetActive(true);
            mStatusLabel->GetNode().SetActive(false);
            break;
        case CurDiscountState::eHasOrder:
            mStatusLabel->SetText(Localize("已预定"));
            mStatusLabel->GetNode().SetActive(true);
            mCostBox->SetActive(false);
            break;
        // Turns mCostArea on as well as the box inside the state's look, because eNoOrder may have
        // turned it off, and the other states leave it alone.
        case CurDiscountState::eCanBuy:
            mCostArea->SetActive(true);
            mCostBox->SetActive(true);
            mStatusLabel->GetNode().SetActive(false);
            // The button now spends the price beside it, not the reservation's recharge.
            mReserveLabel->SetText(Localize("购买"));
            break;
        case CurDiscountState::eHasBuy:
            mCostBox->SetActive(false);
            mStatusLabel->SetText(Localize("已罄尽"));
            mStatusLabel->GetNode().SetActive(true);
            break;
        case CurDiscountState::eNoOrder:
            mCostArea->SetActive(false);
            mCostBox->SetActive(false);
            // BuildStatic shows this count-down whenever it is buying time, but it is of no use to
            // a player who did not reserve.
            mBuyCountDownRoot->SetActive(false);
            mStatusLabel->SetText(Localize("未预定"));
            break;
        case CurDiscountState::eOutTime:
            mCostBox->SetActive(false);
            mStatusLabel->GetNode().SetActive(false);
            break;
    }
}

void UI_ActivityDiscountWnd::InitCountDown() {
    PATCHABLE(UI_ActivityDiscountWnd::InitCountDown);
    const DisCountInfo* info = Info();
    mOrderLeftTime = info ? info->OrderLeftTime() : 0;
    mBuyLeftTime = info ? info->BuyLeftTime() : 0;
    ShowLeftTime(*mOrderCountDown, mOrderLeftTime);
    ShowLeftTime(*mBuyCountDown, mBuyLeftTime);
    // The handler is added before Init starts the count, so the first tick finds it. OnHideWnd
    // removes it again; without that, each further show would add one more and every tick would be
    // subtracted several times.
    CountDownCtr->CountDownEvent.Add(Bind(this, &UI_ActivityDiscountWnd::CountDown));
    CountDownCtr->Init();
}

void UI_ActivityDiscountWnd::CountDown(int32_t seconds) {
    PATCHABLE(UI_ActivityDiscountWnd::CountDown, seconds);
    // The pairs hold pointers to the members, so the subtraction below changes the window's own
    // counts and not copies. A count that is already over is skipped: with 1 second left and a
    // step of 1 the label is emptied once and then left alone.
    for (auto [left, label] :
         {std::pair{&mOrderLeftTime, &*mOrderCountDown}, std::pair{&mBuyLeftTime, &*mBuyCountDown}}) {
        if (*left <= 0) continue;
        *left -= seconds;
        ShowLeftTime(*label, *left);
    }
    // A period that begins or ends while the window shows changes what the button does.
    const DisCountInfo* info = Info();
    // Build stores the new state in m_drawn, so the change is drawn once and the next tick finds
    // the two equal.
    if (info && info->CurState() != m_drawn) Build();
}

void UI_ActivityDiscountWnd::ShowCouple() {
    PATCHABLE(UI_ActivityDiscountWnd::ShowCouple);
    const DisCountInfo* info = Info();
    if (!info) return;
    // The card is kept as text in the row. If it is no number, the error is logged and nothing is
    // loaded, since there is no card to pose the couple with.
    const auto card = TryParse<uint32_t>(info->CurConfig->f_AnimID);
    if (!card)
        return Log::Error("UI_ActivityDiscountWnd, the couple's card '{}' is no number", info->CurConfig->f_AnimID);
    if (!m_animCp) m_animCp = GetNode().AddComponent<AnimationCouple>();
    // Clears the couple of an earlier show before the new one loads, so that two never stand in
    // the preview.
    DestroyCouple();
    CouplePreview::Show(*m_animCp, {info->BoyShow(), info->GrilShow(), *card},
                        Bind(this, &UI_ActivityDiscountWnd::OnCoupleLoaded));
}

void UI_ActivityDiscountWnd::OnCoupleLoaded() {
    PATCHABLE(UI_ActivityDiscountWnd::OnCoupleLoaded);
    // Loading ends some time after ShowCouple, and the window may be hidden by then. The late
    // couple is destroyed here, because OnHideWnd has already run and would not come back for it.
    if (!GetNode().IsActiveInWorld() || !m_animCp) return DestroyCouple();
    uiPlayerCpModel = m_animCp->OwnerCharacter();
    if (!uiPlayerCpModel) return;
    characterCpCtrl->GetNode().SetActive(true);
    characterCpCtrl->ShowPreview(*uiPlayerCpModel);
}

// Can be called with nothing loaded: ShowCouple, a late OnCoupleLoaded and OnHideWnd all use it.
// The preview loses its target here too, so that it does not go on pointing at the destroyed
// character.
void UI_ActivityDiscountWnd::DestroyCouple() {
    PATCHABLE(UI_ActivityDiscountWnd::DestroyCouple);
    if (m_animCp) m_animCp->DestroyUICharacter();
    characterCpCtrl->set_TargetPlayer(nullptr);
    characterCpCtrl->GetNode().SetActive(false);
    uiPlayerCpModel = nullptr;
}

void UI_ActivityDiscountWnd::OnClickBuy() {
    PATCHABLE(UI_ActivityDiscountWnd::OnClickBuy);
    const DisCountInfo* info = Info();
    if (!info) return;
    const CurDiscountState state = info->CurState();
    // The player tapped a button that showed another state, so the tap only redraws. If the
    // reserving period ended since the last draw, for example, a tap meant to reserve must not
    // turn into a purchase.
    if (state != m_drawn) return Build();
    switch (state) {
        case CurDiscountState::eCanOrder:
            // Reserving is a recharge. Nothing changes in the window here; it is redrawn when one
            // of the events bound in Listen arrives.
            Clients().CVip().SendCheckCharge(info->CurConfig->f_RechargeID, Client::ClientLogin::DeviceID(), false);
            break;
        case CurDiscountState::eCanBuy:
            // Checked before sending, so a player who is short of money gets a tip and no request
            // leaves. After a request the reply's event leads to OnBought.
            if (!info->HaveEnoughMoney()) return UIMessageMgr::ShowMessageTips(Localize("货币不足"));
            Clients().CActivity().SendBuyDisCountRewards();
            break;
        case CurDiscountState::eOutTime: Log::Info("超时"); break;
        default: break;
    }
}

void UI_ActivityDiscountWnd::OnBought() {
    PATCHABLE(UI_ActivityDiscountWnd::OnBought);
    if (const DisCountInfo* info = Info()) UI_ItemRewardWnd::CreateWnd(info->RewardList());
    Build();
}

void UI_ActivityDiscountWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityDiscountWnd::OnHideWnd);
    // The ticks stop before the handler is removed and the couple destroyed, so no tick can redraw
    // a window that is being taken down.
    CountDownCtr->StopCountDown();
    CountDownCtr->CountDownEvent.Remove(Bind(this, &UI_ActivityDiscountWnd::CountDown));
    DestroyCouple();
    mTitlePic->Clear();
    UIPanelBase::OnHideWnd();
}

// ---- A stamp

void StampCell::Init(const StampInfo& stamp) {
    PATCHABLE(StampCell::Init, stamp);
    const EStampType type = stamp.Type();
    mNotGet->SetActive(type == EStampType::eNotGet);
    // The current step counts as reached, so it shows mGot and mCurrent together; a step that was
    // only reached shows mGot alone.
    mGot->SetActive(type == EStampType::eHasGot || type == EStampType::eCurrent);
    mCurrent->SetActive(type == EStampType::eCurrent);
    // Both labels get the discount, since only one of their looks is visible and which one depends
    // on the type.
    mNotGetLabel->SetText(stamp.ShowDisCount);
    mGotLabel->SetText(stamp.ShowDisCount);
}

}  // namespace Modules::UI
