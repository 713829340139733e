/// The badge of a family relation: its icon and its level.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class UI_Kinfolk_Icon final : public Component {
    REFLECTED(UI_Kinfolk_Icon, Component)

    static void LoadPrefab();
    /// Empty when the template could not be loaded.
    static Handle<UI_Kinfolk_Icon> Create(uint32_t roleId, uint8_t relationType, uint8_t level, Node& parent);
    /// A relation without a row leaves the badge as it is.
    static void CheckKinfolkIcon(UI_Kinfolk_Icon& badge, uint8_t relationType, uint8_t level);

    void ShowKinfoIcon(uint32_t roleId, uint8_t relationType, uint8_t level);
    void SetAlpha(float alpha);
    void Hide();

    /// The player that it stands for.
    uint32_t RoleId = 0;

private:
    Bound<Sprite> spriteIcon;
    Bound<Label> labelLevel;
    FIELDS(RoleId, spriteIcon, labelLevel)
};

}  // namespace Modules::UI
