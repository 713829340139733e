/*
 * Runs the cart window: it shows the lines of one cart kind, prices the ticked ones and asks the
 * mall to buy them or give them to a friend. The lines, the chosen coupon and the last calculated
 * totals live in the ShoppingCartData singleton, so a calculation has to run before its totals are
 * read. Buying goes from the click through the balance check, with a confirmation when gold or
 * points fall short, to the request. Giving first picks a friend, then confirms a price in gems.
 * Neither request closes the window; the result events do that.
 */
#include "features/mall/ui/UI_ShoppingCartWnd.h"

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "commons/player/RoleInfoData.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_coupon.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ClientMall.h"
#include "features/mall/MallEvents.h"
#include "features/mall/ui/UI_Cell_ShoppingCartGoods.h"
#include "features/mall/ui/UI_CouponCtrl.h"
#include "features/mall/ui/UI_MallBuyTips.h"
#include "features/mall/ui/UI_MallSendCtrl.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace Client;
using enum OpenShoppingCartType;

constexpr CurrencyType kGold = CurrencyType::CurrencyType_Gold, kPt = CurrencyType::CurrencyType_Pt,
                       kGem = CurrencyType::CurrencyType_Gem, kPetCoin = CurrencyType::CurrencyType_PetCoin;

// Narrows a 64-bit total for the wallet's 32-bit parameters without wrapping: 4294967296 becomes
// 4294967295, where a plain cast would give 0 and make the cost look free. The balance checks here
// refuse larger totals before calling it, so the clamp takes effect in the currency conversions.
uint32_t ForCheck(uint64_t amount) {
    return static_cast<uint32_t>(std::min<uint64_t>(amount, UINT32_MAX));
}

// Gives 0 for no coupon and for an id without a table row, so callers can subtract the result
// without testing the id first.
uint32_t Reduction(uint32_t couponId) {
    const auto coupon = Config_t_coupon::Instance()->GetConfig(couponId);
    return couponId != 0 && coupon ? coupon->f_ReductionAmount : 0;
}

}  // namespace

WINDOW(UI_ShoppingCartWnd, ui_shopping_cart);

void UI_ShoppingCartWnd::Create(OpenShoppingCartType kind) {
    PATCHABLE_STATIC(UI_ShoppingCartWnd::Create, kind);
    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    // When no role info is found the buyer counts as Boy, the same default OnShow uses when it
    // gets no content.
    Create(kind, role ? role->RoleSex : SexType::Boy);
}

void UI_ShoppingCartWnd::Create(OpenShoppingCartType kind, SexType buyerSex) {
    PATCHABLE_STATIC(UI_ShoppingCartWnd::Create, kind, buyerSex);
    UIManager::Show<UI_ShoppingCartWnd>(ShoppingCartContent{kind, buyerSex}, UIFlag::ui_mall);
}

// Takes no kind because it reads whatever CalculateAllPrice left in the cart; that must have run
// as a gift for the shown kind, as RefreshPrice and OnSendClick do. With 100 gems, points worth 30
// gems and gold worth 20, it returns 150.
uint64_t UI_ShoppingCartWnd::GiftGems() {
    PATCHABLE_STATIC(UI_ShoppingCartWnd::GiftGems);
    // What the last calculation took from each balance, all in gems: pet coins count as well as gold and points.
    const ShoppingCartData& cart = ShoppingCartData::Singleton();
    ClientPlayerCurrencies& wallet = Clients().CPlayer().Currencies();
    uint64_t gems = cart.GetTotalPriceByType(kGem);
    for (const CurrencyType currency : {kPt, kGold, kPetCoin}) {
        gems += wallet.CurrencyToGemByCurrencyType(currency, ForCheck(cart.GetTotalPriceByType(currency)));
    }
    return gems;
}

// Capping the reduction at the price keeps the unsigned subtraction from wrapping: 200 gems less a
// coupon of 80 leave 120, while 50 gems less the same coupon leave 0. The coupon's dates and
// minimum spend are not tested here; RefreshPrice drops a coupon that fails them.
uint64_t UI_ShoppingCartWnd::GemCostAfterCoupon(OpenShoppingCartType kind, uint32_t couponId) {
    PATCHABLE_STATIC(UI_ShoppingCartWnd::GemCostAfterCoupon, kind, couponId);
    const uint64_t gems = ShoppingCartData::Singleton().GetOriginPriceByType(kind, kGem);
    return gems - std::min<uint64_t>(gems, Reduction(couponId));
}

