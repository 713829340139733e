/*
 * Turns touches on a cell into calls on the owner's handler. A tap goes straight to the handler
 * from OnCellClick. Presses and drags instead write the shared flag and node in
 * UI_PressItemInfoCtrl, which OnUpdate reads every frame to time the hold and report it. Init
 * supplies the handler and the item; without a handler nothing is reported.
 */
#include "commons/items/ui/UI_ItemPressedCtrl.h"

#include "commons/items/ClientItemData.h"
#include "commons/items/ui/UI_PressItemInfoCtrl.h"
#include "core/script/Patchable.h"
#include "engine/scene/Time.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

REFLECT(UI_ItemPressedCtrl);

void UI_ItemPressedCtrl::Init(IHandler* handler, const Client::ClientItemData& data) {
    PATCHABLE(UI_ItemPressedCtrl::Init, handler, data);
    Init(handler, ItemInfo{data.ItemID(), data.Count(), data.ExpiredTime()}, EGoodItemType::Item);
}

void UI_ItemPressedCtrl::Init(IHandler* handler, const ItemInfo& info, EGoodItemType goodType) {
    PATCHABLE(UI_ItemPressedCtrl::Init, handler, info, goodType);
    _handler = handler;
    itemData = info;
    type = goodType;
}

std::optional<ItemInfo> UI_ItemPressedCtrl::PressedItemInfo() const {
    SCRIPT_CALLABLE(UI_ItemPressedCtrl::PressedItemInfo);
    return itemData;
}

EGoodItemType UI_ItemPressedCtrl::GoodType() const {
    SCRIPT_CALLABLE(UI_ItemPressedCtrl::GoodType);
    return type;
}

void UI_ItemPressedCtrl::OnCreate() {
    PATCHABLE(UI_ItemPressedCtrl::OnCreate);
    // A cell without objCell gets no listeners, so it starts no press itself, though OnUpdate
    // still reports to its handler.
    if (!objCell) return;
    // Through the virtual operations, so that a derived cell hears them.
    Listener& touch = Listener::Of(*objCell);
    touch.onPress.Add(Bind(this, [this](Node& obj, bool state) { OnPressObj(obj, state); }));
    touch.onClick.Add(Bind(this, [this](Node& obj) { OnCellClick(obj); }));
    touch.onDragStart.Add(Bind(this, [this](Node& obj) { OnCellDragStart(obj); }));
    touch.onDragEnd.Add(Bind(this, [this](Node& obj) { OnCellDragEnd(obj); }));
}

void UI_ItemPressedCtrl::OnPressObj(Node& obj, bool state) {
    PATCHABLE(UI_ItemPressedCtrl::OnPressObj, obj, state);
    isLongPressed = state;
    UI_PressItemInfoCtrl::SetPressed(state);
    // The node recorded is the cell's own, not the touched `obj`, so the owner can get from it to
    // the cell's component. Release clears it.
    UI_PressItemInfoCtrl::SetPressObj(state ? Handle<Node>(GetNode()) : nullptr);
}

void UI_ItemPressedCtrl::OnCellClick(Node& obj) {
    PATCHABLE(UI_ItemPressedCtrl::OnCellClick, obj);
    if (_handler && itemData) _handler->OnCellClick(*itemData, GoodType(), GetNode());
}

void UI_ItemPressedCtrl::OnCellDragStart(Node& obj) {
    PATCHABLE(UI_ItemPressedCtrl::OnCellDragStart, obj);
    // A scroll is no press, so a scrolled list never shows the tip.
    UI_PressItemInfoCtrl::SetPressed(false);
}

void UI_ItemPressedCtrl::OnCellDragEnd(Node& obj) {
    PATCHABLE(UI_ItemPressedCtrl::OnCellDragEnd, obj);
    UI_PressItemInfoCtrl::SetPressed(false);
}

void UI_ItemPressedCtrl::OnUpdate() {
    PATCHABLE(UI_ItemPressedCtrl::OnUpdate);
    if (UI_PressItemInfoCtrl::IsPressed() && itemData && _handler) {
        pressedTime += Time::Delta();
        // The comparison is strict: with frames of 0.25 s the reports are false at 0.25 and 0.5
        // and true from 0.75 on.
        return _handler->OnCellPress(UI_PressItemInfoCtrl::PressObj(), longPressedTime < pressedTime);
    }
    // Starting again from zero keeps several short presses from adding up to a long one.
    pressedTime = 0;
    if (_handler) _handler->OnCellPress(nullptr, false);
}

}  // namespace Modules::UI
