/// A behaviour on a node. Override the steps that it needs; the others cost nothing.
#pragma once

#include "engine/base/CallbackList.h"
#include "engine/reflect/Bound.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Node;

class Component : public Object {
    REFLECTED(Component, Object)

    Node& GetNode() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`: enabled, on a node that is active in the world.
    bool IsRunning() const { return m_running; }

    /// Runs `OnDisable` and `OnDestroy` now. Then the component counts as gone; its memory lasts the frame.
    void Destroy();

    /// Starts a routine that also stops when the node is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A script has written to its `FIELDS` directly, past any setter. Overrides call this too.
    virtual void OnFieldsWritten() { SetEnabled(m_enabled); }

protected:
    /// Once, when the node is first active, enabled or not. A tree that becomes active creates children before their
    /// parents, and only then enables its components, parents first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles into the tree that is being destroyed still work here.
    virtual void OnDestroy() {}
    /// The node or one of its ancestors got another parent or another place among its siblings.
    virtual void OnHierarchyChanged() {}
    /// The node was put on another layer. It must not add or remove components.
    virtual void OnLayerChanged() {}
    /// Notes on the node, once the component has one, that what the component shows has changed (`Node::NoteChange`).
    void NoteChange();

private:
    friend class Node;
    friend class World;

    enum Step : uint8_t { kFirstFrame, kFixedStep, kUpdate, kLateUpdate, kStepCount };

    // Private, so that no override can call them: reaching one shows that the class does not want that step.
    virtual void OnFixedStep() { m_wants[kFixedStep] = false; }
    virtual void OnUpdate() { m_wants[kUpdate] = false; }
    virtual void OnLateUpdate() { m_wants[kLateUpdate] = false; }

    void Run(void (Component::*step)());
    void CreateIfDue();
    void Refresh();
    void End();

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_creating = false;
    bool m_running = false;
    bool m_ending = false;
    bool m_hasRoutines = false;
    std::array<bool, kStepCount> m_wants{true, true, true, true};
    std::array<bool, kStepCount> m_listed{};

    FIELDS(m_enabled)
};

}  // namespace Engine
