/// The running scene: its nodes, routines and clocks, and the order of a frame. There is one at a time.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class Scheduler;

/// The places in a frame where the engine's systems hook in:
///
///     Poll, Input, first-frame steps, fixed steps, updates, routines, Animate, late updates,
///     Simulate, Layout, Render, end-of-frame routines, freeing what was destroyed
enum class Phase { Poll, Input, Animate, Simulate, Layout, Render };

class World {
public:
    World();
    /// Destroys all nodes, routines and services.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when there is none.
    static World& Current();
    static bool Exists();

    /// Runs one frame that lasts `realSeconds`.
    void Step(double realSeconds);
    CallbackList<>& On(Phase phase) { return m_hooks[static_cast<size_t>(phase)]; }

    /// The nameless node whose children are the top-level nodes.
    Node& Root() { return *m_root; }
    /// Follows a path that starts at a top-level node or, failing that, at the nearest node of its first name.
    Handle<Node> Find(std::string_view path) const;
    /// Destroys the top-level nodes that are not persistent.
    void ClearScene();

    Scheduler& Routines() { return *m_routines; }

private:
    friend class Component;

    void Enlist(Component& component);
    void RunFirstFrames();
    void RunStep(Component::Step step, void (Component::*operation)());

    Graveyard m_graveyard;
    std::unique_ptr<Node> m_root;
    std::unique_ptr<Scheduler> m_routines;
    std::array<std::vector<Handle<Component>>, Component::kStepCount> m_listed;
    std::array<CallbackList<>, static_cast<size_t>(Phase::Render) + 1> m_hooks;
    double m_fixedTimeOwed = 0;
};

}  // namespace Engine
