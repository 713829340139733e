/// The base of item cells that can be tapped or held: a tap is reported to the list's owner, and so is, every frame,
/// whether a cell has been held for longer than half a second, so that the owner can show the tip of what it holds.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "types/ItemInfo.h"
#include "types/ItemTypes.h"

namespace Modules::Client {
class ClientItemData;
}

namespace Modules::UI {

class UI_ItemPressedCtrl : public Component {
    REFLECTED(UI_ItemPressedCtrl, Component)

    /// The owner of a list of such cells.
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) = 0;
        /// Every frame, by every cell that has data: the held cell, and whether it has been held long enough.
        virtual void OnCellPress(Handle<Node> pressObj, bool isPressed) = 0;
    };

    /// A bag stack's record.
    virtual void Init(IHandler* handler, const Client::ClientItemData& data);
    virtual void Init(IHandler* handler, const ItemInfo& info, EGoodItemType goodType);

    std::optional<ItemInfo> PressedItemInfo() const;
    EGoodItemType GoodType() const;

    virtual void OnPressObj(Node& obj, bool state);
    virtual void OnCellClick(Node& obj);
    virtual void OnCellDragStart(Node& obj);
    virtual void OnCellDragEnd(Node& obj);

protected:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Node> objCell;
    FIELDS(objCell)

    bool isLongPressed = false;
    /// A press counts as long after this many seconds.
    float longPressedTime = 0.5f;
    std::optional<ItemInfo> itemData;
    EGoodItemType type = EGoodItemType::Item;
    /// The owner, a window, outlives its cells.
    IHandler* _handler = nullptr;
    float pressedTime = 0;
};

}  // namespace Modules::UI