const ShoppingCartContent& UI_ShoppingCartWnd::ShopCartContent() const {
    SCRIPT_CALLABLE(UI_ShoppingCartWnd::ShopCartContent);
    return _Content;
}

OpenShoppingCartType UI_ShoppingCartWnd::Kind() const {
    PATCHABLE(UI_ShoppingCartWnd::Kind);
    return _Content._OpenType;
}

bool UI_ShoppingCartWnd::IsSend() const {
    SCRIPT_CALLABLE(UI_ShoppingCartWnd::IsSend);
    return _IsSend;
}

// ---- Opening

void UI_ShoppingCartWnd::InitWndOnAwake() {
    PATCHABLE(UI_ShoppingCartWnd::InitWndOnAwake);
    // Both nodes share one handler, so either way out also resets isExitByBuyAll.
    for (const Handle<Node>& button : {btnMask, btnClose}) {
        WhenClicked(button, Bind(this, &UI_ShoppingCartWnd::OnCloseClick));
    }
    WhenClicked(btnBuy, Bind(this, &UI_ShoppingCartWnd::OnBuyClick));
    WhenClicked(btnSend, Bind(this, &UI_ShoppingCartWnd::OnSendClick));
    WhenClicked(btnCoupon, Bind(this, &UI_ShoppingCartWnd::OnCouponClick));
    WhenClicked(btnCouponClose, Bind(this, &UI_ShoppingCartWnd::OnCouponCloseClick));
    // The row callback is set before LoadRows, because OnRowsLoaded asks the list to show its
    // items and the rows are filled through this callback.
    wrapGoods->onInitItem = Bind(this, &UI_ShoppingCartWnd::OnInitializeItem);
    toggleAll->onChange.Add(Bind(this, &UI_ShoppingCartWnd::OnCheckAllChange));
    LoadRows();
}

void UI_ShoppingCartWnd::Listen(Listening& on) {
    PATCHABLE(UI_ShoppingCartWnd::Listen, on);
    on.Event(Bind(this, &UI_ShoppingCartWnd::OnMallBuyRes));
    on.Event(Bind(this, &UI_ShoppingCartWnd::OnMallSendRes));
}

void UI_ShoppingCartWnd::LoadRows() {
    PATCHABLE(UI_ShoppingCartWnd::LoadRows);
    // The rows are built once and reused, so a list that already has its cells needs no second
    // load.
    if (wrapGoods->WasInitPrefab()) return;
    m_asset = std::make_unique<UITemplateAssetBundleItem>("UI_Cell_ShoppingCartGoods");
    m_asset->Load(Bind(this, &UI_ShoppingCartWnd::OnRowsLoaded));
}

void UI_ShoppingCartWnd::OnRowsLoaded() {
    PATCHABLE(UI_ShoppingCartWnd::OnRowsLoaded);
    if (!m_asset || !m_asset->Template) return Log::Error("UI_ShoppingCartWnd, the row template did not load");
    // Tested again because the load finishes through a callback; preparing the cells twice would
    // add a second set of rows to goodsRowList.
    if (wrapGoods->WasInitPrefab()) return;
    for (const Handle<Node>& row : wrapGoods->PrepareCell(m_asset->Template->Root())) {
        if (const Handle<UI_Cell_ShoppingCartGoods> cell = row->GetComponent<UI_Cell_ShoppingCartGoods>()) {
            cell->HideUI();
            // The position in this vector is what OnInitializeItem looks up with wrapIndex, so the
            // rows must be added in the order the list prepared them.
            goodsRowList.push_back(cell);
        }
    }
    // The lines were listed while the rows loaded.
    wrapGoods->ShowItems(ShoppingCartData::Singleton().GetGoodsByType(Kind()).size());
}

