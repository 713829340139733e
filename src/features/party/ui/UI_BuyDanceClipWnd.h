/// Buys the cards that a show dance uses and the player lacks: each card of the dance is listed, a card used twice is
/// priced once, and the totals are paid per currency in one request.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "types/CurrencyType.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UICenterGrid;
struct Item_t_party_show_card;
}  // namespace Common

namespace Modules::UI {

class UI_Cell_BuyDanceClip final : public Component {
    REFLECTED(UI_Cell_BuyDanceClip, Component)

public:
    /// A card listed before in the same dance shows no price.
    void Show(const Item_t_party_show_card* card, bool alreadyListed);
    void Hide();
    /// Lets the icon go; the window does so as it hides.
    void ClearIcon();

private:
    Bound<Label> lblName, lblPrice;
    Bound<TextureCtrl> txIcon;
    Bound<Node> freeTips;
    Bound<Sprite> spCurrency;
    FIELDS(lblName, lblPrice, txIcon, freeTips, spCurrency)
};

class UI_BuyDanceClipWnd final : public OpenedWith<std::vector<uint16_t>> {
    REFLECTED(UI_BuyDanceClipWnd, OpenedWith<std::vector<uint16_t>>)

public:
    /// Totals in the order in which their currencies first appear: that is the order in which they are checked.
    using Prices = std::vector<std::pair<CurrencyType, uint32_t>>;

    struct Purchase {
        Prices dicPrice;
        std::vector<uint16_t> needBuyList;
    };

    static void CreateWnd(std::vector<uint16_t> cards);
    /// What buying `cards` costs: each paid card that the player does not own, once however often it is used.
    static Purchase PurchaseOf(const std::vector<uint16_t>& cards);

    void OnShow(const std::vector<uint16_t>* cards) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void ShowTotal(Label& label, CurrencyType currency);
    void OnClickBuy();

    Bound<Node> btnClose, btnBuy;
    std::vector<Handle<UI_Cell_BuyDanceClip>> cellArray;
    Bound<UICenterGrid> centerGrid;
    Bound<Label> lblGemCount, lblGoldCount, lblPtCount;
    FIELDS(btnClose, btnBuy, cellArray, centerGrid, lblGemCount, lblGoldCount, lblPtCount)

    Prices dicPrice;
    std::vector<uint16_t> needBuyList;
};

}  // namespace Modules::UI
