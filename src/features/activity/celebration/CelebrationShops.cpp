// The celebration's two shops: an offer's cell in its three states, and the grid built one a frame with the offers
// that can still be bought first.
#include "features/activity/celebration/CelebrationShops.h"

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/ItemPriceCtr.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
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
#include "ui/window/Listening.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

REFLECT(ExchangeCellBase);
REFLECT(CelebrationExchangeCell);
REFLECT(CelebrationMallCell);
REFLECT(CelebrationShopWnd);

namespace {

const Color kGrey(0.5f, 0.5f, 0.5f, 1.f);
// Matched against the low byte of `f_Sex`: a row holding 2 there is offered to both sexes.
constexpr uint16_t kBothSexes = 2;

// Changes the colour only: a black button still takes taps, so what a tap does has to be set
// separately. A button without a `Sprite` is left as it is.
void SetButtonLook(Node& button, bool enabled) {
    if (const auto sprite = button.GetComponent<Sprite>()) sprite->SetColor(enabled ? Color::kWhite : Color::kBlack);
}

// Only the low eight bits of the column count, so 2 and 0x102 both pass for everyone, while any
// other value has to equal the local player's sex.
bool IsForLocalSex(const Item_t_activity_limitbuy& row) {
    const auto sex = static_cast<uint8_t>(row.f_Sex & 0xff);
    return sex == kBothSexes || sex == static_cast<uint8_t>(LocalSex());
}

}  // namespace

// ---- A cell

void ExchangeCellBase::Init(const LimitInfoBase& offer) {
    PATCHABLE(ExchangeCellBase::Init, offer);
    mCurInfo = offer.Config->f_ExchangeID;
    mHasInfo = true;
    GetNode().SetName("offer" + std::to_string(mCurInfo));
    // Every part of the look, since the cell may have shown a sold-out offer before.
    mItem->GetNode().SetActive(true);
    mItem->ActiveDisPlay(true);
    mItemPrice->ActiveDisPlay(true);
    mSoltOutSign->SetActive(false);
    mExchangeBtn->SetActive(true);
    SetButtonLook(*mExchangeBtn, true);
    mLeftCountDisLabel->SetColor(Color::kWhite);
    // Has to follow the resets above: for a sold-out offer `TypeInit` greys the cell and hides the
    // button, which the resets would undo.
    TypeInit(offer);
    const ItemInfo price = offer.CostItem();
    mItemPrice->Show(price, price.m_nCount);
    mItem->Show(offer.Item(), true, {}, EGoodItemIconType::Square);
    // Units left over the limit: with 3 left of 5 the label reads "3/5".
    mLeftCountDisLabel->SetText(Utility::Text::Format("{0}/{1}", offer.LeftCount(), offer.Config->f_LimitValue));
}

// Sets what a tap does from the offer's state. Without enough money the button turns black but
// still answers with a tip; when the offer can be bought, the virtual `Buy` chooses the shop's
// request; when it is sold out, the button loses its handler and disappears.
void ExchangeCellBase::TypeInit(const LimitInfoBase& offer) {
    PATCHABLE(ExchangeCellBase::TypeInit, offer);
    switch (offer.CurType()) {
        case ELimitOfferState::eNotEnoughMoney:
            SetButtonLook(*mExchangeBtn, false);
            return WhenClicked(mExchangeBtn,
                               Bind(this, [] { UIMessageMgr::ShowMessageTips(Engine::Localize("货币不足")); }));
        case ELimitOfferState::eCanBuy: return Buy(offer);
        case ELimitOfferState::eSoldOut:
            SetGrey();
            mSoltOutSign->SetActive(true);
            Listener::Of(*mExchangeBtn).onClick.Clear();
            mExchangeBtn->SetActive(false);
            return;
    }
}

// The plain limit-buy request; each celebration cell overrides this with its own. The lambda
// captures nothing, which lets it convert to the function pointer `SendExchange`.
void ExchangeCellBase::Buy(const LimitInfoBase& offer) {
    PATCHABLE(ExchangeCellBase::Buy, offer);
    OpenQuickBuy(offer, [](uint8_t id, uint32_t count) { Clients().CActivity().SendGetOnLimitBuyExchange(id, count); });
}

void ExchangeCellBase::OpenQuickBuy(const LimitInfoBase& offer, SendExchange send) {
    PATCHABLE(ExchangeCellBase::OpenQuickBuy, offer, send);
    const uint32_t id = offer.Config->f_ExchangeID;
    // Runs at the tap, perhaps long after the cell was filled. It captures the id by value and
    // looks the offer up again, so the popup gets the current price and counts, and no reference
    // to a replaced offer is kept.
    WhenClicked(mExchangeBtn, Bind(this, [this, id, send] {
                    const LimitInfoBase* current = Find(id);
                    if (!current) return Log::Warning("ExchangeCellBase Buy, offer {} is no longer offered", id);
                    BuyData data;
                    data.CostItem = current->CostItem();
                    data.TargetItem = current->Item();
                    data.LeftCount = current->LeftCount();
                    data.CurCanBuy = current->MaxCountCanBuy();
                    data.IsLimit = true;
                    data.MaxCount = current->Config->f_LimitValue;
                    data.MinCount = 1;
                    // Exchange ids travel in eight bits.
                    data.ConfirmAct = Bind(this, [id, send](uint32_t count) { send(static_cast<uint8_t>(id), count); });
                    UI_ActivityQuickBuyWnd::CreateUI(data);
                }));
}