void UI_ShoppingCartWnd::OnShow(const ShoppingCartContent* content) {
    PATCHABLE(UI_ShoppingCartWnd::OnShow, content);
    ui_PreUIID = UIFlag::ui_mall;
    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    // Set before anything else reads Kind(), since the list, the title and the gift flag below all
    // follow from it.
    _Content = content ? *content : ShoppingCartContent{OpenShoppingCart, role ? role->RoleSex : SexType::Boy};
    const CartList& list = ShoppingCartData::Singleton().GetGoodsByType(Kind());
    // Every buying kind without a title of its own is a purchase, so a whole outfit is never headed as a gift.
    _IsSend = IsSendKind(Kind());
    labTitle->SetText(Localize(_IsSend ? "赠送" : Kind() == OpenShoppingCart ? "购物车" : "购物"));
    const bool hasWearable = std::ranges::any_of(list, [](const CartLinePtr& line) {
        return line->m_Goods->ItemData() && line->m_Goods->ItemData()->IsEquip();
    });
    toggleWear->GetNode().SetActive(!_IsSend && hasWearable);
    // The box starts ticked when a purchase holds something to wear, and unticked otherwise.
    // BuyNow reads it to tell the mall whether to put the goods on.
    toggleWear->SetValueSilently(!_IsSend && hasWearable);
    btnBuy->SetActive(!_IsSend);
    // A buying cart offers both buttons, so its lines can also be given away; a gift cart hides
    // only the buying one.
    btnSend->SetActive(true);
    buyTips->Hide();
    sendTips->Hide();
    sendCtrl->Hide();
    couponCtrl->Hide();
    btnCouponClose->SetActive(false);
    // A gift carries no coupon, so its box neither offers one nor tells that none is used.
    btnCoupon->SetActive(!_IsSend);
    labCoupon->GetNode().SetActive(!_IsSend);
    txCoupon->GetNode().SetActive(!_IsSend);
    // On a first opening the rows may still be loading; OnRowsLoaded then shows the list instead.
    if (wrapGoods->WasInitPrefab()) wrapGoods->ShowItems(list.size());
    ShowlabCoupon(ShoppingCartData::Singleton().currSelectCouponId);
}

void UI_ShoppingCartWnd::OnReadShow() {
    PATCHABLE(UI_ShoppingCartWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // OnShow may have hidden the buying button, so the buttons are laid out again.
    buttonGrid->Reposition();
    RefreshCartGoodsPrice();
}

void UI_ShoppingCartWnd::OnHideWnd() {
    PATCHABLE(UI_ShoppingCartWnd::OnHideWnd);
    for (const Handle<UI_Cell_ShoppingCartGoods>& row : goodsRowList) {
        if (row) row->HideUI();
    }
    txCoupon->Clear();
    sendCtrl->Hide();
    // Runs on every hide, after a purchase or gift as well as after a plain close. It relies on
    // _Content still holding the kind that was shown.
    ShoppingCartData::Singleton().CleanData(Kind());
    UIPanelBase::OnHideWnd();
}

void UI_ShoppingCartWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_ShoppingCartWnd::OnInitializeItem, row, wrapIndex, first, last);
    // wrapIndex picks the row widget and first picks the cart line it is to show. With 5 lines,
    // first = 4 shows the last line, and first = 5 hides the widget, as happens when lines have
    // been removed.
    if (wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= goodsRowList.size()) return;
    const CartList& list = ShoppingCartData::Singleton().GetGoodsByType(Kind());
    if (first < 0 || static_cast<size_t>(first) >= list.size()) return goodsRowList[wrapIndex]->HideUI();
    goodsRowList[wrapIndex]->ShowUI(list[first], wrapIndex, *this);
}

// ---- Prices

