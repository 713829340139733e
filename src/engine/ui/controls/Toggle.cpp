/*
 * Keeps a two-state value and shows it by switching two nodes. Clicks and SetValue pass the
 * validator and then meet SetValueSilently in Change, which first turns off the rivals in the same
 * window.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/pointer/HitArea.h"

namespace Engine {
namespace {

/// A window is a panel that lies directly in an outermost one. Outside any, this is the top of the tree.
const Node& WindowOf(const Node& node) {
    std::vector<const Node*> panels;
    const Node* top = &node;
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent().Get()) {
        if (ancestor->GetComponent<Panel>()) panels.push_back(ancestor);
        top = ancestor;
    }
    // Panels are listed from the inside out, so the last but one lies directly in the outermost.
    return panels.size() >= 2 ? *panels[panels.size() - 2] : *top;
}

}  // namespace

REFLECT(Toggle);

void Toggle::SetValue(bool value) {
    if (value == m_value || (validator && !validator(value))) return;
    Change(value, true);
}

void Toggle::SetValueSilently(bool value) {
    Change(value, false);
}

void Toggle::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
    ShowValue();
}

void Toggle::OnClick() {
    // In a group that must keep one on, a click on that one does nothing.
    if (!m_value || group == 0 || groupMayBeOff) SetValue(!m_value);
}

void Toggle::Change(bool value, bool notify) {
    if (value == m_value) return;
    if (value) {
        for (const Handle<Toggle>& rival : Rivals()) {
            // Skips the validator. The handle is tested because an earlier rival's callback may
            // have destroyed this one.
            if (rival) rival->Change(false, notify);
        }
    }
    // Set after the rivals, whose callbacks therefore still find this toggle off.
    m_value = value;
    ShowValue();
    if (notify) onChange();
}

std::vector<Handle<Toggle>> Toggle::Rivals() const {
    std::vector<Handle<Toggle>> rivals;
    if (group == 0) return rivals;
    for (Toggle* other : WindowOf(GetNode()).GetComponentsInTree<Toggle>()) {
        if (other != this && other->group == group) rivals.emplace_back(other);
    }
    return rivals;
}

void Toggle::ShowValue() {
    if (onLook) onLook->SetActive(m_value);
    if (offLook) offLook->SetActive(!m_value);
}

}  // namespace Engine
