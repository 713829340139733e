/*
 * Shows a goods in a mall cell, with its price for one chosen tier, and hands purchases to the
 * mall window. ShowUI does the full fill and resets the tier; InitUI redraws only the price area
 * and runs again whenever the tier is switched. The row maps a stretch of the goods list onto its
 * cells and passes later stock, try-on and selection refreshes on to the cells that are showing.
 */
#include "features/mall/ui/UI_Cell_MallItem.h"

#include "commons/items/ui/ItemCellMarks.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_MallWnd.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/NavControl.h"
#include "ui/widgets/StruckPrice.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {
namespace {

using namespace Client;

// Indexed by the numeric value of ePriceType, so the order must follow that enum.
constexpr const char* kTierTexts[] = {"7天", "30天", "永久"};

}  // namespace

REFLECT(UI_Cell_MallItem);
REFLECT(UI_Cell_MallRow);

void UI_Cell_MallItem::OnCreate() {
    PATCHABLE(UI_Cell_MallItem::OnCreate);
    objCell = GetNode();
    UI_ItemPressedCtrl::OnCreate();
}

void UI_Cell_MallItem::OnDestroy() {
    PATCHABLE(UI_Cell_MallItem::OnDestroy);
    if (effectObj) effectObj->Destroy();
}

void UI_Cell_MallItem::ShowUI(const GoodsPtr& goods, UI_MallWnd& wnd) {
    PATCHABLE(UI_Cell_MallItem::ShowUI, goods, wnd);
    // Cells are filled many times over, but the buttons are hooked only on the first fill.
    if (!std::exchange(IsInit, true)) {
        WhenClicked(btnBuy, Bind(this, &UI_Cell_MallItem::OnBuyClick));
        WhenClicked(btnTimeliness, Bind(this, &UI_Cell_MallItem::OnTimelinessClick));
    }
    _wnd = wnd;
    goodsData = goods;
    if (!goods || !goods->ItemData() || !goods->ItemData()->ConfigData()) return HideUI();
    if (const Handle<NavControl> nav = GetNode().GetComponent<NavControl>(); nav && GetNode().Parent()) {
        // Parent and cell name together tell apart cells of the same name in different rows: a
        // cell "Item1" under "Row3" gets "Row3_Item1".
        nav->nodeId = Utility::Text::Format("{0}_{1}", GetNode().Parent()->Name(), GetNode().Name());
    }
    const Item_t_item& row = *goods->ItemData()->ConfigData();
    txIcon->Show(row.f_IconName, "ItemIcon/");
    const EItemQuality quality = goods->ItemData()->ItemQuality();
    ShowItemName(*labName, row.f_Name(), quality == EItemQuality::Quality_S);
    // Goods not for sale show none of the four tags, whatever their own flags say.
    const bool forSale = !goods->IsNotForSale();
    tagNew->SetActive(forSale && goods->IsNew());
    tagHot->SetActive(forSale && goods->IsHot());
    tagDiscount->SetActive(forSale && goods->IsDiscount());
    tagEffect->SetActive(forSale && row.f_LightEffect);
    // Each fill starts at the first tier, so a recycled cell does not carry over the tier of its
    // previous goods. This has to come before InitUI, which reads it.
    m_CurrChoosePrice = goods->FirstPrice().PriceType();
    if (goods->IsDiscount()) {
        labDiscount->SetText(Utility::Text::FormatLocalized("{0}% 降价", goods->StrDiscountOfRatio()));
    }
    ShowItemQualityMarks(quality, *spQuality, *effectCtrl, effectObj);
    InitUI();
    Init(&wnd, ItemInfo{goods->ItemID(), 1, 0}, EGoodItemType::Item);
    RefreshSelect(wnd.SelectedGoodsItemID());
    GetNode().SetActive(true);
    RefreshTryOn();
}

void UI_Cell_MallItem::InitUI() {
    PATCHABLE(UI_Cell_MallItem::InitUI);
    if (!goodsData) return;
    const bool forSale = !goodsData->IsNotForSale();
    labNotSale->SetActive(!forSale);
    priceArea->SetActive(forSale);
    btnTimeliness->SetActive(forSale && CanChangeTimeliness());
    // The return skips the code that would otherwise set these two areas, so they are hidden here
    // or would keep the state of the previous goods.
    if (!forSale) {
        stockArea->SetActive(false);
        originArea->SetActive(false);
        return;
    }
    const GoodsPricesPtr tier = goodsData->GetGoodsPrices(m_CurrChoosePrice);
    const ClientGoodsPrices& shown = tier ? *tier : goodsData->FirstPrice();
    spCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(goodsData->GetCurrencyType()));
    labPrice->SetText(std::to_string(shown.CurrentPrice()));
    // The remainder keeps the index inside the table; a value of 3 would show the first text
    // again.
    labTimeliness->SetText(Localize(kTierTexts[static_cast<int>(shown.PriceType()) % 3]));
    originArea->SetActive(goodsData->IsDiscount());
    if (goodsData->IsDiscount()) {
        labOriginPrice->SetText(std::to_string(shown.OriginalPrice()));
        // The strike is fitted to the label, so the label's text has to be set first.
        SpanStrike(*strike, *labOriginPrice);
    }
    RefresStock();
}