void UI_ShoppingCartWnd::RefreshPrice() {
    PATCHABLE(UI_ShoppingCartWnd::RefreshPrice);
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    // Must come before the totals below are read; the flag prices the lines as a gift or as a
    // purchase.
    cart.CalculateAllPrice(Kind(), _IsSend);
    if (_IsSend) {
        // A gift is paid in gems alone, whatever its goods are priced in, and carries no coupon: the box totals the
        // gems that its confirm asks for.
        labPtTotal->SetText("0");
        labGoldTotal->SetText("0");
        labGemTotal->SetText(std::to_string(GiftGems()));
        return;
    }
    const uint64_t gems = cart.GetOriginPriceByType(Kind(), kGem);
    labPtTotal->SetText(std::to_string(cart.GetOriginPriceByType(Kind(), kPt)));
    labGoldTotal->SetText(std::to_string(cart.GetOriginPriceByType(Kind(), kGold)));
    labGemTotal->SetText(std::to_string(gems));
    if (!cart.isUseCoupon()) return;
    // A coupon spent, run out or out of its dates is chosen no longer, and neither is one the cart does not reach.
    const auto coupon = Config_t_coupon::Instance()->GetConfig(cart.currSelectCouponId);
    // The null test comes first, so a missing row stops the chain before CanUse, and the test
    // below before f_SatisfyAmount.
    const bool usable = coupon && Clients().CItem().GetItemAllCount(cart.currSelectCouponId) != 0 &&
                        coupon->CanUse(Clients().CPlayer().Clock().CurDtServerTime());
    // The minimum is held against the full gem price, before any reduction. With a minimum of 300
    // and a reduction of 50, a cart of 300 gems pays 250, while one of 250 gems loses the coupon
    // and keeps the full price already written to the label.
    if (!usable || gems < coupon->f_SatisfyAmount) {
        cart.currSelectCouponId = 0;
        couponCtrl->Refresh(false);
        ShowlabCoupon(0);
        return;
    }
    labGemTotal->SetText(std::to_string(GemCostAfterCoupon(Kind(), cart.currSelectCouponId)));
}

void UI_ShoppingCartWnd::RefreshCartGoodsPrice() {
    PATCHABLE(UI_ShoppingCartWnd::RefreshCartGoodsPrice);
    // The calculation runs first, so the rows redraw their prices after the cart's figures are up
    // to date.
    RefreshPrice();
    for (const Handle<UI_Cell_ShoppingCartGoods>& row : goodsRowList) {
        if (row) row->ShowLabelPrice();
    }
}

void UI_ShoppingCartWnd::SetCheckAllBoxFalse() {
    PATCHABLE(UI_ShoppingCartWnd::SetCheckAllBoxFalse);
    // Set silently because a change event would reach OnCheckAllChange, which would untick every
    // line when the player had only unticked one.
    if (toggleAll->Value()) toggleAll->SetValueSilently(false);
}

void UI_ShoppingCartWnd::OnCheckAllChange() {
    PATCHABLE(UI_ShoppingCartWnd::OnCheckAllChange);
    ShoppingCartData::Singleton().SetAllGoodsSelected(Kind(), toggleAll->Value());
    RefreshCartGoodsPrice();
}

void UI_ShoppingCartWnd::RemoveOneGoodsInCart(const CartLinePtr& line) {
    PATCHABLE(UI_ShoppingCartWnd::RemoveOneGoodsInCart, line);
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    cart.RemoveOneGoodsData(Kind(), line);
    RefreshCartGoodsPrice();
    // The size is read again after the removal, so the list is refreshed with the new number of
    // lines.
    wrapGoods->RefreshItems(cart.GetGoodsByType(Kind()).size());
}

// ---- Buying

void UI_ShoppingCartWnd::OnBuyClick() {
    PATCHABLE(UI_ShoppingCartWnd::OnBuyClick);
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    if (!cart.WhetherHaveOneGoodsSelected(Kind())) {
        return UIMessageMgr::ShowMessageBoxOnlyOK(Localize("您未选择任何商品！"));
    }
    // A purchase is checked against the sex the window was opened for, whereas a gift works from
    // _TempSex.
    if (cart.WhetherHaveDifferentSex(Kind(), _Content._BuyerSex)) {
        return UIMessageMgr::ShowMessageBoxOnlyOK(Localize("所选商品里有与购买性别不符合的物品"));
    }
    MallBuyGoodsCheck();
}

