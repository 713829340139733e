/// The first recharge's one-time gift: it leads to the charge page before any purchase, takes the gift after one,
/// and shows it as taken afterwards.
#pragma once

#include <vector>

#include "commons/vip/VipTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}

namespace Common {
class TextureCtrl;
}

namespace Modules::Event {
struct GetChargeInfoResEventArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;
using Common::TextureCtrl;

class UI_FirstRechargeWnd final : public UIPanelBase {
    REFLECTED(UI_FirstRechargeWnd, UIPanelBase)

    static void CreateUI();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    /// The gift for the role's sex; empty for a sex that has none.
    static std::string RewardConfig();
    void ShowItems();
    void SetConfirm(FirstRechargeType state);
    void OnClickConfirm();
    void OnGetChargeInfo(const Event::GetChargeInfoResEventArgs& event);
    void OnGetFirstRechargeReward();

    Bound<Node> CloseBtn, ConfirmBtn, ItemCellRoot;
    Bound<Label> ConfirmText;
    Bound<TextureCtrl> mKV;
    FIELDS(CloseBtn, ConfirmBtn, ItemCellRoot, ConfirmText, mKV)

    FirstRechargeType m_state = FirstRechargeType::NoRecharge;
    /// One in each child of the item root.
    std::vector<Handle<GoodsItemCtrl>> m_itemCells;
};

}  // namespace Modules::UI
