/// The cart's coupon panel: the player's mall coupons usable now, of which at most one is chosen for the purchase.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "features/vip/CouponData.h"
#include "ui/window/UIFlag.h"

namespace Engine {
class Label;
class PositionTween;
}  // namespace Engine
namespace Common {
class UIWrapContentHelper;
}

namespace Modules::UI {

class UI_Cell_Coupon;
class UI_ShoppingCartWnd;

class UI_CouponCtrl final : public Component {
    REFLECTED(UI_CouponCtrl, Component)

    void Show(UI_ShoppingCartWnd& wnd);
    void Hide();
    bool IsShown() const;
    void Refresh(bool resetScroll);
    void OnCellCouponClick(UI_Cell_Coupon& cell);
    const std::vector<Client::CouponPtr>& Coupons() const;

private:
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);

    Bound<Node> root, cellCoupon;
    Bound<UIWrapContentHelper> wrapCoupon;
    Bound<PositionTween> tweenSlide;
    Bound<Label> labEmpty;
    FIELDS(root, cellCoupon, wrapCoupon, tweenSlide, labEmpty)

    Handle<UI_ShoppingCartWnd> _wnd;
    std::vector<Client::CouponPtr> couponList;
    std::vector<Handle<UI_Cell_Coupon>> cellList;
};

}  // namespace Modules::UI