void UI_ShoppingCartWnd::MallBuyGoodsCheck() {
    PATCHABLE(UI_ShoppingCartWnd::MallBuyGoodsCheck);
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    // Calculated again as a purchase, because OnSendClick may have left gift totals in the shared
    // cart.
    cart.CalculateAllPrice(Kind(), false);
    ClientPlayerCurrencies& wallet = Clients().CPlayer().Currencies();
    const uint64_t gemCost = GemCostAfterCoupon(Kind(), cart.currSelectCouponId);
    // Goods priced in gems must be covered in full, so a failed check ends the purchase here. Only
    // gold and points can be made up with another currency.
    if (gemCost > UINT32_MAX || !wallet.CheckCurrencyEnoughAndTurnBuy(kGem, ForCheck(gemCost))) return;
    const uint64_t goldCost = cart.GetOriginPriceByType(Kind(), kGold);
    const uint64_t ptCost = cart.GetOriginPriceByType(Kind(), kPt);
    const bool goldEnough = goldCost <= UINT32_MAX && wallet.CheckCurrencyEnough(kGold, ForCheck(goldCost));
    const bool ptEnough = ptCost <= UINT32_MAX && wallet.CheckCurrencyEnough(kPt, ForCheck(ptCost));
    if (goldEnough && ptEnough) return BuyNow();

    // Converts the part of a cost that the calculation could not take from its own balance. For a
    // cost of 1000 gold with 600 covered, the remaining 400 are converted; if covered exceeds the
    // cost, the inner minimum makes the rest 0 instead of wrapping.
    const auto shortfall = [&](CurrencyType currency, uint64_t cost) -> uint64_t {
        const uint64_t covered = cart.GetTotalPriceByType(currency);
        return wallet.CurrencyToGemByCurrencyType(currency, ForCheck(cost - std::min(cost, covered)));
    };
    const std::string goldName = Utility::LocalizationText::GetCurrencyTypeText(kGold);
    const std::string ptName = Utility::LocalizationText::GetCurrencyTypeText(kPt);
    std::string names;
    uint64_t gems = 0;
    // When both fall short, each is converted on its own and the box asks about the sum: 40 gems
    // for gold and 15 for points are shown as 55.
    if (!goldEnough && !ptEnough) {
        names = Utility::Text::FormatLocalized("{0}{1}", goldName, ptName);
        gems = shortfall(kGold, goldCost) + shortfall(kPt, ptCost);
    } else if (!goldEnough) {
        names = goldName;
        gems = shortfall(kGold, goldCost);
    } else {
        names = ptName;
        gems = shortfall(kPt, ptCost);
    }
    const std::string text =
        Utility::Text::FormatLocalized("{0}不足，差额部分已换算成####[FFA234]{1}[-]，是否购买?", names, gems);
    buyTips->Show(text, Kind(), Bind(this, &UI_ShoppingCartWnd::OnConfirmShortfall), true);
}

void UI_ShoppingCartWnd::OnConfirmShortfall() {
    PATCHABLE(UI_ShoppingCartWnd::OnConfirmShortfall);
    // The earlier check covered only the goods priced in gems, so the amount including the
    // converted shortfall still has to be tested before the request goes out.
    const uint64_t gems = UI_MallBuyTips::GemsToPay(ShoppingCartData::Singleton().currSelectCouponId);
    if (gems <= UINT32_MAX && Clients().CPlayer().Currencies().CheckCurrencyEnoughAndTurnBuy(kGem, ForCheck(gems))) {
        return BuyNow();
    }
    buyTips->Hide();
}

void UI_ShoppingCartWnd::BuyNow() {
    PATCHABLE(UI_ShoppingCartWnd::BuyNow);
    // A hidden box never counts as ticked, so goods without anything wearable are bought with wear
    // off.
    const bool wear = toggleWear->GetNode().IsActiveSelf() && toggleWear->Value();
    Clients().CMall().BuyGoodsOfMall(Kind(), ShoppingCartData::Singleton().currSelectCouponId, wear);
}

void UI_ShoppingCartWnd::OnMallBuyRes(const Event::MallBuyResEventArgs& event) {
    PATCHABLE(UI_ShoppingCartWnd::OnMallBuyRes, event);
    // A quick purchase elsewhere is not this window's.
    if (event.BuyType == static_cast<uint8_t>(EBuyType::EBuyType_QuickBill)) return;
    UIMessageMgr::ShowMessageTips(Localize("购买成功!"));
    Close();
}

// ---- Giving