// Tests the goods again rather than relying on InitUI, because a row also calls this on its own
// when stock changes. With 3 bought of a limit of 10, the label reads "3/10".
void UI_Cell_MallItem::RefresStock() {
    PATCHABLE(UI_Cell_MallItem::RefresStock);
    const bool limited = goodsData && !goodsData->IsNotForSale() && goodsData->IsLimitBuyCount();
    stockArea->SetActive(limited);
    if (!limited) return;
    labStock->SetText(Utility::Text::Format("{0}/{1}", Clients().CMall().GetLimitBuyCountById(goodsData->ItemID()),
                                            goodsData->LimitBuyCount()));
}

// A cell without goods is not selected, whichever id is passed.
void UI_Cell_MallItem::RefreshSelect(uint32_t selectedItemId) {
    PATCHABLE(UI_Cell_MallItem::RefreshSelect, selectedItemId);
    isSelect = goodsData && goodsData->ItemID() == selectedItemId;
    spriteSelect->SetActive(isSelect);
}

void UI_Cell_MallItem::RefreshTryOn() {
    PATCHABLE(UI_Cell_MallItem::RefreshTryOn);
    spriteTryOn->SetActive(goodsData && _wnd && _wnd->IsTryOnByItem(*goodsData));
}

// The chosen tier stays in the cell and is exposed through EPPriceType; the goods itself is not
// changed.
void UI_Cell_MallItem::OnTimelinessClick() {
    PATCHABLE(UI_Cell_MallItem::OnTimelinessClick);
    if (!goodsData || !CanChangeTimeliness()) return;
    m_CurrChoosePrice = goodsData->GetNextPriceType(m_CurrChoosePrice);
    InitUI();
}

// Passes the whole cell, from which both the goods and the chosen tier can be read.
void UI_Cell_MallItem::OnBuyClick() {
    PATCHABLE(UI_Cell_MallItem::OnBuyClick);
    if (_wnd) _wnd->OnCellGoodsBuy(*this);
}

// Besides hiding the node it drops the goods, so the refresh and click handlers that test
// goodsData find nothing to work on.
void UI_Cell_MallItem::HideUI() {
    PATCHABLE(UI_Cell_MallItem::HideUI);
    goodsData = nullptr;
    itemData.reset();
    txIcon->Clear();
    GetNode().SetActive(false);
}

const GoodsPtr& UI_Cell_MallItem::Goods() const {
    SCRIPT_CALLABLE(UI_Cell_MallItem::Goods);
    return goodsData;
}

ePriceType UI_Cell_MallItem::EPPriceType() const {
    SCRIPT_CALLABLE(UI_Cell_MallItem::EPPriceType);
    return m_CurrChoosePrice;
}

// A switch needs at least two tiers; with one, the button stays hidden and a click does nothing.
bool UI_Cell_MallItem::CanChangeTimeliness() const {
    PATCHABLE(UI_Cell_MallItem::CanChangeTimeliness);
    return goodsData && goodsData->ListPrices().size() > 1;
}

bool UI_Cell_MallItem::IsSelect() const {
    SCRIPT_CALLABLE(UI_Cell_MallItem::IsSelect);
    return isSelect;
}

// ---- A row

void UI_Cell_MallRow::InitData(int first, const GoodsList& goods, UI_MallWnd& wnd) {
    PATCHABLE(UI_Cell_MallRow::InitData, first, goods, wnd);
    for (size_t k = 0; k < arrayItems.size(); ++k) {
        if (!arrayItems[k]) continue;
        // A negative `first` is taken as 0, since converting it to size_t would give a huge index.
        // With `first` 6, three cells and 8 goods, the cells take indexes 6 and 7 and the third is
        // hidden.
        const size_t index = static_cast<size_t>(std::max(first, 0)) + k;
        if (index < goods.size()) {
            arrayItems[k]->ShowUI(goods[index], wnd);
        } else {
            arrayItems[k]->HideUI();
        }
    }
}

void UI_Cell_MallRow::HideAllItem() {
    PATCHABLE(UI_Cell_MallRow::HideAllItem);
    for (const Handle<UI_Cell_MallItem>& cell : arrayItems) {
        if (cell) cell->HideUI();
    }
}

// Like the two refreshes below, this skips cells whose own node is inactive, as HideUI has emptied
// those, and slots without a live cell.
void UI_Cell_MallRow::RefreshClothEquipedType() {
    PATCHABLE(UI_Cell_MallRow::RefreshClothEquipedType);
    for (const Handle<UI_Cell_MallItem>& cell : arrayItems) {
        if (cell && cell->GetNode().IsActiveSelf()) cell->RefreshTryOn();
    }
}

void UI_Cell_MallRow::RefreshGoodsStock() {
    PATCHABLE(UI_Cell_MallRow::RefreshGoodsStock);
    for (const Handle<UI_Cell_MallItem>& cell : arrayItems) {
        if (cell && cell->GetNode().IsActiveSelf()) cell->RefresStock();
    }
}

void UI_Cell_MallRow::RefreshSelectState(uint32_t selectedItemId) {
    PATCHABLE(UI_Cell_MallRow::RefreshSelectState, selectedItemId);
    for (const Handle<UI_Cell_MallItem>& cell : arrayItems) {
        if (cell && cell->GetNode().IsActiveSelf()) cell->RefreshSelect(selectedItemId);
    }
}

}  // namespace Modules::UI
