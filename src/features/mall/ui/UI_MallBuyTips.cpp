/*
 * Asks the player to confirm a purchase and lists what it costs in each currency. Show reads the
 * amounts from the shared cart data, so the cart's calculation must have run before it. The action
 * given to Show is kept until OK runs it or a hide drops it.
 */
#include "features/mall/ui/UI_MallBuyTips.h"

#include "core/script/Patchable.h"
#include "data/tables/Config_t_coupon.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ShoppingCartData.h"
#include "ui/widgets/CommonEmojiLabel.h"

namespace Modules::UI {

using Client::ShoppingCartData;

REFLECT(UI_MallBuyTips);

uint64_t UI_MallBuyTips::GemsToPay(uint32_t couponId) {
    PATCHABLE_STATIC(UI_MallBuyTips::GemsToPay, couponId);
    const uint64_t gems = ShoppingCartData::Singleton().GetTotalPriceByType(CurrencyType::CurrencyType_Gem);
    const auto coupon = Config_t_coupon::Instance()->GetConfig(couponId);
    if (couponId == 0 || !coupon) return gems;
    // The reduction is capped at the gems due, because the subtraction is unsigned and would wrap:
    // 300 gems less 50 gives 250, 300 less 500 gives 0.
    return gems - std::min<uint64_t>(gems, coupon->f_ReductionAmount);
}

void UI_MallBuyTips::Show(const std::string& text, OpenShoppingCartType kind, Action<> action, bool withCoupon) {
    PATCHABLE(UI_MallBuyTips::Show, text, kind, action, withCoupon);
    root->SetActive(true);
    callBack = std::move(action);
    // isInit keeps later shows from hooking the buttons again.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnOk, Bind(this, &UI_MallBuyTips::OnOkClick));
        WhenClicked(btnCancel, Bind(this, &UI_MallBuyTips::OnCancelClick));
        WhenClicked(btnClose, Bind(this, &UI_MallBuyTips::OnCancelClick));
    }
    labTips->Show(text, "currency_gem");
    ShoppingCartData& cart = ShoppingCartData::Singleton();
    labGoldPrice->SetText(std::to_string(cart.GetTotalPriceByType(CurrencyType::CurrencyType_Gold)));
    labPtPrice->SetText(std::to_string(cart.GetTotalPriceByType(CurrencyType::CurrencyType_Pt)));
    // The pet coin row depends on the origin price for this kind of purchase, so it stays visible
    // when the total charged is 0 but the goods are priced in pet coins.
    const bool costsPetCoins = cart.GetOriginPriceByType(kind, CurrencyType::CurrencyType_PetCoin) != 0;
    labPetCoinPrice->GetNode().Parent()->SetActive(costsPetCoins);
    labPetCoinPrice->SetText(std::to_string(cart.GetTotalPriceByType(CurrencyType::CurrencyType_PetCoin)));
    labGemPrice->SetText(std::to_string(GemsToPay(withCoupon ? cart.currSelectCouponId : 0)));
    // Laid out last, as the pet coin row may just have appeared or gone.
    table->Reposition();
}

void UI_MallBuyTips::Hide() {
    PATCHABLE(UI_MallBuyTips::Hide);
    callBack = {};
    root->SetActive(false);
}

bool UI_MallBuyTips::IsShown() const {
    PATCHABLE(UI_MallBuyTips::IsShown);
    return root->IsActiveSelf();
}

void UI_MallBuyTips::OnOkClick() {
    PATCHABLE(UI_MallBuyTips::OnOkClick);
    // The action may show this panel again with another action, so it runs on a copy, and the hide comes first.
    const Action<> action = callBack;
    Hide();
    if (action) action();
}

void UI_MallBuyTips::OnCancelClick() {
    PATCHABLE(UI_MallBuyTips::OnCancelClick);
    Hide();
}

}  // namespace Modules::UI
