/// Asks the player to confirm a spending: what is paid, with its icon in the sentence, and the tiles of what is got.
/// The feature that opens it decides what happens on OK; the window only checks that the player can pay.
#pragma once

#include <optional>

#include "commons/items/BagWindows.h"
#include "core/pool/MonoPool.h"
#include "engine/base/Callback.h"
#include "types/ItemInfo.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class CommonEmojiLabel;
}

namespace Modules::UI {

class GoodsItemCtrl;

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
