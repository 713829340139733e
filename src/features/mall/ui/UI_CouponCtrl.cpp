/*
 * Runs the cart's panel for choosing a coupon. Show builds a pool of rows once, and each Refresh
 * asks the mall for its coupons again, marks the one whose id the shared cart data holds and lets
 * the recycling list fill the rows through OnInitializeItem. A click on a row writes the new
 * choice to that cart data first, then has the cart window rewrite its coupon label and prices,
 * and refreshes the list last.
 */
#include "features/mall/ui/UI_CouponCtrl.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ShoppingCartData.h"
#include "features/mall/ui/UI_Cell_Coupon.h"
#include "features/mall/ui/UI_ShoppingCartWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {

using namespace Client;

REFLECT(UI_CouponCtrl);

void UI_CouponCtrl::Show(UI_ShoppingCartWnd& wnd) {
    PATCHABLE(UI_CouponCtrl::Show, wnd);
    _wnd = wnd;
    root->SetActive(true);
    tweenSlide->PlayForward();
    // The row pool is built on the first Show and reused afterwards. OnInitializeItem is bound
    // before any items are shown, since the rows get their coupons through it.
    if (!wrapCoupon->WasInitPrefab()) {
        wrapCoupon->onInitItem = Bind(this, &UI_CouponCtrl::OnInitializeItem);
        for (const Handle<Node>& row : wrapCoupon->PrepareCell(*cellCoupon)) {
            const Handle<UI_Cell_Coupon> cell = row->GetComponent<UI_Cell_Coupon>();
            if (!cell) continue;
            cell->HideUI();
            cellList.push_back(cell);
        }
        cellCoupon->SetActive(false);
    }
    Refresh(true);
}

void UI_CouponCtrl::Hide() {
    PATCHABLE(UI_CouponCtrl::Hide);
    tweenSlide->PlayReverse();
    root->SetActive(false);
}

bool UI_CouponCtrl::IsShown() const {
    PATCHABLE(UI_CouponCtrl::IsShown);
    return root->IsActiveSelf();
}

void UI_CouponCtrl::Refresh(bool resetScroll) {
    PATCHABLE(UI_CouponCtrl::Refresh, resetScroll);
    ClientMall& mall = Clients().CMall();
    mall.GetCouponDataByType(couponList, ECouponType::MallCoupon);
    mall.SetCouponDataState(couponList, ShoppingCartData::Singleton().currSelectCouponId);
    labEmpty->GetNode().SetActive(couponList.empty());
    // A refresh before the first Show still updates the coupon list and the empty label, but there
    // are no rows to fill yet.
    if (!wrapCoupon->WasInitPrefab()) return;
    if (resetScroll) {
        wrapCoupon->ShowItems(couponList.size());
    } else {
        wrapCoupon->RefreshItems(couponList.size());
    }
}

void UI_CouponCtrl::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_CouponCtrl::OnInitializeItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= cellList.size()) return;
    if (first < 0 || static_cast<size_t>(first) >= couponList.size()) return cellList[wrapIndex]->HideUI();
    cellList[wrapIndex]->ShowUI(couponList[first], *this);
}

void UI_CouponCtrl::OnCellCouponClick(UI_Cell_Coupon& cell) {
    PATCHABLE(UI_CouponCtrl::OnCellCouponClick, cell);
    const CouponPtr coupon = cell.Data();
    if (!coupon || !coupon->couponConfig || !_wnd) return;
    const uint64_t gems =
        ShoppingCartData::Singleton().GetOriginPriceByType(_wnd->Kind(), CurrencyType::CurrencyType_Gem);
    // The threshold is held against the origin gem price, not the total after reductions: 80 gems
    // against a required 100 leaves the former choice as it was.
    if (gems < coupon->couponConfig->f_SatisfyAmount) return UIMessageMgr::ShowMessageTips(Localize("金额未达到!"));
    cell.SetSelectState();
    // isSelect is read after SetSelectState, so the id stored follows the outcome of the click; 0
    // stands for no coupon.
    ShoppingCartData::Singleton().currSelectCouponId = coupon->isSelect ? coupon->couponId : 0;
    _wnd->ShowlabCoupon(ShoppingCartData::Singleton().currSelectCouponId);
    _wnd->RefreshCartGoodsPrice();
    Refresh(true);
}

const std::vector<CouponPtr>& UI_CouponCtrl::Coupons() const {
    SCRIPT_CALLABLE(UI_CouponCtrl::Coupons);
    return couponList;
}

}  // namespace Modules::UI
