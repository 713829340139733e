/// The main screen's top bar: the player, their money, and the city and line that they are in.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Modules::UI {

class HUDCurrencyBar;
class HUDPlayerInfo;

class HUDTopMenu final : public Component {
    REFLECTED(HUDTopMenu, Component)

    /// Builds its panels, so call it once.
    void Init();
    void SetState(bool state);

private:
    void OnCreate() override;

    void OnGetServerLinesRes();
    void ShowLine();

    Bound<Node> PlayerInfoRoot, CurrencyBarRoot;
    Bound<Node> ChangeLine, ChangeCity;
    Bound<Label> LineLabel, CityLabel;
    FIELDS(PlayerInfoRoot, CurrencyBarRoot, ChangeLine, ChangeCity, LineLabel, CityLabel)

    Handle<HUDPlayerInfo> PlayerInfoPanel;
    Handle<HUDCurrencyBar> CurrencyBarPanel;
};

}  // namespace Modules::UI
