/// The dance settings' tab in which note skins are bought and chosen, and its cell.
#pragma once

#include "core/Game.h"
#include "data/tables/Config_t_dance_skin.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"

namespace Modules::UI {

class UI_SkinSetting;

class UI_Cell_Skin final : public Component {
    REFLECTED(UI_Cell_Skin, Component)

    void Init(const Item_t_dance_skin& skin, UI_SkinSetting& tab);
    /// Shows whether the skin is owned and in use, or else how to get it.
    void Show();

private:
    void OnCreate() override;
    void OnClickBuy();

    Bound<Label> lblName;
    Bound<Sprite> spIcon;
    Bound<Node> ownedObj;
    Bound<Node> usedObj;
    Bound<Node> btnUse;
    Bound<Node> btnBuy;
    Bound<Label> lblTogo;
    Bound<Sprite> spPrice;
    Bound<Label> lblPrice;
    FIELDS(lblName, spIcon, ownedObj, usedObj, btnUse, btnBuy, lblTogo, spPrice, lblPrice)

    std::optional<ItemInfo> priceItem;
    Found<const Item_t_dance_skin> skinConfig;
    Handle<UI_SkinSetting> wnd;
};

class UI_SkinSetting final : public Component {
    REFLECTED(UI_SkinSetting, Component)

    void RegisterMessage();
    void RemoveMessage();
    void Show();
    void Hide();
    void UsedSkin(uint32_t id);
    void BuySkin(uint32_t id);
    void RefreshCellUsed();

private:
    void CreateCells();
    void OnNoteSkinSettingRes();
    void OnBuyNoteSkinRes();

    Bound<UI_Cell_Skin> cellPrefab;
    Bound<Grid> cellRoot;
    bool isInit = false;
    std::vector<Handle<UI_Cell_Skin>> listCell;
    FIELDS(cellPrefab, cellRoot, isInit, listCell)
};

}  // namespace Modules::UI
