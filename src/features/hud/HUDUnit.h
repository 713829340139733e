/// A menu button that code binds to a row of the table `hud_config`.
#pragma once

#include "core/Game.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class UI_LabelCountDown;
}  // namespace Common

namespace Modules::UI {

class HUDUnit final : public Component {
    REFLECTED(HUDUnit, Component)

    static constexpr std::string_view Default_Bg_Unlock_Sprite = "interactive_btn_bg_unlock";
    static constexpr std::string_view Default_Bg_Lock_Sprite = "interactive_btn_bg_locked";
    static constexpr std::string_view Unlock_Icon_Suffix = "_1";
    static constexpr std::string_view Lock_Icon_Suffix = "_0";

    /// Takes the row's key as its name, and `onClick` as the icon's only click handler.
    void ResetUnit(const Item_t_hud_config& row, Action<Node&> onClick);
    HUDUnit& ResetUnit(const Item_t_hud_config& row);
    Found<const Item_t_hud_config> HUDConfig() const;
    /// Gives the label that suits the text's length; a new and empty one when the unit has none.
    Label& SetFuncName(const std::string& text);

    Bound<Sprite> icon;
    Handle<Label> LabelLong, LabelShort;
    Handle<Sprite> LockSprite;
    Handle<UI_LabelCountDown> CDLabel;
    Handle<Node> EffectRoot, Hint;
    Handle<EffectCtrl> Effect;
    FIELDS(icon, LabelLong, LabelShort, LockSprite, CDLabel, EffectRoot, Hint, Effect)

private:
    void OnDestroy() override;

    Found<const Item_t_hud_config> m_config;
};

}  // namespace Modules::UI
