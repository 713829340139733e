/// The cell in which an editor offers one face or body part, and a row of such cells.
#pragma once

#include "commons/player/EditedLook.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_item.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::Client {
class ClientItemData;
}

namespace Modules::UI {

/// A part that is offered to an existing role, which pays for those that it does not own.
struct PinchFaceItemData {
    /// The role owned the item when the list was built.
    bool isUnlocking = false;
    Found<const Item_t_item> itemConfig;
    Found<const Item_t_character_repaint> repaintConfig;
};

class UI_CellItemInfo final : public Component {
    REFLECTED(UI_CellItemInfo, Component)

    using Handler = Action<UI_CellItemInfo&>;

    /// As role creation shows it, with no price.
    void ShowItemUI(Handler handler, Found<const Item_t_character_repaint> row, const PartMap& parts);
    void ShowPinchFaceUI(Handler handler, const PinchFaceItemData& data, const PartMap& parts);
    void HideUI();

    /// Marks the cell when the map holds its item, under whichever repaint id.
    void UpdateItem(const PartMap& parts, bool withPrice);
    /// Marks the cell when the role's body has its part.
    void UpdateSelectState();

    Found<const Item_t_character_repaint> ConfigCharacter() const;
    /// Null while the cell is hidden.
    std::shared_ptr<Client::ClientItemData> ItemData() const;
    bool IsSelect() const;
    void set_IsSelect(bool value);

private:
    void OnCreate() override;
    void Present(Handler handler, Found<const Item_t_character_repaint> row);
    void LoadIcon();
    void CleanData();
    void OnSelfClick();
    bool IsOnRole() const;

    Bound<TextureCtrl> icon;
    Bound<Sprite> spSelect;
    /// Its parent is the price tag.
    Bound<Label> labPrice;
    bool isSelect = false;
    FIELDS(icon, spSelect, labPrice, isSelect)

    std::shared_ptr<Client::ClientItemData> itemData;
    Found<const Item_t_character_repaint> configCharacter;
    Handler _handler;
};

class UI_CellItemInfoRow final : public Component {
    REFLECTED(UI_CellItemInfoRow, Component)

    /// Both show the list's entries from `first` on, and hide the cells that are left over.
    void InitData(size_t first, const RowList<Item_t_character_repaint>& rows, const UI_CellItemInfo::Handler& handler,
                  const PartMap& parts);
    void InitPinchFaceData(size_t first, const std::vector<PinchFaceItemData>& items,
                           const UI_CellItemInfo::Handler& handler, const PartMap& parts);

    void UpdateAllItem(const PartMap& parts, bool withPrice);
    void UpdateAllSelectState();
    void HideAllItem();

    std::vector<Handle<UI_CellItemInfo>> arrayItems;
    FIELDS(arrayItems)
};

}  // namespace Modules::UI
