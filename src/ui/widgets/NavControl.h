/// The mark of a control that a guide step can point at. It names the control by a node id, and while it is enabled
/// it is listed, so that a step finds its control once the window that holds it is open. The guide hooks the
/// control's click through it, after the control's own handlers.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class Widget;
}

namespace Common {

class NavControl final : public Component {
    REFLECTED(NavControl, Component)

    /// The first enabled control with that node id, or none.
    static Handle<NavControl> getNavControl(const std::string& key);
    /// The enabled controls, in the order in which they were enabled.
    static const std::vector<Handle<NavControl>>& activeControlList();

    /// Calls `callback` with the target's node after the control's own click, or when its toggle changes. False, with
    /// a log line, when there is no callback or the control has neither a click listener nor a toggle.
    bool AddOnClickEvent(Action<Node&> callback);
    void RemoveOnClickEvent();
    bool IsHooked() const { return static_cast<bool>(clickCallback); }

    /// Empty at creation: the name of the control's node.
    std::string nodeId;
    /// What the guide opens. Unset at creation: the control's own widget.
    Handle<Widget> targetWidget;
    /// Holds an effect of the control, which must draw above the guide's shade.
    Handle<Node> effectRoot;
    FIELDS(nodeId, targetWidget, effectRoot)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void onClick(Node& clicked);
    void onClick2();

    Action<Node&> clickCallback;
    enum class Hook { None, Click, Toggle } m_hook = Hook::None;
};

}  // namespace Common