void ExchangeCellBase::SetGrey() {
    PATCHABLE(ExchangeCellBase::SetGrey);
    mItem->ActiveDisPlay(false);
    mItemPrice->ActiveDisPlay(false);
    SetButtonLook(*mExchangeBtn, false);
    mLeftCountDisLabel->SetColor(kGrey);
}

// Draws the cell again after an exchange or a new list. A cell that was cleared does nothing.
void ExchangeCellBase::RefCell() {
    PATCHABLE(ExchangeCellBase::RefCell);
    if (!mHasInfo) return;
    if (const LimitInfoBase* offer = Find(mCurInfo)) return Init(*offer);
    // No longer offered after a new list: shown as sold out, with nothing to tap.
    SetGrey();
    mSoltOutSign->SetActive(true);
    Listener::Of(*mExchangeBtn).onClick.Clear();
    mExchangeBtn->SetActive(false);
}

// `mCurInfo` keeps the old id, so `mHasInfo` is what stops `RefCell` from looking up and drawing
// that offer again until the next `Init`.
void ExchangeCellBase::Clear() {
    PATCHABLE(ExchangeCellBase::Clear);
    mItem->Hide();
    mHasInfo = false;
}

uint32_t ExchangeCellBase::ExchangeID() const {
    SCRIPT_CALLABLE(ExchangeCellBase::ExchangeID);
    return mCurInfo;
}

// The base belongs to no shop and finds nothing. A derived cell has to override this, or its tap
// would only log a warning and `RefCell` would show it as sold out.
const LimitInfoBase* ExchangeCellBase::Find(uint32_t exchangeId) const {
    PATCHABLE(ExchangeCellBase::Find, exchangeId);
    (void)exchangeId;
    return nullptr;
}

// The request and the lookup in `Find` have to name the same shop. This cell pairs
// `SendCelebrationMallExchange` with `GetnExchangeMallInfo`, while `CelebrationMallCell` pairs
// `SendCelebrationExchange` with `GetCelebrationMall`.
void CelebrationExchangeCell::Buy(const LimitInfoBase& offer) {
    PATCHABLE(CelebrationExchangeCell::Buy, offer);
    OpenQuickBuy(offer,
                 [](uint8_t id, uint32_t count) { Clients().CActivity().SendCelebrationMallExchange(id, count); });
}

const LimitInfoBase* CelebrationExchangeCell::Find(uint32_t exchangeId) const {
    PATCHABLE(CelebrationExchangeCell::Find, exchangeId);
    return LimitBuyView::GetnExchangeMallInfo(exchangeId);
}

void CelebrationMallCell::Buy(const LimitInfoBase& offer) {
    PATCHABLE(CelebrationMallCell::Buy, offer);
    OpenQuickBuy(offer, [](uint8_t id, uint32_t count) { Clients().CActivity().SendCelebrationExchange(id, count); });
}

void CelebrationMallCell::Init(const LimitInfoBase& offer) {
    PATCHABLE(CelebrationMallCell::Init, offer);
    ExchangeCellBase::Init(offer);
    // An offer without a gift leaves the gift's place as the cell has it.
    if (const std::optional<ItemInfo> gift = offer.GiftItem()) {
        Gift->GetNode().SetActive(true);
        Gift->Show(*gift, gift->m_nCount);
    } else {
        Gift->GetNode().SetActive(false);
    }
}

const LimitInfoBase* CelebrationMallCell::Find(uint32_t exchangeId) const {
    PATCHABLE(CelebrationMallCell::Find, exchangeId);
    return LimitBuyView::GetCelebrationMall(exchangeId);
}

// ---- The window

