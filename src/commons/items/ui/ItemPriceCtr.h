/// An item's icon with a plain number beside it: a price or a cost.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "types/ItemInfo.h"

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

class ItemPriceCtr final : public Component {
    REFLECTED(ItemPriceCtr, Component)

    void Show(const ItemInfo& item, uint32_t count);
    void Show(uint32_t itemId, uint32_t count);
    /// The icon alone; the number stays.
    void Show(uint32_t Id);
    /// With the item's own count.
    void Show(const ItemInfo& item);
    void CountChange(uint32_t count);
    /// An inactive price is grey.
    void ActiveDisPlay(bool isActive);
    /// Shows the item's icon, unless `sameItem` says that it is shown already.
    void Init(const Client::ClientItemData& data, bool sameItem);
    void ClearIcon();

private:
    void ShowIcon(uint32_t itemId, uint32_t count);

    Bound<TextureCtrl> txIcon;
    Handle<Label> labCount;
    FIELDS(txIcon, labCount)

    uint32_t mItemID = 0;
    bool mIsSame = false;
};

}  // namespace Modules::UI
