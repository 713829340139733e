/// The tip that a window shows while an item cell is held: icon, name, where to get it and, for items, what they do.
/// It also holds what all pressable cells share: whether one is held, and which.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "types/ItemInfo.h"
#include "types/ItemTypes.h"

namespace Engine {
class Label;
}
namespace Common {
class TextureCtrl;
}
namespace Modules::Client {
class ClientItemData;
}

namespace Modules::UI {

class UI_PressItemInfoCtrl final : public Component {
    REFLECTED(UI_PressItemInfoCtrl, Component)

    /// A pressable cell is held, and no drag has started.
    static bool IsPressed();
    static void SetPressed(bool pressed);
    /// The held cell's node.
    static Handle<Node> PressObj();
    static void SetPressObj(Handle<Node> obj);

    void Show(const Client::ClientItemData& data);
    void Show(const ItemInfo& info);
    /// Fills and shows the tip, unless it is on show already: it keeps the first held thing until it is hidden.
    void Show(const ItemInfo& info, EGoodItemType type);
    void Hide();

private:
    Bound<TextureCtrl> txIcon;
    Bound<Label> labName, labGainPath, labDescription;
    FIELDS(txIcon, labName, labGainPath, labDescription)
};

}  // namespace Modules::UI