void CelebrationShopWnd::InitWndOnAwake() {
    PATCHABLE(CelebrationShopWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // The demo cell only serves the pool as its model, so it is hidden and does not stand in the
    // grid as an offer.
    mCellDemo->GetNode().SetActive(false);
    m_poolCell =
        MonoPool<ExchangeCellBase>(Handle<ExchangeCellBase>(mCellDemo), Handle<Node>(mCellRoot->GetNode()), {}, false);
    BindControls();
}

void CelebrationShopWnd::BindControls() {
    PATCHABLE(CelebrationShopWnd::BindControls);
    WhenClicked(mCloseBtn, Bind(this, &CelebrationShopWnd::Close));
    WhenClicked(mBtnDis, Bind(this, [this] { UI_HelpWnd::CreateWnd(HelpPage()); }));
}

void CelebrationShopWnd::Listen(Listening& on) {
    PATCHABLE(CelebrationShopWnd::Listen, on);
    // The event type follows from the parameter of `OnExchange`; `OnAllActivity` takes none, so
    // the next line has to name its event.
    on.Event(Bind(this, &CelebrationShopWnd::OnExchange));
    on.Event<AllActivityDataPushEventArgs>(Bind(this, &CelebrationShopWnd::OnAllActivity));
}

bool CelebrationShopWnd::WaitsFirst() const {
    PATCHABLE(CelebrationShopWnd::WaitsFirst);
    return false;
}

void CelebrationShopWnd::ShowBalance() {
    PATCHABLE(CelebrationShopWnd::ShowBalance);
    mItemPrice->Show(CostID(), CostNum());
}

// Stops a build still under way before starting another; otherwise both would go on adding cells
// to the same grid.
void CelebrationShopWnd::StartCells() {
    PATCHABLE(CelebrationShopWnd::StartCells);
    m_building.Stop();
    m_building = StartRoutine(CreateCells());
}

// Sorts the ids into two lists, then makes one cell a frame to spread the work. With offers 1
// (sold out), 2 and 3, `open` is {2, 3} and `soltOutList` is {1}, so the cells come as 2, 3, 1.
// The order is settled here: an offer that sells out later keeps its place.
Routine CelebrationShopWnd::CreateCells() {
    PATCHABLE_ROUTINE(CelebrationShopWnd::CreateCells);
    if (WaitsFirst()) co_await EndOfFrame();
    soltOutList.clear();
    // Ids and not pointers, since the offers may be replaced while the routine waits between
    // frames.
    std::vector<uint32_t> open;
    for (const LimitInfoBase* offer : Offers()) {
        if (offer->CurType() == ELimitOfferState::eSoldOut) {
            soltOutList.push_back(offer->Config->f_ExchangeID);
        } else {
            open.push_back(offer->Config->f_ExchangeID);
        }
    }
    // The offers are looked up again before each cell: a new list may have come between two frames.
    const auto make = [this](uint32_t id) {
        // An id that has left the list in the meantime matches nothing and gets no cell.
        for (const LimitInfoBase* offer : Offers()) {
            if (offer->Config->f_ExchangeID == id) return CreateOne(*offer);
        }
    };
    for (const uint32_t id : open) {
        make(id);
        co_await EndOfFrame();
    }
    for (const uint32_t id : soltOutList) {
        make(id);
        co_await EndOfFrame();
    }
    mCellRoot->Reposition();
}

void CelebrationShopWnd::CreateOne(const LimitInfoBase& offer) {
    PATCHABLE(CelebrationShopWnd::CreateOne, offer);
    // An offer for the other sex takes no cell from the pool and no entry in `m_dicCells`, though
    // `CreateCells` still spends a frame on it.
    if (IsForLocalSex(*offer.Config)) {
        ExchangeCellBase& cell = m_poolCell.GetOne();
        cell.Init(offer);
        // Activated after `Init`, when the cell already holds this offer.
        cell.GetNode().SetActive(true);
        m_dicCells.insert_or_assign(offer.Config->f_ExchangeID, Handle<ExchangeCellBase>(cell));
    }
    mCellRoot->Reposition();
}

void CelebrationShopWnd::OnExchange(const GetOnLimitBuyExchangeResEventArgs& event) {
    PATCHABLE(CelebrationShopWnd::OnExchange, event);
    // Both celebration shops announce their exchanges with the same event, so the activity type
    // tells whether this one belongs to the window.
    if (event.ActivityType != ShopType()) return;
    UI_ItemRewardWnd::CreateWnd({event.RewardInfo});
    // All cells are refreshed and not just the one bought: the payment may leave too little of the
    // currency for other offers.
    for (const auto& [id, cell] : m_dicCells) {
        if (cell) cell->RefCell();
    }
    ShowBalance();
}

// A new list replaces the offers, so each existing cell finds its own again or turns to its
// sold-out look. No cells are made here.
void CelebrationShopWnd::OnAllActivity() {
    PATCHABLE(CelebrationShopWnd::OnAllActivity);
    for (const auto& [id, cell] : m_dicCells) {
        if (cell) cell->RefCell();
    }
    ShowBalance();
}

void CelebrationShopWnd::OnHideWnd() {
    PATCHABLE(CelebrationShopWnd::OnHideWnd);
    // Comes first: the routine may be paused inside its loop over `soltOutList`, which is emptied
    // below, and it could also take new cells from the pool while the window closes.
    m_building.Stop();
    for (const Handle<ExchangeCellBase>& cell : m_poolCell.ListData()) {
        if (cell) cell->Clear();
    }
    m_poolCell.FreeAll(true);
    // The handles point to cells now back in the pool, so they must not be refreshed by a later
    // event.
    m_dicCells.clear();
    soltOutList.clear();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
