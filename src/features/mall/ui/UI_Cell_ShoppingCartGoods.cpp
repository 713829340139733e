/*
 * Shows one cart line as an editable row and writes the player's changes of selection, tier and
 * count straight into that shared line. After each such edit the row asks the window to refresh
 * the prices. While ShowUI fills the row, the isFilling flag keeps the toggle handlers from taking
 * the fill for player input. Removal goes through the window, so the row does not touch the cart's
 * list itself.
 */
#include "features/mall/ui/UI_Cell_ShoppingCartGoods.h"

#include <charconv>

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_ShoppingCartWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {

using namespace Client;

REFLECT(UI_Cell_ShoppingCartGoods);

// Turns typed text into a count from 1 to _MaxBuyCount. "12" gives 12 if the maximum allows it.
// Empty text, "5x" and "70000", which exceeds 16 bits, all give 1 and set `rewrite`. "0" gives 1
// as well but leaves `rewrite` false, since it did parse as a number.
uint16_t UI_Cell_ShoppingCartGoods::TypedCount(std::string_view text, bool& rewrite) {
    PATCHABLE_STATIC(UI_Cell_ShoppingCartGoods::TypedCount, text, rewrite);
    uint16_t typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    rewrite = error != std::errc() || end != text.data() + text.size() || text.empty();
    if (rewrite || typed == 0) return 1;
    return std::min(typed, _MaxBuyCount);
}

void UI_Cell_ShoppingCartGoods::Hook() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::Hook);
    // At the first fill: a row copied from its template would otherwise keep the template's hooks.
    if (std::exchange(isHooked, true)) return;
    toggleSelect->onChange.Add(Bind(this, &UI_Cell_ShoppingCartGoods::OnSelectChange));
    const Handle<Toggle> tiers[] = {toggleTier0, toggleTier1, toggleTier2};
    for (int index = 0; index < 3; ++index) {
        // The index is captured by value, so each handler keeps the number of its own toggle after
        // the loop ends.
        tiers[index]->onChange.Add(Bind(this, [this, index] { OnTierChange(index); }));
    }
    inputCount->onSubmit.Add(Bind(this, &UI_Cell_ShoppingCartGoods::OnCountSubmit));
    WhenClicked(btnAdd, Bind(this, &UI_Cell_ShoppingCartGoods::OnAddClick));
    WhenClicked(btnReduce, Bind(this, &UI_Cell_ShoppingCartGoods::OnReduceClick));
    WhenClicked(btnDelete, Bind(this, &UI_Cell_ShoppingCartGoods::OnDeleteClick));
}

void UI_Cell_ShoppingCartGoods::ShowUI(const CartLinePtr& shown, int rowIndex, UI_ShoppingCartWnd& wnd) {
    PATCHABLE(UI_Cell_ShoppingCartGoods::ShowUI, shown, rowIndex, wnd);
    Hook();
    line = shown;
    _wnd = wnd;
    // Returns before isFilling is raised; leaving after that point would keep the flag up and mute
    // the toggles.
    if (!line || !line->m_Goods->ItemData() || !line->m_Goods->ItemData()->ConfigData()) return HideUI();
    // Ticking in code runs no player action.
    const bool wasFilling = std::exchange(isFilling, true);
    const ClientGoodsData& goods = *line->m_Goods;
    const Item_t_item& row = *goods.ItemData()->ConfigData();
    labName->SetText(row.f_Name());
    txIcon->Show(row.f_IconName, "ItemIcon/");
    toggleSelect->SetValueSilently(line->m_IsSelected);
    tagNotSend->SetActive(!goods.CanGiveaway());
    const Handle<Toggle> tiers[] = {toggleTier0, toggleTier1, toggleTier2};
    for (int index = 0; index < 3; ++index) {
        // The toggles stand in the order of the enum's values, which OnTierChange relies on when
        // it casts the index back.
        const auto type = static_cast<ePriceType>(index);
        // Each row gets a group of its own, row 0 taking 1 and row 1 taking 2, so that choosing a
        // tier in one row leaves the other rows alone.
        tiers[index]->group = rowIndex + 1;
        tiers[index]->GetNode().SetActive(goods.GetGoodsPrices(type) != nullptr);
        tiers[index]->SetValueSilently(line->m_PriceType == type);
    }
    spCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(goods.GetCurrencyType()));
    ShowLabelPrice();
    ShowCount();

    const Found<RoleInfoData> role = Clients().CPlayer().RoleInfo();
    // The bag searched is the player's own, so the owned hint appears only when the buyer sex
    // chosen in the window matches the role's.
    const bool forOwnSex = role && role->RoleSex == wnd.ShopCartContent()._BuyerSex;
    const ClientItem& bag = Clients().CItem();
    const bool owned = goods.ItemData()->IsEquip() && forOwnSex && bag.GetItemAllCount(goods.ItemID()) != 0;
    labOwned->GetNode().SetActive(owned);
    if (owned) {
        labOwned->SetText(Localize(bag.CheckBagHasForeverById(goods.ItemID()) ? "您已永久拥有此物品"
                                                                              : "您已在指定有效期内拥有此物品"));
    }
    GetNode().SetActive(true);
    // Restores the earlier value instead of writing false, so a fill nested in another does not
    // end the outer one's protection.
    isFilling = wasFilling;
}

