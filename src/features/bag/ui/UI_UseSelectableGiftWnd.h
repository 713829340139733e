/// Opens packs whose player picks one of the contents: the choice, and how many packs to open.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/bag/ui/UI_UseGiftBase.h"

namespace Engine {
class Toggle;
}

namespace Modules::UI {

/// One of the contents, with the toggle that chooses it; a tap elsewhere opens the item window.
class UI_Cell_SelectableGift_Item final : public UI_Cell_GiftContent {
    REFLECTED(UI_Cell_SelectableGift_Item, UI_Cell_GiftContent)

    void ShowUI(const ItemInfo& entry, int index, bool isSelected);
    void OnToggleSelectChange();

    /// Hears the index of the cell whose toggle turned on.
    Action<int> OnToggleChange;

private:
    void OnCreate() override;

    Bound<Node> btnSelect;
    Bound<Toggle> toggleSelect;
    FIELDS(btnSelect, toggleSelect)
};

class UI_UseSelectableGiftWnd final : public UI_UseGiftBase {
    REFLECTED(UI_UseSelectableGiftWnd, UI_UseGiftBase)

    static void CreateWnd(const Client::ItemDataPtr& pack);

    void OnShow(const Client::ItemDataPtr* pack) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void OnClickBtnOk() override;

private:
    void InitWndOnAwake() override;
    void ShowContents() override;
    void OnToggleSelect(int index);

    Bound<UI_Cell_SelectableGift_Item> prefabCell;
    FIELDS(prefabCell)

    MonoPool<UI_Cell_SelectableGift_Item> m_poolItems;
    /// The index of the chosen content in the list of the player's sex.
    int nowSelectIndex = 0;
};

}  // namespace Modules::UI
