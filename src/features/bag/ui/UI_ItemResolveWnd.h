/// Asks how many of one item to decompose, or to move in the quick decomposition, and shows what that many yield.
#pragma once

#include <optional>

#include "commons/items/ui/ItemWndData.h"
#include "core/pool/MonoPool.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

class GoodsItemCtrl;

class UI_ItemResolveWnd final : public OpenedWith<ItemResolveData> {
    REFLECTED(UI_ItemResolveWnd, OpenedWith<ItemResolveData>)

    static void CreateWnd(const ItemResolveData& data);
    /// A typed count: at least 1, at most `limit`; what is no number counts as 0.
    static uint32_t TypedCount(std::string_view text, uint32_t limit);

    void OnShow(const ItemResolveData* resolve) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    /// The most that may be chosen: what the record holds, within the caller's limit.
    uint32_t Limit() const;
    void SetCount(uint32_t count);
    void OnMinClick();
    void OnMaxClick();
    void OnAddClick();
    void OnReduceClick();
    void OnCountSubmit();
    void OnCountChange();
    void OnOkClick();

    Bound<Node> btnMask;
    Bound<TextInput> inputCount;
    Bound<Node> btnMax, btnMin, btnAdd, btnReduce, btnCancel, btnOk;
    Bound<GoodsItemCtrl> goodsItem;
    Bound<Grid> rewardGrid;
    Bound<Label> labTitle, labOk;
    FIELDS(btnMask, inputCount, btnMax, btnMin, btnAdd, btnReduce, btnCancel, btnOk, goodsItem, rewardGrid, labTitle,
           labOk)

    std::optional<ItemResolveData> currResolveData;
    Client::ItemDataPtr ItemData;
    uint32_t currCount = 1;
    /// What one unit yields.
    std::vector<ItemInfo> rewardList;
    MonoPool<GoodsItemCtrl> m_poolItems;
    uint32_t maxResolveCount = 99;
};

}  // namespace Modules::UI
