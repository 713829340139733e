// The VIP window's pages that sell for real money: month cards, limited gifts and gem tiers. Every buy button starts
// the one purchase flow with its product's recharge id.

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_monthcard.h"
#include "data/tables/Config_t_recharge.h"
#include "data/tables/Config_t_specialgift.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/hud/ClientHUD.h"
#include "features/vip/ClientVip.h"
#include "features/vip/ui/VipPanels.h"
#include "resources/update/PackageConfig.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr std::string_view kActivityPictures = "Activity/";
constexpr uint32_t kIconsOfTiers = 1000;

void Buy(uint32_t chargeID) {
    Clients().CVip().Buy(chargeID);
}

// This changes only the colour. A black button still receives clicks, so the cells' click handlers
// must decide for themselves what a tap may do.
void Tint(Widget& button, bool active) {
    button.SetColor(active ? Color::kWhite : Color::kBlack);
}

/// A new copy of a page's cell template, in its grid.
template <class Cell>
Handle<Cell> NewCell(const Node& demo, Node& root) {
    Node& copy = Instantiate(demo, root);
    // The copy is switched on explicitly, so the template itself can stay hidden in the page.
    copy.SetActive(true);
    return copy.GetComponent<Cell>();
}

void PlaceCells(Node& root) {
    if (const auto grid = root.GetComponent<Grid>()) grid->RepositionLater();
}

}  // namespace

// ---- Month cards

REFLECT(MonthCardCell);

// A state other than OnTime turns the button into a purchase of the card, while OnTime turns it
// into the claim of the daily reward. The method runs again on each refresh, so both branches must
// overwrite the labels, tint and click action left by the state before.
void MonthCardCell::SetCellState(MonthCardState state, const Item_t_monthcard& row, const MonthCard* record) {
    PATCHABLE(MonthCardCell::SetCellState, state, row, record);
    // The listener is attached on the first call only. Later calls merely replace m_click, which
    // OnClick looks up at the moment of the tap, so refreshing a cell doesn't stack up handlers.
    if (!std::exchange(m_bound, true)) WhenClicked(MonthCardBtn, Bind(this, &MonthCardCell::OnClick));
    GetNode().SetActive(true);
    MonthCardName->SetText(row.f_MonthCardName());
    if (state != MonthCardState::OnTime) {
        const auto product = Config_t_recharge::Instance()->GetConfig(row.f_RechargeID);
        Tint(*MonthCardBtn, true);
        MonthCardBtnLab->SetText(product ? Literal(product->f_ShowPrice) : "");
        MonthCardCountDown->SetText(Localize("未生效"));
        // The id is captured by value, so the stored action doesn't depend on the row reference
        // after this call returns.
        m_click = Bind(this, [id = row.f_RechargeID] { Buy(id); });
        return;
    }
    MonthCardCountDown->SetText(
        Utility::Text::FormatLocalized("剩余{0}天", record ? MonthCardInfo::DaysFromToday(record->m_nExpireTime) : 0));
    if (!record) return;
    // A day difference of 0 or more counts as taken; -1 or less leaves the reward open to claim.
    const bool takenToday = MonthCardInfo::DaysFromToday(record->m_nGotDailyRewardTime) > -1;
    Tint(*MonthCardBtn, !takenToday);
    MonthCardBtnLab->SetText(Localize(takenToday ? "已经领取过了" : "领取"));
    if (takenToday) {
        m_click = Bind(this, [] { UIMessageMgr::ShowMessageBoxOnlyOK(Localize("已经领取过了")); });
    } else {
        m_click = Bind(this, [id = row.f_CardID] { Clients().CVip().SendGetMonthCardDailyReward(id); });
    }
}

void MonthCardCell::OnClick() {
    PATCHABLE(MonthCardCell::OnClick);
    if (m_click) {
        // The action is copied before it runs because it may lead to SetCellState, which assigns
        // m_click. Without the copy, the function being executed could be destroyed under its own
        // call.
        const Action<> click = m_click;
        click();
    }
}

REFLECT(MonthCardPanelCtr);

EvipPanleTag MonthCardPanelCtr::PanelTag() const {
    PATCHABLE(MonthCardPanelCtr::PanelTag);
    return EvipPanleTag::eMonthCard;
}

void MonthCardPanelCtr::Show() {
    PATCHABLE(MonthCardPanelCtr::Show);
    RefreshInfos();
    VipPanelBase::Show();
}

// Two passes, and their order matters. The first puts every configured cell into the unowned
// state, the second overlays the cards the player has a record for. Run the other way round, the
// reset would wipe out the owned cards.
void MonthCardPanelCtr::RefreshInfos() {
    PATCHABLE(MonthCardPanelCtr::RefreshInfos);
    // Card ids start at 1 and list positions at 0, so with three cells the ids 1, 2 and 3 fill
    // positions 0, 1 and 2.
    for (size_t k = 1; k <= MonthCardCellList.size(); ++k) {
        MonthCardCell& cell = *MonthCardCellList[k - 1];
        const auto row = Config_t_monthcard::Instance()->GetConfig(uint32_t(k));
        const auto rewards = Config_t_monthcard::Instance()->CurRewardConfig(uint32_t(k));
        if (!row || !rewards) {
            cell.GetNode().SetActive(false);
            continue;
        }
        cell.SetCellState(MonthCardState::None, *row, nullptr);
        cell.SetRewardList(rewards->daily);
    }
    for (const auto& [id, card] : Clients().CVip().MonthCardInfoDic) {
        if (const auto row = Config_t_monthcard::Instance()->GetConfig(id)) RefreshMonthCardCell(card, *row);
    }
}

