/// A drop-down of numbered texts. It reports the choice as an event, with the window that opened it.
#pragma once

#include "core/event/GameEventArgs.h"
#include "core/pool/MonoPool.h"
#include "engine/base/OrderedMap.h"
#include "ui/window/UIFlag.h"

namespace Engine {
class Grid;
class Label;
class Tweener;
}  // namespace Engine

namespace Modules::Event {

struct UIDropDwonSelectEventArgs : EventOf<UIDropDwonSelectEventArgs> {
    int Index = 0;        ///< The chosen entry's key.
    uint8_t FlagBit = 0;  ///< The `UIFlag` of the window that opened the drop-down.
    FIELDS(Index, FlagBit)
};

}  // namespace Modules::Event

namespace Common {

class UI_CommonLabelDropDwon : public Component {
    REFLECTED(UI_CommonLabelDropDwon, Component)

    void Show(const OrderedMap<int, std::string>& entries, int markedKey, Modules::UI::UIFlag flag);

    Bound<Node> btnClose;
    Bound<Node> root;
    Bound<Grid> cellGrid;
    Bound<Node> chooseSp;
    Bound<Node> tweenRoot;
    Bound<Label> labCellDropDwon;
    FIELDS(btnClose, root, cellGrid, chooseSp, tweenRoot, labCellDropDwon)

private:
    void OnCreate() override;
    void AddEntry(int key, const std::string& text);
    void Mark(int key);
    void OnChoose(Node& clicked);
    void Close();

    std::vector<Handle<Tweener>> tweens;
    OrderedMap<int, Handle<Node>> dicCellObj;
    Modules::UI::UIFlag _CurrFlag{};
    std::optional<MonoPool<Label>> m_poolItems;
};

}  // namespace Common
