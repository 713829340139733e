/// The tile that shows an item, a title or a beautify item, with its count, days and quality.
#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "features/bag/ItemInfo.h"
#include "features/bag/ItemTypes.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class TextureCtrl;

NAMED_ENUM(EGoodItemIconType, int32_t, None, Rectangle, Square, Hexagon);
}  // namespace Common

namespace Modules::UI {

class GoodsItemCtrl final : public Component {
    REFLECTED(GoodsItemCtrl, Component)

    /// Loads the template of all tiles; the UI module does so as it starts.
    static void LoadPrefab();
    static Handle<Node> Prefab();
    /// Empty when the template could not be loaded.
    static Handle<GoodsItemCtrl> Create(Node& parent);
    static std::string GetItemQualityIconName(EGoodItemIconType iconType, EItemQuality quality);

    /// A tap runs `act`.
    void Show(const ItemInfo& reward, bool isShowTime, Action<> act, EGoodItemIconType iconType);
    void Show(const ItemInfo& reward, EGoodItemType showType, bool isShowTime, Action<> act,
              EGoodItemIconType iconType);
    void Hide();
    void ClearIcon();
    /// An inactive tile is grey.
    void ActiveDisPlay(bool isActive);
    void ShowItemQuality(EItemQuality quality, EGoodItemIconType iconType);

private:
    void ShowQualityEffect(EItemQuality quality, EGoodItemIconType iconType);

    Bound<TextureCtrl> txIcon;
    Handle<Label> labCount;
    Handle<Label> labDay;
    Handle<Label> ItemName;
    Handle<Sprite> bg;
    Handle<EffectCtrl> effectCtrl;
    Handle<Sprite> spriteItemQuality;
    FIELDS(txIcon, labCount, labDay, ItemName, bg, effectCtrl, spriteItemQuality)

    std::optional<ItemInfo> itemInfo;
    EGoodItemType goodType = EGoodItemType::None;
    Action<> mAct;
    Handle<Node> effectObj;
};

}  // namespace Modules::UI
