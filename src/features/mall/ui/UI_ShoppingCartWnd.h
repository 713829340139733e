/// The shopping cart: the lines of one cart kind, each ticked or not with its tier and count, the totals by currency,
/// a coupon, and buying the ticked lines or giving them to a friend.
#pragma once

#include <memory>

#include "features/mall/ShoppingCartData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class LayoutTable;
class Sprite;
class TextInput;
class Toggle;
class ScaleTween;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UIWrapContentHelper;
}  // namespace Common
namespace Modules::Event {
struct MallBuyResEventArgs;
struct MallSendResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_Cell_ShoppingCartGoods;
class UI_CouponCtrl;
class UI_MallBuyTips;
class UI_MallSendCtrl;
class UI_MallSendTips;

/// What the cart window shows: the list of a kind, bought or given for a sex.
struct ShoppingCartContent {
    OpenShoppingCartType _OpenType = OpenShoppingCartType::OpenShoppingCart;
    SexType _BuyerSex = SexType::Boy;
};

class UI_ShoppingCartWnd final : public OpenedWith<ShoppingCartContent> {
    REFLECTED(UI_ShoppingCartWnd, OpenedWith<ShoppingCartContent>)

    /// For the player's own sex.
    static void Create(OpenShoppingCartType kind);
    static void Create(OpenShoppingCartType kind, SexType buyerSex);
    /// What giving the ticked lines costs in gems: every currency converted, with no coupon, which a gift cannot carry.
    static uint64_t GiftGems();
    /// The gems that buying the ticked lines costs in their own currency, less the coupon's reduction, never below 0.
    static uint64_t GemCostAfterCoupon(OpenShoppingCartType kind, uint32_t couponId);

    const ShoppingCartContent& ShopCartContent() const;
    OpenShoppingCartType Kind() const;
    bool IsSend() const;

    void RefreshCartGoodsPrice();
    void SetCheckAllBoxFalse();
    void RemoveOneGoodsInCart(const Client::CartLinePtr& line);
    void SendGoodsForFriend(uint32_t roleId);
    void ShowlabCoupon(uint32_t couponId);

    void OnShow(const ShoppingCartContent* content) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void LoadRows();
    void OnRowsLoaded();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void RefreshPrice();
    void OnCheckAllChange();
    void OnBuyClick();
    void MallBuyGoodsCheck();
    void BuyNow();
    void OnConfirmShortfall();
    void OnSendClick();
    void OnConfirmSend();
    void OnCouponClick();
    void OnCouponCloseClick();
    void OnCloseClick();
    void OnMallBuyRes(const Event::MallBuyResEventArgs& event);
    void OnMallSendRes(const Event::MallSendResEventArgs& event);

    Bound<Label> labTitle, labGemTotal, labPtTotal, labGoldTotal, labCoupon;
    Bound<Toggle> toggleAll, toggleWear;
    Bound<UIWrapContentHelper> wrapGoods;
    Bound<Node> btnBuy, btnSend, btnMask, btnCoupon, btnCouponClose, btnClose;
    Bound<TextureCtrl> txCoupon;
    Bound<UI_CouponCtrl> couponCtrl;
    Bound<UI_MallSendCtrl> sendCtrl;
    Bound<UI_MallSendTips> sendTips;
    Bound<UI_MallBuyTips> buyTips;
    Bound<LayoutTable> buttonGrid;
    FIELDS(labTitle, labGemTotal, labPtTotal, labGoldTotal, labCoupon, toggleAll, toggleWear, wrapGoods, btnBuy,
           btnSend, btnMask, btnCoupon, btnCouponClose, btnClose, txCoupon, couponCtrl, sendCtrl, sendTips, buyTips,
           buttonGrid)

    ShoppingCartContent _Content;
    bool _IsSend = false;
    SexType _TempSex = SexType::Both;
    /// The friend chosen to receive the gift, whose price the confirmation asks about.
    uint32_t giftReceiver = 0;
    UIFlag ui_PreUIID = UIFlag::none;
    std::vector<Handle<UI_Cell_ShoppingCartGoods>> goodsRowList;
    std::unique_ptr<UITemplateAssetBundleItem> m_asset;
};

}  // namespace Modules::UI
