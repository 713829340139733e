/// Shows what the player has just received: items, titles and beautify items, added cell by cell, five to a row, with
/// the list rising as rows are added. OK, or one of the two fishing buttons, closes it and runs the caller's callback;
/// the fishing buttons first run what their caller gave them.
#pragma once

#include "core/pool/MonoPool.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "types/ItemInfo.h"
#include "types/ItemTypes.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

class GoodsItemCtrl;

/// What the reward window shows, and what it calls when it closes.
struct ItemRewardParam {
    /// Shown kind by kind, in the order in which the kinds were added.
    OrderedMap<EGoodItemType, std::vector<ItemInfo>> dicItemList;
    Action<> closeCallback;
    /// A catch's window shows the buttons to fish again and to stop in the place of OK, and runs these for them.
    Action<> continueFishing;
    Action<> cancelFishing;
    FIELDS(dicItemList, closeCallback, continueFishing, cancelFishing)
};

class UI_ItemRewardWnd final : public OpenedWith<ItemRewardParam> {
    REFLECTED(UI_ItemRewardWnd, OpenedWith<ItemRewardParam>)

    using ItemLists = OrderedMap<EGoodItemType, std::vector<ItemInfo>>;

    using RewardParam = ItemRewardParam;

    /// The usual form: items only.
    static void CreateWnd(const std::vector<ItemInfo>& items, Action<> closeCallback = {});
    /// A catch: the fishing buttons run `continueFishing` or `cancelFishing` before `closeCallback`.
    static void CreateCatchWnd(const std::vector<ItemInfo>& items, Action<> continueFishing, Action<> cancelFishing,
                               Action<> closeCallback = {});
    /// Items, titles and beautify items together.
    static void CreateWnd(const ItemLists& lists, Action<> closeCallback = {});
    /// Where cell number `index` of `count` goes; rows are centred, and a short last row starts at the left column.
    static Vec3 CellPosition(int index, int count);

    void OnShow(const ItemRewardParam* param) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    void OnOkClick();
    void OnContinueFishingClick();
    void OnCancelFishingClick();

private:
    void InitWndOnAwake() override;

    Routine PlaceCells(RewardParam param);
    Routine RiseOneRow();
    void ShowCell(EGoodItemType kind, const ItemInfo& entry, int index, int count);
    void CloseAndCallBack();

    Bound<Node> btnOk, itemRoot, fishingBtnRoot, btnContinueFishing, btnCancelFishing;
    Bound<ScrollView> scrollView;
    /// A goods tile with the item's name under it, which the cells are copied from.
    Bound<GoodsItemCtrl> cellTemplate;
    FIELDS(btnOk, itemRoot, fishingBtnRoot, btnContinueFishing, btnCancelFishing, scrollView, cellTemplate)

    ItemLists itemList;
    Action<> closeCallback;
    Action<> continueFishing;
    Action<> cancelFishing;
    int maxLineCount = 5;
    RoutineHandle CreatItemCell;
    MonoPool<GoodsItemCtrl> m_monoGoodsItemCtrls;
    /// How far `itemRoot` has risen for the current row.
    int upY = 0;
    float cellWidth = 100;
};

}  // namespace Modules::UI
