/*
 * Fills one coupon cell and reports clicks on it to the owning controller. The chosen mark lives
 * on the coupon object rather than in the cell, so a refilled cell shows the state the coupon
 * already has.
 */
#include "features/mall/ui/UI_Cell_Coupon.h"

#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ui/UI_CouponCtrl.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {

REFLECT(UI_Cell_Coupon);

void UI_Cell_Coupon::OnCreate() {
    PATCHABLE(UI_Cell_Coupon::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_Coupon::OnClick));
}

// A click changes nothing here; the mark flips only when SetSelectState is called.
void UI_Cell_Coupon::OnClick() {
    PATCHABLE(UI_Cell_Coupon::OnClick);
    if (controller) controller->OnCellCouponClick(*this);
}

void UI_Cell_Coupon::ShowUI(const Client::CouponPtr& coupon, UI_CouponCtrl& owner) {
    PATCHABLE(UI_Cell_Coupon::ShowUI, coupon, owner);
    couponData = coupon;
    controller = owner;
    // HideUI drops the coupon stored above, so Data() gives null for an incomplete coupon.
    if (!coupon || !coupon->couponConfig || !coupon->itemConfig) return HideUI();
    spriteSelect->SetActive(coupon->isSelect);
    labName->SetText(coupon->itemConfig->f_Name());
    txIcon->Clear();
    txIcon->Show(coupon->itemConfig->f_IconName, "ItemIcon/");
    labDes->SetText(Utility::Text::FormatLocalized("满{0}减{1}", coupon->couponConfig->f_SatisfyAmount,
                                                   coupon->couponConfig->f_ReductionAmount));
    const std::string& end = coupon->couponConfig->f_EndDate;
    // An end date that is empty or cannot be parsed hides the time label instead of showing a
    // wrong date.
    const std::optional<DateTime> date = end.empty() ? std::nullopt : DateTime::TryParse(end);
    labTime->GetNode().SetActive(date.has_value());
    if (date) labTime->SetText(date->ToString("yyyy.MM.dd"));
    GetNode().SetActive(true);
}

void UI_Cell_Coupon::HideUI() {
    PATCHABLE(UI_Cell_Coupon::HideUI);
    couponData = nullptr;
    txIcon->Clear();
    GetNode().SetActive(false);
}

// Writes to the coupon itself, so others holding the same coupon see the change.
void UI_Cell_Coupon::SetSelectState() {
    PATCHABLE(UI_Cell_Coupon::SetSelectState);
    if (!couponData) return;
    couponData->isSelect = !couponData->isSelect;
    spriteSelect->SetActive(couponData->isSelect);
}

const Client::CouponPtr& UI_Cell_Coupon::Data() const {
    SCRIPT_CALLABLE(UI_Cell_Coupon::Data);
    return couponData;
}

}  // namespace Modules::UI
