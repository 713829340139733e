/// Decomposes many stacks at once: the stacks that can be decomposed on the left, those chosen on the right with the
/// number of each, the sum of what they yield, and one request for all of them.
#pragma once

#include "commons/items/ClientItemData.h"
#include "commons/items/ui/ItemWndData.h"
#include "core/pool/MonoPool.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class EffectCtrl;
class TextureCtrl;
class UIWrapContentHelper;
}  // namespace Common
namespace Modules::Event {
struct ItemDecomposeResEventArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;
class UI_CommonCurrency;
class UI_QuickResolveWnd;

class UI_Cell_ResolveItem final : public Component {
    REFLECTED(UI_Cell_ResolveItem, Component)

    void ShowUI(const Client::ItemDataPtr& item, UI_QuickResolveWnd& wnd, EResolveClickType type);
    void Hide();
    void OnResolveItemClick();

private:
    void OnDestroy() override;
    void ShowItemQuality(EItemQuality quality);

    Bound<TextureCtrl> txCtrl;
    Bound<Label> labName, labCount, labTime;
    Bound<Node> spriteEquipped;
    Bound<Sprite> itemQuality;
    Handle<EffectCtrl> effectCtrl;
    FIELDS(txCtrl, labName, labCount, labTime, spriteEquipped, itemQuality, effectCtrl)

    Client::ItemDataPtr resolveItemData;
    bool isInit = false;
    Handle<UI_QuickResolveWnd> _wnd;
    EResolveClickType resolveType = EResolveClickType::None;
    bool isEquipped = false;
    Handle<Node> effectObj;
};

class UI_ResolveItemsRow final : public Component {
    REFLECTED(UI_ResolveItemsRow, Component)

    std::vector<Handle<UI_Cell_ResolveItem>> arrayItems;
    FIELDS(arrayItems)
};

class UI_QuickResolveWnd final : public UIPanelBase {
    REFLECTED(UI_QuickResolveWnd, UIPanelBase)

    /// Most stacks in one request.
    static constexpr uint8_t MaxResolveCount = 30;
    /// Most of one stack in one request.
    static constexpr uint8_t SameTypeMaxResolveCount = 99;

    static void CreateWnd();

    uint8_t SameTypeMaxCount() const;
    bool isMaxResolveCount() const;
    uint32_t CurrSameTypeCanResolveMaxCount(int64_t singleId) const;
    std::vector<Client::ItemDataPtr> LeftItems() const;
    std::vector<Client::ItemDataPtr> RightItems() const;
    std::vector<ItemInfo> RewardList() const;

    /// Moves units between the two lists, and shows both again.
    void OnResolveItemOkClick(EResolveClickType type, int64_t singleId, uint32_t count);
    void OnResolveClick();
    void GetResolveItemResetPanel();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnRowsLoaded();
    void ShowItemDataPanel(bool isReset);
    void OnInitializeLeftItem(Node& row, int wrapIndex, int first, int last);
    void OnInitializeRightItem(Node& row, int wrapIndex, int first, int last);
    void FillRow(Node& row, int first, const std::vector<Client::ItemDataPtr>& items, EResolveClickType type);
    void MoveResolveItem(EResolveClickType type, int64_t singleId, uint32_t count);
    void AddToYield(int64_t singleId, uint32_t count, bool isAdding);
    void ShowYield();
    void ClearYield();
    void OnItemDecomposeRes(const ItemDecomposeResEventArgs& event);
    void OnClickRest();
    void OnClickExchange();
    void OnClickHelp();

    Bound<TextureCtrl> txCtrl;
    Bound<UI_CommonCurrency> topCtrl;
    Bound<UIWrapContentHelper> leftWrapContent, rightWrapContent;
    Bound<Node> btnRest, btnResolve;
    Bound<Grid> rewardGrid;
    Bound<Node> btnExchange, btnHelp;
    FIELDS(txCtrl, topCtrl, leftWrapContent, rightWrapContent, btnRest, btnResolve, rewardGrid, btnExchange, btnHelp)

    std::unique_ptr<UITemplateAssetBundleItem> asset;
    std::vector<Handle<UI_ResolveItemsRow>> listLeftRow, listRightRow;
    std::vector<Client::ItemDataPtr> leftItemDataList, rightItemDataList;
    MonoPool<GoodsItemCtrl> m_poolItems;
    /// What the right list yields, one entry for each item and time limit.
    std::vector<ItemInfo> rewardList;
};

}  // namespace Modules::UI
