/// The egg-catching panel of the scene's common window: it shows while the player stands near an egg, offers the egg
/// kind's three gloves, and on the catch button walks the player to the egg and asks to catch it.
#pragma once

#include <vector>

#include "core/Game.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite_catch.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
namespace Common {
class TextureCtrl;
}
namespace Modules {
class EggData;
}
namespace Modules::Event {
struct ChangeNearbyEggStateEventArgs;
}

namespace Modules::UI {

/// One glove of the panel's chooser.
class UI_Cell_EggCatchGlove final : public Component {
    REFLECTED(UI_Cell_EggCatchGlove, Component)

public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnChooseGlove(uint32_t itemId, uint8_t index) = 0;
    };

    void Init(uint32_t itemId, uint8_t index, IHandler* owner);
    /// Marks the cell when it is the chosen glove, and shows how many of it the player has.
    void RefreshCount(uint32_t chosenItemId);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickChoose();

    Bound<TextureCtrl> txIcon;
    Bound<Label> lblName;
    Bound<Label> lblCount;
    Bound<Node> chooseObj;
    FIELDS(txIcon, lblName, lblCount, chooseObj)

    IHandler* handler = nullptr;
    Found<const Item_t_item> itemConfig;
    uint8_t gloveIndex = 0;
};

class UI_EggCatchWnd final : public Component, public UI_Cell_EggCatchGlove::IHandler {
    REFLECTED(UI_EggCatchWnd, Component)

public:
    void Show(Handle<EggData> egg);
    void CloseWnd();
    void OnChooseGlove(uint32_t itemId, uint8_t index) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnChangeNearbyEggState(const Event::ChangeNearbyEggStateEventArgs& event);
    void OnCatchEggRes();
    void FillGloves(const Item_t_sprite_catch& row);
    void ReadCount();
    void OnClickChangeGlove();
    void OnClickCloseGloveWnd();
    void OnClickCatch();
    /// Sends the point and glove that held when the catch button was pressed.
    void OnFinishMove(uint16_t point, uint8_t gloveType);
    void OnQuickBuyRes();

    Bound<Node> root;
    Bound<Node> gloveRoot;
    Bound<Node> btnCatch;
    Bound<Node> btnChange;
    Bound<Node> btnCloseGlove;
    Bound<TextureCtrl> txCatchIcon;
    Bound<Label> lblCount;
    std::vector<Bound<UI_Cell_EggCatchGlove>> gloveArray;
    FIELDS(root, gloveRoot, btnCatch, btnChange, btnCloseGlove, txCatchIcon, lblCount, gloveArray)

    uint16_t pos = 0;
    uint32_t chooseGloveID = 0;
    uint32_t chooseGloveCount = 0;
    uint8_t chooseGloveIndex = 0;
    bool isInit = false;
    /// The catch row that the glove cells show.
    uint8_t shownCatchEggID = 0;
    Handle<EggData> eggData;
    /// The egg that the scene last told the player is near, until it tells that she has left it.
    Handle<EggData> nearEgg;
    Owned<Object> m_subscriber;
};

}  // namespace Modules::UI
