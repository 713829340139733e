/// Opens gift packs of fixed contents: what one pack holds, and how many packs to open.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/bag/ui/UI_UseGiftBase.h"

namespace Modules::UI {

/// One thing that the pack holds; a tap opens the item window.
class UI_Cell_CoomonGift_Item final : public UI_Cell_GiftContent {
    REFLECTED(UI_Cell_CoomonGift_Item, UI_Cell_GiftContent)

    void ShowUI(const ItemInfo& entry, int index);

private:
    void OnCreate() override;
};

class UI_UseCommonGiftWnd final : public UI_UseGiftBase {
    REFLECTED(UI_UseCommonGiftWnd, UI_UseGiftBase)

    static void CreateWnd(const Client::ItemDataPtr& pack);

    void OnReadShow() override;
    void OnHideWnd() override;
    void OnClickBtnOk() override;

private:
    void InitWndOnAwake() override;
    void ShowContents() override;

    Bound<UI_Cell_CoomonGift_Item> prefabCell;
    FIELDS(prefabCell)

    MonoPool<UI_Cell_CoomonGift_Item> m_poolItems;
};

}  // namespace Modules::UI
