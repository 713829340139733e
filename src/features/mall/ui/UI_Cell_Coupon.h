/// One coupon in the cart's coupon panel: its name, icon, threshold and reduction, end date and whether it is chosen.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "features/vip/CouponData.h"
#include "ui/window/UIFlag.h"

namespace Engine {
class Label;
}
namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_CouponCtrl;

class UI_Cell_Coupon final : public Component {
    REFLECTED(UI_Cell_Coupon, Component)

    void ShowUI(const Client::CouponPtr& coupon, UI_CouponCtrl& owner);
    void HideUI();
    /// Flips the coupon's chosen mark; nothing without a coupon.
    void SetSelectState();
    const Client::CouponPtr& Data() const;

private:
    void OnCreate() override;
    void OnClick();

    Bound<Label> labName, labDes, labTime;
    Bound<TextureCtrl> txIcon;
    Bound<Node> spriteSelect;
    FIELDS(labName, labDes, labTime, txIcon, spriteSelect)

    Client::CouponPtr couponData;
    Handle<UI_CouponCtrl> controller;
};

}  // namespace Modules::UI
