/// The pet mall: the mall's pet goods and pet privileges in two tabs, each bought through the quick buy, with what was
/// bought shown as it arrives.
#pragma once

#include <vector>

#include "features/mall/ClientGoodsData.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine
namespace Common {
class TextureCtrl;
class UI_TagManager;
}  // namespace Common
namespace Modules::Event {
struct QuickBuyResEventArgs;
}

namespace Modules::UI {

class UI_Cell_PetMall final : public Component {
    REFLECTED(UI_Cell_PetMall, Component)

    void Show(const Client::GoodsPtr& goods);
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickBuy();
    void OnClickItemInfo();
    void OnBuyCallback();
    void ShowLimit();

    Client::GoodsPtr itemData;

    Bound<Label> lblName, lblCurrencyCount, labLimitCount;
    Bound<Sprite> spCurrency;
    Bound<Node> btnBuy;
    Bound<TextureCtrl> txIcon;
    FIELDS(lblName, lblCurrencyCount, labLimitCount, spCurrency, btnBuy, txIcon)
};

class UI_PetMall final : public UIPanelBase {
    REFLECTED(UI_PetMall, UIPanelBase)

    /// A close this soon after showing is the touch that opened the window.
    static constexpr double kCloseGuardSeconds = 0.5;

    static void Create();

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnTagChooseHandle(int tab);
    void OnClickClose();
    void OnQuickBuyRes(const Event::QuickBuyResEventArgs& event);

    std::vector<Handle<UI_Cell_PetMall>> cellList;
    Client::GoodsList dataList;
    double showTime = 0;

    Bound<Node> btnClose, maskBG, prefabCell, cellGrid;
    Bound<UI_TagManager> tagManager;
    Bound<ScrollView> cellScrollView;
    FIELDS(btnClose, maskBG, prefabCell, cellGrid, tagManager, cellScrollView)
};

}  // namespace Modules::UI
