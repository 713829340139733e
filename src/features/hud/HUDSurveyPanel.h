/// A strip with a button for each questionnaire on offer.
#pragma once

#include "core/Game.h"
#include "data/tables/Config_t_activity_questionnaire.h"
#include "engine/scene/Component.h"

namespace Engine {
class Grid;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class HUDSurveyPanel final : public Component {
    REFLECTED(HUDSurveyPanel, Component)

    /// Fills the strip, also anew.
    void Init();

private:
    Node& GetUnit(size_t index);
    void OnUnitClick(const Item_t_activity_questionnaire& row);

    Bound<Node> Temp;
    Bound<Sprite> BG;
    Handle<Engine::Grid> Grid;
    FIELDS(Temp, BG, Grid)

    std::vector<Handle<Node>> UnitList;
    std::vector<Item_t_activity_questionnaire> Data;
};

/// Marks the tasks' place in a layout.
class HUDQuest final : public Component {
    REFLECTED(HUDQuest, Component)
};

}  // namespace Modules::UI
