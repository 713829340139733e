/*
 * Keeps a list of the enabled controls, searched by id, and passes a control's click or toggle
 * change on to one callback. Enabling and disabling maintain the list. The member m_hook remembers
 * which event the handler was added to, so that removal undoes just that one.
 */
#include "ui/widgets/NavControl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"

namespace Common {
namespace {

struct ActiveControls {
    std::vector<Handle<NavControl>> list;
};

std::vector<Handle<NavControl>>& Active() {
    return Service<ActiveControls>().list;
}

}  // namespace

REFLECT(NavControl);

Handle<NavControl> NavControl::getNavControl(const std::string& key) {
    for (const Handle<NavControl>& control : Active()) {
        if (control && control->nodeId == key) return control;
    }
    return nullptr;
}

const std::vector<Handle<NavControl>>& NavControl::activeControlList() {
    return Active();
}

void NavControl::OnCreate() {
    if (nodeId.empty()) nodeId = GetNode().Name();
    if (!targetWidget) targetWidget = GetNode().GetComponent<Widget>();
}

void NavControl::OnEnable() {
    Active().emplace_back(*this);
}

void NavControl::OnDisable() {
    // Handles that have become empty are dropped on the way.
    std::erase_if(Active(), [this](const Handle<NavControl>& control) { return !control || control.Get() == this; });
}

bool NavControl::AddOnClickEvent(Action<Node&> callback) {
    if (!callback) return false;
    // An earlier hook goes first, so that the handler is not added on top of itself. This drops
    // the earlier callback even if the search below then fails.
    if (m_hook != Hook::None) RemoveOnClickEvent();
    if (const Handle<Listener> listener = GetNode().GetComponent<Listener>()) {
        listener->onClick.Add(Bind(this, &NavControl::onClick));
        m_hook = Hook::Click;
    } else if (const Handle<Toggle> toggle = GetNode().GetComponent<Toggle>()) {
        toggle->onChange.Add(Bind(this, &NavControl::onClick2));
        m_hook = Hook::Toggle;
    } else {
        Log::Error("onAddClickEvent Can't not find event listener:{0}", nodeId);
        return false;
    }
    clickCallback = std::move(callback);
    return true;
}

void NavControl::RemoveOnClickEvent() {
    clickCallback = nullptr;
    switch (std::exchange(m_hook, Hook::None)) {
        case Hook::Click:
            if (const Handle<Listener> listener = GetNode().GetComponent<Listener>())
                listener->onClick.Remove(Bind(this, &NavControl::onClick));
            break;
        case Hook::Toggle:
            if (const Handle<Toggle> toggle = GetNode().GetComponent<Toggle>())
                toggle->onChange.Remove(Bind(this, &NavControl::onClick2));
            break;
        case Hook::None:
            // With nothing hooked this removes no handler, and logs only when the control has
            // neither component.
            if (!GetNode().GetComponent<Listener>() && !GetNode().GetComponent<Toggle>())
                Log::Error("onRemoveClickEvent Can't not find event listener:{0}", nodeId);
            break;
    }
}

void NavControl::onClick(Node&) {
    // A copy, because RemoveOnClickEvent clears the member. A click is passed on once, and
    // unhooking before the call lets the callback hook this control again.
    const Action<Node&> callback = clickCallback;
    if (!callback || !targetWidget) return;
    RemoveOnClickEvent();
    callback(targetWidget->GetNode());
}

void NavControl::onClick2() {
    // The toggle stays hooked after the call. The copy keeps the callback alive should it unhook
    // itself.
    const Action<Node&> callback = clickCallback;
    if (callback && targetWidget) callback(targetWidget->GetNode());
}

}  // namespace Common
