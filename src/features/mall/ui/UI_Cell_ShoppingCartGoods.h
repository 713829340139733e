/// One line of the shopping cart: its goods, tick, tier, count, unit price and whether the player holds it already.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "features/mall/ShoppingCartData.h"
#include "ui/window/UIFlag.h"

namespace Engine {
class Label;
class Sprite;
class TextInput;
class Toggle;
}  // namespace Engine
namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_ShoppingCartWnd;

class UI_Cell_ShoppingCartGoods final : public Component {
    REFLECTED(UI_Cell_ShoppingCartGoods, Component)

    static constexpr uint16_t _MaxBuyCount = 999;

    /// A typed count: what is no 16-bit number gives 1 and is rewritten, 0 gives 1, more than 999 gives 999.
    static uint16_t TypedCount(std::string_view text, bool& rewrite);

    void ShowUI(const Client::CartLinePtr& line, int rowIndex, UI_ShoppingCartWnd& wnd);
    void HideUI();
    /// Unit prices of the chosen tier, and the tick.
    void ShowLabelPrice();
    const Client::CartLinePtr& Line() const;

private:
    void Hook();
    void OnSelectChange();
    void OnTierChange(int index);
    void OnCountSubmit();
    void OnAddClick();
    void OnReduceClick();
    void OnDeleteClick();
    void ShowCount();

    Bound<Label> labName, labPrice, labDiscountPrice, labOriginPrice, labCount, labOwned;
    Bound<TextureCtrl> txIcon;
    Bound<Toggle> toggleSelect, toggleTier0, toggleTier1, toggleTier2;
    Bound<Node> tagNotSend, discountArea, btnAdd, btnReduce, btnDelete;
    Bound<Sprite> spCurrency;
    Bound<TextInput> inputCount;
    FIELDS(labName, labPrice, labDiscountPrice, labOriginPrice, labCount, labOwned, txIcon, toggleSelect, toggleTier0,
           toggleTier1, toggleTier2, tagNotSend, discountArea, btnAdd, btnReduce, btnDelete, spCurrency, inputCount)

    Client::CartLinePtr line;
    Handle<UI_ShoppingCartWnd> _wnd;
    bool isHooked = false;
    /// Set while the code ticks the toggles, so that it runs no player action.
    bool isFilling = false;
};

}  // namespace Modules::UI
