/// The tile that shows an item, a title or a beautify item, with its count, days and quality.
#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "types/ItemInfo.h"
#include "types/ItemTypes.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class TextureCtrl;

NAMED_ENUM(EGoodItemIconType, int32_t, None, Rectangle, Square, Hexagon);
}  // namespace Common

namespace Modules::Client {
class ClientItemData;
}

namespace Modules::UI {

class GoodsItemCtrl final : public Component {
    REFLECTED(GoodsItemCtrl, Component)

    /// Loads the template of all tiles; the UI module does so as it starts.
    static void LoadPrefab();
    static Handle<Node> Prefab();
    /// Empty when the template could not be loaded.
    static Handle<GoodsItemCtrl> Create(Node& parent);
    static std::string GetItemQualityIconName(EGoodItemIconType iconType, EItemQuality quality);

    /// A tap runs `act`, or without one opens the item information window.
    void Show(const ItemInfo& reward, bool isShowTime, Action<> act, EGoodItemIconType iconType);
    void Show(const ItemInfo& reward, EGoodItemType showType, bool isShowTime, Action<> act,
              EGoodItemIconType iconType);
    /// A bag stack: its days are those until it expires.
    void Show(const Client::ClientItemData& reward, bool isShowTime, Action<> act, EGoodItemIconType iconType);
    /// The tap keeps the kind that the last show chose: a cell shown without an action keeps opening the window.
    void SetAct(Action<> act);
    void Hide();
    void ClearIcon();
    /// An inactive tile is grey.
    void ActiveDisPlay(bool isActive);
    void ShowItemQuality(EItemQuality quality, EGoodItemIconType iconType);
    /// The background at `depth`, the icon above it, the cell's own widget, its marks and sparkles above both, and its
    /// words on top.
    void SetDepth(int depth);
    void OnClickShowItemInfo();

private:
    void OnDestroy() override;
    void ShowQualityEffect(EItemQuality quality, EGoodItemIconType iconType);
    /// While the days show, above the picture, the picture gives them room: it shrinks below them, within its own
    /// lower edge. Without them it has the layout's place.
    void MakeRoomForDays(bool daysShown);

    Bound<TextureCtrl> txIcon;
    Handle<Label> labCount;
    Handle<Label> labDay;
    Handle<Label> ItemName;
    Handle<Sprite> bg;
    Handle<EffectCtrl> effectCtrl;
    Handle<Sprite> spriteItemQuality;
    FIELDS(txIcon, labCount, labDay, ItemName, bg, effectCtrl, spriteItemQuality)

    std::optional<ItemInfo> itemInfo;
    uint32_t goodsCount = 0;
    /// Seconds; 0 or less is permanent.
    int32_t goodsTime = 0;
    EGoodItemType goodType = EGoodItemType::None;
    EGoodItemIconType goodIconType = EGoodItemIconType::Square;
    EItemQuality itemQuality = EItemQuality::Quality_None;
    Action<> mAct;
    Handle<Node> effectObj, effect_S, effect_A;
    /// The picture's place and scale in the layout, taken at the first show.
    struct IconPlace {
        Vec3 position;
        Vec3 scale;
    };
    std::optional<IconPlace> m_iconHome;
    /// The shape that the effect was made for: another shape needs another border.
    EGoodItemIconType effectIconType = EGoodItemIconType::None;
};

}  // namespace Modules::UI
