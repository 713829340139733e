/// Sells one mall goods on the spot to a feature that lacks it: the player picks a count or a tier and buys, and the
/// feature is told once the purchase has gone through.
#pragma once

#include <any>

#include "features/mall/ShoppingCartData.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Grid;
class Label;
class TextInput;
class Toggle;
}  // namespace Engine

namespace Modules::Event {
struct MallBuyResEventArgs;
}

namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_MallBuyTips;

struct QuickBuyExData {
    uint32_t buyID = 0;
    uint32_t buyCount = 1;
    std::any extendData;
    /// Runs after a successful purchase, once the window has closed.
    Action<> OnBuyFinished;
    bool isOpenSelectCount = true;
};

class UI_QuickBuyWnd final : public OpenedWith<QuickBuyExData> {
    REFLECTED(UI_QuickBuyWnd, OpenedWith<QuickBuyExData>)

    static constexpr uint16_t kMaxBuyCount = 9999;

    /// Opening it while it is shown starts it again with the new goods.
    static void CreateWnd(uint32_t itemId, uint32_t count, Action<> onBuyFinished = {}, bool isOpenSelectCount = true);
    /// The most that may be bought at once: 1 for a free action card of the first kind, what a purchase limit leaves,
    /// else 9999.
    static uint16_t UpperBound(const Client::ClientGoodsData& goods);
    /// A typed count: what is no 16-bit number, and 0, give 1; more than `bound` gives `bound`.
    static uint16_t TypedCount(std::string_view text, uint16_t bound);

    void OnShow(const QuickBuyExData* data) override;
    void OnReadShow() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void ShowLabelPrice();
    void SetCount(uint16_t count);
    void OnTierChanged(int index);
    void OnCountSubmit();
    void OnAddClick();
    void OnReduceClick();
    void OnBuyClick();
    void Buy();
    void OnConfirmShortfall();
    void OnMallBuyRes(const Event::MallBuyResEventArgs& event);

    Bound<Node> btnMask, btnCancel, btnBuy;
    Bound<TextureCtrl> txIcon;
    Bound<Label> labName, labDes, labOwned, labLimit, labCount;
    Bound<Node> countArea, tierArea, btnAdd, btnReduce;
    Bound<TextInput> inputCount;
    Bound<Toggle> toggleTier0, toggleTier1, toggleTier2;
    Bound<Label> labTier0, labTier1, labTier2;
    Bound<Label> labPrice0, labPrice1, labPrice2, labPrice3;
    Bound<Label> labGold, labPt, labGem, labPetCoin;
    Bound<Node> rowPetCoinPrice, rowPetCoin;
    Bound<Grid> priceTable, balanceTable;
    Bound<UI_MallBuyTips> buyTips;
    FIELDS(btnMask, btnCancel, btnBuy, txIcon, labName, labDes, labOwned, labLimit, labCount, countArea, tierArea,
           btnAdd, btnReduce, inputCount, toggleTier0, toggleTier1, toggleTier2, labTier0, labTier1, labTier2,
           labPrice0, labPrice1, labPrice2, labPrice3, labGold, labPt, labGem, labPetCoin, rowPetCoinPrice, rowPetCoin,
           priceTable, balanceTable, buyTips)

    Client::GoodsPtr goodData;
    Client::CartLinePtr goods;
    QuickBuyExData exdata;
    uint16_t curBuyCount = 1;
    uint16_t m_MaxBuyCount = kMaxBuyCount;
};

}  // namespace Modules::UI
