/*
 * Drives a component's life from flags rather than from the calls that reach it. Refresh compares
 * them with the node's activation, creates the component if that is due and then enables or
 * disables it. End raises m_ending first, so that the same comparison switches the component off
 * before OnDestroy. These steps go through Run, which logs a std::exception and goes on, so a step
 * that throws still counts as done.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace Engine {

REFLECT(Component);

void Component::NoteChange() {
    if (m_node) m_node->NoteChange();
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_node) Refresh();
}

void Component::Destroy() {
    if (m_ending) return;
    End();
    m_node->Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_ending) return {};
    if (!m_node->IsActiveInWorld()) {
        Log::Warning("{} StartRoutine, the node {} is inactive", ShortName(typeid(*this)), m_node->Name());
        return {};
    }
    m_hasRoutines = true;
    return Engine::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_hasRoutines, false)) StopRoutines(*this);
}

void Component::Run(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        Log::Error("{} on {}, {}", ShortName(typeid(*this)), m_node->Name(), error.what());
    }
}

void Component::CreateIfDue() {
    if (m_created || m_ending || !m_node->IsActiveInWorld()) return;
    // Both are set before the step, so that a SetEnabled inside OnCreate neither creates a second
    // time nor enables too early.
    m_created = m_creating = true;
    Run(&Component::OnCreate);
    m_creating = false;
}

// Compares what is with what should be, so it does not matter what the steps of other components did meanwhile.
void Component::Refresh() {
    CreateIfDue();
    if (!m_node->IsActiveInWorld()) StopAllRoutines();

    const bool shouldRun = m_created && !m_creating && !m_ending && m_enabled && m_node->IsActiveInWorld();
    if (shouldRun == m_running) return;
    // Set before the step, so that a SetEnabled(false) inside OnEnable runs OnDisable at once.
    m_running = shouldRun;
    if (m_running) World::Current().Enlist(*this);
    Run(m_running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
    if (std::exchange(m_ending, true)) return;
    StopAllRoutines();
    Refresh();
    if (m_created) Run(&Component::OnDestroy);
}

}  // namespace Engine