void UI_ShoppingCartWnd::OnSendClick() {
    PATCHABLE(UI_ShoppingCartWnd::OnSendClick);
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    if (!cart.WhetherHaveOneGoodsSelected(Kind())) {
        return UIMessageMgr::ShowMessageBoxOnlyOK(Localize("您未选择任何商品！"));
    }
    // Reset on each click, because the check receives its address and the value is then handed to
    // the friend picker; a sex left from an earlier attempt must not carry over.
    _TempSex = SexType::Both;
    if (cart.WhetherHaveDifferentSex(Kind(), &_TempSex)) {
        return UIMessageMgr::ShowMessageBoxOnlyOK(Localize("所选商品里有与赠送性别不符合的物品"));
    }
    if (!cart.WhetherCanSend(Kind())) {
        return UIMessageMgr::ShowMessageBoxOnlyOK(Localize("购物车内有不可赠送商品，请先删除不可赠送商品后再操作。"));
    }
    // Leaves the gift totals in the cart that GiftGems reads later, in SendGoodsForFriend and
    // OnConfirmSend.
    cart.CalculateAllPrice(Kind(), true);
    for (const Handle<UI_Cell_ShoppingCartGoods>& row : goodsRowList) {
        if (row) row->ShowLabelPrice();
    }
    // Whom it goes to comes first: a price confirmed for a gift that nobody can receive was asked for nothing.
    sendCtrl->Show(_TempSex, *this, ui_PreUIID);
}

void UI_ShoppingCartWnd::SendGoodsForFriend(uint32_t roleId) {
    PATCHABLE(UI_ShoppingCartWnd::SendGoodsForFriend, roleId);
    if (roleId == 0) return UIMessageMgr::ShowMessageTips(Localize("请选择赠送的对象!"));
    // Kept in a field because the confirmation callback takes no arguments; OnConfirmSend reads it
    // when the player agrees.
    giftReceiver = roleId;
    const std::string text = Utility::Text::FormatLocalized(
        "金币或点券物品赠送时只能使用钻石支付，当前赠送物品支付####[FFA234]{0}[-]，您是否确认要赠送?", GiftGems());
    sendTips->Show(text, Bind(this, &UI_ShoppingCartWnd::OnConfirmSend));
}

void UI_ShoppingCartWnd::OnConfirmSend() {
    PATCHABLE(UI_ShoppingCartWnd::OnConfirmSend);
    // The price is worked out and checked at the moment of confirming, since choosing a friend
    // tested no balance. A total beyond 32 bits is refused as unaffordable.
    const uint64_t gems = GiftGems();
    if (gems > UINT32_MAX || !Clients().CPlayer().Currencies().CheckCurrencyEnough(kGem, ForCheck(gems))) {
        return UIMessageMgr::ShowMessageTips(Localize("货币不足！"));
    }
    Clients().CMall().SendGoodsOfMall(giftReceiver, Kind());
}

void UI_ShoppingCartWnd::OnMallSendRes(const Event::MallSendResEventArgs& event) {
    PATCHABLE(UI_ShoppingCartWnd::OnMallSendRes, event);
    sendCtrl->Hide();
    UIMessageMgr::ShowMessageTips(Localize("赠送成功!"));
    Close();
}

// ---- Coupons

void UI_ShoppingCartWnd::OnCouponClick() {
    PATCHABLE(UI_ShoppingCartWnd::OnCouponClick);
    // This node is shown and hidden together with the coupon list, so that a click on it can close
    // the list.
    btnCouponClose->SetActive(true);
    couponCtrl->Show(*this);
}

void UI_ShoppingCartWnd::OnCouponCloseClick() {
    PATCHABLE(UI_ShoppingCartWnd::OnCouponCloseClick);
    btnCouponClose->SetActive(false);
    couponCtrl->Hide();
}

void UI_ShoppingCartWnd::ShowlabCoupon(uint32_t couponId) {
    PATCHABLE(UI_ShoppingCartWnd::ShowlabCoupon, couponId);
    const auto coupon = Config_t_coupon::Instance()->GetConfig(couponId);
    const auto item = Config_t_item::Instance()->GetConfig(couponId);
    // A coupon needs a row in both tables, one as a coupon and one as an item for its name and
    // icon. An id found in neither or only one is shown as no coupon, and the old icon is cleared.
    if (!coupon || !item) {
        labCoupon->SetText(Localize("暂未使用优惠券"));
        txCoupon->Clear();
        return;
    }
    labCoupon->SetText(item->f_Name());
    txCoupon->Show(item->f_IconName, "ItemIcon/");
}

void UI_ShoppingCartWnd::OnCloseClick() {
    PATCHABLE(UI_ShoppingCartWnd::OnCloseClick);
    // Reset only when the player closes the window; the result handlers call Close directly and
    // leave the flag as it is.
    ShoppingCartData::Singleton().isExitByBuyAll = false;
    Close();
}

}  // namespace Modules::UI
