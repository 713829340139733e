#include "engine/scene/World.h"

#include "engine/base/Service.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

World* current = nullptr;

/// How many components ahead of the one being stepped the processor is asked for one's first line and lifeline.
constexpr size_t kFetchAhead = 8;

}  // namespace

World::World() : m_root(Node::CreateDetached("")), m_routines(std::make_unique<Scheduler>()) {
    m_root->m_isWorldRoot = m_root->m_activeInWorld = true;
    current = this;
}

World::~World() {
    // Twice: what a service owned may, in ending, ask for a node or another service.
    for (int pass = 0; pass < 2; ++pass) {
        while (m_root->ChildCount() > 0) m_root->Child(0).Destroy();
        m_routines->StopAll();
        m_graveyard.FreeAll();
        DestroyServices();
    }
    m_graveyard.FreeAll();
    current = nullptr;
}

World& World::Current() {
    if (!current) Fail("there is no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::Step(double realSeconds) {
    Time::Advance(realSeconds);
    On(Phase::Poll)();
    On(Phase::Input)();

    RunFirstFrames();
    for (m_fixedTimeOwed += Time::Delta(); m_fixedTimeOwed >= Time::kFixedStep; m_fixedTimeOwed -= Time::kFixedStep) {
        RunStep(Component::kFixedStep, &Component::OnFixedStep);
    }
    RunStep(Component::kUpdate, &Component::OnUpdate);
    m_routines->Resume(false);
    On(Phase::Animate)();

    RunFirstFrames();
    RunStep(Component::kLateUpdate, &Component::OnLateUpdate);
    RunFirstFrames();  // nothing is drawn before its first-frame step
    On(Phase::Simulate)();
    On(Phase::Layout)();
    On(Phase::Render)();

    m_routines->Resume(true);
    m_graveyard.FreeAll();
}

Handle<Node> World::Find(std::string_view path) const {
    if (const Handle<Node> found = m_root->Find(path)) return found;
    const size_t slash = path.find('/');
    const Handle<Node> start = m_root->FindDescendant(path.substr(0, slash));
    return start && slash != std::string_view::npos ? start->Find(path.substr(slash + 1)) : start;
}

void World::ClearScene() {
    for (Node* node : m_root->Children()) {
        if (!node->IsPersistent()) node->Destroy();
    }
}

// A component joins the lists of the recurring steps only once its first-frame step has run.
void World::Enlist(Component& component) {
    for (size_t step = 0; step < Component::kStepCount; ++step) {
        if (!component.m_wants[step]) continue;
        if (!std::exchange(component.m_listed[step], true)) m_listed[step].emplace_back(component);
        if (step == Component::kFirstFrame) return;
    }
}

void World::RunFirstFrames() {
    std::vector<Handle<Component>>& pending = m_listed[Component::kFirstFrame];
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* component = pending[i].Get();
        if (!component) continue;
        component->m_listed[Component::kFirstFrame] = false;
        if (!component->m_running) continue;

        component->m_wants[Component::kFirstFrame] = false;
        component->Run(&Component::OnFirstFrame);
        Enlist(*component);
    }
    pending.clear();
}

void World::RunStep(Component::Step step, void (Component::*operation)()) {
    std::vector<Handle<Component>>& listed = m_listed[step];
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        // A crowd's components lie each elsewhere in memory, and so do their lifelines.
        if (i + kFetchAhead < count) listed[i + kFetchAhead].FetchAhead();
        Component* component = listed[i].Get();
        if (component && component->m_running) component->Run(operation);
    }
    std::erase_if(listed, [step](const Handle<Component>& component) {
        if (!component) return true;
        component->m_listed[step] = component->m_running && component->m_wants[step];
        return !component->m_listed[step];
    });
}

}  // namespace Engine
