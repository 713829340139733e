/*
 * Shows the limited buy's offers as pooled cells, and sends a tap on to the quick-buy window. When
 * the window is ready, a routine sorts the exchange ids into buyable and sold out and makes the
 * cells in that order, spread over frames. Replies to exchanges and new activity lists then
 * refresh the existing cells in place, without sorting them again. Cells and routine keep exchange
 * ids and look the offer up at each use, because a new list destroys the offers. Hiding the window
 * stops the routine before the cells go back to the pool.
 */
#include "features/activity/limitbuy/ui/UI_ActivityLimitBuyWnd.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/ItemPriceCtr.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Text.h"
#include "data/Table.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"
#include "features/activity/limitbuy/LimitBuyView.h"
#include "features/activity/ui/UI_ActivityQuickBuyWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/StruckPrice.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;

namespace {

const Color kGrey(0.5f, 0.5f, 0.5f, 1.f);

/// Both sexes may buy an offer of sex 2; another offer is listed only for the player of that sex.
bool IsForPlayer(const LimitBuyInfo& offer) {
    const uint8_t sex = static_cast<uint8_t>(offer.Config->f_Sex);
    constexpr uint8_t kBoth = 2;
    const auto role = Clients().CPlayer().RoleInfo();
    // While the player's role is not known, only offers for both sexes pass.
    return sex == kBoth || (role && sex == static_cast<uint8_t>(role->RoleSex));
}

// The figures are a snapshot taken at the tap; the quick-buy window gets values and no pointer to
// the offer.
BuyData PurchaseOf(const LimitBuyInfo& offer) {
    BuyData data;
    data.CostItem = offer.CostItem();
    data.TargetItem = offer.Item();
    data.LeftCount = offer.LeftCount();
    data.CurCanBuy = offer.MaxCountCanBuy();
    data.IsLimit = true;
    data.MaxCount = offer.Config->f_LimitValue;
    data.MinCount = 1;
    const uint8_t exchangeId = static_cast<uint8_t>(offer.Config->f_ExchangeID);
    // Captures the id alone, by value: the offer may be replaced and the cell reused before the
    // player confirms.
    data.ConfirmAct =
        Unowned([exchangeId](uint32_t count) { Clients().CActivity().SendGetOnLimitBuyExchange(exchangeId, count); });
    return data;
}

// A node without a Widget is left as it is.
void Tint(const Handle<Node>& node, bool dark) {
    if (const auto widget = node->GetComponent<Widget>()) widget->SetColor(dark ? Color::kBlack : Color::kWhite);
}

}  // namespace

// ---- One offer

REFLECT(ActivityLimitBuyItemCell);

void ActivityLimitBuyItemCell::Init(const LimitBuyInfo& offer) {
    PATCHABLE(ActivityLimitBuyItemCell::Init, offer);
    mCurInfo = offer.Config->f_ExchangeID;
    // The lively look comes first and the sold-out look is laid over it. In the other order a
    // sold-out offer would end up looking buyable.
    ShowLively();
    const ELimitOfferState state = offer.CurType();
    WhenClicked(mExchangeBtn, Bind(this, &ActivityLimitBuyItemCell::OnClickExchange));
    if (state == ELimitOfferState::eSoldOut) {
        SetGrey();
        mSoltOutSign->SetActive(true);
        mExchangeBtn->SetActive(false);
    }
    const ItemInfo cost = offer.CostItem();
    mItemPriceDisPlay->Show(cost, cost.m_nCount);
    mItem->Show(offer.Item(), true, {}, EGoodItemIconType::Square);
    // SetGrey ran before the item was shown, so the icon's display is switched off once more,
    // after Show.
    if (state == ELimitOfferState::eSoldOut) mItem->ActiveDisPlay(false);
    // Set after SetGrey, so the condition has to repeat the sold-out test; otherwise a sold-out
    // offer with an old price would get its discount sign back.
    mDisCount->SetActive(offer.OldPrice() != 0 && state != ELimitOfferState::eSoldOut);
    mOldPriceLable->GetNode().SetActive(offer.OldPrice() != 0);
    mOldPriceStrike->GetNode().SetActive(offer.OldPrice() != 0);
    mOldPriceLable->SetText(std::to_string(offer.OldPrice()));
    // The strike is fitted to the label, so the text must be set first.
    SpanStrike(*mOldPriceStrike, *mOldPriceLable);
    // Reads as units left over the limit: 3 bought of 5 shows "2/5".
    mLeftCountDisLabel->SetText(Utility::Text::Format("{0}/{1}", offer.LeftCount(), offer.Config->f_LimitValue));
}

void ActivityLimitBuyItemCell::ShowLively() {
    PATCHABLE(ActivityLimitBuyItemCell::ShowLively);
    // Undoes every part of a sold-out look that the cell may have had for another offer.
    GetNode().SetActive(true);
    mItem->ActiveDisPlay(true);
    mItemPriceDisPlay->ActiveDisPlay(true);
    Tint(mExchangeBtn, false);
    mStock->SetColor(Color::kWhite);
    mLeftCountDisLabel->SetColor(Color::kWhite);
    mSoltOutSign->SetActive(false);
    mExchangeBtn->SetActive(true);
}

