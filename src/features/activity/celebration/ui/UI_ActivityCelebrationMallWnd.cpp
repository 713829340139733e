// The celebration shop: the celebration exchange's offers, each with its gift, paid in the celebration's coins.
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/activity/celebration/CelebrationShops.h"
#include "features/activity/limitbuy/LimitBuyView.h"

namespace Modules::UI {

using namespace Common;

// Takes the shop behaviour from CelebrationShopWnd and adds the celebration exchange's own data.
// The data overrides are private, so code outside the class reaches them by virtual call through
// the base.
class UI_ActivityCelebrationMallWnd final : public CelebrationShopWnd {
    REFLECTED(UI_ActivityCelebrationMallWnd, CelebrationShopWnd)

public:
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;

private:
    EActivityType ShopType() const override;
    HelpType HelpPage() const override;
    std::vector<const LimitInfoBase*> Offers() const override;
    uint32_t CostID() const override;
    uint32_t CostNum() const override;
};

WINDOW(UI_ActivityCelebrationMallWnd, ui_activity_celebration_mall);

void UI_ActivityCelebrationMallWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityCelebrationMallWnd::OnShowWnd, data);
    // The base handles the data first, then the controls are bound, then the balance is shown.
    // Keep this order when adding a step.
    CelebrationShopWnd::OnShowWnd(data);
    BindControls();
    ShowBalance();
}

void UI_ActivityCelebrationMallWnd::OnReadShow() {
    PATCHABLE(UI_ActivityCelebrationMallWnd::OnReadShow);
    CelebrationShopWnd::OnReadShow();
    StartCells();
}

EActivityType UI_ActivityCelebrationMallWnd::ShopType() const {
    PATCHABLE(UI_ActivityCelebrationMallWnd::ShopType);
    return EActivityType::eCelebrationExchange;
}

HelpType UI_ActivityCelebrationMallWnd::HelpPage() const {
    PATCHABLE(UI_ActivityCelebrationMallWnd::HelpPage);
    return HelpType::CelebrationMall;
}

std::vector<const LimitInfoBase*> UI_ActivityCelebrationMallWnd::Offers() const {
    PATCHABLE(UI_ActivityCelebrationMallWnd::Offers);
    // The pointers lead to entries of the exchange's dictionary, not to copies, so they must not
    // be used once that dictionary is cleared or rebuilt. With no dictionary the list is empty,
    // not an error.
    std::vector<const LimitInfoBase*> offers;
    if (const auto* dic = LimitBuyView::CelebrationExchangeInfoDic()) {
        for (const auto& [id, offer] : *dic) offers.push_back(&offer);
    }
    return offers;
}

uint32_t UI_ActivityCelebrationMallWnd::CostID() const {
    PATCHABLE(UI_ActivityCelebrationMallWnd::CostID);
    // The coin's id and the player's price data come from LimitBuyView on each call, so nothing
    // here goes stale.
    return LimitBuyView::CelebrationExchangeCostID();
}

uint32_t UI_ActivityCelebrationMallWnd::CostNum() const {
    PATCHABLE(UI_ActivityCelebrationMallWnd::CostNum);
    return LimitBuyView::CelebrationExchangeCostNum();
}

}  // namespace Modules::UI
