/// Opens packs of a random draw: everything that the draw may give, in a strip whose middle tile is the largest, and
/// how many packs to open.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/bag/ui/UI_UseGiftBase.h"

namespace Modules::UI {

/// One thing that the draw may give; a tap opens the item window.
class UI_Cell_RandomGift_Item final : public Component {
    REFLECTED(UI_Cell_RandomGift_Item, Component)

    void ShowUI(const Client::ItemDataPtr& entry, int index);
    void HideUI();
    void ClearTxIcon();
    void OnSelfClick();

private:
    void OnCreate() override;

    Bound<TextureCtrl> txIcon;
    FIELDS(txIcon)

    int _index = 0;
    Client::ItemDataPtr itemData;
};

class UI_UseRandomGiftWnd final : public UI_UseGiftBase {
    REFLECTED(UI_UseRandomGiftWnd, UI_UseGiftBase)

    static void CreateWnd(const Client::ItemDataPtr& pack);
    /// What the draws give, each item of one time limit once, the permanent and the longest lasting first.
    static std::vector<Client::ItemDataPtr> Contents(const std::vector<uint32_t>& dropIds);

    void OnHideWnd() override;
    void OnClickBtnOk() override;

private:
    void InitWndOnAwake() override;
    void OnLateUpdate() override;
    void ShowContents() override;
    void ScaleCells();

    Bound<UI_Cell_RandomGift_Item> prefabCell;
    Bound<Node> itemArrow;
    FIELDS(prefabCell, itemArrow)

    MonoPool<UI_Cell_RandomGift_Item> m_poolItems;
    Vec3 minScale{0.5f, 0.5f, 1};
    Vec3 maxScale{1, 1, 1};
    /// Where the strip's clipping was when the cells were last scaled.
    std::optional<Vec2> m_scaledAt;
};

}  // namespace Modules::UI
