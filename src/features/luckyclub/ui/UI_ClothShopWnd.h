/// The clothing shop: the pieces of one outfit at a time, in clothes and accessories, exchanged for wish chips, with a
/// model wearing the whole outfit and the ways to the wish windows.
#pragma once

#include <optional>
#include <vector>

#include "character/preview/UIPlayer.h"
#include "commons/items/ClientItemData.h"
#include "features/luckyclub/ClothShopData.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common

namespace Modules::Event {
struct RefreshItemAmountEventArgs;
}

namespace Modules::UI {

class PreviewModel;
class UICharacterTextureCtrl;

class UI_CellClothShopItem final : public Component {
    REFLECTED(UI_CellClothShopItem, Component)

    class IHandler {
    public:
        virtual void OnCellClothShopClick(UI_CellClothShopItem& cell) = 0;

    protected:
        ~IHandler() = default;
    };

    void Show(const std::optional<Client::ClothShopData>& data, IHandler& handler);
    void Hide();
    void ShowSelect(bool isSelect);
    void ShowGot();
    void ShowNone(bool isNone);
    bool IsHaveForever() const;

    uint16_t ExchangeId() const;
    bool IsSelect() const;
    const std::optional<Client::ClothShopData>& ShopData() const;

private:
    void OnClick();
    void OnDestroy() override;

    Bound<TextureCtrl> icon;
    Bound<Node> selectObj, gotObj, noneObj;
    FIELDS(icon, selectObj, gotObj, noneObj)

    bool isInit = false;
    uint16_t exchangeId = 0;
    bool isSelect = false;
    std::optional<Client::ClothShopData> shopData;
    /// The item for the player's sex.
    uint32_t ItemId = 0;
    IHandler* handler = nullptr;
};

/// The clothes of an outfit; `UI_ClothShopJewelryCtrl` holds its accessories.
class UI_ClothShopClothCtrl : public Component {
    REFLECTED(UI_ClothShopClothCtrl, Component)

    void Show(const std::optional<std::vector<Client::ClothShopData>>& list, UI_CellClothShopItem::IHandler& handler);
    void RefreshState();

    std::vector<Handle<UI_CellClothShopItem>> clothShopItems;
    FIELDS(clothShopItems)
};

class UI_ClothShopJewelryCtrl final : public UI_ClothShopClothCtrl {
    REFLECTED(UI_ClothShopJewelryCtrl, UI_ClothShopClothCtrl)
};

class UI_CellClothShopWishChip final : public Component {
    REFLECTED(UI_CellClothShopWishChip, Component)

    void Show(uint32_t itemId);
    void RefreshCount();
    void Hide();

private:
    void OnDestroy() override;

    Bound<TextureCtrl> icon;
    Bound<Label> labCount;
    FIELDS(icon, labCount)

    uint32_t _itemId = 0;
};

class UI_ClothShopWnd final : public UIPanelBase, public UI_CellClothShopItem::IHandler {
    REFLECTED(UI_ClothShopWnd, UIPanelBase)

    UI_ClothShopWnd();
    ~UI_ClothShopWnd() override;

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnCellClothShopClick(UI_CellClothShopItem& cell) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnDestroy() override;

    void RefreshArrows(int32_t index);
    void OnLeftClick();
    void OnRightClick();
    void ShowClothItem();
    void RestAllItemSelect();
    void RefreshExchangeBtn();
    void RefreshPrice();
    void OnExchangeClick();
    void OnClothingShopExchangeRes();
    void RefreshWishChips();
    /// A wish chip's amount changed in the bag.
    void OnItemAmount(const Event::RefreshItemAmountEventArgs& event);
    void DressModel(UIPlayer& model);
    /// The clothing id shown; 0 for none.
    uint16_t CurrentClothId() const;

    Bound<Node> btnClose;
    std::vector<Handle<UI_CellClothShopWishChip>> wishChips;
    Bound<UI_ClothShopClothCtrl> clothShopCloth;
    Bound<UI_ClothShopJewelryCtrl> clothShopJewelry;
    Bound<TextureCtrl> priceIcon;
    Bound<Label> labPrice;
    /// The caption of the price, which stands only beside a figure.
    Bound<Node> labCost;
    Bound<Node> btnLeft, btnRight;
    Bound<Sprite> btnExchange;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Node> btnWishList, btnWish, btnDiary, btnHelp;
    Bound<EffectCtrl> leftEffect, rightEffect;
    Bound<Node> colorRoot;
    FIELDS(btnClose, wishChips, clothShopCloth, clothShopJewelry, priceIcon, labPrice, btnLeft, btnRight, btnExchange,
           characterCtrl, btnWishList, btnWish, btnDiary, btnHelp, leftEffect, rightEffect, colorRoot, labCost)

    std::vector<uint16_t> allClothId;
    int32_t currIndex = 0;
    /// 0 while nothing is selected.
    uint8_t currPart = 0;
    std::vector<uint16_t> exchangeList;
    /// The material of the selection, with the summed count.
    ItemInfo itemInfo;
    Owned<PreviewModel> mSelfCharacter;
};

}  // namespace Modules::UI
