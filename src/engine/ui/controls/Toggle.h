/// A switch that a click turns on and off, alone or as one of a group of which only one is on.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {

class Toggle : public Component, public PointerHandler {
    REFLECTED(Toggle, Component)

    bool Value() const { return m_value; }
    /// Like a click, this asks the validator and tells `onChange`, first of the toggle that it turns off.
    void SetValue(bool value);
    void SetValueSilently(bool value);

    int group = 0;                   ///< Toggles of one window with the same number other than 0 exclude each other.
    bool groupMayBeOff = false;      ///< A click may turn off the one that is on.
    Handle<Node> onLook;             ///< Active while it is on.
    Handle<Node> offLook;            ///< Active while it is off.
    Callback<bool(bool)> validator;  ///< May refuse a new value.
    CallbackList<> onChange;

private:
    void OnCreate() override;
    void OnClick() override;

    void Change(bool value, bool notify);
    std::vector<Handle<Toggle>> Rivals() const;
    void ShowValue();

    bool m_value = false;

    FIELDS(m_value, group, groupMayBeOff, onLook, offLook, onChange)
};

}  // namespace Engine
