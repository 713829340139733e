/// The bag window's cells: one stack with its icon, name, count, time limit, quality, worn mark and its use and
/// salvage buttons, and the row of such cells that the bag's list recycles.
#pragma once

#include "commons/items/ClientItemData.h"
#include "commons/items/ui/ItemCellMarks.h"
#include "commons/items/ui/UI_ItemPressedCtrl.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common

namespace Modules::UI {

class UI_BagWnd;

class UI_Cell_BagItem final : public UI_ItemPressedCtrl {
    REFLECTED(UI_Cell_BagItem, UI_ItemPressedCtrl)

    void Init(IHandler* handler, const Client::ClientItemData& data) override;
    void Init(IHandler* handler, const ItemInfo& info, EGoodItemType goodType) override;
    void OnPressObj(Node& obj, bool state) override;
    void OnCellClick(Node& obj) override;
    void OnCellDragStart(Node& obj) override;
    void OnCellDragEnd(Node& obj) override;

    void ShowUI(const Client::ItemDataPtr& data, UI_BagWnd& wnd);
    void HideUI();
    void CheckClothEquiped(const UI_BagWnd& wnd);
    void ShowItemQuality(EItemQuality quality);
    void RefreshCellItemStyle(bool isSelected);
    bool IsSelect() const;
    Client::ItemDataPtr Data() const;
    Node& Obj();

    void OnUseClick();
    void OnResolveClick();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HookButtons();

    Bound<TextureCtrl> txIcon;
    Bound<Label> labName, labCount;
    Bound<Node> spriteEquipped;
    Bound<Label> labTimeLimit;
    Bound<Node> btnResolve, btnUse, spriteCount;
    Bound<EffectCtrl> effectCtrl;
    Bound<Sprite> itemQuality;
    FIELDS(txIcon, labName, labCount, spriteEquipped, labTimeLimit, btnResolve, btnUse, spriteCount, effectCtrl,
           itemQuality)

    Handle<Node> obj;
    Client::ItemDataPtr itemData;
    bool isSelect = false;
    Handle<UI_BagWnd> _wnd;
    Handle<Node> effectObj;
    bool isHooked = false;
};

class UI_Cell_BagRow final : public Component {
    REFLECTED(UI_Cell_BagRow, Component)

    /// A row always covers as many items as it has cells, from `first` on; `last` is not needed.
    void InitData(int first, int last, const std::vector<Client::ItemDataPtr>& items, UI_BagWnd& wnd);
    void HideAllItem();
    void RefreshClothEquipedType(const UI_BagWnd& wnd);

    std::vector<Handle<UI_Cell_BagItem>> arrayItems;
    FIELDS(arrayItems)
};

}  // namespace Modules::UI