void MonthCardPanelCtr::RefreshMonthCardCell(const MonthCard& record, const Item_t_monthcard& row) {
    PATCHABLE(MonthCardPanelCtr::RefreshMonthCardCell, record, row);
    const size_t position = record.m_nCardID - 1u;
    // Id 0 would wrap around in the unsigned subtraction, so it is refused by name. With three
    // cells, card 2 goes to position 1, while card 4 gives position 3 and is ignored.
    if (record.m_nCardID == 0 || position >= MonthCardCellList.size()) return;
    // An expiry that is 0 days away already counts as OutTime, so the cell then offers the
    // purchase again instead of the daily reward.
    const bool running = MonthCardInfo::DaysFromToday(record.m_nExpireTime) >= 1;
    MonthCardCellList[position]->SetCellState(running ? MonthCardState::OnTime : MonthCardState::OutTime, row, &record);
}

void MonthCardPanelCtr::Close() {
    PATCHABLE(MonthCardPanelCtr::Close);
    // These cells are cleared but not destroyed, since Show makes no new ones and fills the same
    // list again.
    for (const Handle<MonthCardCell>& cell : MonthCardCellList) cell->Clear();
    VipPanelBase::Close();
}

// ---- Special gifts

REFLECT(SpecialGiftCell);

void SpecialGiftCell::SetCellInfo(const SpecialGiftChargeInfo& view) {
    PATCHABLE(SpecialGiftCell::SetCellInfo, view);
    // The first view binds the cell to its recharge id for good, and views of other gifts are then
    // ignored. SpecialGiftPanelCtr::RefreshCell relies on this when it hands one view to all
    // cells.
    if (TempID == kUnbound) TempID = view.GiftConfig->f_RechargeID;
    if (TempID != view.GiftConfig->f_RechargeID) return;
    if (!std::exchange(m_bound, true)) WhenClicked(mBuyBtn, Bind(this, &SpecialGiftCell::OnClickBuy));

    const Item_t_specialgift& gift = *view.GiftConfig;
    mDiscountLab->SetText(Literal(gift.f_Discount));
    mLeftCountLab->SetText(Utility::Text::Format("{0}:[ff559d]{1}[-]", gift.f_LimitDiscription(), view.LeftCount()));
    // A gift whose time has run out gives a negative hold time, which is shown as 0.
    mCountDownLab->Show("{0}:{1}:{2}", double(std::max<int64_t>(view.HoldTime(), 0)), true, true);
    // The answer is kept for OnClickBuy, so a tap is judged by the last refresh and not by a new
    // check.
    m_canBuy = view.CanBuy();
    Tint(*mBuyBtn, m_canBuy);
    mBuyBtnLab->SetText(Literal(view.ChargeConfig->f_ShowPrice));
    // An empty picture name leaves the texture as it is; the title sprite below follows the same
    // rule.
    if (!gift.f_GiftBgName.empty()) mTextureBg->Show(gift.f_GiftBgName, kActivityPictures);
    mDiscription->SetText(gift.f_Discription());
    if (!gift.f_GiftTitle.empty()) mTitleSprite->SetSpriteName(gift.f_GiftTitle);
    SetRewardList(view.SpecialRewardList());
}

void SpecialGiftCell::OnClickBuy() {
    PATCHABLE(SpecialGiftCell::OnClickBuy);
    if (m_canBuy && TempID != kUnbound) Buy(TempID);
}

REFLECT(SpecialGiftPanelCtr);

EvipPanleTag SpecialGiftPanelCtr::PanelTag() const {
    PATCHABLE(SpecialGiftPanelCtr::PanelTag);
    return EvipPanleTag::eLimitGift;
}

void SpecialGiftPanelCtr::Show() {
    PATCHABLE(SpecialGiftPanelCtr::Show);
    // Only gifts on sale at this moment get a cell, and RefreshCell adds none, so a gift that
    // starts later appears at the next Show. Cells are appended to m_poolCell, so a Close must
    // come between two Shows or each gift would be listed twice.
    for (const auto& [id, view] : SpecialGiftChargeInfo::OfEveryGift()) {
        if (!view.IsOnGiftTime()) continue;
        const Handle<SpecialGiftCell> cell = NewCell<SpecialGiftCell>(*mDemoCell, *CellRoot);
        cell->GetNode().SetName(std::to_string(id));
        cell->SetCellInfo(view);
        m_poolCell.push_back(cell);
    }
    PlaceCells(*CellRoot);
    VipPanelBase::Show();
}

