/// The question before a purchase whose balances fall short: what it takes from each currency, gems for the shortfall
/// included, with OK and cancel. The cart window and the quick-buy window each carry one.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "features/mall/MallTypes.h"

namespace Engine {
class Grid;
class Label;
}  // namespace Engine

namespace Common {
class CommonEmojiLabel;
}

namespace Modules::UI {

class UI_MallBuyTips final : public Component {
    REFLECTED(UI_MallBuyTips, Component)

    /// `withCoupon` says whether the purchase will carry the cart's chosen coupon, whose reduction the gem line then
    /// takes off.
    void Show(const std::string& text, OpenShoppingCartType kind, Action<> callBack, bool withCoupon);
    void Hide();
    bool IsShown() const;
    /// The gems that the cart's last calculation charges, less a coupon's reduction, never below 0.
    static uint64_t GemsToPay(uint32_t couponId);

private:
    void OnOkClick();
    void OnCancelClick();

    Bound<Node> root;
    Bound<CommonEmojiLabel> labTips;
    Bound<Label> labGoldPrice, labPtPrice, labPetCoinPrice, labGemPrice;
    Bound<Grid> table;
    Bound<Node> btnOk, btnCancel, btnClose;
    FIELDS(root, labTips, labGoldPrice, labPtPrice, labPetCoinPrice, labGemPrice, table, btnOk, btnCancel, btnClose)

    bool isInit = false;
    Action<> callBack;
};

}  // namespace Modules::UI
