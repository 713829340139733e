/// The cell in which an editor offers a ready-made look, and a row of such cells.
#pragma once

#include "data/tables/Config_t_preinstall_character.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {

class UI_Cell_PreinstallItem final : public Component {
    REFLECTED(UI_Cell_PreinstallItem, Component)

    using Handler = Action<UI_Cell_PreinstallItem&>;

    void ShowUI(Handler handler, Found<const Item_t_preinstall_character> preset, uint32_t chosenId);
    void UpdateItem(uint32_t chosenId);
    void HideUI();
    void CleanData();

    Found<const Item_t_preinstall_character> PreinstallConfig() const;

private:
    void OnCreate() override;

    Bound<TextureCtrl> icon;
    Bound<Sprite> spSelect;
    bool isSelect = false;
    FIELDS(icon, spSelect, isSelect)

    Found<const Item_t_preinstall_character> preinstallConfig;
    Handler _handler;
};

class UI_Cell_PreinstallRow final : public Component {
    REFLECTED(UI_Cell_PreinstallRow, Component)

    /// Shows the presets from `first` on, and hides the cells that are left over.
    void InitData(size_t first, const RowList<Item_t_preinstall_character>& presets,
                  const UI_Cell_PreinstallItem::Handler& handler, uint32_t chosenId);
    void UpdateAllItem(uint32_t chosenId);
    void HideAllItem();

    std::vector<Handle<UI_Cell_PreinstallItem>> arrayItems;
    FIELDS(arrayItems)
};

}  // namespace Modules::UI