void ActivityLimitBuyItemCell::OnClickExchange() {
    PATCHABLE(ActivityLimitBuyItemCell::OnClickExchange);
    // The state is asked at the tap: a purchase or a new day may have changed it since the cell was filled.
    const LimitBuyInfo* offer = mCurInfo ? LimitBuyView::GetInfo(*mCurInfo) : nullptr;
    if (!offer) return;
    switch (offer->CurType()) {
        case ELimitOfferState::eNotEnoughMoney: return UIMessageMgr::ShowMessageTips(Localized("货币不足"));
        case ELimitOfferState::eCanBuy: return UI_ActivityQuickBuyWnd::CreateUI(PurchaseOf(*offer));
        case ELimitOfferState::eSoldOut: return;
    }
}

void ActivityLimitBuyItemCell::RefCell() {
    PATCHABLE(ActivityLimitBuyItemCell::RefCell);
    // A cleared cell has no id, so later refreshes pass over it.
    if (!mCurInfo) return;
    const LimitBuyInfo* offer = LimitBuyView::GetInfo(*mCurInfo);
    if (!offer) {
        Log::Warning("ActivityLimitBuyItemCell RefCell, offer {} is no longer sold", *mCurInfo);
        // A price and a button that buy nothing would be left: the whole cell goes, and the grid closes up.
        Clear();
        return GetNode().SetActive(false);
    }
    // Runs the full Init, so a cell can turn sold out or become buyable again.
    Init(*offer);
}

// Changes the look alone; Init hides the button and shows the sold-out sign. What is changed here
// has to be undone in ShowLively or by Init, or a reused cell would keep it.
void ActivityLimitBuyItemCell::SetGrey() {
    PATCHABLE(ActivityLimitBuyItemCell::SetGrey);
    mItem->ActiveDisPlay(false);
    mItemPriceDisPlay->ActiveDisPlay(false);
    Tint(mExchangeBtn, true);
    mStock->SetColor(Color::kBlack);
    mDisCount->SetActive(false);
    mLeftCountDisLabel->SetColor(kGrey);
}

void ActivityLimitBuyItemCell::Clear() {
    PATCHABLE(ActivityLimitBuyItemCell::Clear);
    mItem->Hide();
    // Without the id, neither a tap nor a refresh can reach the old offer.
    mCurInfo.reset();
}

uint32_t ActivityLimitBuyItemCell::ExchangeID() const {
    PATCHABLE(ActivityLimitBuyItemCell::ExchangeID);
    // 0 stands for a cell that shows no offer.
    return mCurInfo.value_or(0);
}

// ---- The window

WINDOW(UI_ActivityLimitBuyWnd, ui_activity_limit_buy);

void UI_ActivityLimitBuyWnd::CreateUI() {
    PATCHABLE_STATIC(UI_ActivityLimitBuyWnd::CreateUI);
    UIManager::ShowUISync(FlagOf<UI_ActivityLimitBuyWnd>());
}

void UI_ActivityLimitBuyWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityLimitBuyWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // The demo cell is the template handed to the pool, so it is hidden itself.
    mDemoCell->SetActive(false);
    m_GridCell = mCellRoot->GetComponent<Grid>();
    m_poolCell.emplace(mDemoCell->GetComponent<ActivityLimitBuyItemCell>(), mCellRoot, Handle<Node>{}, false);
    // Made once and kept, so that OnHideWnd removes the same callback that OnReadShow added.
    m_CountDownCallBack = Bind(this, &UI_ActivityLimitBuyWnd::OnCountDown);
}

void UI_ActivityLimitBuyWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityLimitBuyWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityLimitBuyWnd::OnExchangeRes));
    // The event type is spelled out because this handler takes no argument to deduce it from.
    on.Event<Event::AllActivityDataPushEventArgs>(Bind(this, &UI_ActivityLimitBuyWnd::OnAllActivityPush));
}

void UI_ActivityLimitBuyWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityLimitBuyWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Taken once per showing and then counted down locally by OnCountDown.
    mLeftTime = Clients().CActivity().GetActivityLeftTime(EActivityType::eLimitbuy);
    // Emptied so that the time from an earlier showing is not seen before the first beat.
    mLabelCountDown->SetText("");
}