void UI_Cell_ShoppingCartGoods::HideUI() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::HideUI);
    line = nullptr;
    txIcon->Clear();
    GetNode().SetActive(false);
}

// Redraws the price without a full fill. A hidden row is skipped, except during ShowUI, which
// calls this before it activates the node.
void UI_Cell_ShoppingCartGoods::ShowLabelPrice() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::ShowLabelPrice);
    if (!line || (!GetNode().IsActiveSelf() && !isFilling)) return;
    const GoodsPricesPtr tier = line->m_Goods->GetGoodsPrices(line->m_PriceType);
    const ClientGoodsPrices& shown = tier ? *tier : line->m_Goods->FirstPrice();
    const bool discounted = line->m_Goods->IsDiscount();
    labPrice->GetNode().SetActive(!discounted);
    discountArea->SetActive(discounted);
    labPrice->SetText(std::to_string(shown.CurrentPrice()));
    labDiscountPrice->SetText(std::to_string(shown.CurrentPrice()));
    labOriginPrice->SetText(std::to_string(shown.OriginalPrice()));
    // The selection can change outside the row, for instance through SetAllGoodsSelected, so the
    // tick is brought into line here too.
    toggleSelect->SetValueSilently(line->m_IsSelected);
}

const CartLinePtr& UI_Cell_ShoppingCartGoods::Line() const {
    SCRIPT_CALLABLE(UI_Cell_ShoppingCartGoods::Line);
    return line;
}

void UI_Cell_ShoppingCartGoods::ShowCount() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::ShowCount);
    if (!line) return;
    labCount->SetText(std::to_string(line->m_BuyCount));
    inputCount->SetText(std::to_string(line->m_BuyCount));
}

// The line is updated before the window is called, so a price refresh sees the new selection.
// Deselecting one line also clears the window's check-all box, as not everything is selected any
// more.
void UI_Cell_ShoppingCartGoods::OnSelectChange() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::OnSelectChange);
    if (!line || isFilling) return;
    line->m_IsSelected = toggleSelect->Value();
    if (!line->m_IsSelected && _wnd) _wnd->SetCheckAllBoxFalse();
    if (_wnd) _wnd->RefreshCartGoodsPrice();
}

void UI_Cell_ShoppingCartGoods::OnTierChange(int index) {
    PATCHABLE(UI_Cell_ShoppingCartGoods::OnTierChange, index);
    const Handle<Toggle> tiers[] = {toggleTier0, toggleTier1, toggleTier2};
    // A toggle that was switched off is ignored; only the one now on sets the tier.
    if (!line || isFilling || !tiers[index]->Value()) return;
    line->m_PriceType = static_cast<ePriceType>(index);
    if (_wnd) _wnd->RefreshCartGoodsPrice();
}

void UI_Cell_ShoppingCartGoods::OnCountSubmit() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::OnCountSubmit);
    if (!line) return;
    bool rewrite = false;
    line->m_BuyCount = TypedCount(inputCount->Text(), rewrite);
    // The count is written back after every submit, so text that was corrected or capped is
    // replaced by the value in use and `rewrite` is not needed here.
    ShowCount();
    if (_wnd) _wnd->RefreshCartGoodsPrice();
}

void UI_Cell_ShoppingCartGoods::OnReduceClick() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::OnReduceClick);
    // One is the lowest count. Taking one from 0 would wrap the unsigned field to 65535.
    if (!line || line->m_BuyCount <= 1) return;
    --line->m_BuyCount;
    ShowCount();
    if (_wnd) _wnd->RefreshCartGoodsPrice();
}

void UI_Cell_ShoppingCartGoods::OnAddClick() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::OnAddClick);
    if (!line) return;
    const ClientGoodsData& goods = *line->m_Goods;
    if (goods.IsLimitBuyCount()) {
        const uint16_t bought = Clients().CMall().GetLimitBuyCountById(goods.ItemID());
        // Earlier purchases and the count in the cart both use up the limit. With a limit of 5 and
        // 2 bought, a count of 2 may still rise to 3, but at 3 the sum is 5 and the click only
        // shows the message.
        if (uint32_t{bought} + line->m_BuyCount >= goods.LimitBuyCount()) {
            return UIMessageMgr::ShowMessageTips(
                Utility::Text::FormatLocalized("此商品最大库存为{0}，您已经购买{1}", goods.LimitBuyCount(), bought));
        }
    }
    // At _MaxBuyCount a further click leaves the count as it is.
    line->m_BuyCount = std::min<uint16_t>(line->m_BuyCount + 1, _MaxBuyCount);
    ShowCount();
    if (_wnd) _wnd->RefreshCartGoodsPrice();
}

void UI_Cell_ShoppingCartGoods::OnDeleteClick() {
    PATCHABLE(UI_Cell_ShoppingCartGoods::OnDeleteClick);
    // The row may be filled again with another line while the window removes this one.
    const CartLinePtr removed = line;
    if (removed && _wnd) _wnd->RemoveOneGoodsInCart(removed);
}

}  // namespace Modules::UI
