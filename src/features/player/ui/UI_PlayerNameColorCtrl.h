/// The pop-up of the home tab that lists the VIP name colours: the role's name in each, which are unlocked, and which
/// is worn. A tap on a cell wears it.
#pragma once

#include "commons/vip/VipTypes.h"
#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Grid;
}

namespace Modules::UI {

class UI_Cell_NameColor;

class UI_PlayerNameColorCtrl final : public Component {
    REFLECTED(UI_PlayerNameColorCtrl, Component)

    void Init();
    /// Builds the cells at the first showing; every showing gives them the current name, VIP level and colour.
    void Show();
    /// After a change of the worn colour.
    void Refresh();
    void Hide();

private:
    std::vector<NameColorData> configList;
    std::vector<Handle<UI_Cell_NameColor>> cellList;
    bool isInit = false;
    bool isShow = false;

    Bound<Node> btnClose;
    Bound<UI_Cell_NameColor> cellNameColor;
    Bound<Grid> grid;
    FIELDS(isInit, isShow, btnClose, cellNameColor, grid)
};

}  // namespace Modules::UI
