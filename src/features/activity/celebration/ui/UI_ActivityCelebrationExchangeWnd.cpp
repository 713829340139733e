// The points exchange: the celebration points mall's offers, paid in the celebration's points, under the activity's
// description.
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_activity.h"
#include "engine/ui/Label.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/celebration/CelebrationShops.h"
#include "features/activity/limitbuy/LimitBuyView.h"

namespace Modules::UI {

using namespace Common;

// Supplies what `CelebrationShopWnd` leaves open: the shop's type, help page, offers and currency.
// Building, refreshing and clearing the cells stay in the base.
class UI_ActivityCelebrationExchangeWnd final : public CelebrationShopWnd {
    REFLECTED(UI_ActivityCelebrationExchangeWnd, CelebrationShopWnd)

public:
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;

private:
    EActivityType ShopType() const override;
    HelpType HelpPage() const override;
    std::vector<const LimitInfoBase*> Offers() const override;
    uint32_t CostID() const override;
    uint32_t CostNum() const override;
    bool WaitsFirst() const override;

    Bound<Label> mDiscription;
    FIELDS(mDiscription)
};

WINDOW(UI_ActivityCelebrationExchangeWnd, ui_activity_celebration_exchange);

void UI_ActivityCelebrationExchangeWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityCelebrationExchangeWnd::OnShowWnd, data);
    CelebrationShopWnd::OnShowWnd(data);
    // May be null; the label is then emptied, so it does not keep the text of an earlier showing.
    const Client::ActivityInfo* info = LimitBuyView::mCurCelebrationMallInfo();
    mDiscription->SetText(info ? info->config->f_str_list() : std::string());
}

// Fills the window: the balance appears at once, while the cells follow over the next frames
// through the routine that `StartCells` begins.
void UI_ActivityCelebrationExchangeWnd::OnReadShow() {
    PATCHABLE(UI_ActivityCelebrationExchangeWnd::OnReadShow);
    CelebrationShopWnd::OnReadShow();
    ShowBalance();
    StartCells();
}

EActivityType UI_ActivityCelebrationExchangeWnd::ShopType() const {
    PATCHABLE(UI_ActivityCelebrationExchangeWnd::ShopType);
    // Has to be the type that `SendCelebrationMallExchangeRes` puts into its event; with another
    // one `OnExchange` would ignore this shop's purchases.
    return EActivityType::eCelebrationMallExchange;
}

HelpType UI_ActivityCelebrationExchangeWnd::HelpPage() const {
    PATCHABLE(UI_ActivityCelebrationExchangeWnd::HelpPage);
    return HelpType::CelebrationPointExchange;
}

// The pointers lead into the view's own map, so they are for use at once and not across frames;
// `CreateCells` asks for them again before each cell. Without a map the result is empty and the
// grid stays without cells.
std::vector<const LimitInfoBase*> UI_ActivityCelebrationExchangeWnd::Offers() const {
    PATCHABLE(UI_ActivityCelebrationExchangeWnd::Offers);
    std::vector<const LimitInfoBase*> offers;
    if (const auto* dic = LimitBuyView::CelebrationExchangeMallInfoDic()) {
        for (const auto& [id, offer] : *dic) offers.push_back(&offer);
    }
    return offers;
}

// `ShowBalance` pairs this id with the amount from `CostNum`, so both have to speak of the same
// currency.
uint32_t UI_ActivityCelebrationExchangeWnd::CostID() const {
    PATCHABLE(UI_ActivityCelebrationExchangeWnd::CostID);
    return LimitBuyView::CelebrationMallExchangeCostID();
}

uint32_t UI_ActivityCelebrationExchangeWnd::CostNum() const {
    PATCHABLE(UI_ActivityCelebrationExchangeWnd::CostNum);
    return LimitBuyView::CelebrationMallExchangeCostNum();
}

bool UI_ActivityCelebrationExchangeWnd::WaitsFirst() const {
    PATCHABLE(UI_ActivityCelebrationExchangeWnd::WaitsFirst);
    // `CreateCells` then waits a frame before it even reads the offers, so their sorting into open
    // and sold out also happens after that frame.
    return true;
}

}  // namespace Modules::UI
