/// The mall's goods cell: icon, name, tags, price with its tier switch, stock of limited goods and a buy button; and
/// the row of such cells that the mall's lists recycle.
#pragma once

#include "commons/items/ui/UI_ItemPressedCtrl.h"
#include "features/mall/ClientGoodsData.h"

namespace Engine {
class Label;
class Sprite;
class Widget;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common

namespace Modules::UI {

class UI_MallWnd;

class UI_Cell_MallItem final : public UI_ItemPressedCtrl {
    REFLECTED(UI_Cell_MallItem, UI_ItemPressedCtrl)

    void ShowUI(const Client::GoodsPtr& goods, UI_MallWnd& wnd);
    void HideUI();
    /// The price area of the chosen tier.
    void InitUI();
    void RefresStock();
    void RefreshSelect(uint32_t selectedItemId);
    void RefreshTryOn();
    void OnTimelinessClick();
    void OnBuyClick();

    const Client::GoodsPtr& Goods() const;
    ePriceType EPPriceType() const;
    bool CanChangeTimeliness() const;
    bool IsSelect() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Bound<TextureCtrl> txIcon;
    Bound<Label> labName, labDiscount, labPrice, labOriginPrice, labStock, labTimeliness;
    Bound<Node> tagNew, tagHot, tagDiscount, tagEffect, priceArea, originArea, stockArea, labNotSale, btnBuy,
        btnTimeliness, spriteTryOn, spriteSelect;
    Bound<Sprite> spCurrency, spQuality;
    Bound<EffectCtrl> effectCtrl;
    /// The line through the original price, as wide as its figure.
    Bound<Widget> strike;
    FIELDS(txIcon, labName, labDiscount, labPrice, labOriginPrice, labStock, labTimeliness, tagNew, tagHot, tagDiscount,
           tagEffect, priceArea, originArea, stockArea, labNotSale, btnBuy, btnTimeliness, spriteTryOn, spriteSelect,
           spCurrency, spQuality, effectCtrl, strike)

    Client::GoodsPtr goodsData;
    ePriceType m_CurrChoosePrice = ePriceType::ePriceType_SevenDay;
    Handle<UI_MallWnd> _wnd;
    Handle<Node> effectObj;
    bool IsInit = false;
    bool isSelect = false;
};

class UI_Cell_MallRow final : public Component {
    REFLECTED(UI_Cell_MallRow, Component)

    /// A row covers as many goods as it has cells, from `first` on; the cells past the end are hidden.
    void InitData(int first, const Client::GoodsList& goods, UI_MallWnd& wnd);
    void HideAllItem();
    void RefreshClothEquipedType();
    void RefreshGoodsStock();
    void RefreshSelectState(uint32_t selectedItemId);

    std::vector<Handle<UI_Cell_MallItem>> arrayItems;
    FIELDS(arrayItems)
};

}  // namespace Modules::UI
