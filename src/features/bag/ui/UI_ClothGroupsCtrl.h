/// The strip of saved outfits in the bag window, in id order, with the button that saves what the avatar tries on
/// into the outfit shown. A cell shows the outfit's name, a lock while the VIP level is too low, and a mark on the
/// outfit shown.
#pragma once

#include "commons/items/ClientClothGroups.h"
#include "core/pool/MonoPool.h"

namespace Engine {
class Grid;
class Label;
}  // namespace Engine

namespace Modules::UI {

class UI_BagWnd;
class UI_Cell_ClothGroup;

class IClothGroupCellHandler {
public:
    virtual ~IClothGroupCellHandler() = default;
    virtual void OnCellClothGroupClick(UI_Cell_ClothGroup& cell) = 0;
};

class UI_Cell_ClothGroup final : public Component {
    REFLECTED(UI_Cell_ClothGroup, Component)

    void Show(IClothGroupCellHandler* handler, const Client::ClientClothGroupsData& data);
    void UpdateSelectState(uint8_t selectID);
    void OnSelfClick();

    uint8_t GroupID() const;
    bool IsUnlock() const;
    bool IsSelected() const;
    Client::ClientClothGroupsData ClothGroupData() const;
    Node& Obj();

private:
    void OnCreate() override;

    Bound<Label> labName;
    Bound<Node> spriteSelect, spriteLock;
    FIELDS(labName, spriteSelect, spriteLock)

    bool isSelected = false;
    uint8_t groupID = 0;
    bool isUnlock = false;
    Handle<Node> obj;
    Client::ClientClothGroupsData _data;
    /// The bag window, which empties the strip whenever it hides.
    IClothGroupCellHandler* _handler = nullptr;
};

class UI_ClothGroupsCtrl final : public Component {
    REFLECTED(UI_ClothGroupsCtrl, Component)

    void InitUI(UI_BagWnd& wnd);
    void Clear();
    void UpdateSelectState(uint8_t groupID);
    void OnSaveGroupClick();
    void SetClothGroupState(bool isShow);
    std::vector<Handle<UI_Cell_ClothGroup>> Cells() const;

private:
    void OnCreate() override;

    Bound<Node> clothGroupPrefab, btnSaveGroup;
    Bound<Grid> clothGroupGrid;
    FIELDS(clothGroupPrefab, btnSaveGroup, clothGroupGrid)

    Handle<UI_BagWnd> wnd;
    MonoPool<UI_Cell_ClothGroup> m_poolCells;
};

}  // namespace Modules::UI
