/// The exchange shops of the roulette, decomposition, pets and magazines: rows of offers, each exchanged for its price
/// after a confirmation, a model that tries the clothes on, and the bag's panel of shortcuts to two of the shops.
#pragma once

#include <memory>
#include <vector>

#include "commons/items/ClientItemData.h"
#include "commons/items/FittingClothsLogic.h"
#include "commons/items/ui/UI_ItemPressedCtrl.h"
#include "data/RowIndex.h"
#include "data/tables/Config_t_exchange_shop.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class EffectCtrl;
class TextureCtrl;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::Event {
struct ExchangeShopResEventArgs;
}

namespace Modules::UI {

class HUDCurrencyBar;
class PreviewModel;
class UICharacterTextureCtrl;
class UI_ExchangeShopWnd;
class UI_PressItemInfoCtrl;

// One offer of the shop. The cell is recycled, so everything it holds describes only the offer it
// shows at the moment.
class UI_ExchangeShopItem final : public UI_ItemPressedCtrl {
    REFLECTED(UI_ExchangeShopItem, UI_ItemPressedCtrl)

    void Init(IHandler* handler, const Client::ClientItemData& data) override;
    void OnPressObj(Node& obj, bool state) override;
    void OnCellClick(Node& obj) override;
    void OnCellDragStart(Node& obj) override;
    void OnCellDragEnd(Node& obj) override;

    void ShowUI(const Item_t_exchange_shop& row, UI_ExchangeShopWnd& wnd);
    void HideUI();
    // Despite its name it resets nothing: it works out the button from the current stock.
    void RestExchangeBtnState();
    void ShowItemQuality(EItemQuality quality);
    void CheckClothEquiped(const UI_ExchangeShopWnd& wnd);
    Client::ItemDataPtr ItemData() const;
    uint16_t ExchangeID() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnExchangeClick();
    // rowId is the offer confirmed, passed by value because exchangeID may change while the
    // question is open.
    void OnExchangeConfirmed(uint16_t rowId);

    Bound<TextureCtrl> txCtrl;
    Bound<Label> labName, labCount;
    Bound<Sprite> spriteCurrency;
    Bound<Label> labPrice;
    Bound<Sprite> btnExchange;
    Bound<Label> labExchange, labDays;
    Bound<Node> spriteEquip;
    Bound<EffectCtrl> effectCtrl;
    Bound<Sprite> itemQuality;
    FIELDS(txCtrl, labName, labCount, spriteCurrency, labPrice, btnExchange, labExchange, labDays, spriteEquip,
           effectCtrl, itemQuality)

    uint16_t exchangeID = 0;
    // The parsed price: which item is paid and how many. Empty in a hidden cell.
    std::optional<ItemInfo> consume;
    // Set by each ShowUI and kept by HideUI.
    Handle<UI_ExchangeShopWnd> _wnd;
    // The item on offer, null in a hidden cell.
    Client::ItemDataPtr itemData;
    // The quality glow, made on first need and kept until the cell is destroyed.
    Handle<Node> effectObj;
    // Read by the click and again by the confirmation; kept current by RestExchangeBtnState.
    bool isCanExchange = true;
    // True once the exchange button is hooked, so refilling the cell doesn't hook it again.
    bool isHooked = false;
};

// A recycled strip of cells that passes window-wide changes on to those in view.
class UI_ExchangeShopRow final : public Component {
    REFLECTED(UI_ExchangeShopRow, Component)

    void InitData(int first, int last, const RowList<Item_t_exchange_shop>& rows, UI_ExchangeShopWnd& wnd);
    void HideAllItem();
    void RefreshEquipState(const UI_ExchangeShopWnd& wnd);
    void RefreshExchangeBtnState();

    // The order matters: the first cell shows the row's first offer and the others follow.
    std::vector<Handle<UI_ExchangeShopItem>> arrayItems;
    FIELDS(arrayItems)
};

// Owns what the cells share, namely the offers, the fitting and the model, and receives their
// clicks and presses.
class UI_ExchangeShopWnd final : public OpenedWith<EExchangeShopType>, public UI_ItemPressedCtrl::IHandler {
    REFLECTED(UI_ExchangeShopWnd, OpenedWith<EExchangeShopType>)

    UI_ExchangeShopWnd();
    ~UI_ExchangeShopWnd() override;

    static void CreateWnd(EExchangeShopType type);
    // Read by a cell at the moment an exchange is confirmed.
    EExchangeShopType CurrExchangeType() const;
    bool IsTryOnByItem(const Client::ItemDataPtr& item) const;

    void OnShow(const EExchangeShopType* type) override;
    void OnHideWnd() override;
    void OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) override;
    void OnCellPress(Handle<Node> pressObj, bool isPressed) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnRowsLoaded();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnExchangeShopRes(const Event::ExchangeShopResEventArgs& event);
    void OnCloseClick();
    void OnRestClick();
    void RefreshEquipStates();

    Bound<HUDCurrencyBar> currencyBar;
    Bound<Node> btnClose;
    Bound<UIWrapContentHelper> wrapContentHelp;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<UI_PressItemInfoCtrl> itemInfo;
    Bound<Node> btnRest, petShopTips;
    FIELDS(currencyBar, btnClose, wrapContentHelp, characterCtrl, itemInfo, btnRest, petShopTips)

    std::vector<Handle<UI_ExchangeShopRow>> listExchangeRow;
    // Held only from the start of the load until the window hides.
    std::unique_ptr<UITemplateAssetBundleItem> asset;
    // Made with the window; its model is shown in OnShow and destroyed in OnHideWnd.
    Owned<PreviewModel> mSelfCharacter;
    // The outfit being tried on. It changes nothing the player really wears; each opening starts
    // it anew.
    std::unique_ptr<Client::FittingClothsLogic> fittingClothLogic;
    // The offers of the current shop, indexed by the first and last of OnInitializeItem.
    RowList<Item_t_exchange_shop> listExchage;
    // Kept between openings, for one that brings no type.
    EExchangeShopType currExchangeType = EExchangeShopType::EExchangeShopType_None;
    // Whether this opening shows the pet shop tips.
    bool isOpenTips = false;
};

}  // namespace Modules::UI