void SpecialGiftPanelCtr::Close() {
    PATCHABLE(SpecialGiftPanelCtr::Close);
    for (const Handle<SpecialGiftCell>& cell : m_poolCell) {
        cell->Clear();
        cell->GetNode().Destroy();
    }
    m_poolCell.clear();
    VipPanelBase::Close();
}

void SpecialGiftPanelCtr::RefreshCell(const SpecialGift& record) {
    PATCHABLE(SpecialGiftPanelCtr::RefreshCell, record);
    const auto views = SpecialGiftChargeInfo::OfEveryGift();
    // The views are keyed by gift id, whereas the cells are bound by recharge id, so the record's
    // id finds the view and the view then finds its cell.
    const auto view = views.find(record.m_nGiftID);
    if (view == views.end()) return Log::Warning("SpecialGiftPanelCtr, there is no gift {}", record.m_nGiftID);
    for (const Handle<SpecialGiftCell>& cell : m_poolCell) cell->SetCellInfo(view->second);
}

// ---- Gem tiers

REFLECT(ChargeCell);

void ChargeCell::SetCell(const Item_t_recharge& row) {
    PATCHABLE(ChargeCell::SetCell, row);
    if (!std::exchange(m_bound, true)) WhenClicked(mChargeBtn, Bind(this, &ChargeCell::OnClick));
    // The cell keeps the row's address, not a copy, so the row must outlive the cell: RefreshCell
    // and OnClick both read it later.
    mCellConfig = &row;
    const Client::ClientVip& vip = Clients().CVip();
    const uint32_t bonus = vip.GiftDiamond(row);
    mAddCount->SetText(Utility::Text::FormatLocalized("赠送  {0}", bonus));
    mChargeGift->SetActive(bonus != 0);
    mFirstChargeGroup->SetActive(!vip.CanGetFirstChargeGiftDiamond(row));
    mDiamondCount->SetText(Utility::Text::FormatLocalized("钻石 {0}个", row.f_RechargeDiamonds));
    mChargeBtnLab->SetText(Literal(row.f_ShowPrice));
    // The remainder picks the icon, so ids a multiple of 1000 apart share one: 1006 and 2006 both
    // give diamond_icon_6.
    mChargeIcon->SetSpriteName(Utility::Text::Format("diamond_icon_{0}", row.f_ID % kIconsOfTiers));
    // This has to follow the choice of sprite, so that the size is taken from the new icon.
    mChargeIcon->UseNativeSize();
}

void ChargeCell::RefreshCell(const Item_t_recharge& row) {
    PATCHABLE(ChargeCell::RefreshCell, row);
    if (mCellConfig && mCellConfig->f_ID == row.f_ID) SetCell(row);
}

void ChargeCell::OnClick() {
    PATCHABLE(ChargeCell::OnClick);
    if (mCellConfig) Buy(mCellConfig->f_ID);
}

REFLECT(ChargePanelCtr);

EvipPanleTag ChargePanelCtr::PanelTag() const {
    PATCHABLE(ChargePanelCtr::PanelTag);
    return EvipPanleTag::eCharge;
}

void ChargePanelCtr::Init(Action<int> changeTag) {
    PATCHABLE(ChargePanelCtr::Init, changeTag);
    // changeTag is moved into the base class here and must not be used further down.
    VipPanelBase::Init(std::move(changeTag));
    WhenClicked(QABtn, Bind(this, &ChargePanelCtr::OnClickQA));
    QABtn->SetActive(!PackageConfig::Current().IosState);
}

void ChargePanelCtr::OnClickQA() {
    PATCHABLE(ChargePanelCtr::OnClickQA);
    Clients().CHUD().OpenFunction(HUDIconEnum::hud_menu_support);
}

void ChargePanelCtr::Show() {
    PATCHABLE(ChargePanelCtr::Show);
    VipPanelBase::Show();
    for (const Item_t_recharge* row : Config_t_recharge::Instance()->GetConfigByGSType(ChargeType::Normal)) {
        const Handle<ChargeCell> cell = NewCell<ChargeCell>(*DemoCell, *CellRoot);
        cell->GetNode().SetName(std::to_string(row->f_ID));
        cell->SetCell(*row);
        m_poolCell.push_back(cell);
    }
    PlaceCells(*CellRoot);
}

void ChargePanelCtr::Close() {
    PATCHABLE(ChargePanelCtr::Close);
    VipPanelBase::Close();
    for (const Handle<ChargeCell>& cell : m_poolCell) cell->GetNode().Destroy();
    // Emptying the pool drops the handles to destroyed nodes. A RefreshCell that arrives while the
    // page is closed then finds no cells and does nothing.
    m_poolCell.clear();
}

void ChargePanelCtr::RefreshCell(const Item_t_recharge& row) {
    PATCHABLE(ChargePanelCtr::RefreshCell, row);
    for (const Handle<ChargeCell>& cell : m_poolCell) cell->RefreshCell(row);
}

}  // namespace Modules::UI