void UI_ActivityLimitBuyWnd::OnReadShow() {
    PATCHABLE(UI_ActivityLimitBuyWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // The time left is first written on the first beat, a second after the window is ready.
    mSimpleCountDown->CountDownEvent.Add(m_CountDownCallBack);
    mSimpleCountDown->Init();
    // Stops a routine still running from before, so that two never fill the same dictionary of
    // cells.
    m_building.Stop();
    m_building = StartRoutine(CreateCells());
}

void UI_ActivityLimitBuyWnd::OnCountDown(int32_t seconds) {
    PATCHABLE(UI_ActivityLimitBuyWnd::OnCountDown, seconds);
    // With no time left the label is not written again: it keeps the zero it reached, or stays
    // empty if there was none at the start.
    if (mLeftTime <= 0) return;
    // A beat longer than the rest stops at 0: 3 left and 5 passed gives 0, not -2.
    mLeftTime = std::max(mLeftTime - seconds, 0);
    ShowLeftTime();
}

void UI_ActivityLimitBuyWnd::ShowLeftTime() {
    PATCHABLE(UI_ActivityLimitBuyWnd::ShowLeftTime);
    mLabelCountDown->SetText(CustomTime(mLeftTime).GetTimeFormat());
}

// The order is fixed by the states found at the start. An offer that sells out while cells are
// being made keeps its place, though its cell shows the state at the time it is made.
Routine UI_ActivityLimitBuyWnd::CreateCells() {
    PATCHABLE_ROUTINE(UI_ActivityLimitBuyWnd::CreateCells);
    co_await NextFrame();
    soltOutList.clear();
    const auto* offers = LimitBuyView::LimitBuyInfoDic();
    if (!offers) co_return;
    std::vector<uint32_t> lively;
    for (const auto& [id, offer] : *offers) {
        (offer.CurType() == ELimitOfferState::eSoldOut ? soltOutList : lively).push_back(id);
    }
    // Offers are looked up again at each step: a list of activities may arrive while the cells are being made. Only a
    // cell made takes a frame: an offer for the other sex, or one without goods, shows nothing to wait for.
    for (const std::vector<uint32_t>* ids : {&lively, &soltOutList}) {
        for (const uint32_t id : *ids) {
            // CreateOne reports nothing back, so a grown dictionary is the sign that a cell was
            // made.
            const size_t cells = m_dicCells.size();
            // The pointer is used up before the wait below; held across it, it could outlive the
            // offer.
            if (const LimitBuyInfo* offer = LimitBuyView::GetInfo(id)) CreateOne(*offer);
            if (m_dicCells.size() != cells) co_await EndOfFrame();
        }
    }
    if (m_GridCell) m_GridCell->Reposition();
}

void UI_ActivityLimitBuyWnd::CreateOne(const LimitBuyInfo& offer) {
    PATCHABLE(UI_ActivityLimitBuyWnd::CreateOne, offer);
    // An offer whose row names no goods or no price cannot be shown or bought.
    const bool sellable = offer.Item().m_nItemID != 0 && offer.CostItem().m_nItemID != 0;
    if (!sellable)
        Log::Warning("UI_ActivityLimitBuyWnd CreateOne, offer {} has no goods or price", offer.Config->f_ExchangeID);
    // An id that already has a cell is skipped: a second cell would push the first out of the
    // dictionary, and refreshes would no longer reach it.
    if (sellable && IsForPlayer(offer) && !m_dicCells.contains(offer.Config->f_ExchangeID)) {
        ActivityLimitBuyItemCell& cell = m_poolCell->GetOne();
        cell.GetNode().SetName(fmt::format("offer{}", offer.Config->f_ExchangeID));
        cell.Init(offer);
        cell.GetNode().SetActive(true);
        m_dicCells.insert_or_assign(offer.Config->f_ExchangeID, Handle<ActivityLimitBuyItemCell>(cell));
    }
    if (m_GridCell) m_GridCell->Reposition();
}

void UI_ActivityLimitBuyWnd::OnExchangeRes(const Event::GetOnLimitBuyExchangeResEventArgs& event) {
    PATCHABLE(UI_ActivityLimitBuyWnd::OnExchangeRes, event);
    // The celebration's shops answer with the same event, and show their own rewards.
    if (event.ActivityType != EActivityType::eLimitbuy) return;
    UI_ItemRewardWnd::CreateWnd({event.RewardInfo});
    // ClientActivity stores the reply's count before it fires the event, so the cells already read
    // the new figures here.
    RefCells();
}

void UI_ActivityLimitBuyWnd::OnAllActivityPush() {
    PATCHABLE(UI_ActivityLimitBuyWnd::OnAllActivityPush);
    RefCells();
}

void UI_ActivityLimitBuyWnd::RefCells() {
    PATCHABLE(UI_ActivityLimitBuyWnd::RefCells);
    for (const auto& [id, cell] : m_dicCells) {
        // The handle is tested because a cell's component may be gone while its entry remains.
        if (cell) cell->RefCell();
    }
    if (m_GridCell) m_GridCell->Reposition();
}

void UI_ActivityLimitBuyWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityLimitBuyWnd::OnHideWnd);
    // First of all, so that no further cell is taken from the pool and the routine is not walking
    // soltOutList when it is cleared below.
    m_building.Stop();
    // Cells are cleared before they are freed, so a pooled cell carries no exchange id into its
    // next use.
    for (const auto& [id, cell] : m_dicCells) {
        if (cell) cell->Clear();
    }
    m_poolCell->FreeAll(true);
    m_dicCells.clear();
    // Without the removal, each showing would add the callback once more and the time would run
    // down too fast.
    mSimpleCountDown->CountDownEvent.Remove(m_CountDownCallBack);
    mSimpleCountDown->StopCountDown();
    soltOutList.clear();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
