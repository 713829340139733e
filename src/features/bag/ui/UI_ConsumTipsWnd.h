/// Asks the player to confirm a spending: what is paid, with its icon in the sentence, and the tiles of what is got.
/// The feature that opens it decides what happens on OK; the window only checks that the player can pay.
#pragma once

#include <optional>

#include "core/pool/MonoPool.h"
#include "engine/base/Callback.h"
#include "types/ItemInfo.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class CommonEmojiLabel;
}

namespace Modules::UI {

class GoodsItemCtrl;

/// How the tiles of a confirmation are drawn.
NAMED_ENUM(ERewardType, int32_t, None, Item, Primp, Max);

struct ConsumTipsParam {
    /// The line above the tiles, such as "购买可获得".
    std::string getTips;
    std::vector<ItemInfo> rewardList;
    /// Nothing to pay when empty.
    std::optional<ItemInfo> consumItem;
    /// "{0}" takes the cost's count and "####" marks where its icon goes.
    std::string consumTips;
    Action<> okCallBack;
    ERewardType rewardType = ERewardType::None;
    FIELDS(getTips, rewardList, consumItem, consumTips, okCallBack, rewardType)
};

class UI_ConsumTipsWnd final : public OpenedWith<ConsumTipsParam> {
    REFLECTED(UI_ConsumTipsWnd, OpenedWith<ConsumTipsParam>)

    static void CreateWnd(ConsumTipsParam param);

    void OnShow(const ConsumTipsParam* param) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    void ShowRewards();
    void ShowCost();
    void OnOkClick();

    Bound<Label> labGetTips;
    Bound<Grid> gridReward;
    Bound<CommonEmojiLabel> emojiLabel;
    Bound<Node> btnCancel, btnOk, btnMask;
    FIELDS(labGetTips, gridReward, emojiLabel, btnCancel, btnOk, btnMask)

    std::optional<ConsumTipsParam> currConsumTipsParam;
    MonoPool<GoodsItemCtrl> m_poolItems;
};

}  // namespace Modules::UI
