/// A function's button on the main screen or in the player menu, and the group that shows and orders such buttons.
#pragma once

#include "core/Game.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "types/HUDIconEnum.h"

namespace Engine {
class Grid;
class Label;
}  // namespace Engine

namespace Common {
class EffectCtrl;
}

namespace Modules::Event {
struct RefreshFuncIconCountDown;
}

namespace Modules::UI {

class UI_MainFuncIconBase : public Component {
    REFLECTED(UI_MainFuncIconBase, Component)

    HUDIconEnum eFuncEnum() const;
    void RefreshCountDown(int32_t seconds);

    /// Hears that the count-down has ended.
    Action<HUDIconEnum> m_callReSort;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClick();
    void AddRedPoints();
    Routine PlaceCountDown();
    void OnRefreshCountDown(const Event::RefreshFuncIconCountDown& event);

    HUDIconEnum m_eFunEnum = HUDIconEnum::None;
    std::string m_strEffectName;
    Bound<Label> m_txtName;
    Handle<Label> m_txtCountDown;
    /// Decided once, when the icon is created.
    bool m_hasCountDown = false;
    Handle<EffectCtrl> m_effectCtrl;
    FIELDS(m_eFunEnum, m_strEffectName, m_txtName, m_txtCountDown)
};

class UI_MainFuncIconGroup final : public Component {
    REFLECTED(UI_MainFuncIconGroup, Component)

    static bool IsActive(HUDIconEnum icon);
    void RefreshIcons();
    /// Decides anew whether that icon shows, and closes the gaps.
    void ReSort(HUDIconEnum icon);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    /// It sorts by name.
    Handle<Grid> uiGrid;
    OrderedMap<HUDIconEnum, Handle<UI_MainFuncIconBase>> m_dicIcons;
    FIELDS(uiGrid)
};

}  // namespace Modules::UI
